#include <gtest/gtest.h>

#include "PlaySceneTestWorlds.h"
#include "PlaySceneWorld.h"
#include "PlaygroundScene.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/worlditems/music/DanceNearbyBehavior.h"

namespace tl {
namespace {

TEST(DanceNearbyTest, RobotsWithinRangeDanceOutOfPhaseAndStopAfterLeaving) {
    test::PlaySceneWorld world;
    if (!world.hasGpu()) {
        GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
    }
    Ref<test::PlaygroundScene> scene = test::EnterPlayground(world, test::FlatMeadow());
    ASSERT_TRUE(scene);
    auto player = New<GameObject>();
    player->setPosition(100, 48, 100);
    auto music = New<DanceNearbyBehavior>(nullptr);
    player->AddBehavior(music);
    std::vector<Ref<RobotAvatar>> robots;
    for (int32_t id : {1, 2}) {
        auto robot = New<RobotAvatar>();
        robot->pRobotVO = test::RobotRecord(test::PLAYER_ACTOR_ID + id);
        robot->pGameModeData = test::Participant(id, test::PLAYER_ACTOR_ID + id);
        // 49.9 units away in three dimensions: inside the default range of 50.
        robot->setPosition(100, 48 + 30, 100 + 39.9);
        // On the roster's list without its behaviour set, so that only the dance changes its scale.
        scene->pRemoteRobotController->pAvatarList.push_back(robot);
        robots.push_back(robot);
    }
    auto step = [&](double ms) {
        for (const Ref<RobotAvatar>& robot : robots) {
            robot->Update(0, 0);
        }
        player->Update(DeltaTime::pLastTime, ms);
        world.frame();
    };
    step(16);
    ASSERT_EQ(music->nearbyRobots().size(), 2u);
    EXPECT_NE(robots[0]->pScaleData.pDynamicScaleY, robots[1]->pScaleData.pDynamicScaleY);
    robots[0]->setPosition(100, 48, 200);
    step(500);
    EXPECT_EQ(music->nearbyRobots().size(), 2u) << "the next search comes a second after the last";
    step(600);
    EXPECT_EQ(music->nearbyRobots().size(), 1u);
    EXPECT_DOUBLE_EQ(robots[0]->pScaleData.pDynamicScaleY, 1);
    player->Dispose();
    robots[1]->Update(0, 0);
    EXPECT_DOUBLE_EQ(robots[1]->pScaleData.pDynamicScaleY, 1);
}

}  // namespace
}  // namespace tl
