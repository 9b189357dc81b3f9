// The automatic login scene against the real backend: it replays the remembered login behind the loading screen
// and moves on to the first-robot creation, the lobby, or the login scene when the chain fails; the scenes that
// follow are stand-ins.
#include <gtest/gtest.h>

#include <string>

#include "client/game/scenes/login/AutoLoginScene.h"
#include "client/game/scenes/test/TestEmptyScene.h"
#include "client/loginchain/LoginBackendWorld.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/UserContentCollection.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/VehicleService.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/storage/LoginHelper.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

constexpr const char* PASSWORD = "sesame-44";

Ref<BaseScene> MakeStandIn(const Value& params) {
    return New<TestEmptyScene>(params);
}

class AutoLoginSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        const Ref<SceneManager>& manager = SceneManager::GetInstance();
        for (int32_t id : {SceneManager::SCENE_ID_LOBBY, SceneManager::SCENE_ID_LOGIN,
                           SceneManager::SCENE_ID_LOGIN_ROBOT_CREATOR_SCENE}) {
            manager->RegisterScene(id, "TestEmptyScene", &MakeStandIn);
        }
    }

    void TearDown() override {
        LoginHelper::Reset();
        LoginHelper::CleanAttemp();
        UserSessionHelper::Reset();
    }

    /// The login that the last run left on this device.
    static void Remember(const std::string& name, const std::string& password) {
        LoginHelper::pRememberPasswordChecked = true;
        LoginHelper::SetLoginData(name, password, test::LoginBackendWorld::COUNTRY);
    }

    /// Saves a robot for the signed-in player, as the first-robot creation does.
    void StoreARobot() {
        auto robot = New<UserVehicleValueObject>();
        robot->ContentName = "Sparky";
        robot->ChunkData = {2, 7, 1, 8};
        robot->ChunkDataVersion = 3;
        robot->ChassisCatalogId = "body_wheels";
        robot->LayoutId = "layout_robot";
        bool saved = false;
        ServiceManager::pVehicleService->CreateVehicle(
            robot, true, VehicleService::SuccessCallback([&saved](const Value&) { saved = true; }), nullptr);
        ASSERT_TRUE(world.frameUntil([&saved] { return saved; }));
    }

    /// What the next start of the game knows of the session before: nothing but the remembered login.
    static void ForgetTheSession() {
        ConnectionController::GetInstance()->DisposeAll();
        GameModels::Clean();
        UserSessionHelper::Reset();
        LoginHelper::CleanAttemp();
    }

    /// Enters the automatic login and waits for the scene that follows it.
    int32_t SceneAfterAutomaticLogin() {
        const Ref<SceneManager>& manager = SceneManager::GetInstance();
        manager->ChangeScene(SceneManager::SCENE_ID_AUTO_LOGIN_WITH_DLV);
        world.frameUntil([&] {
            return manager->currentScene() != SceneManager::SCENE_ID_AUTO_LOGIN_WITH_DLV && manager->IsSceneReady();
        });
        return manager->currentScene();
    }

    test::LoginBackendWorld world;
};

TEST_F(AutoLoginSceneTest, ARememberedReturningPlayerIsLoggedInAndGoesToTheLobby) {
    world.SignUp("Marigold", PASSWORD);
    Remember("Marigold", PASSWORD);
    // The first run makes the game account and its robot; the one after it is the restart.
    ASSERT_EQ(SceneAfterAutomaticLogin(), SceneManager::SCENE_ID_LOGIN_ROBOT_CREATOR_SCENE);
    ASSERT_NO_FATAL_FAILURE(StoreARobot());
    ForgetTheSession();

    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_AUTO_LOGIN_WITH_DLV);
    ASSERT_TRUE(world.frameUntil(
        [] { return static_cast<bool>(As<AutoLoginScene>(SceneManager::GetInstance()->scenePrepared())); }));
    // The preparation runs the preloading, the wait and then the chain.
    constexpr int32_t CHAIN_NODE = 2;
    const Ref<ProcessQueue> preparation = SceneManager::GetInstance()->scenePrepared()->pInitializationProcessQueue;
    int32_t frames = 0;
    ASSERT_TRUE(world.frameUntil([&] {
        ++frames;
        return preparation->current() >= CHAIN_NODE;
    }));
    // The chain waits a quarter of a second of frame time before it starts.
    EXPECT_GE(frames * test::SceneWorld::FRAME_MS, AutoLoginScene::START_DELAY_MS);
    ASSERT_TRUE(world.frameUntil([] {
        return SceneManager::GetInstance()->currentScene() == SceneManager::SCENE_ID_LOBBY &&
               SceneManager::GetInstance()->IsSceneReady();
    }));
    EXPECT_TRUE(GameModels::pUser->IsInitialized);
    EXPECT_EQ(GameModels::pUser->UserName, "Marigold");
    EXPECT_TRUE(persistentConnection()->IsConnectedToServer());
    EXPECT_FALSE(UserSessionHelper::pSession->pIsFirstSession);
}

TEST_F(AutoLoginSceneTest, ANewcomerWithoutARobotGoesToTheFirstRobotCreation) {
    world.SignUp("Clover", PASSWORD);
    Remember("Clover", PASSWORD);
    EXPECT_EQ(SceneAfterAutomaticLogin(), SceneManager::SCENE_ID_LOGIN_ROBOT_CREATOR_SCENE);
    EXPECT_TRUE(UserSessionHelper::pSession->pIsFirstSession);
}

TEST_F(AutoLoginSceneTest, AReturningPlayerWithoutARobotShapesOneBeforeTheLobby) {
    // The account was made by an earlier run that ended before its robot was confirmed.
    world.SignUp("Sorrel", PASSWORD);
    Remember("Sorrel", PASSWORD);
    ASSERT_EQ(SceneAfterAutomaticLogin(), SceneManager::SCENE_ID_LOGIN_ROBOT_CREATOR_SCENE);
    ForgetTheSession();

    EXPECT_EQ(SceneAfterAutomaticLogin(), SceneManager::SCENE_ID_LOGIN_ROBOT_CREATOR_SCENE);
    EXPECT_FALSE(UserSessionHelper::pSession->pIsFirstSession);
    EXPECT_TRUE(GameModels::pUser->Content->Vehicles->IsEmpty());
}

TEST_F(AutoLoginSceneTest, ARememberedLoginWithoutItsPasswordFallsBackToTheLoginSceneAndKeepsTheAccount) {
    world.SignUp("Fennel", PASSWORD);
    // Without a keyring nothing secret was kept: the name is remembered, the password is not.
    Remember("Fennel", "");
    EXPECT_EQ(SceneAfterAutomaticLogin(), SceneManager::SCENE_ID_LOGIN);
    EXPECT_FALSE(persistentConnection()->IsConnectedToServer());
    EXPECT_FALSE(GameModels::pUser->IsInitialized);
    EXPECT_TRUE(LoginHelper::pIsValidData);
    EXPECT_EQ(LoginHelper::pUserName, "Fennel");
}

}  // namespace
}  // namespace tl
