/*
 * Casts rays from the camera through screen points and checks which registered mesh is hit, where
 * and at what distance. Each test places walls or a cube in the fixture's scene, registers them
 * with the picker, then queries it in pixel coordinates and reads the result from the picker's
 * data. No test draws anything, so the setup has to give the camera its projection.
 */
#include "SceneRenderFixture.h"

#include "engine3d/picking/MouseCollision3D.h"

namespace tl {
namespace {

class MouseCollisionTest : public test::SceneRenderFixture {
protected:
    void SetUp() override {
        // The base setup runs first, since the next lines use the scene and its camera.
        SceneRenderFixture::SetUp();
        scene->camera()->updateProjection(VIEW_SIZE, VIEW_SIZE);
        picker = New<MouseCollision3D>(Ref<Camera3D>(scene->camera()));
    }
    Ref<MouseCollision3D> picker;
};

TEST_F(MouseCollisionTest, TheNearestFrontFaceUnderThePointWins) {
    auto farWall = wall(80, 200, Flat(0x0000FF));
    auto nearWall = wall(40, 10, Flat(0xFF0000), 0, 0);
    // The far wall is registered first, so the near one must win by distance, not by order.
    picker->addCollisionWith(farWall);
    picker->addCollisionWith(nearWall);
    ASSERT_TRUE(picker->test(VIEW_SIZE / 2.0, VIEW_SIZE / 2.0));
    EXPECT_EQ(picker->data().mesh, nearWall);
    EXPECT_NEAR(picker->data().distance, 40, 1e-9);
    EXPECT_NEAR(picker->data().point.z, 40, 1e-9);
    // The wall faces back towards the camera, against the view along +Z.
    EXPECT_NEAR(picker->data().normal.z, -1, 1e-9);
    // Beside the small wall the far one is hit; hidden meshes count.
    nearWall->hide();
    ASSERT_TRUE(picker->test(2, 2));
    EXPECT_EQ(picker->data().mesh, farWall);
    ASSERT_TRUE(picker->test(VIEW_SIZE / 2.0, VIEW_SIZE / 2.0));
    EXPECT_EQ(picker->data().mesh, nearWall);
}

TEST_F(MouseCollisionTest, BackFacesAreMissedUnlessTheMaterialIsTwoSided) {
    auto turned = wall(40, 10, Flat(0xFF0000));
    turned->rotateY(180);
    picker->addCollisionWith(turned);
    EXPECT_FALSE(picker->test(VIEW_SIZE / 2.0, VIEW_SIZE / 2.0));
    // Changed after registering, so the picker has to look at the cull face when it tests.
    turned->surfaces[0]->material->setCullFace(TriangleFace::None);
    EXPECT_TRUE(picker->test(VIEW_SIZE / 2.0, VIEW_SIZE / 2.0));
}

TEST_F(MouseCollisionTest, MeshesThatLeaveTheSceneDropOut) {
    auto parent = New<Pivot3D>();
    scene->addChild(parent);
    auto inner = New<Cube3D>("inner", 10, 10, 10, 1, Flat(0xFF0000));
    inner->setPosition(0, 0, 50);
    parent->addChild(inner);
    // Registering a parent takes in the meshes below it; the pivot itself has none, so the count
    // is 1.
    picker->addCollisionWith(parent);
    EXPECT_EQ(picker->meshCount(), 1);
    EXPECT_TRUE(picker->test(VIEW_SIZE / 2.0, VIEW_SIZE / 2.0));
    // The centre is at 50 and half the side is 5, so the near face lies at 45.
    EXPECT_NEAR(picker->data().distance, 45, 1e-9) << "the cube's near face";
    parent->removeFromParent();
    EXPECT_FALSE(picker->test(VIEW_SIZE / 2.0, VIEW_SIZE / 2.0));
    scene->addChild(parent);
    EXPECT_FALSE(picker->test(VIEW_SIZE / 2.0, VIEW_SIZE / 2.0)) << "registered again, not by itself";
    picker->addCollisionWith(parent);
    EXPECT_TRUE(picker->test(VIEW_SIZE / 2.0, VIEW_SIZE / 2.0));
    picker->removeCollisionWith(parent);
    EXPECT_EQ(picker->meshCount(), 0);
}

TEST_F(MouseCollisionTest, ScreenPointsFollowTheCamerasView) {
    // A small wall up and to the right is hit at its projected point, and missed beside it.
    auto target = wall(50, 4, Flat(0xFF0000), 15, 10);
    picker->addCollisionWith(target);
    Vec3 screen;
    scene->camera()->project(Vec3(15, 10, 50), screen);
    EXPECT_GT(screen.x, VIEW_SIZE / 2.0);
    // Screen y grows downwards, so a point above the camera's axis has a y smaller than the
    // middle.
    EXPECT_LT(screen.y, VIEW_SIZE / 2.0);
    ASSERT_TRUE(picker->test(screen.x, screen.y));
    // Projecting a point and picking at the result must lead back to the same x and y.
    EXPECT_NEAR(picker->data().point.x, 15, 1e-6);
    EXPECT_NEAR(picker->data().point.y, 10, 1e-6);
    EXPECT_FALSE(picker->test(screen.x - 8, screen.y));
}

}  // namespace
}  // namespace tl
