// A restart after a login that the player asked to remember: with a desktop keyring (a daemon of the test's own on a
// private session bus) the game logs in by itself with the player's robot; without one the password was kept
// nowhere, so the login scene asks for it again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "client/game/scenes/login/processes/ProcessLoginAccount.h"
#include "client/game/scenes/test/TestEmptyScene.h"
#include "client/loginchain/LoginBackendWorld.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/UserContentCollection.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/services/VehicleService.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/storage/LoginHelper.h"
#include "client/utils/storage/SmartSharedObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "platform/storage/LocalStore.h"
#include "support/TestKeyring.h"

namespace tl {
namespace {

constexpr const char* NAME = "Marigold";
// Also the text searched for in the stored files, so it should stay unusual enough not to turn up
// there by chance.
constexpr const char* PASSWORD = "sesame-marigold-5";

Ref<BaseScene> MakeStandIn(const Value& params) {
    return New<TestEmptyScene>(params);
}

/// A first run that logs in by hand and stores a robot, then a restart of the program's memory.
class AutoLoginRestart {
public:
    AutoLoginRestart() {
        for (int32_t id : {SceneManager::SCENE_ID_LOBBY, SceneManager::SCENE_ID_LOGIN,
                           SceneManager::SCENE_ID_LOGIN_ROBOT_CREATOR_SCENE}) {
            SceneManager::GetInstance()->RegisterScene(id, "TestEmptyScene", &MakeStandIn);
        }
    }
    // The login and session state is static and would reach the next test. This body runs before
    // the world member is destroyed.
    ~AutoLoginRestart() {
        LoginHelper::Reset();
        LoginHelper::CleanAttemp();
        UserSessionHelper::Reset();
    }

    // A failed ASSERT leaves only this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void FirstRunLogsInAndStoresARobot() {
        world.SignUp(NAME, PASSWORD);
        // Set before the login starts, since the login is to be made with the choice to remember
        // already ticked.
        LoginHelper::pRememberPasswordChecked = true;
        bool finished = false;
        Ref<ServerError> failure;
        Ref<ProcessQueue> queue = New<ProcessQueue>();
        queue->Register(New<ProcessLoginAccount>(
            NAME, PASSWORD, test::LoginBackendWorld::COUNTRY, "", "", false,
            LoginChainFailure([&failure](const Ref<ServerError>& error) { failure = error; })));
        queue->Start(Callback<void()>([&finished] { finished = true; }));
        // Waits for either outcome, so a refused login ends the wait at once; the next line then
        // tells success from failure.
        ASSERT_TRUE(world.frameUntil([&] { return finished || failure; }));
        ASSERT_TRUE(finished);
        auto robot = New<UserVehicleValueObject>();
        robot->ContentName = "Sparky";
        robot->ChunkData = {2, 7, 1, 8};
        robot->ChunkDataVersion = 3;
        robot->ChassisCatalogId = "body_wheels";
        robot->LayoutId = "layout_robot";
        bool saved = false;
        ServiceManager::pVehicleService->CreateVehicle(
            robot, false, VehicleService::SuccessCallback([&saved](const Value&) { saved = true; }), nullptr);
        ASSERT_TRUE(world.frameUntil([&saved] { return saved; }));
    }

    /// What a new start of the program knows: only what the store and the keyring kept.
    void Restart() {
        // Pending writes must reach the disk before the opened stores are forgotten further down,
        // or the restart would lose what the first run saved.
        SmartSharedObject::FlushPending();
        ConnectionController::GetInstance()->DisposeAll();
        ServiceManager::pSocialService->Logout();
        GameModels::Clean();
        UserSessionHelper::Reset();
        LoginHelper::CleanAttemp();
        LocalStore::ForgetOpened();
        // Cleared by hand because these are static and survive within the process. Whatever they
        // hold after Init must then have come from storage.
        LoginHelper::pUserName.reset();
        LoginHelper::pUserPassword.reset();
        LoginHelper::pRefreshToken.clear();
        LoginHelper::pIsValidData = false;
        // Last, because it reads the saved login back into the fields cleared above.
        LoginHelper::Init();
    }

    int32_t SceneAfterAutomaticLogin() {
        const Ref<SceneManager>& manager = SceneManager::GetInstance();
        manager->ChangeScene(SceneManager::SCENE_ID_AUTO_LOGIN_WITH_DLV);
        // The result of the wait is not checked. If the login never leaves its scene, the
        // automatic login's own id is returned and the caller's comparison fails.
        world.frameUntil([&] {
            return manager->currentScene() != SceneManager::SCENE_ID_AUTO_LOGIN_WITH_DLV && manager->IsSceneReady();
        });
        return manager->currentScene();
    }

    bool StoredAnywhere(const std::string& secret) const { return test::AnyFileHolds(world.root(), secret); }

