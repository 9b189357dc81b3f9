/*
 * Builds small node trees and checks how visibility, culling, name search, detaching and disposal
 * travel from a node to its descendants. Visibility is pushed down by hide() and show(), and a
 * locked or always-visible node keeps its own flag yet still passes the change on. The view test
 * asks the nodes after the camera has its projection, and the last two tests set detaching, which
 * leaves nodes usable, against disposal, which takes the whole subtree.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/game/components/meshes/CustomMesh3D.h"
#include "client/game/components/meshes/CustomPivot3D.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/primitives/Primitives3D.h"

namespace tl {
namespace {

/// A parent with two children, the first of which has a child of its own.
struct NodeTree {
    // The tree holds its own references, so a test can still inspect a node after it has been
    // detached from its parent.
    Ref<Pivot3D> parent = New<Pivot3D>("parent");
    Ref<Pivot3D> first = New<Pivot3D>("first");
    Ref<Pivot3D> grandchild = New<Pivot3D>("grandchild");
    Ref<Pivot3D> second = New<Pivot3D>("second");

    NodeTree() {
        parent->addChild(first);
        first->addChild(grandchild);
        parent->addChild(second);
    }
};

TEST(GameSceneNodesTest, ALockedNodeStaysHiddenWhileItsChildrenFollowTheParent) {
    NodeTree tree;
    tree.first->hide(true);
    tree.parent->hide();
    // The lock stops only the flag of first. The call goes on to its children, so grandchild
    // becomes visible under a parent node that is hidden itself.
    tree.parent->show();
    EXPECT_FALSE(tree.first->visible());
    EXPECT_TRUE(tree.grandchild->visible());
    EXPECT_TRUE(tree.second->visible());

    // hide() on the locked node changes no flag and unlocks it; the next hide() hides its subtree.
    tree.first->hide();
    EXPECT_FALSE(tree.first->visibilityLocked());
    EXPECT_TRUE(tree.grandchild->visible());
    tree.first->hide();
    EXPECT_FALSE(tree.grandchild->visible());

    // show() unlocks and shows.
    tree.first->hide(true);
    tree.first->show();
    EXPECT_TRUE(tree.first->visible());
    EXPECT_TRUE(tree.grandchild->visible());
    EXPECT_FALSE(tree.first->visibilityLocked());
}

TEST(GameSceneNodesTest, AnAlwaysVisibleNodeKeepsItsOwnFlagOnly) {
    auto parent = New<Pivot3D>("parent");
    auto anchor = New<CustomPivot3D>(true, "anchor");
    auto below = New<Pivot3D>("below");
    parent->addChild(anchor);
    anchor->addChild(below);
    parent->hide();
    EXPECT_TRUE(anchor->visible());
    EXPECT_FALSE(below->visible());
    // Even a locking hide() leaves no trace on such a node: neither the flag nor the lock changes.
    anchor->hide(true);
    EXPECT_TRUE(anchor->visible());
    EXPECT_FALSE(anchor->visibilityLocked());
    EXPECT_EQ(New<CustomPivot3D>()->name, "CustomPivot3D");
    EXPECT_EQ(New<CustomMesh3D>()->name, "CustomMesh3D");
}

TEST(GameSceneNodesTest, AnAlwaysVisibleNodeIsInViewWhateverItsParentsAre) {
    // A cube far behind the camera is out of view; a cube in front of the camera below it is culled with it,
    // unless an always-visible node stands between them.
    auto scene = New<Scene3D>();
    scene->camera()->updateProjection(64, 64);
    auto behind = New<Cube3D>("behind");
    scene->addChild(behind);
    behind->setPosition(0, 0, -1000);
    auto anchor = New<CustomPivot3D>(true);
    behind->addChild(anchor);
    auto inFront = New<Cube3D>("in front");
    anchor->addChild(inFront);
    // Positions are relative to the parent, so this cube stands at -1000 + 0 + 1050 = 50, in front
    // of the camera, although the node two levels up is behind it.
    inFront->setPosition(0, 0, 1050);
    EXPECT_FALSE(behind->inView());
    EXPECT_TRUE(anchor->inView());
    EXPECT_TRUE(inFront->inView());
    // No position changes here. With the flag off, the culling of behind reaches through anchor to
    // inFront again.
    anchor->pAlwaysVisible = false;
    EXPECT_FALSE(inFront->inView());
    scene->dispose();
}

TEST(GameSceneNodesTest, NameSearchStartsAtTheNodeAndPrefersLaterChildren) {
    NodeTree tree;
    EXPECT_EQ(tree.parent->getChildByName("parent"), tree.parent);
    auto twinA = New<Pivot3D>("twin");
    auto twinB = New<Pivot3D>("twin");
    auto deepTwin = New<Pivot3D>("twin");
    tree.first->addChild(twinA);
    tree.second->addChild(twinB);
    twinB->addChild(deepTwin);
    // The branch of second is searched before that of first, which rules out twinA, and a node is
    // tested before its own children, which rules out deepTwin.
    EXPECT_EQ(tree.parent->getChildByName("twin"), twinB);
    auto anim = New<Pivot3D>("robot_Anim_walk");
    tree.grandchild->addChild(anim);
    // With these arguments a part of the name is enough, so "Anim_" finds "robot_Anim_walk". The
    // plain call below needs the whole name and finds nothing.
    EXPECT_EQ(tree.parent->getChildByName("Anim_", 0, true, false), anim);
    EXPECT_FALSE(tree.parent->getChildByName("Anim_"));
    EXPECT_FALSE(tree.parent->getChildByName("missing"));
}

TEST(GameSceneNodesTest, RemoveAllChildrenDetachesWithoutDisposing) {
    NodeTree tree;
    tree.parent->RemoveAllChildren();
    EXPECT_TRUE(tree.parent->children().empty());
    EXPECT_FALSE(tree.first->hasParent());
    EXPECT_FALSE(tree.first->hasBeenDisposed);
    // Only the links to the direct children are cut. The subtree below first stays whole.
    EXPECT_EQ(tree.first->children().size(), 1u);
}

/// Counts its own disposals.
class CountingMesh final : public CustomMesh3D {
public:
    int disposals = 0;

protected:
    // Counts calls of the hook and not of dispose(), so a repeated dispose() that does nothing is
    // not counted.
    void OnDispose() override { ++disposals; }
};

TEST(GameSceneNodesTest, DisposalRunsOnce) {
    auto pivot = New<CustomPivot3D>();
    auto mesh = New<CountingMesh>();
    auto child = New<Pivot3D>();
    pivot->addChild(mesh);
    mesh->addChild(child);
    int unloads = 0;
    pivot->unload()->add([&unloads](const Ref<Pivot3D>&) { ++unloads; });
    // The first call reaches mesh and child through the tree. The second call, and the one made on
    // mesh directly, must find the work done and run neither the hook nor the unload signal again.
    pivot->dispose();
    pivot->dispose();
    mesh->dispose();
    EXPECT_EQ(mesh->disposals, 1);
    EXPECT_EQ(unloads, 1);
    EXPECT_TRUE(child->hasBeenDisposed);
    EXPECT_FALSE(mesh->hasParent());
    // A disposed node does not write to the output vector, so a caller keeps the values that it
    // passed in.
    Vec3 untouched(7, 8, 9);
    pivot->getPosition(untouched, false);
    EXPECT_EQ(untouched, Vec3(7, 8, 9));
}

}  // namespace
}  // namespace tl
