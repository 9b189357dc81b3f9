#include <gtest/gtest.h>

#include <cmath>

#include "RobotPhysicsWorld.h"
#include "client/game/components/avatar/behaviors/RobotAvatarPositionBehaviors.h"
#include "client/online/models/room/GameModeUserData.h"

namespace tl {
namespace {

constexpr double FRAME_MS = 1000.0 / 60;

/// Another player's robot in the scene, driven by relayed positions only.
class RemoteRobotTest : public testing::Test {
protected:
    void SetUp() override {
        robot = New<RobotAvatar>();
        robot->pGameModeData = New<GameModeUserData>();
        robot->pGameModeData->State = 1;
        interpolator = New<RobotAvatarPositionInterpolatorBehavior>(0, 0, 0, 0, 0, 5);
        robot->AddBehavior(interpolator);
    }
    void TearDown() override { robot->Dispose(); }

    void frame() {
        time += FRAME_MS;
        robot->Update(time, FRAME_MS);
        robot->LateUpdate(time, FRAME_MS);
    }
    void frames(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            frame();
        }
    }
    void relay(double x, double z, double lookX, double lookZ) {
        interpolator->UpdateTarget(x, 16, z, lookX, 16, lookZ, 3, 0);
    }

    Ref<RobotAvatar> robot;
    Ref<RobotAvatarPositionInterpolatorBehavior> interpolator;
    double time = 0;
};

// The first packet places the robot at once; each later one is reached by a glide over the next frames, without
// a jump, arriving as the following packet is due.
TEST_F(RemoteRobotTest, ARemoteRobotGlidesBetweenPackets) {
    relay(100, 100, 100, 105);
    frame();
    EXPECT_EQ(robot->pPosition, Vec3(100, 16, 100));
    relay(112, 100, 117, 100);
    double previous = robot->pPosition.x;
    int32_t framesBetween = 0;
    for (int32_t frame = 0; frame < 6; ++frame) {
        this->frame();
        const double x = robot->pPosition.x;
        EXPECT_GT(x, previous);
        EXPECT_LE(x - previous, 12.0 * FRAME_MS / NumberInterpolator::GLIDE_TIME + 1e-9);
        framesBetween += x < 112 ? 1 : 0;
        previous = x;
    }
    EXPECT_GE(framesBetween, 5);
    EXPECT_DOUBLE_EQ(robot->pPosition.x, 112);
    EXPECT_DOUBLE_EQ(robot->pMovementData.pForwardSpeed, 3);
    // Turned from facing +z to facing +x along the way.
    EXPECT_NEAR(robot->pDir.x, 1, 1e-6);
}

TEST_F(RemoteRobotTest, ADeadRobotStandsAndAForcedPlaceHoldsForItsFrame) {
    relay(0, 0, 0, 5);
    frame();
    robot->pGameModeData->State = 2;
    relay(50, 0, 50, 5);
    frames(10);
    EXPECT_EQ(robot->pPosition, Vec3(0, 16, 0));
    robot->pGameModeData->State = 1;
    const Vec3 east(1, 0, 0);
    interpolator->ForcePosition(-40, 16, 0, &east);
    relay(80, 0, 80, 5);
    EXPECT_EQ(robot->pPosition, Vec3(-40, 16, 0));
    frame();
    EXPECT_EQ(robot->pPosition, Vec3(-40, 16, 0));
    relay(-40, 30, -40, 35);
    frames(10);
    EXPECT_EQ(robot->pPosition, Vec3(-40, 16, 30));
}

// A look-at point on the robot's own position has no direction: the robot keeps its heading rather than taking
// one that is not a number.
TEST_F(RemoteRobotTest, LookingAtItsOwnPositionKeepsTheHeading) {
    relay(0, 0, 5, 0);
    frame();
    relay(10, 0, 10, 0);
    frames(10);
    EXPECT_EQ(robot->pPosition, Vec3(10, 16, 0));
    EXPECT_FALSE(std::isnan(robot->pDir.x));
    EXPECT_NEAR(robot->pDir.x, 1, 1e-6);
    // Placed at once on a point that it looks at itself, the robot stands unturned.
    interpolator->ForceUpdateTarget(20, 16, 0, 20, 16, 0, 0, 0);
    Vec3 facing;
    robot->getDir(facing, false);
    EXPECT_NEAR(facing.z, 1, 1e-6);
}

}  // namespace
}  // namespace tl
