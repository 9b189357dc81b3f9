/*
 * Drives the mining teleport behaviour on a bare robot with hand-fed 17 ms frames. The constructor
 * flag picks the side: false for another player's robot, true for the own one. Each test attaches
 * the behaviour, fetches it back by type, runs updates and disposes of the robot.
 */
#include <gtest/gtest.h>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/mining/RobotAvatarMiningTeleportBehavior.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {
namespace {

using Teleport = RobotAvatarMiningTeleportBehavior;

TEST(MiningTeleportTest, AnotherPlayersBeamShowsUntilTheRoomCancelsItAndNeverMovesTheirRobot) {
    const auto robot = New<RobotAvatar>();
    robot->AddBehavior(New<Teleport>(false));
    const auto teleport = As<Teleport>(robot->GetBehaviorByType(BehaviorType::MINING_TELEPORT));
    ASSERT_TRUE(teleport);
    teleport->BeginTeleport(true, 100, 200, 300);
    EXPECT_TRUE(teleport->teleporting());
    for (int32_t frame = 0; frame < 200; ++frame) {
        robot->Update(0, 17);
    }
    EXPECT_TRUE(teleport->teleporting()) << "another player's beam ends only with the room's word";
    // After 200 frames of 17 ms, 3400 ms in all, the countdown still holds its full length:
    // updates don't run it down for another player's robot.
    EXPECT_EQ(teleport->beamLeft(), Teleport::BEAM_MS);
    Vec3 at;
    robot->getPosition(at, false);
    EXPECT_EQ(at, Vec3(0, 0, 0));
    teleport->CancelTeleportEffect();
    EXPECT_FALSE(teleport->teleporting());
    robot->Dispose();
}

TEST(MiningTeleportTest, TheOwnRobotOutsideAMineStaysArmedAndGoesNowhere) {
    const auto robot = New<RobotAvatar>();
    robot->AddBehavior(New<Teleport>(true));
    const auto teleport = As<Teleport>(robot->GetBehaviorByType(BehaviorType::MINING_TELEPORT));
    robot->Update(0, 17);
    EXPECT_TRUE(teleport->armed());
    EXPECT_FALSE(teleport->teleporting());
    robot->Dispose();
}

}  // namespace
}  // namespace tl
