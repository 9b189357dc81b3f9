// The rules of start-up that do not need the running program: the preloader's bar, the launch parameters and the
// choice of the first scene, the preview cameras' viewport, the maintenance screen's retry and the stored word that
// forgets remembered logins.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "client/app/DeltaTime.h"
#include "client/app/Preloader.h"
#include "client/app/Tessaloom.h"
#include "client/app/startup/ProcessInitializationEngine3D.h"
#include "client/app/state/ScreenState.h"
#include "client/managers/application/UnderMaintenanceScreen.h"
#include "client/managers/crossproduct/CrossProductController.h"
#include "client/managers/scene/SceneManager.h"
#include "client/utils/storage/SmartSharedObject.h"
#include "platform/Clock.h"
#include "platform/frame/StageController.h"
#include "platform/overlay/Overlay.h"
#include "platform/stage/Stage.h"
#include "platform/stage/StageEvent.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/PrivateFiles.h"

namespace tl::test {
namespace {

TEST(PreloaderBar, FollowsTheThreeSpans) {
    struct Row {
        double current;
        double total;
        int32_t base;
        int32_t span;
        int32_t frame;
    };
    const std::vector<Row> rows = {
        {1, 1, 0, Preloader::FIRST_FRAME_PERCENT, 25},  // an installed program is all there at once
        {1, 14, 25, 50, 28},
        {2, 14, 25, 50, 32},
        {3, 14, 25, 50, 35},
        {14, 14, 25, 50, 75},
        {1, 13, 25, 50, 28},
        {13, 13, 25, 50, 75},  // without the cursor step
        {40, 40, 75, 25, 100},
        {39, 40, 75, 25, 99},
        {0, 40, 75, 25, 75},
        {80, 40, 75, 25, 100},  // capped
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Preloader::BarPercent(row.current, row.total, row.base, row.span), row.frame)
            << row.current << " of " << row.total << " from " << row.base;
    }
}

TEST(LaunchParameters, ReadFromAnAddressOrFromArguments) {
    CrossProductController::ParseURLParams(
        "https://play.example/game?profileid=abc%20d&countrycode=ca&redirecttoken=t+1#top");
    EXPECT_EQ(CrossProductController::GetParameter("profileid"), "abc d");
    EXPECT_EQ(CrossProductController::GetParameter("countrycode"), "ca");
    EXPECT_EQ(CrossProductController::GetParameter("redirecttoken"), "t 1");
    EXPECT_FALSE(CrossProductController::ContainsContentViewParameters());

    // Arguments replace what was there: a later launch forgets the login handed over before.
    CrossProductController::ParseURLParamsFromArguments(
        {"tessaloom://open?content_id=77&content_version=2", "content_type=4", "content_country=us"});
    EXPECT_EQ(CrossProductController::GetParameter("profileid"), std::nullopt);
    EXPECT_TRUE(CrossProductController::ContainsContentViewParameters());
    EXPECT_EQ(CrossProductController::ContentType(), 4);

    CrossProductController::ParseURLParamsFromArguments({"content_type=robot"});
    EXPECT_EQ(CrossProductController::ContentType(), 0);
    CrossProductController::Init();
}

TEST(FirstScene, LoginAutomaticLoginOrTheEditorOfAContentView) {
    CrossProductController::Init();
    EXPECT_EQ(Tessaloom::ChooseFirstScene(false, false, true), SceneManager::SCENE_ID_LOGIN);
    EXPECT_EQ(Tessaloom::ChooseFirstScene(true, false, true), SceneManager::SCENE_ID_AUTO_LOGIN_WITH_DLV);
    EXPECT_EQ(Tessaloom::ChooseFirstScene(true, true, false), SceneManager::SCENE_ID_LOGIN);

    struct Row {
        int32_t contentType;
        int32_t scene;
    };
    const std::vector<Row> rows = {
        {3, SceneManager::SCENE_ID_ARENA_CREATOR},       {4, SceneManager::SCENE_ID_VEHICLE_CREATOR},
        {2, SceneManager::SCENE_ID_PREFAB_CREATOR},      {1, SceneManager::SCENE_ID_PREFAB_CREATOR},
        {5, SceneManager::SCENE_ID_AUTO_LOGIN_WITH_DLV},  // a photo keeps the choice before
    };
    for (const Row& row : rows) {
        CrossProductController::ParseURLParamsFromArguments({"content_id=1", "content_version=1", "content_country=ca",
                                                             "content_type=" + std::to_string(row.contentType)});
        EXPECT_EQ(Tessaloom::ChooseFirstScene(true, false, true), row.scene) << row.contentType;
        // The browser edition never opens content directly.
        EXPECT_EQ(Tessaloom::ChooseFirstScene(true, true, false), SceneManager::SCENE_ID_LOGIN) << row.contentType;
    }
    CrossProductController::Init();
}

// The word that forgets every remembered login when the game parameter changes is read back from the store's file,
// which a damaged or foreign store may fill with any number.
TEST(RememberedLogin, TheStoredCredentialsWordIsAnIntegerWhateverTheStoreHolds) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("tl-startup-word-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    PrivateFiles::SetApplicationRoot(root);
    LocalStore::ForgetOpened();
    EXPECT_EQ(Tessaloom::StoredCredentialsWord(), 0) << "nothing stored";
    struct Row {
        Value stored;
        int32_t word;
    };
    const std::vector<Row> rows = {
        {Value(7), 7},
        {Value("7"), 0},
        {Value(-3.9), -3},
        {Value(1e12), -727379968},  // wrapped as every real number is
        {Value(std::nan("")), 0},
    };
    for (const Row& row : rows) {
        ASSERT_TRUE(
            LocalStore::Open(SmartSharedObject::SHARED_OBJECT_NAME)->set(Tessaloom::USER_CREDENTIALS_KEY, row.stored));
        EXPECT_EQ(Tessaloom::StoredCredentialsWord(), row.word) << row.stored.debugText();
    }
    LocalStore::ForgetOpened();
    std::filesystem::remove_all(root);
}

TEST(PreviewCameras, CoverTheWholeScreenWithANotchsMarginsTakenBackOut) {
    struct Row {
        const char* screen;
        ScreenRect viewport;
        ScreenRect offsets;
        GpuRect preview;
    };
    const ScreenRect notch = ScreenState::NOTCH_OFFSETS;
    const std::vector<Row> rows = {
        {"plain", {0, 0, 1024, 768}, {}, {0, 0, 1024, 768}},
        // The scene keeps off the notch's margins: 100 in from the left, 200 narrower and 80 lower.
        {"notched", {100, 0, 824, 688}, notch, {0, 0, 1024, 768}},
    };
    for (const Row& row : rows) {
        const Ref<ScreenState> screen = New<ScreenState>();
        screen->viewport = row.viewport;
        screen->viewportOffsets = row.offsets;
        const GpuRect preview = ProcessInitializationEngine3D::PreviewViewport(*screen);
        EXPECT_EQ(preview.x, row.preview.x) << row.screen;
        EXPECT_EQ(preview.y, row.preview.y) << row.screen;
        EXPECT_EQ(preview.width, row.preview.width) << row.screen;
        EXPECT_EQ(preview.height, row.preview.height) << row.screen;
    }
}

class MaintenanceScreenTest : public testing::Test {
protected:
    void SetUp() override {
        StageController::getInstance()->init(mStage, &DeltaTime::GetTime);
        Overlay::GetInstance()->setSize(1024, 768);
        Clock::SetProcessMs(1000);
    }
    void TearDown() override {
        UnderMaintenanceScreen::Hide();
        Clock::UseRealClocks();
        StageController::getInstance()->unbind();
        Overlay::GetInstance()->removeAll();
    }
    /// Frames with the process timer moving by `step`, while the frame clock stands still.
    void RunFor(double milliseconds, double step = 500) {
        for (double passed = 0; passed < milliseconds; passed += step) {
            Clock::AdvanceProcessMs(step);
            mStage->enterFrame();
        }
    }

