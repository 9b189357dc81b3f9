/*
 * Checks which parts of the session state survive a reset, and how the game reacts to network,
 * storage and keyboard changes. The session tests work directly on static helpers and put back by
 * hand what Reset keeps. The network fixture binds a stage, starts the application state and
 * installs a dialog presenter that only records. Probe results and stage events are then passed in
 * directly, and the tests read the signalled changes, the alerts and the spinner text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/app/DeltaTime.h"
#include "client/app/state/AppState.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/KeyboardState.h"
#include "client/app/state/NetworkConnection.h"
#include "client/app/state/StorageHandler.h"
#include "client/config/OSConfig.h"
#include "client/managers/nativedialog/INativeDialog.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "platform/Clock.h"
#include "platform/PlatformDescription.h"
#include "platform/frame/StageController.h"
#include "platform/stage/Stage.h"

namespace tl {
namespace {

TEST(UserSessionHelper, ResetKeepsThePendingErrorAndTheChoiceOverlay) {
    // Fields are given values that differ from their defaults, so the checks after Reset show
    // which are kept. The pending error, the public mode choice, the current content and the clone
    // flag stay; the first-session flag and the slope rotation are cleared.
    UserSessionHelper::pError->pValue = ServerError::SceneCreationTimeOut;
    UserSessionHelper::pSession->StartFirstSession();
    UserSessionHelper::pChoiceSessionHelper->pPublicMode = false;
    auto content = New<UserArenaValueObject>();
    UserSessionHelper::pEditor->pCurrentContent = content;
    UserSessionHelper::pEditor->pIsClone = true;
    UserSessionHelper::pEditor->pLastSlopeRotationCase = 3;
    UserSessionHelper::Reset();
    EXPECT_EQ(UserSessionHelper::pError->pValue, ServerError::SceneCreationTimeOut);
    EXPECT_FALSE(UserSessionHelper::pChoiceSessionHelper->pPublicMode);
    EXPECT_FALSE(UserSessionHelper::pSession->pIsFirstSession);
    EXPECT_EQ(UserSessionHelper::pEditor->pCurrentContent, content);
    EXPECT_TRUE(UserSessionHelper::pEditor->pIsClone);
    EXPECT_EQ(UserSessionHelper::pEditor->pLastSlopeRotationCase, 0);
    // Showing the pending error uses it up: the first call answers true and the second finds
    // nothing left.
    EXPECT_TRUE(UserSessionHelper::pError->ShowPendingError());
    EXPECT_FALSE(UserSessionHelper::pError->ShowPendingError());
    // Reset keeps these values, so they are cleared one by one here; otherwise they would leak
    // into later tests.
    UserSessionHelper::pEditor->pCurrentContent = nullptr;
    UserSessionHelper::pEditor->pIsClone = false;
    UserSessionHelper::pChoiceSessionHelper->Reset();
}

TEST(UserSessionHelper, FirstClicksCountOnlyInAFirstSession) {
    const Ref<RegularSessionHelper>& session = UserSessionHelper::pSession;
    session->Reset();
    EXPECT_FALSE(session->IsFirstClickInContext("lobby"));
    session->StartFirstSession();
    // Within a first session the answers for one context are false and then true, because the
    // first call registers the context. Outside a first session the answer stays false however
    // often it is asked.
    EXPECT_FALSE(session->IsFirstClickInContext("lobby"));
    EXPECT_TRUE(session->IsFirstClickInContext("lobby"));
    session->Reset();
    EXPECT_FALSE(session->IsFirstClickInContext("lobby"));
}

TEST(UserSessionHelper, TheLevelBeforeARunOfLevelUpsIsKept) {
    const Ref<LevelUpSessionHelper>& levelUp = UserSessionHelper::pLevelUp;
    // Only the first call of a run stores its level: 3 and then 4 leaves 3. Reset ends the run and
    // puts NO_LEVEL back.
    levelUp->ShowWithLevel(3);
    levelUp->ShowWithLevel(4);
    EXPECT_EQ(levelUp->pLevelBeforeLevelingUp, 3);
    levelUp->Reset();
    EXPECT_EQ(levelUp->pLevelBeforeLevelingUp, LevelUpSessionHelper::NO_LEVEL);
}

/// A dialog presenter that counts alerts and spinners.
class CountingDialog final : public INativeDialog {
public:
    void ShowAlert(const std::string&, const std::string&, const std::string&, const std::vector<std::string>&,
                   const Callback<void()>& cancel, const Callback<void()>&) override {
        ++pAlerts;
        // Keeps the cancel callback of the latest alert, so that a test can answer it later by
        // calling pClose. The callback for the other buttons is ignored.
        pClose = cancel;
    }
    void ShowHardwareAccelerationPrompt(const std::string&, const std::string&, const std::string&,
                                        const std::vector<std::string>&, const Callback<void()>&,
                                        const Callback<void()>&) override {}
    // The text doubles as the state: an empty string means that no spinner is showing. HideSpinner
    // therefore just clears it.
    void ShowSpinner(const std::string& text) override { pSpinner = text; }
    void HideSpinner(bool) override { pSpinner.clear(); }
    bool IsShowingSpinner() const override { return !pSpinner.empty(); }
    std::string GetSpinnerText() const override { return pSpinner; }
    bool ShowProgressBar() override { return false; }
    void UpdateProgressBar(double) override {}
    void HideProgressBar() override {}
    bool IsAvailable() const override { return true; }
    void DismissAllDialogs() override { ++pDismissals; }
    void ShowPicker(const std::string&, const std::string&, const std::vector<std::string>&,
                    const Callback<void(int32_t)>&, int32_t) override {}
    int pAlerts = 0;
    int pDismissals = 0;
    std::string pSpinner;
    Callback<void()> pClose;
};

class NetworkWatchTest : public ::testing::Test {
protected:
    // The os text selects the edition under test, so it must be set before OSConfig and the
    // application state are initialised. The change listener comes last because the network object
    // is available only after ApplicationStateHandler::Init.
    void start(const char* os) {
        PlatformDescription description;
        description.os = os;
        PlatformDescription::Set(description);
        OSConfig::Initialize();
        Clock::SetProcessMs(0);
        DeltaTime::Init();
        StageController::getInstance()->init(mStage, &DeltaTime::GetTime);
        ApplicationStateHandler::Init();
        NativeDialogController::SetPresenter(mDialog);
        ApplicationStateHandler::network->connection_changed->add(
            Callback<void(bool)>([this](bool available) { mChanges.push_back(available); }));
    }
    // The presenter is removed first, so no dialog reaches it while the rest is taken down.
    // Resetting the application state also matters because the change listener refers to this
    // fixture.
    void TearDown() override {
        NativeDialogController::SetPresenter(nullptr);
        ApplicationStateHandler::Reset();
        StageController::getInstance()->unbind();
        PlatformDescription::Reset();
        OSConfig::Initialize();
        Clock::UseRealClocks();
    }
    // Delivers an event through the stage, the way the runtime reports that the application went
    // to the background or came back.
    void sendStage(std::string_view type) {
        StageEvent event;
        event.type = type;
        mStage->dispatchEvent(event);
    }
    Ref<Stage> mStage = New<Stage>(320, 240);
    Ref<CountingDialog> mDialog = New<CountingDialog>();
    std::vector<bool> mChanges;
};

TEST_F(NetworkWatchTest, RepeatedResultsSignalOnceAndALossShowsTheAlertThenTheSpinner) {
    start("Linux");
    const Ref<NetworkConnection>& network = ApplicationStateHandler::network;
    // The network counts as connected at the start, so this first loss is a change and is
    // signalled. The same result again changes nothing: one signal and one alert.
    network->onProbeResult(false);
    network->onProbeResult(false);
    EXPECT_EQ(mChanges, (std::vector<bool>{false}));
    EXPECT_EQ(mDialog->pAlerts, 1);
    // Closing the alert is what starts the spinner; the loss alone does not show it.
    mDialog->pClose();
    EXPECT_EQ(mDialog->pSpinner, "QT_CONNECTING");
    network->onProbeResult(true);
    EXPECT_EQ(mChanges, (std::vector<bool>{false, true}));
    EXPECT_EQ(mDialog->pAlerts, 1);
    EXPECT_EQ(mDialog->pDismissals, 0) << "the answered alert is gone already";
}

TEST_F(NetworkWatchTest, AnAlertLeftUnansweredGoesWhenTheInternetComesBack) {
    start("Linux");
    const Ref<NetworkConnection>& network = ApplicationStateHandler::network;
    network->onProbeResult(false);
    ASSERT_EQ(mDialog->pAlerts, 1);
    network->onProbeResult(true);
    // The presenter is told to dismiss only when an alert is still open. The alert was never
    // answered, so its callback has not run and there is no spinner either.
    EXPECT_EQ(mDialog->pDismissals, 1) << "it would say the internet is gone while the game reconnects";
    EXPECT_TRUE(mDialog->pSpinner.empty());
    // A later loss alerts again, and its own answer still brings the spinner.
    network->onProbeResult(false);
    EXPECT_EQ(mDialog->pAlerts, 2);
    mDialog->pClose();
    EXPECT_EQ(mDialog->pSpinner, "QT_CONNECTING");
}

TEST_F(NetworkWatchTest, InTheBackgroundTheReactionWaitsForActivationWithTheStateOfThatMoment) {
    start("iPhone OS iPhone12,1");
    const Ref<NetworkConnection>& network = ApplicationStateHandler::network;
    // From here until ACTIVATE the application is in the background. Both changes are still
    // signalled to listeners, but the alert waits and is decided by the state at activation, which
    // is online again.
    sendStage(StageEventType::DEACTIVATE);
    network->onProbeResult(false);
    network->onProbeResult(true);
    EXPECT_EQ(mDialog->pAlerts, 0);
    sendStage(StageEventType::ACTIVATE);
    EXPECT_EQ(mDialog->pAlerts, 0);  // back online by then: reactivation, no alert
    EXPECT_EQ(mChanges, (std::vector<bool>{false, true}));
}

TEST_F(NetworkWatchTest, AForcedCheckHearsTheNextResultChangedOrNotAndOnlyTheLatestRuns) {
    start("Linux");
    const Ref<NetworkConnection>& network = ApplicationStateHandler::network;
    int first = 0;
    int second = 0;
    // The second request replaces the first, whose callback is dropped without being called.
    network->ForceInternetCheck(Callback<void()>([&] { ++first; }));
    network->ForceInternetCheck(Callback<void()>([&] { ++second; }));
    // The network was connected already, so this result is no change, yet the waiting callback
    // runs. It runs once only: the next result finds nobody waiting and second stays at 1.
    network->onProbeResult(true);
    network->onProbeResult(true);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(NetworkWatchTest, StorageChecksByEdition) {
    start("Linux");
    bool told = false;
    ApplicationStateHandler::storage->permissions->Check(Callback<void()>([&] { told = true; }));
    // The answer has arrived before Check returns, so in this edition nothing is asked and nothing
    // is left pending.
    EXPECT_TRUE(told);
    EXPECT_TRUE(ApplicationStateHandler::storage->permissions->granted);
    EXPECT_FALSE(ApplicationStateHandler::storage->permissions->pendingToAsk);
    auto browser = New<StorageSpaceDefault>();
    // The default storage check reports enough capacity but refuses to write, even for a size of
    // 0. Callers cannot infer one answer from the other.
    EXPECT_TRUE(browser->HasMinimumCapacity());
    EXPECT_FALSE(browser->CanWrite(0));
}

TEST_F(NetworkWatchTest, TheKeyboardFollowsFocusAFrameLate) {
    start("iPhone OS iPhone12,1");
    const Ref<KeyboardState>& keyboard = ApplicationStateHandler::keyboard;
    int shown = 0;
    keyboard->RegisterOnActivation(Callback<void()>([&] { ++shown; }));
    auto input = New<UserArenaValueObject>();  // any object stands for a text input here
    keyboard->RegisterSource(input);
    // Focus only notes the request; the state changes and the activation callbacks run in the next
    // frame, which is why the flag is still false here.
    keyboard->SourceFocusIn(input);
    EXPECT_FALSE(keyboard->pActivated);
    mStage->enterFrame();
    EXPECT_TRUE(keyboard->pActivated);
    EXPECT_EQ(shown, 1);
    // The source is removed while it has the focus, with no focus-out sent. That alone must let
    // the keyboard go, again one frame later.
    keyboard->UnregisterSource(input);
    mStage->enterFrame();
    EXPECT_FALSE(keyboard->pActivated);
}

}  // namespace
}  // namespace tl
