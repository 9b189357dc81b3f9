/*
 * Checks how high the first person eye stands above the robot's feet, and how a block ahead at
 * head height lowers it. The fixture puts a robot on a known floor in a small voxel world, and the
 * tests step the controller in frames of 25 ms. Heights are compared relative to that floor, so
 * they do not depend on the world's offset. Crouching needs a robot of full size that is on the
 * floor, while the ceiling limits the eye in the air as well.
 */
#include <gtest/gtest.h>

#include "../voxel/VoxelTestWorld.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/FirstPersonCameraBehavior.h"
#include "client/input/InputScheme.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
namespace {

constexpr double FIRST_FRAME_MS = 25;

class FirstPersonCameraTest : public testing::Test {
protected:
    void SetUp() override {
        world = test::MakeWorld(2, 2, 2);
        const VoxelConfig& config = *world->pVoxelsConfig;
        // The robot stands on the floor of cell row 2, in the middle of a cell, facing +z.
        floorY = config.pOffsetTileYInUnits + 2 * config.pGridSize;
        // Cell 8 spans 8 to 9 grid sizes from the offset, so 8.5 is its middle and keeps the robot
        // clear of the neighbouring cells.
        robot->setPosition(config.pOffsetTileXInUnits + 8.5 * config.pGridSize, floorY,
                           config.pOffsetTileZInUnits + 8.5 * config.pGridSize);
        // Set by hand, since no physics runs here; without it no crouch would start.
        robot->pMovementData.pOnFloor = true;
    }
    void TearDown() override { controller->Dispose(); }

    Ref<FirstPersonCameraBehavior> install() {
        auto player = New<FirstPersonCameraBehavior>(robot, input, 16.0, world);
        controller->AddBehavior(player);
        return player;
    }
    double eyeHeight() const {
        Vec3 at;
        return camera->getPosition(at, false).y - floorY;
    }
    void step() {
        controller->Update(time, FIRST_FRAME_MS);
        time += FIRST_FRAME_MS;
    }
    /// A block whose cell is at head height one probe ahead of the robot.
    void blockAhead() {
        const Vec3 at = robot->position();
        Vec3 cell;
        // The probe point is 24 above the feet, just over the standing eye at 23.
        world->ToGridPosition(at.x, at.y + 24, at.z + FirstPersonCameraBehavior::HEAD_PROBE_AHEAD, &cell);
        test::PutBlock(*world, static_cast<int32_t>(cell.x), static_cast<int32_t>(cell.y), static_cast<int32_t>(cell.z),
                       test::STONE_BLOCK);
        // The underside of the block's cell, in world units; the tests derive the eye's cap from
        // it.
        ceiling = world->pVoxelsConfig->pOffsetTileYInUnits + cell.y * world->pVoxelsConfig->pGridSize;
    }

    Ref<ChunkManager> world;
    Ref<CustomCamera3D> camera = New<CustomCamera3D>();
    Ref<CameraController> controller = New<CameraController>(camera);
    Ref<RobotAvatar> robot = New<RobotAvatar>();
    Ref<InputScheme> input = New<InputScheme>();
    double floorY = 0;
    double ceiling = 0;
    double time = 1000;
};

TEST_F(FirstPersonCameraTest, TheEyeStandsAtItsHeightBySizeSquared) {
    install();
    step();
    EXPECT_NEAR(eyeHeight(), 23, 1e-9);
    // Height goes with the square of the size: 23 * 0.5 * 0.5 = 5.75.
    robot->pScaleData.pConstantScaleY = 0.5;
    step();
    EXPECT_NEAR(eyeHeight(), 5.75, 1e-9);
    // A small robot never crouches, even under a block ahead.
    blockAhead();
    // Two frames, because a crouch still shows the full height in its first frame and would be
    // seen from the second.
    step();
    step();
    EXPECT_NEAR(eyeHeight(), 5.75, 1e-9);
}

TEST_F(FirstPersonCameraTest, ABlockAtHeadHeightCrouchesTheEyeLinearlyAndCapsIt) {
    auto player = install();
    step();
    blockAhead();
    // The highest the eye may stand above the floor: the gap below the ceiling is taken off first.
    const double cap = ceiling - FirstPersonCameraBehavior::CEILING_GAP - floorY;
    // The eye sinks 13 units, from 23 to 10, in six equal steps of 13 / 6, which is 150 ms. The
    // first frame only starts the crouch and the last repeats 10, to show that it stops there.
    const double expected[] = {23, 23 - 13.0 / 6, 23 - 26.0 / 6, 23 - 39.0 / 6, 23 - 52.0 / 6, 23 - 65.0 / 6, 10, 10};
    for (double height : expected) {
        step();
        EXPECT_NEAR(eyeHeight(), std::min(height, cap), 1e-9);
    }
    EXPECT_TRUE(player->crouchingDown());
    // In the air no crouch starts, but the ceiling still caps the eye.
    test::PutBlock(*world, 0, 0, 0, 0);
    robot->pMovementData.pOnFloor = false;
    // Eight frames are more than the six steps the way down took, so the eye has time to rise
    // again.
    for (int32_t frame = 0; frame < 8; ++frame) {
        step();
    }
    EXPECT_NEAR(eyeHeight(), std::min(23.0, cap), 1e-9);
}

}  // namespace
}  // namespace tl
