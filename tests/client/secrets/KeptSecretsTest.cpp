// The remembered login and the encrypted store against a real desktop keyring, on a session bus of their own.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

#include "client/app/DeltaTime.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/config/OSConfig.h"
#include "client/config/RuntimePlatforms.h"
#include "client/managers/application/NativeAppGroupsManager.h"
#include "client/managers/application/NativeApplicationController.h"
#include "client/managers/crossproduct/CrossProductDataModel.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/utils/storage/LoginHelper.h"
#include "client/utils/storage/SmartSharedObject.h"
#include "platform/Clock.h"
#include "platform/PlatformDescription.h"
#include "platform/frame/StageController.h"
#include "platform/stage/Stage.h"
#include "platform/storage/Keyring.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/PrivateFiles.h"
#include "support/TestKeyring.h"

namespace tl {
namespace {

/// A desktop session with its own keyring, private files and a bound stage; runs only in the child process.
class KeptSecrets : public ::testing::Test {
protected:
    // In an ordinary run the skip ends each test before a daemon exists. TearDown is still called
    // after a skip, which is why it looks at sDaemon first.
    void SetUp() override {
        if (!test::InPrivateSessionBus()) {
            GTEST_SKIP() << "runs only inside KeptSecretsTest.OnADesktopKeyring";
        }
        if (!sDaemon) {
            // One daemon for the whole process: the keyring library keeps its first bus connection.
            std::filesystem::remove_all(Home());
            std::filesystem::create_directories(Home());
            sDaemon = std::make_unique<test::TestKeyringDaemon>(Home());
        }
        ASSERT_TRUE(sDaemon->WaitUntilReady());
        // A directory named after the test keeps files written by one case out of the searches
        // that another case makes for leaked secrets.
        mPrivate = Home() / ("private-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        PrivateFiles::SetApplicationRoot(mPrivate);
        // A fixed amount of free space makes the cases independent of how full the machine's disk
        // is.
        PrivateFiles::OverrideFreeSpace(int64_t{10'000'000'000});
        // Stores opened under the previous test's root are dropped, so the next access opens them
        // under the new one.
        LocalStore::ForgetOpened();
        // The clock is set before DeltaTime is initialised and handed to the stage controller, so
        // each test starts from the same time.
        Clock::SetProcessMs(0);
        DeltaTime::Init();
        StageController::getInstance()->init(mStage, &DeltaTime::GetTime);
    }
    // The daemon goes before the directory that it uses as its home. In a run where all cases were
    // skipped both steps do nothing: the pointer is null and the directory does not exist.
    static void TearDownTestSuite() {
        sDaemon.reset();
        std::filesystem::remove_all(Home());
    }
    // The process id keeps two runs on one machine apart, while every call within a process gives
    // the same path.
    static std::filesystem::path Home() {
        return std::filesystem::temp_directory_path() / ("tl-secrets-" + std::to_string(::getpid()));
    }
    void TearDown() override {
        if (!sDaemon) {
            return;
        }
        // Process-wide state is put back before the files are removed. OSConfig is initialised
        // after the description is reset, so that the Android description of one test does not
        // stay in force.
        ApplicationStateHandler::Reset();
        StageController::getInstance()->unbind();
        LocalStore::ForgetOpened();
        PlatformDescription::Reset();
        OSConfig::Initialize();
        std::filesystem::remove_all(mPrivate);
        // Only a test that got past the skip and had no failure leaves the mark, so skipped cases
        // can't pass for cases that ran.
        if (!HasFailure()) {
            test::MarkPrivateBusTestRan();
        }
    }
    // Presents the program with another platform and starts the dependent state again. The
    // description must be set first, because OSConfig::Initialize works out its answers from it.
    // Calling this twice with the same values is useful too: it makes OSConfig take its decisions
    // anew from what has been stored meanwhile.
    static void describe(const char* os, double dpi = 96) {
        PlatformDescription description;
        description.os = os;
        description.screenDpi = dpi;
        PlatformDescription::Set(description);
        OSConfig::Initialize();
        ApplicationStateHandler::Reset();
        ApplicationStateHandler::Init();
    }

    // Shared by all cases, so keyring items outlive a single test. A case that leaves an item
    // under a key used elsewhere has to erase it itself.
    static inline std::unique_ptr<test::TestKeyringDaemon> sDaemon;
    std::filesystem::path mPrivate;
    Ref<Stage> mStage = New<Stage>(320, 240);
};

// The files are searched for the plain text of both secrets, so it does not matter which file
// might have taken them.
TEST_F(KeptSecrets, TheDesktopKeepsThePasswordAndTokenOnlyInTheKeyring) {
    describe("Linux");
    LoginHelper::pRememberPasswordChecked = true;
    LoginHelper::SetLoginData("robo", "pass-7f3e", "ca", "profile-1", "token-9c2a");
    EXPECT_FALSE(test::AnyFileHolds(mPrivate, "pass-7f3e"));
    EXPECT_FALSE(test::AnyFileHolds(mPrivate, "token-9c2a"));
    // Imitates a restart: the opened stores and the values in memory are dropped, so what Init()
    // finds can only come from storage.
    LocalStore::ForgetOpened();
    LoginHelper::pUserPassword.reset();
    LoginHelper::pRefreshToken.clear();
    LoginHelper::Init();
    EXPECT_EQ(LoginHelper::pUserPassword.value_or(""), "pass-7f3e");
    EXPECT_EQ(LoginHelper::pRefreshToken, "token-9c2a");
    LoginHelper::Reset();
    // Reset must take the secrets out of the keyring as well, not just clear the fields in memory.
    EXPECT_EQ(Keyring::Lookup(LoginHelper::SECRETS_ITEM_KEY).result, KeyringResult::NotFound);
}

TEST_F(KeptSecrets, TheActiveUsersKeepTheirRefreshTokensOnlyInTheKeyring) {
    describe("Linux");
    NativeApplicationController::Reset();
    NativeApplicationController::Init();
    // The whole directory is searched later, not just the list file, so a backup beside it is
    // covered too.
    const std::filesystem::path group = std::filesystem::path(NativeAppGroupsManagerLocal::DefaultFile()).parent_path();
    // Another of the maker's apps left a record with its token in the clear, and something that is no record.
    NativeApplicationController::SetToAppGroup(
        CrossProductDataModel::ACTIVE_USERS_KEY,
        R"([{"user_name":"Robo","country":"DK","halvane_profile_id":"p-1","refresh_token":"token-41ab"}, 7])");

    auto model = New<CrossProductDataModel>();
    model->FetchData();
    // The bare 7 is passed over without losing the record next to it.
    ASSERT_EQ(model->GetUsers().size(), 1u);
    // Name and country are matched without regard to case: "ROBO" with "dk" finds the record
    // stored as "Robo" with "DK".
    ASSERT_TRUE(model->GetUserByName("ROBO", "dk"));
    EXPECT_EQ(model->GetUserByName("robo", "dk")->RefreshToken.value_or(""), "token-41ab");
    EXPECT_FALSE(test::AnyFileHolds(group, "token-41ab")) << "the shared list or its backup kept the token";
    // Reading the list is enough to move the token. FetchData files it under an item made from the
    // profile id and writes the list again without it.
    EXPECT_EQ(Keyring::Lookup(CrossProductDataModel::RefreshTokenItem("p-1")).secret, "token-41ab");

    // The signed-in player goes to the head; the known one keeps its token from the keyring.
    GameModels::pUser = New<UserModel>();
    GameModels::pUser->UserName = "Zed";
    GameModels::pUser->Country = "SE";
    GameModels::pUser->Halvane->ProfileId = "p-2";
    // Zed is added first and Robo second, so Robo's update has to move an existing record to the
    // front. The result is Robo, Zed with two entries and not three.
    model->AddOrUpdateActiveUser();
    GameModels::pUser->UserName = "Robo";
    GameModels::pUser->Country = "dk";
    GameModels::pUser->Halvane->ProfileId = "p-1";
    model->AddOrUpdateActiveUser();
    // The signed-in user is global and must not stay behind for other tests.
    GameModels::pUser = nullptr;

    // A second model reads what was written, where the first could answer from its own memory.
    auto again = New<CrossProductDataModel>();
    again->FetchData();
    ASSERT_EQ(again->GetUsers().size(), 2u);
    EXPECT_EQ(again->GetUsers()[0]->UserName, "Robo");
    EXPECT_EQ(again->GetUsers()[0]->LastApp, "VMR");
    // The update of Robo was given no token, so this one must have been kept from before.
    EXPECT_EQ(again->GetUsers()[0]->RefreshToken.value_or(""), "token-41ab");
    // "SE" was given, and the country is stored in lower case.
    EXPECT_EQ(again->GetUsers()[1]->Country, "se");
    EXPECT_FALSE(test::AnyFileHolds(group, "token-41ab"));
    // The keyring is not part of the test's private directory, so TearDown would leave this item
    // behind.
    Keyring::Erase(CrossProductDataModel::RefreshTokenItem("p-1"));
    NativeApplicationController::Reset();
}

TEST_F(KeptSecrets, OnMobileADamagedItemIsDroppedAloneAndTheOthersStay) {
    describe("android", 400);
    // The rest of the test relies on this platform keeping its objects in the keyring.
    ASSERT_TRUE(OSConfig::IsRealMobile());
    SmartSharedObject::SetObject("LoginFlow", 0);
    SmartSharedObject::SetObject("local_settings", Value::MakeMap({{"music", 0.5}}));
    // The default of -1 tells a stored 0 from a missing object, which would also read as 0 with a
    // default of 0.
    EXPECT_EQ(SmartSharedObject::GetObject("LoginFlow").asInt(-1), 0);
    // Written straight to the keyring, past SmartSharedObject, which would have encoded the value
    // properly.
    ASSERT_EQ(Keyring::Store("LoginFlow", "not an encoded value!"), KeyringResult::Done);
    { EXPECT_TRUE(SmartSharedObject::GetObject("LoginFlow").isNull()); }
    // The failed read itself removes the damaged item, so the next read finds nothing instead of
    // failing again.
    EXPECT_EQ(Keyring::Lookup("LoginFlow").result, KeyringResult::NotFound);
    EXPECT_EQ(SmartSharedObject::GetObject("local_settings").get("music").asNumber(), 0.5);
}

TEST_F(KeptSecrets, TheStoredChromebookAnswerDecidesOnLowDensity) {
    describe("android", 120);
    SmartSharedObject::SetObject(MobileConfig_Chromebook::WANTS_TO_BE_KEY, MobileConfig_Chromebook::VALUE_FALSE);
    // The stored answer is looked at when OSConfig is initialised, so each new answer needs
    // another describe() before it shows.
    describe("android", 120);
    EXPECT_FALSE(OSConfig::IsChromeBook());
    SmartSharedObject::SetObject(MobileConfig_Chromebook::WANTS_TO_BE_KEY, MobileConfig_Chromebook::VALUE_TRUE);
    describe("android", 120);
    EXPECT_TRUE(OSConfig::IsChromeBook());
}

// The entry point in an ordinary run. It starts the cases above in a child process with a session
// bus of its own and passes on their outcome. The filter names the suite KeptSecrets, which does
// not match this test's suite KeptSecretsTest, so the child does not start a further child. The
// first skip covers a child that is run with a wider filter.
TEST(KeptSecretsTest, OnADesktopKeyring) {
    if (test::InPrivateSessionBus()) {
        GTEST_SKIP() << "the child runs the keyring cases themselves";
    }
    // Both programs are needed for the child, so a machine without them skips the cases instead of
    // failing them.
    if (!test::ProgramOnPath("dbus-run-session") || !test::ProgramOnPath("gnome-keyring-daemon")) {
        GTEST_SKIP() << "needs dbus-run-session and gnome-keyring-daemon (tools/debian-packages.txt)";
    }
    EXPECT_TRUE(test::RunInPrivateSessionBus("KeptSecrets.*")) << "the keyring cases failed (see their output above)";
}

}  // namespace
}  // namespace tl
