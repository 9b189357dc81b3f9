/*
 * Checks the game's device-facing controllers with recording doubles in place of the platform. The
 * dialog cases install a presenter, call the static controller and then fire the callbacks the
 * presenter was handed, as a player's click would. The advert and rating cases run on a fixture
 * with its own storage folder, a fixed wall clock and a chosen player type. Because the
 * controllers and models are static, what a case installs outlives it unless it is put back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "client/app/DeltaTime.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/config/OSConfig.h"
#include "client/managers/ads/video/GameAdsController.h"
#include "client/managers/ads/video/GameVideoAdsFallback.h"
#include "client/managers/application/ApplicationRaterController.h"
#include "client/managers/application/IApplicationRater.h"
#include "client/managers/nativedialog/INativeDialog.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/utils/storage/SmartSharedObject.h"
#include "platform/Clock.h"
#include "platform/PlatformDescription.h"
#include "platform/frame/StageController.h"
#include "platform/stage/Stage.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/PrivateFiles.h"

namespace tl {
namespace {

/// A dialog presenter that keeps what it was asked to show, and the buttons of the last alert.
class RecordingDialog final : public INativeDialog {
public:
    // Keeps the callbacks of the latest call only, so a test that needs an earlier alert's buttons
    // must copy them before the next show.
    void ShowAlert(const std::string& title, const std::string&, const std::string&, const std::vector<std::string>&,
                   const Callback<void()>& cancel, const Callback<void()>& confirm) override {
        pTitles.push_back(title);
        pCancel = cancel;
        pConfirm = confirm;
    }
    void ShowHardwareAccelerationPrompt(const std::string& title, const std::string& message,
                                        const std::string& cancelLabel, const std::vector<std::string>& labels,
                                        const Callback<void()>& cancel, const Callback<void()>& confirm) override {
        // A prompt lands in the same two callback fields as an alert and overwrites the alert's.
        ShowAlert(title, message, cancelLabel, labels, cancel, confirm);
    }
    void ShowSpinner(const std::string& text) override {
        pSpinner = text;
        // Showing again ends a fade that is under way.
        pHiding = false;
    }
    /// With `pFades`, a hide that is not immediate leaves the spinner showing while it fades out.
    void HideSpinner(bool now) override {
        if (pFades && !now) {
            // The text stays during a fade, so the spinner counts as showing and as hiding at the
            // same time.
            pHiding = true;
        } else {
            pSpinner.clear();
        }
    }
    // The text doubles as the showing flag, so a spinner shown with an empty text would count as
    // not showing.
    bool IsShowingSpinner() const override { return !pSpinner.empty(); }
    bool IsHidingSpinner() const override { return pHiding; }
    std::string GetSpinnerText() const override { return pSpinner; }
    bool ShowProgressBar() override { return false; }
    void UpdateProgressBar(double) override {}
    void HideProgressBar() override {}
    bool IsAvailable() const override { return true; }
    void DismissAllDialogs() override {}
    void ShowPicker(const std::string&, const std::string&, const std::vector<std::string>&,
                    const Callback<void(int32_t)>&, int32_t) override {}

    std::vector<std::string> pTitles;
    std::string pSpinner;
    bool pFades = false;
    bool pHiding = false;
    Callback<void()> pCancel;
    Callback<void()> pConfirm;
};

TEST(NativeDialogController, WithoutAPresenterAnAlertIsConfirmedAtOnce) {
    // The presenter is static, so it is cleared here in case an earlier test left one.
    NativeDialogController::SetPresenter(nullptr);
    std::vector<int32_t> answers;
    NativeDialogController::ShowAlert("title", "message", "Close", {},
                                      [&](int32_t answer) { answers.push_back(answer); });
    EXPECT_EQ(answers, (std::vector<int32_t>{NativeDialogController::RESPONSE_POSITIVE}));
}

// A later alert replaces the texts of the one on screen; whichever way its dialog is closed, by the player or by the
// game, every asker hears once: the one answered the player's answer, the ones it replaced that theirs was closed.
TEST(NativeDialogController, EveryAlertsAskerHearsOnceAndTheAlertsALaterOneReplacedHearTheyWereClosed) {
    struct Case {
        const char* closedBy;
        std::function<void(RecordingDialog&)> close;
        std::vector<std::string> answers;
    };
    // An answer of 0 means closed or cancelled and 1 means confirmed. The first alert hears 0 in
    // each case because the second replaced it, and it hears before the second does.
    const std::vector<Case> cases = {
        {"the player's cancel", [](RecordingDialog& dialog) { dialog.pCancel(); }, {"first 0", "second 0"}},
        {"the player's confirm", [](RecordingDialog& dialog) { dialog.pConfirm(); }, {"first 0", "second 1"}},
        {"the game", [](RecordingDialog&) { NativeDialogController::DismissAllDialogs(); }, {"first 0", "second 0"}},
    };
    for (const Case& closing : cases) {
        SCOPED_TRACE(closing.closedBy);
        // Each way of closing gets a new presenter, so no callbacks carry over from the case
        // before.
        auto dialog = New<RecordingDialog>();
        NativeDialogController::SetPresenter(dialog);
        std::vector<std::string> answers;
        NativeDialogController::ShowAlert(
            "first", "", "Close", {}, [&](int32_t answer) { answers.push_back("first " + std::to_string(answer)); });
        // Copied now because the second alert overwrites pCancel; it is fired further down to show
        // that a stale button answers nobody.
        const Callback<void()> firstCancel = dialog->pCancel;
        NativeDialogController::ShowAlert(
            "second", "", "Close", {}, [&](int32_t answer) { answers.push_back("second " + std::to_string(answer)); });
        EXPECT_TRUE(answers.empty()) << "nobody hears before the dialog is closed";
        closing.close(*dialog);
        EXPECT_EQ(answers, closing.answers);
        // Whatever the dialog still holds answers nobody again.
        dialog->pCancel();
        dialog->pConfirm();
        firstCancel();
        NativeDialogController::DismissAllDialogs();
        EXPECT_EQ(answers, closing.answers);
    }
    // Takes the double out of the static controller, which would otherwise keep it for later
    // tests.
    NativeDialogController::SetPresenter(nullptr);
}

TEST(NativeDialogController, TheHardwarePromptsAnswerReachesItsOwnAskerAndNotTheAlertsBesideIt) {
    auto dialog = New<RecordingDialog>();
    NativeDialogController::SetPresenter(dialog);
    std::vector<std::string> answers;
    NativeDialogController::ShowAlert("alert", "", "Close", {},
                                      [&](int32_t answer) { answers.push_back("alert " + std::to_string(answer)); });
    // The prompt is about to overwrite pConfirm, so the alert's own button is kept aside.
    const Callback<void()> alertConfirm = dialog->pConfirm;
    NativeDialogController::ShowHardwareAccelerationPrompt(
        "prompt", "", "Close", {}, [&](int32_t answer) { answers.push_back("prompt " + std::to_string(answer)); });
    // pCancel now belongs to the prompt, so only the prompt's asker hears, with 0.
    dialog->pCancel();
    EXPECT_EQ(answers, (std::vector<std::string>{"prompt 0"}));
    // The alert is still waiting after the prompt has been answered, and its confirm gives 1.
    alertConfirm();
    EXPECT_EQ(answers, (std::vector<std::string>{"prompt 0", "alert 1"}));
    NativeDialogController::SetPresenter(nullptr);
}

TEST(NativeDialogController, ASpinnerAskedForWhileOneShowsKeepsTheFirstText) {
    auto dialog = New<RecordingDialog>();
    NativeDialogController::SetPresenter(dialog);
    NativeDialogController::ShowSpinner("KT_ONE");
    // The double would overwrite its text on a second show, so the first text surviving means that
    // the controller did not pass this call on.
    NativeDialogController::ShowSpinner("KT_TWO");
    EXPECT_EQ(NativeDialogController::GetSpinnerText(), "KT_ONE");  // keys read as themselves without a locale
    NativeDialogController::HideSpinner();
    EXPECT_FALSE(NativeDialogController::IsShowingSpinner());
    NativeDialogController::SetPresenter(nullptr);
}

TEST(NativeDialogController, AShowThatArrivesWhileTheSpinnerFadesOutShowsItAgain) {
    auto dialog = New<RecordingDialog>();
    // With fading on, the hide below leaves the old text in place, and IsShowingSpinner alone
    // could not tell this state from a spinner that stays.
    dialog->pFades = true;
    NativeDialogController::SetPresenter(dialog);
    NativeDialogController::ShowSpinner("KT_SAVING");
    NativeDialogController::HideSpinner();
    ASSERT_TRUE(dialog->IsHidingSpinner());
    // Unlike a show over a steady spinner, this one has to reach the presenter: only that clears
    // the hiding flag and changes the text.
    NativeDialogController::ShowSpinner("KT_FINDING_GAME");
    EXPECT_FALSE(dialog->IsHidingSpinner()) << "the spinner stays up";
    EXPECT_EQ(NativeDialogController::GetSpinnerText(), "KT_FINDING_GAME");
    NativeDialogController::SetPresenter(nullptr);
}

/// A rater that always meets its conditions and counts its prompts.
class CountingRater final : public IApplicationRater {
public:
    void UserDidSignificantEvent() override {}
    void TryToShowPrompt() override { ++pPrompts; }
    void GoToRatePage() override {}
    void Reset() override {}
    bool HasRated() const override { return false; }
    bool HasDeclined() const override { return false; }
    bool HasMeetConditions() const override { return true; }
    bool ShowInGameRate() override { return false; }
    bool IsInGameRateSupported() const override { return false; }
    int pPrompts = 0;
};

// Gives each case an empty storage root, fixed clocks and a stage. A case calls start with the
// player type it needs before it uses the services.
class DeviceServicesTest : public ::testing::Test {
protected:
    static constexpr int64_t DAY_MS = 86'400'000;
    // A fixed wall time lets the rating case compare stored stamps exactly.
    static constexpr int64_t NOW_MS = 1'800'000'000'000;

    void SetUp() override {
        // The process id in the folder name keeps test processes that run side by side out of each
        // other's files.
        mRoot = std::filesystem::temp_directory_path() / ("tl-device-" + std::to_string(::getpid()));
        // A run that was cut short may have left a folder under the same process id.
        std::filesystem::remove_all(mRoot);
        PrivateFiles::SetApplicationRoot(mRoot);
        // A fixed amount of free space keeps the outcome independent of the disk of the machine.
        PrivateFiles::OverrideFreeSpace(int64_t{10'000'000'000});
        // Stores opened under an earlier root are dropped, so that the next access opens them
        // under this one.
        LocalStore::ForgetOpened();
        Clock::SetWallMs(NOW_MS);
        Clock::SetProcessMs(0);
        DeltaTime::Init();
    }
    // The description is set before OSConfig is initialized, so that the configuration is worked
    // out for this player type.
    void start(const char* playerType) {
        PlatformDescription description;
        description.playerType = playerType;
        PlatformDescription::Set(description);
        OSConfig::Initialize();
        StageController::getInstance()->init(mStage, &DeltaTime::GetTime);
        ApplicationStateHandler::Init();
    }
    void TearDown() override {
        ApplicationRaterController::Init();
        GameModels::pUser = nullptr;
        ApplicationStateHandler::Reset();
        StageController::getInstance()->unbind();
        PrivateFiles::OverrideFreeSpace(std::nullopt);
        // Opened stores are forgotten before their folder is deleted.
        LocalStore::ForgetOpened();
        std::filesystem::remove_all(mRoot);
        PlatformDescription::Reset();
        // Initialized again after the description is reset, so that later tests don't inherit this
        // player type's configuration.
        OSConfig::Initialize();
        Clock::UseRealClocks();
    }
    std::filesystem::path mRoot;
    Ref<Stage> mStage = New<Stage>(320, 240);
};

TEST_F(DeviceServicesTest, TheEditionChoosesTheAdvertPresenter) {
    start("browser");
    int ready = 0;
    GameAdsController::Initialize([&] { ++ready; });
    // The ready callback has run by the time Initialize returns; no frame or poll is needed.
    EXPECT_EQ(ready, 1);
    EXPECT_FALSE(GameAdsController::IsVideoAdSupported());
    EXPECT_TRUE(GameAdsController::IsAdBlockerDetected());
    // The browser edition gives no list at all, which differs from an empty list.
    EXPECT_FALSE(GameAdsController::GetSupportedVideoFormats());
    // Called by hand to start the second edition from a fresh state on the same fixture object.
    // The framework's own TearDown at the end then pairs with the second SetUp.
    TearDown();
    SetUp();
    start("desktop");
    GameAdsController::Initialize(nullptr);
    EXPECT_TRUE(As<GameVideoAdsFallback>(GameAdsController::presenter()));
    EXPECT_FALSE(GameAdsController::IsAdBlockerDetected());
    // A missing list becomes an empty one here, so the comparison fails in the ordinary way
    // instead of reading an absent value.
    EXPECT_EQ(GameAdsController::GetSupportedVideoFormats().value_or(std::vector<std::string>{}),
              std::vector<std::string>{"video/x-videoc"})
        << "the installed edition plays the game's own video format alone";
}

TEST_F(DeviceServicesTest, APlayerInvitedSixDaysAgoIsNotInvitedAgainButOneInvitedEightDaysAgoIs) {
    start("desktop");
    auto rater = New<CountingRater>();
    ApplicationRaterController::Install(rater);
    GameModels::pUser = New<UserModel>();
    // The actor id is the prefix of the storage key, so the stamps below are kept for each player
    // apart.
    GameModels::pUser->ActorId = 42;
    GameModels::pUser->Country = "ca";
    GameModels::pUser->Progression->Level = 10;
    const auto& parameters = CatalogsModel::pGameParameters;
    // The catalog's parameters are shared by the whole process, so the old values are saved and
    // put back at the end.
    const auto savedLevel = parameters->pRatePromptMinUserLevel;
    const auto savedCountries = parameters->pRatePromptAvailableCountries;
    // Level 10 is above the minimum of 5 and the country is on the list, which leaves the date of
    // the last invitation to decide.
    parameters->pRatePromptMinUserLevel = 5;
    parameters->pRatePromptAvailableCountries = {"ca"};
    EXPECT_EQ(ApplicationRaterController::LastSeenKey(), "42_rate_last_seen");

    SmartSharedObject::SetObject("42_rate_last_seen", Value(NOW_MS - 6 * DAY_MS));
    ApplicationRaterController::StartRateProcess();
    // An invitation would have moved the stamp to now, so the unchanged stamp shows that none was
    // made.
    EXPECT_EQ(SmartSharedObject::GetObject("42_rate_last_seen").asInt64(), NOW_MS - 6 * DAY_MS);

    SmartSharedObject::SetObject("42_rate_last_seen", Value(NOW_MS - 8 * DAY_MS));
    ApplicationRaterController::StartRateProcess();
    // After eight days the player is invited and the stamp becomes the current wall time. The two
    // cases place the limit between six and eight days without fixing it exactly.
    EXPECT_EQ(SmartSharedObject::GetObject("42_rate_last_seen").asInt64(), NOW_MS);

    parameters->pRatePromptMinUserLevel = savedLevel;
    parameters->pRatePromptAvailableCountries = savedCountries;
}

}  // namespace
}  // namespace tl