    test::LoginBackendWorld world;
};

/// The keyring case; it runs only in the child process on a private session bus.
class AutoLoginOnAKeyring : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping here leaves mDaemon null. GoogleTest still calls TearDown after a skip, and the
        // null tells it that there is nothing to clean up.
        if (!test::InPrivateSessionBus()) {
            GTEST_SKIP() << "runs only inside AutoLoginRestartTest.OnADesktopKeyring";
        }
        // Removes what an earlier process with the same id may have left, then creates the
        // directory before the daemon is pointed at it.
        std::filesystem::remove_all(Home());
        std::filesystem::create_directories(Home());
        mDaemon = std::make_unique<test::TestKeyringDaemon>(Home());
        ASSERT_TRUE(mDaemon->WaitUntilReady());
    }
    void TearDown() override {
        if (!mDaemon) {
            return;
        }
        // The daemon goes before the directory it works in is deleted.
        mDaemon.reset();
        std::filesystem::remove_all(Home());
        // The mark is left only by a run that had its daemon and no failure, so a skipped or
        // failed case cannot pass for one that ran.
        if (!HasFailure()) {
            test::MarkPrivateBusTestRan();
        }
    }
    static std::filesystem::path Home() {
        // The process id keeps test programs running side by side apart, and gives the same path
        // on each call within one process.
        return std::filesystem::temp_directory_path() / ("tl-autologin-keyring-" + std::to_string(::getpid()));
    }

    std::unique_ptr<test::TestKeyringDaemon> mDaemon;
};

TEST_F(AutoLoginOnAKeyring, ARestartLogsInByItselfWithThePlayersRobot) {
    AutoLoginRestart run;
    ASSERT_NO_FATAL_FAILURE(run.FirstRunLogsInAndStoresARobot());
    run.Restart();
    EXPECT_TRUE(LoginHelper::autoLogin());
    // Restart cleared the password, so finding it here shows that it was read back.
    EXPECT_EQ(LoginHelper::pUserPassword.value_or(""), PASSWORD);
    // Without a token, the search for it in the files below would prove nothing.
    EXPECT_FALSE(LoginHelper::pRefreshToken.empty());
    EXPECT_FALSE(run.StoredAnywhere(PASSWORD));
    EXPECT_FALSE(run.StoredAnywhere(LoginHelper::pRefreshToken));

    ASSERT_EQ(run.SceneAfterAutomaticLogin(), SceneManager::SCENE_ID_LOBBY);
    EXPECT_TRUE(GameModels::pUser->IsInitialized);
    EXPECT_TRUE(persistentConnection()->IsConnectedToServer());
    // Must stop the test on a wrong count, as front() on an empty list is undefined.
    ASSERT_EQ(GameModels::pUser->Content->Vehicles->GetTotal(), 1);
    EXPECT_EQ(GameModels::pUser->Content->Vehicles->list().front()->ContentName, "Sparky");
}

TEST(AutoLoginRestartTest, OnADesktopKeyring) {
    if (test::InPrivateSessionBus()) {
        GTEST_SKIP() << "the child runs the keyring case itself";
    }
    // Both programs are needed to build the private session, so a machine without them skips the
    // case instead of failing it.
    if (!test::ProgramOnPath("dbus-run-session") || !test::ProgramOnPath("gnome-keyring-daemon")) {
        GTEST_SKIP() << "needs dbus-run-session and gnome-keyring-daemon (tools/debian-packages.txt)";
    }
    // The pattern must match the name of the fixture above; if that is renamed, this has to change
    // with it.
    EXPECT_TRUE(test::RunInPrivateSessionBus("AutoLoginOnAKeyring.*")) << "the keyring case failed (see above)";
}

TEST(AutoLoginRestartTest, WithoutAKeyringTheLoginSceneAsksForThePasswordAgainAndNothingKeepsIt) {
    if (test::InPrivateSessionBus()) {
        GTEST_SKIP() << "a private bus has a keyring";
    }
    AutoLoginRestart run;
    ASSERT_NO_FATAL_FAILURE(run.FirstRunLogsInAndStoresARobot());
    run.Restart();
    // Restart set this to false, so Init must have found a saved login: the name is remembered
    // even though the password is not.
    EXPECT_TRUE(LoginHelper::pIsValidData);
    EXPECT_EQ(LoginHelper::pUserName, NAME);
    EXPECT_EQ(LoginHelper::pUserPassword.value_or(""), "");
    EXPECT_FALSE(run.StoredAnywhere(PASSWORD));

    // The automatic login has no password to send, so it must end at the login scene, unconnected
    // and with the name still filled in.
    EXPECT_EQ(run.SceneAfterAutomaticLogin(), SceneManager::SCENE_ID_LOGIN);
    EXPECT_FALSE(persistentConnection()->IsConnectedToServer());
    EXPECT_EQ(LoginHelper::pUserName, NAME);
}

}  // namespace
}  // namespace tl
