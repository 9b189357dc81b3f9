/*
 * Checks that DisposeHelper strips colliders, textures and XML trees of what they hold. The
 * objects themselves live on, emptied, for as long as someone refers to them.
 */
#include <gtest/gtest.h>

#include "base/Xml.h"
#include "client/app/GlobalData.h"
#include "client/utils/pools/DisposeHelper.h"
#include "engine3d/Collider.h"
#include "engine3d/Texture3D.h"

namespace tl {
namespace {

TEST(DisposeHelperTest, CollidersLetGoOfEverything) {
    auto box = New<BoxCollider>();
    auto other = New<Collider>();
    box->addContact(*other, Vec3(0, -0.5, 0), Vec3(0, 1, 0), 0.01);
    box->parent = Weak<Collider>(other);
    box->vertices = {Vec3(1, 2, 3)};
    box->linearVelocity = Vec3(4, 0, 0);
    box->axisY = Vec3(0, 1, 0);
    DisposeHelper::Box_Collider(box);
    EXPECT_TRUE(box->contacts.empty());
    EXPECT_EQ(box->contactCount, 0);
    EXPECT_TRUE(box->vertices.empty());
    EXPECT_EQ(box->parent.get(), nullptr);
    EXPECT_EQ(box->linearVelocity, Vec3());
    EXPECT_EQ(box->axisY, Vec3());
    // The local variable is the one owner left: neither the contact nor the parent link may keep a
    // counted reference to the other collider.
    EXPECT_EQ(other->refCount(), 1);
}

TEST(DisposeHelperTest, TexturesWithoutASharedSceneAndXmlTrees) {
    // Clears the shared data first so that no scene from an earlier test is there when the texture
    // is disposed of.
    GlobalData::GetInstance()->Clear();
    DisposeHelper::Texture_3D(New<Texture3D>());
    DisposeHelper::Texture_3D(nullptr);

    Result<XmlElement> parsed = ParseXml("<atlas><sub name=\"a\"/></atlas>");
    ASSERT_TRUE(parsed);
    XmlElement tree = parsed.value();
    DisposeHelper::Xml(tree);
    EXPECT_TRUE(tree.children().empty());
    EXPECT_EQ(tree.name(), "");
}

}  // namespace
}  // namespace tl
