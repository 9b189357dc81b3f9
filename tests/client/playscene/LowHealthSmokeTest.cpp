/*
 * Walks one robot through a series of health values in a play scene and checks after each whether
 * its low health smoke is on. The scene is entered before the robot is made, and the robot gets
 * its own participant data, whose health the test writes directly.
 */
#include <gtest/gtest.h>

#include "PlaySceneTestWorlds.h"
#include "PlaySceneWorld.h"
#include "PlaygroundScene.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarMotionEffectBehaviors.h"
#include "client/online/models/room/GameModeUserData.h"

namespace tl {
namespace {

TEST(LowHealthSmokeTest, SmokeRisesBelowHalfHealthAndStopsWhenHealedOrDead) {
    test::PlaySceneWorld world;
    if (!world.hasGpu()) {
        GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
    }
    ASSERT_TRUE(test::EnterPlayground(world, test::FlatMeadow()));
    auto robot = New<RobotAvatar>();
    robot->pGameModeData = test::Participant(3, test::PLAYER_ACTOR_ID + 3);
    robot->pGameModeData->MaxHealth = 100;
    robot->pGameModeData->Health = 100;
    auto smoke = New<RobotAvatarLowHealthEffectBehavior>();
    robot->AddBehavior(smoke);
    // Sets the health and runs two updates before the smoke is checked.
    auto at = [&](double health) {
        robot->pGameModeData->Health = health;
        robot->Update(0, 16);
        robot->Update(0, 16);
    };
    struct Step {
        double health;
        bool smoking;
    };
    // Half health starts no smoke; below half it rises and stays while health does not pass half again.
    for (const Step& step : {Step{100, false}, Step{50, false}, Step{40, true}, Step{50, true}, Step{100, false},
                             Step{20, true}, Step{0, false}, Step{30, true}, Step{60, false}}) {
        // The order of the steps matters, because the robot carries its state along: 50 expects no
        // smoke coming from 100 but smoke coming from 40. Zero ends the smoke although it is below
        // half, and 30 after it starts the smoke again.
        at(step.health);
        EXPECT_EQ(smoke->smoking(), step.smoking) << step.health;
    }
    robot->Dispose();
}

}  // namespace
}  // namespace tl
