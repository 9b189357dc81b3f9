// The pieces of a placed social item that its uses hide one by one: the parts named "slice_container_" in the order
// of their names as text, each counted once however many meshes it holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/components/socialitems/ZozozaVadmConsumableBehaviors.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

Ref<Pivot3D> Node(const std::string& name, const Ref<Pivot3D>& parent) {
    auto node = New<Pivot3D>(name);
    parent->addChild(node);
    return node;
}

TEST(PlacedItemPiecesTest, PiecesAreSortedAsTextIgnoringCaseAndTheirOwnMeshesAreNoPiecesOfTheirOwn) {
    const Ref<Pivot3D> view = New<Pivot3D>("social_item.birthday_cake");
    const Ref<Pivot3D> body = Node("body", view);
    for (const char* name :
         {"slice_container_2", "slice_container_B", "slice_container_10", "slice_container_a", "slice_container_1"}) {
        const Ref<Pivot3D> piece = Node(name, body);
        Node(std::string(name) + "_mesh", piece);
    }
    Node("plate_mesh", view);
    std::vector<std::string> names;
    for (const Ref<Pivot3D>& piece : ZozozaVadmConsumableStateModifier::PiecesOf(view)) {
        names.push_back(piece->name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"slice_container_1", "slice_container_10", "slice_container_2",
                                               "slice_container_a", "slice_container_B"}));
    EXPECT_TRUE(ZozozaVadmConsumableStateModifier::PiecesOf(nullptr).empty());
}

}  // namespace
}  // namespace tl
