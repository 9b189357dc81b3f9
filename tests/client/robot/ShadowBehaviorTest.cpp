/*
 * Checks how a robot's ground shadow is placed, scaled and hidden over a flat floor in a
 * playground scene. SetUp enters the scene, derives the middle of one tile and the floor height
 * from the voxel grid, and adds the shadow behaviour to a robot the fixture owns. The tests then
 * move the robot through StandAt, which runs one update and one late update, and read the shadow's
 * mesh.
 */
#include <gtest/gtest.h>

#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/EntityMesh.h"
#include "client/game/components/objects/ShadowBehavior.h"
#include "client/game/components/voxel/Arena.h"
#include "client/playscene/PlaySceneTestWorlds.h"
#include "client/playscene/PlaySceneWorld.h"
#include "client/playscene/PlaygroundScene.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"

namespace tl {
namespace {

constexpr int32_t GROUND_TOP = 2;

/// A robot over the playground's flat meadow with a shadow of its own, moved and run by the test.
class ShadowBehaviorTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.hasGpu()) << world.gpuError();
        scene = test::EnterPlayground(world, test::FlatMeadow(GROUND_TOP));
        ASSERT_TRUE(scene);
        const VoxelConfig& grid = *scene->pArena->pChunkManager->pVoxelsConfig;
        cell = grid.pGridSize;
        // Tile 16 counted from the grid's offset, plus half a cell: the middle of a column, clear
        // of the border between two.
        centreX = grid.pOffsetTileXInUnits + 16.5 * cell;
        centreZ = grid.pOffsetTileZInUnits + 16.5 * cell;
        // The top ground voxel fills layer 2, so its upper side lies at 2 + 1 = 3 cells. The lift
        // is added to that, so the tests measure heights from where the shadow lies.
        floor = (GROUND_TOP + 1) * cell + ShadowBehavior::FLOOR_LIFT;
        robot->AddBehavior(shadow);
    }

    void TearDown() override {
        if (robot) {
            robot->Dispose();
        }
    }

    /// The robot at a height over the floor, for one frame.
    void StandAt(double x, double heightOverFloor, double z) {
        robot->setPosition(x, floor + heightOverFloor, z);
        robot->Update(1000, 17);
        robot->LateUpdate(1000, 17);
    }

    test::PlaySceneWorld world;
    Ref<test::PlaygroundScene> scene;
    Ref<RobotAvatar> robot = New<RobotAvatar>();
    Ref<ShadowBehavior> shadow = New<ShadowBehavior>();
    double cell = 0;
    double centreX = 0;
    double centreZ = 0;
    double floor = 0;
};

TEST_F(ShadowBehaviorTest, TheShadowLiesOnTheFloorAndShrinksAsTheRobotRises) {
    // The rows fit 1 - (height - 16) / 80 held between 0.2 and 1: 56 gives 1 - 40 / 80 = 0.5, 80
    // gives 0.2, and 200 would fall below zero but stays at 0.2.
    const struct {
        double height;
        double scale;
    } cases[] = {{0, 1}, {16, 1}, {56, 0.5}, {80, 0.2}, {200, 0.2}};
    for (const auto& sample : cases) {
        StandAt(centreX, sample.height, centreZ);
        const Ref<EntityMesh>& instance = shadow->entityMesh();
        EXPECT_TRUE(instance->pVisible) << sample.height;
        EXPECT_NEAR(instance->pPosW, sample.scale, 1e-9) << sample.height;
        EXPECT_NEAR(instance->pPosY, floor, 1e-9);
        EXPECT_EQ(shadow->pVoxelHitY, GROUND_TOP);
    }
    EXPECT_EQ(shadow->shadowView(), std::optional<std::string>("mesh.shadows.shadow_type_01"))
        << "a robot without a chassis takes the configured view";
}

TEST_F(ShadowBehaviorTest, NoFloorHidesTheShadowAndAHiddenShadowComesBackWhereItWas) {
    StandAt(centreX, 10, centreZ);
    ASSERT_TRUE(shadow->placed());
    // Tile 16 less 100 is tile -84, far before the first column.
    StandAt(centreX - 100 * cell, 10, centreZ);
    EXPECT_FALSE(shadow->entityMesh()->pVisible) << "outside the world's columns there is no floor";

    StandAt(centreX, 10, centreZ);
    robot->HideShadow();
    EXPECT_FALSE(shadow->entityMesh()->pVisible);
    StandAt(centreX, 10, centreZ);
    EXPECT_FALSE(shadow->entityMesh()->pVisible) << "a hidden shadow skips its late pass";
    robot->ShowShadow();
    StandAt(centreX, 10, centreZ);
    EXPECT_TRUE(shadow->entityMesh()->pVisible) << "shown again, it is placed though nothing moved";
}

}  // namespace
}  // namespace tl
