#include <gtest/gtest.h>

#include "PlaySceneTestWorlds.h"
#include "PlaySceneWorld.h"
#include "PlaygroundScene.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarHighlightBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarStatusColorEffectBehavior.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"

namespace tl {
namespace {

using test::PlaygroundScene;
using test::PlaySceneWorld;

/// The player's robot in a real play scene, driven by keys as a player drives it, with pictures.
class PlaySceneScenarioTest : public testing::Test {
protected:
    void SetUp() override {
        if (!world.hasGpu()) {
            GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
        }
        PlaygroundScene::WITH_PLAYER = true;
        scene = test::EnterPlayground(world, test::FlatMeadow());
        ASSERT_TRUE(scene);
        robot = scene->pMainUserRobot;
    }
    void TearDown() override { PlaygroundScene::WITH_PLAYER = false; }

    Vec3 cameraAt() const {
        Vec3 at;
        return scene->pCameraController->GetCameraPosition(false, at);
    }

    PlaySceneWorld world;
    Ref<PlaygroundScene> scene;
    Ref<RobotAvatar> robot;
};

TEST_F(PlaySceneScenarioTest, TheRobotStandsInTheMeadowWithTheCameraBehindIt) {
    world.frames(60);
    world.save("standing");
    const Vec3 at = robot->position();
    const Vec3 camera = cameraAt();
    EXPECT_GT(camera.y, at.y);
}

TEST_F(PlaySceneScenarioTest, ARoomShowsItsHighlightedPlayersAndARobotFlashesRedWhenHit) {
    test::FillTheRoom(*scene);
    const auto& robots = scene->pRemoteRobotController->pAvatarList;
    auto highlight = New<RobotAvatarHighlightBehavior>();
    robots[5]->AddBehavior(highlight);
    robots[14]->AddBehavior(New<RobotAvatarHighlightBehavior>());
    world.frames(30);
    auto flash = As<RobotAvatarStatusColorEffectBehavior>(
        robots[10]->GetBehaviorByType(BehaviorType::BEHAVIOR_STATUS_COLOR_EFFECT));
    ASSERT_TRUE(flash);
    flash->Show();
    world.frames(4);
    world.save("highlights_and_hit");
    EXPECT_TRUE(highlight->arrow()->pIsLoaded);
}

}  // namespace
}  // namespace tl
