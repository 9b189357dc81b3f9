/*
 * Drops the own robot of a play scene far below the world and checks where two respawn behaviours
 * put it back: on the spawn point reached last, or where it last stood. Enter comes first in a
 * test, as the other helpers use the scene and the robot that it stores. The test then swaps in
 * the checkpoint behaviour if it wants that one, moves the robot with DriveTo and drops it with
 * Fall. Both moves are jumps through the scene's Spawn followed by a few frames in which the
 * behaviours can act.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PlaySceneTestWorlds.h"
#include "PlaySceneWorld.h"
#include "PlaygroundScene.h"
#include "client/arena/ArenaTestWorld.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarRespawnBehaviors.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/worlditems/common/SpawnPointWorldItemBehavior.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {
namespace {

using test::PlacedItem;
using test::PlaygroundScene;
using test::PlaySceneWorld;

// The layer of cells in which items are placed and the robot is set down. The meadow is asked for
// with GROUND - 1 = 2, one layer lower.
constexpr int32_t GROUND = 3;
/// Far below the world, where only a respawn brings the robot back.
constexpr double FALLEN = -200;

class RespawnTest : public testing::Test {
protected:
    void SetUp() override {
        if (!world.hasGpu()) {
            GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
        }
        PlaygroundScene::WITH_PLAYER = true;
    }
    void TearDown() override { PlaygroundScene::WITH_PLAYER = false; }

    // On failure both the scene and the robot are null, so tests assert the result before they
    // call another helper.
    Ref<PlaygroundScene> Enter(std::vector<Ref<BaseVoxelMeshValueObject>> items) {
        Ref<UserArenaValueObject> record = test::FlatMeadow(GROUND - 1);
        record->ParsedMeshesData = std::move(items);
        scene = test::EnterPlayground(world, record);
        robot = scene ? scene->pMainUserRobot : nullptr;
        return scene;
    }
    const VoxelConfig& config() const { return *scene->pArena->pChunkManager->pVoxelsConfig; }
    /// The bottom of a cell's middle, where a respawn on that cell puts the feet.
    Vec3 cellBottom(int32_t x, int32_t y, int32_t z) const {
        // Half a grid is added to x and z only, because y is meant to be the cell's floor. With a
        // grid of 10 and offsets of 0, cell (4, 3, 4) gives (45, 30, 45).
        const double grid = config().pGridSize;
        return Vec3(x * grid + config().pOffsetTileXInUnits + grid / 2, y * grid + config().pOffsetTileYInUnits,
                    z * grid + config().pOffsetTileZInUnits + grid / 2);
    }
    // No driving along a path takes place, so cells between two calls are never touched and cannot
    // count as reached.
    void DriveTo(int32_t x, int32_t z) {
        const Vec3 at = cellBottom(x, GROUND, z);
        scene->Spawn(robot, at.x, at.y, at.z, 0);
        world.frames(20);
    }
    /// Gives the own robot the introduction's respawn in place of the last-position one.
    void UseCheckpoints() {
        // The old behaviour goes first, so that the two do not both answer the same fall.
        robot->RemoveBehaviorByType(BehaviorType::BEHAVIOR_RESPAWN_LAST_VALID_POSITION);
        robot->AddBehavior(New<RobotAvatarRespawnCheckPointBehavior>());
    }
    // Keeps x and z and changes only the height. Two frames follow, so the respawn has to happen
    // within them for a test to pass.
    void Fall() {
        const Vec3 at = robot->position();
        scene->Spawn(robot, at.x, FALLEN, at.z, 0);
        world.frames(2);
    }
    double horizontalDistanceTo(const Vec3& point) const {
        return std::hypot(robot->pPosition.x - point.x, robot->pPosition.z - point.z);
    }

    PlaySceneWorld world;
    Ref<PlaygroundScene> scene;
    Ref<RobotAvatar> robot;
};

TEST_F(RespawnTest, AFallPutsTheRobotOnTheSpawnPointReachedLast) {
    ASSERT_TRUE(Enter(
        {PlacedItem("world_item_spawn_point", 4, GROUND, 4), PlacedItem("world_item_spawn_point", 26, GROUND, 26)}));
    UseCheckpoints();
    // Each of the first two stops is one cell beside a spawn point, not on it. The third is 11
    // cells from the second point along both axes, so a return to the place where the robot last
    // stood would fail the distance check.
    DriveTo(4, 5);
    DriveTo(26, 25);
    DriveTo(15, 15);
    Fall();
    EXPECT_LT(horizontalDistanceTo(cellBottom(26, GROUND, 26)), 0.5) << "on the cell of B, reached last";
    EXPECT_GT(robot->pPosition.y, cellBottom(26, GROUND, 26).y - 1);
}

TEST_F(RespawnTest, WithoutACheckpointTheRobotIsLeftWhereItIs) {
    ASSERT_TRUE(Enter({PlacedItem("world_item_spawn_point", 4, GROUND, 4)}));
    UseCheckpoints();
    // 16 cells from the only spawn point along both axes, so that no checkpoint has been reached.
    DriveTo(20, 20);
    const auto respawn = As<RobotAvatarRespawnCheckPointBehavior>(
        robot->GetBehaviorByType(BehaviorType::BEHAVIOR_RESPAWN_AT_CHECK_POINT));
    ASSERT_TRUE(respawn);
    const Vec3 before = robot->position();
    // Called directly, without a fall and without a frame in between, which is why the positions
    // can be compared exactly.
    respawn->Respawn();
    EXPECT_EQ(robot->position(), before);
}

TEST_F(RespawnTest, ElsewhereAFallBringsTheRobotBackWhereItLastStood) {
    ASSERT_TRUE(Enter({}));
    const auto respawn = As<RobotAvatarRespawnLastPositionBehavior>(
        robot->GetBehaviorByType(BehaviorType::BEHAVIOR_RESPAWN_LAST_VALID_POSITION));
    ASSERT_TRUE(respawn) << "the play scenes' roster gives it to the own robot";
    DriveTo(12, 9);
    // Taken after the frames that DriveTo runs, so it is the place where the robot came to rest
    // and not the one it was spawned at.
    const Vec3 stood = robot->pPosition;
    Fall();
    EXPECT_LT(horizontalDistanceTo(stood), 0.5);
    EXPECT_NEAR(robot->pPosition.y, stood.y, 1);
}

}  // namespace
}  // namespace tl