    Ref<Stage> mStage = New<Stage>(1024, 768);
};

TEST_F(MaintenanceScreenTest, RetriesEveryTenSecondsOfRealTimeUntilHidden) {
    int32_t retries = 0;
    Callback<void()> retry([&retries] {
        ++retries;
        // The step meets the same failure again and shows the screen again.
        EXPECT_FALSE(UnderMaintenanceScreen::ShowForRetry(Callback<void()>([&retries] { ++retries; })));
    });
    EXPECT_TRUE(UnderMaintenanceScreen::ShowForRetry(retry));
    EXPECT_FALSE(Overlay::GetInstance()->isEmpty());
    RunFor(9500);
    EXPECT_EQ(retries, 0);
    RunFor(500);
    EXPECT_EQ(retries, 1);
    RunFor(10000);
    EXPECT_EQ(retries, 2);
    UnderMaintenanceScreen::Hide();
    EXPECT_EQ(UnderMaintenanceScreen::Current(), nullptr);
    EXPECT_TRUE(Overlay::GetInstance()->isEmpty());
    RunFor(20000);
    EXPECT_EQ(retries, 2);
}

TEST_F(MaintenanceScreenTest, ShowingAgainRestartsTheCountdownAndHideCallsThePendingCallbackOnce) {
    int32_t called = 0;
    EXPECT_TRUE(UnderMaintenanceScreen::ShowForEndpointFailure(Callback<void()>([&called] { ++called; })));
    RunFor(6000);
    EXPECT_FALSE(UnderMaintenanceScreen::ShowDefault());  // a call without a callback clears the earlier one
    EXPECT_EQ(UnderMaintenanceScreen::Current()->remaining(), UnderMaintenanceScreen::RETRY_DELAY_MS);
    EXPECT_EQ(UnderMaintenanceScreen::Current()->behaviour(), UnderMaintenanceScreen::BEHAVIOUR_NONE);
    UnderMaintenanceScreen::Hide();
    EXPECT_EQ(called, 0);

    UnderMaintenanceScreen::ShowForEndpointFailure(Callback<void()>([&called] { ++called; }));
    UnderMaintenanceScreen::Hide();
    UnderMaintenanceScreen::Hide();
    EXPECT_EQ(called, 1);
}

TEST_F(MaintenanceScreenTest, ItsButtonRetriesAtOnceWhileCountingDownAndNotWhileAnAnswerIsAwaited) {
    int32_t retries = 0;
    EXPECT_TRUE(UnderMaintenanceScreen::ShowForRetry(Callback<void()>([&retries] { ++retries; })));
    const OverlayRect button = UnderMaintenanceScreen::Current()->buttonBounds();
    StageEvent press;
    press.type = StageEventType::MOUSE_DOWN;
    press.stageX = button.x + button.width / 2;
    press.stageY = button.y + button.height / 2;
    StageEvent beside = press;
    beside.stageY = button.y - 1;
    mStage->dispatchEvent(beside);
    EXPECT_EQ(retries, 0);
    mStage->dispatchEvent(press);
    EXPECT_EQ(retries, 1);
    // The retry's answer has not come: the screen neither counts down nor retries again.
    mStage->dispatchEvent(press);
    RunFor(20000);
    EXPECT_EQ(retries, 1);
    UnderMaintenanceScreen::Hide();
    mStage->dispatchEvent(press);
    EXPECT_EQ(retries, 1);
}

}  // namespace
}  // namespace tl::test
