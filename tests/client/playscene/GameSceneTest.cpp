#include <gtest/gtest.h>

#include <algorithm>

#include "PlaySceneTestWorlds.h"
#include "PlaySceneWorld.h"
#include "PlaygroundScene.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/drops/DropManager.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/meshes/MeshBatchesCollection.h"
#include "client/game/scenes/game/physics/CustomPhysics.h"
#include "client/game/scenes/test/TestEmptyScene.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"

namespace tl {
namespace {

using test::EnterPlayground;
using test::PlaygroundScene;
using test::PlaySceneWorld;

class GameSceneTest : public testing::Test {
protected:
    void SetUp() override {
        if (!world.hasGpu()) {
            GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
        }
    }

    bool inAlphaPass(const Ref<Object>& entry) const {
        const Ref<KorvaneRendererAlphaList>& pass = KorvaneRendererAlphaList::GetInstance();
        for (int32_t index = 0; index < pass->count(); ++index) {
            if (pass->entryAt(index) == entry) {
                return true;
            }
        }
        return false;
    }

    PlaySceneWorld world;
};

TEST_F(GameSceneTest, TheSceneOwnsItsPartsRunsItsHooksAndHoldsTheSessionsWorld) {
    Ref<UserArenaValueObject> record = test::FlatMeadow();
    Ref<PlaygroundScene> scene = EnterPlayground(world, record);
    ASSERT_TRUE(scene);
    EXPECT_EQ(UserSessionHelper::pGame->pLevel->pSelectedLevel, record);
    EXPECT_FALSE(UserSessionHelper::pGame->pLevel->pAggregate);
    ASSERT_TRUE(scene->pMainUserRobot && scene->pArena && scene->pCameraController && scene->pDropManager);
    EXPECT_EQ(scene->pCamera, GlobalData::GetInstance()->camera());
    // The physics world of the program resolves the scene's own robot.
    auto physics = As<CustomPhysics>(world.scene3D()->physics());
    EXPECT_EQ(physics->pRobot.lock(), scene->pMainUserRobot);
    // The drop manager asked for the transparent batches while the scene was made: one collection, in the pass.
    const Ref<MeshBatchesCollection> batches = scene->meshAlphaRenderBatch();
    EXPECT_EQ(scene->meshAlphaRenderBatch(), batches);
    EXPECT_TRUE(inAlphaPass(batches));
    const int32_t updates = scene->pUpdates;
    world.frames(3);
    EXPECT_EQ(scene->pUpdates, updates + 3);
    EXPECT_EQ(scene->pLateUpdates - scene->pUpdates, 0);
}

TEST_F(GameSceneTest, LeavingTheSceneDisposesEverythingItMade) {
    {
        Ref<PlaygroundScene> scene = EnterPlayground(world, test::FlatMeadow());
        ASSERT_TRUE(scene);
        world.frames(2);
    }
    const int64_t robots = LiveObjects::Count("RobotAvatar");
    const int64_t arenas = LiveObjects::Count("Arena");
    Weak<PlaygroundScene> left = PlaygroundScene::current();
    SceneManager::GetInstance()->RegisterScene(SceneManager::SCENE_ID_LOBBY, "TestEmptyScene", [](const Value& params) {
        return Ref<BaseScene>(New<TestEmptyScene>(params));
    });
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOBBY);
    world.frames(16);
    EXPECT_FALSE(left.lock());
    EXPECT_EQ(LiveObjects::Count("RobotAvatar"), robots - 1);
    EXPECT_EQ(LiveObjects::Count("Arena"), arenas - 1);
    EXPECT_EQ(KorvaneRendererAlphaList::GetInstance()->count(), 0);
    EXPECT_FALSE(As<CustomPhysics>(world.scene3D()->physics())->pRobot.lock());
}

TEST_F(GameSceneTest, AModeWithoutRosterInputOrHandlerStillRunsAndLeaves) {
    Ref<PlaygroundScene> scene = EnterPlayground(world, nullptr);
    ASSERT_TRUE(scene);
    EXPECT_FALSE(UserSessionHelper::pGame->pLevel->pSelectedLevel);
    world.frames(5);
    EXPECT_GE(scene->pUpdates, 5);
}

TEST_F(GameSceneTest, ReconnectionWithNothingToRejoinSucceedsAndAnotherModesRoomFails) {
    Ref<PlaygroundScene> scene = EnterPlayground(world, test::FlatMeadow());
    ASSERT_TRUE(scene);
    int32_t successes = 0;
    int32_t failures = 0;
    auto start = Callback<void()>([] {});
    auto success = Callback<void()>([&successes] { ++successes; });
    auto fail = Callback<void()>([&failures] { ++failures; });
    scene->Reconnect(start, success, fail);
    EXPECT_EQ(successes, 1);
    auto room = New<GameInstanceAggregate>();
    room->setUuid("room-1");
    room->setGameMode(2);
    UserSessionHelper::pGame->pLevel->pAggregate = room;
    scene->Reconnect(start, success, fail);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 1);
    UserSessionHelper::pGame->pLevel->pAggregate = nullptr;
}

}  // namespace
}  // namespace tl
