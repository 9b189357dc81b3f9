/*
 * Checks that LoginHelper's static fields and the records stored through SmartSharedObject agree
 * after a login, a restart, a reset and a site check. A test prepares flags or records, calls
 * LoginHelper, and then looks at both sides, the fields in memory and the values under the login
 * keys. LocalStore::ForgetOpened followed by LoginHelper::Init plays the part of a restart,
 * because the store must then be read from its file. The fixture gives each test an empty folder,
 * a pinned clock and a bound stage.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "client/app/DeltaTime.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/config/OSConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/utils/storage/LoginHelper.h"
#include "client/utils/storage/SmartSharedObject.h"
#include "platform/Clock.h"
#include "platform/PlatformDescription.h"
#include "platform/frame/StageController.h"
#include "platform/stage/Stage.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/PrivateFiles.h"

namespace tl {
namespace {

// Nearly everything that SetUp touches is process-wide, so TearDown has to put it back or the next
// test would start from this one's edition, clock and stores.
class LoginHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test processes that run side by side out of each
        // other's folders.
        mRoot =
            std::filesystem::temp_directory_path() / ("tl-login-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mRoot);
        PrivateFiles::SetApplicationRoot(mRoot);
        // The free space is pinned because writes are dropped when it is short, and the outcome
        // must not hang on the disk of the machine.
        PrivateFiles::OverrideFreeSpace(int64_t{10'000'000'000});
        // A store opened by an earlier test would otherwise still answer with that test's values,
        // although the folder is new.
        LocalStore::ForgetOpened();
        edition("desktop");
        Clock::SetProcessMs(0);
        DeltaTime::Init();
        StageController::getInstance()->init(mStage, &DeltaTime::GetTime);
        // Needed before the first write: without the application's storage state, SetObject drops
        // the value without a word.
        ApplicationStateHandler::Init();
        // The flag is static and one test leaves it false, so it is set again here and not trusted
        // to be at its default.
        LoginHelper::pRememberPasswordChecked = true;
    }
    void TearDown() override {
        ApplicationStateHandler::Reset();
        StageController::getInstance()->unbind();
        PrivateFiles::OverrideFreeSpace(std::nullopt);
        LocalStore::ForgetOpened();
        std::filesystem::remove_all(mRoot);
        PlatformDescription::Reset();
        OSConfig::Initialize();
        Clock::UseRealClocks();
    }
    // The description alone is not enough: OSConfig has to be initialised again after each change
    // to take up the new player type.
    static void edition(const char* playerType) {
        PlatformDescription description;
        description.playerType = playerType;
        PlatformDescription::Set(description);
        OSConfig::Initialize();
    }
    // Asks the stored record and not LoginHelper's fields, which may hold a password that was
    // never written.
    static std::string storedPassword() {
        return SmartSharedObject::GetObject(LoginHelper::LOGIN_INFO_KEY).get("password").asText();
    }

    std::filesystem::path mRoot;
    Ref<Stage> mStage = New<Stage>(320, 240);
};

TEST_F(LoginHelperTest, ARecordWithoutASiteIsDiscardedAtStart) {
    SmartSharedObject::SetObject(LoginHelper::LOGIN_INFO_KEY, Value::MakeMap({{"username", "robo"}}));
    // The flow starts at 0 so that the 1 expected below can only come from Init, which rewrites it
    // when it discards the record.
    SmartSharedObject::SetObject(LoginHelper::LOGIN_FLOW_KEY, 0);
    LoginHelper::Init();
    EXPECT_FALSE(LoginHelper::pIsValidData);
    EXPECT_FALSE(LoginHelper::autoLogin());
    EXPECT_EQ(SmartSharedObject::GetObject(LoginHelper::LOGIN_FLOW_KEY).asInt(), 1);
    EXPECT_TRUE(LoginHelper::pRememberPasswordChecked);  // absent means checked
}

TEST_F(LoginHelperTest, ACheckedBoxMeansAutomaticLoginAndTheSecretsNeverReachTheStore) {
    LoginHelper::SetLoginData("robo", "s3cret", "ca", "profile-7", "refresh-9");
    EXPECT_EQ(SmartSharedObject::GetObject(LoginHelper::LOGIN_FLOW_KEY).asInt(), 0);
    EXPECT_EQ(storedPassword(), "");
    EXPECT_EQ(SmartSharedObject::GetObject(LoginHelper::LOGIN_INFO_KEY).get("refreshtoken").asText(), "");
    // Without this, Init could be answered by the store still open in memory, and nothing would be
    // proved about the file.
    LocalStore::ForgetOpened();
    LoginHelper::Init();
    EXPECT_TRUE(LoginHelper::pIsValidData);
    EXPECT_TRUE(LoginHelper::autoLogin());
    EXPECT_EQ(LoginHelper::pUserName.value_or(""), "robo");
    EXPECT_EQ(LoginHelper::pProfileId, "profile-7");
}

// Memory and store part ways here: the running session may still log in by itself, but the stored
// flow is 1, where a checked box stores 0, and the stored flag is the text "false", not a boolean.
TEST_F(LoginHelperTest, AnUncheckedBoxStoresNoPasswordAndNoAutomaticLogin) {
    LoginHelper::pRememberPasswordChecked = false;
    LoginHelper::SetLoginData("robo", "s3cret", "ca");
    EXPECT_TRUE(LoginHelper::autoLogin());  // in memory
    EXPECT_EQ(SmartSharedObject::GetObject(LoginHelper::LOGIN_FLOW_KEY).asInt(), 1);
    EXPECT_EQ(SmartSharedObject::GetObject(LoginHelper::REMEMBER_PASSWORD_KEY).asText(), "false");
    EXPECT_EQ(storedPassword(), "");
}

TEST_F(LoginHelperTest, TheBrowserEditionRemembersNoPassword) {
    edition("browser");
    LoginHelper::SetLoginData("robo", "s3cret", "ca");
    EXPECT_EQ(storedPassword(), "");
    // Reset removes the stored record as a whole, yet leaves pSite in memory.
    LoginHelper::Reset();
    EXPECT_TRUE(SmartSharedObject::GetObject(LoginHelper::LOGIN_INFO_KEY).isNull());
    EXPECT_EQ(LoginHelper::pSite.value_or(""), "ca");  // the site is kept
}

// Each write of the store is a new file synced to the disk, on the start-up's way: a start without a remembered
// login forgets it again and stores the same login flow, which must not write the store again.
TEST_F(LoginHelperTest, AStartWithoutARememberedLoginWritesTheStoreOnlyTheFirstTime) {
    // The folder is empty, so this start finds no login and has to create the store file for the
    // flow.
    LoginHelper::Init();
    const std::filesystem::path file = mRoot / "localstore" / "tessaloom.amf3";
    ASSERT_TRUE(std::filesystem::exists(file)) << "the first start stores the login flow";
    // A write replaces the file by a new one made beside it; a second name keeps the first one's identity.
    const std::filesystem::path kept = mRoot / "kept.amf3";
    std::filesystem::create_hard_link(file, kept);
    LocalStore::ForgetOpened();  // the next start reads the store from its file
    LoginHelper::Init();
    EXPECT_FALSE(LoginHelper::pIsValidData);
    EXPECT_EQ(SmartSharedObject::GetObject(LoginHelper::LOGIN_FLOW_KEY).asInt(), LoginHelper::FLOW_LOGIN_SCREEN);
    // equivalent() compares the identity of the files, not their content, so even a rewrite with
    // the very same bytes would fail here.
    EXPECT_TRUE(std::filesystem::equivalent(file, kept)) << "the second start wrote the store again";

    // A login remembered later is written, and the start after it finds it.
    LoginHelper::SetLoginData("robo", "secret", "ca", "p-1", "");
    LocalStore::ForgetOpened();
    LoginHelper::Init();
    EXPECT_TRUE(LoginHelper::pIsValidData);
    EXPECT_EQ(LoginHelper::pUserName.value_or(""), "robo");
}

// All three fields are filled first, so that one forgotten by CleanAttemp shows up. The expiration
// is a plain number and goes to -1, while the other two become empty.
TEST_F(LoginHelperTest, AnAttemptIsClearedWhole) {
    LoginHelper::pUsernameAttemp = "robo";
    LoginHelper::pAccessTokenAttempt = "token";
    LoginHelper::pAccessTokenActiveExpiration = 3600;
    LoginHelper::CleanAttemp();
    EXPECT_FALSE(LoginHelper::pUsernameAttemp);
    EXPECT_FALSE(LoginHelper::pAccessTokenAttempt);
    EXPECT_EQ(LoginHelper::pAccessTokenActiveExpiration, -1);
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

TEST_F(LoginHelperTest, ASiteNoLongerOfferedLeavesTheLoginInvalid) {
    // The list belongs to the shared catalogue, so it is copied and put back at the end. The
    // checks in between are EXPECTs, which let the test run on to that last line even when one
    // fails.
    std::vector<std::string> saved = CatalogsModel::pGameParameters->pAvailableCountries;
    CatalogsModel::pGameParameters->pAvailableCountries = {"ca", "us"};
    // The site is compared without regard to case: "CA" matches the offered "ca" and keeps its own
    // spelling. "zz" matches nothing, which clears the site and the validity of the login.
    LoginHelper::SetLoginData("robo", "", "CA");
    LoginHelper::ValidateSite();
    EXPECT_EQ(LoginHelper::pSite.value_or(""), "CA");
    LoginHelper::SetLoginData("robo", "", "zz");
    LoginHelper::ValidateSite();
    EXPECT_FALSE(LoginHelper::pSite);
    EXPECT_FALSE(LoginHelper::pIsValidData);
    CatalogsModel::pGameParameters->pAvailableCountries = saved;
}

}  // namespace
}  // namespace tl
