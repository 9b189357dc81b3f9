// The connection notices: their texts by reason, the reconnection lock of the idle notice, one question at a time.
#include <gtest/gtest.h>

#include <vector>

#include "PopupsFixture.h"
#include "client/commonui/popups/ConnectionToGameFailedPopup.h"
#include "client/commonui/popups/ReconnectionFailedPopup.h"
#include "client/commonui/popups/ServerDisconnectionWithReasonPopup.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/controller/ConnectionController.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

/// A scene that plays one game mode, as the play scenes do.
class ModeScene final : public BaseScene {
public:
    // The mode is fixed for the scene's life; the join test passes PLAYED_MODE for the battle and
    // -1 for the login scene.
    ModeScene(Value params, int32_t mode) : BaseScene(std::move(params)), mMode(mode) {}
    std::string sceneName() const override { return "ModeScene"; }
    int32_t gameMode() const override { return mMode; }

private:
    int32_t mMode;
};

// Only equality matters: the join test uses 4 for the mode being played and 4 + 1 = 5 for another
// one.
constexpr int32_t PLAYED_MODE = 4;

// SetUp takes LOCK_NO_INTERNET, so that bit belongs to each lock state expected below, and a test
// looks for what a notice adds to it or gives back. Only one text is loaded; the other texts are
// expected to appear as their bare keys.
class ConnectionNoticesTest : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        LocalizationManager::GetInstance()->Init(
            New<LocaleEntry>("en_US"), Value(std::string(R"({"KT_CONNECTION_LOST": "{0} and {0}, connection lost"})")));
        // Another lock bit stays held, so that releasing the notice's bit starts no reconnection here.
        controller()->DeactivateTemporary(ConnectionController::LOCK_NO_INTERNET);
    }
    void TearDown() override {
        // The base fixture is taken down while the controller still exists, since a notice that
        // goes gives its lock back there. Resetting the controller afterwards also drops the bit
        // taken in SetUp.
        PopupsFixture::TearDown();
        ConnectionController::ResetInstance();
        LocalizationManager::GetInstance()->Reset();
    }
    static const Ref<ConnectionController>& controller() { return ConnectionController::GetInstance(); }
    // Needs a current popup with a TextField of that name, so callers let the popup settle first.
    std::string shownText(const char* name) {
        return popups->GetCurrent()->GetComponentByName<TextField>(name)->text();
    }
};

TEST_F(ConnectionNoticesTest, TheIdleNoticeHoldsTheReconnectionLockUntilItGoesEvenWhenEveryPopupIsRemoved) {
    ServerDisconnectionWithReasonPopup::OpenWith(6);
    settle();
    ASSERT_TRUE(popups->GetCurrent());
    EXPECT_EQ(popups->GetCurrent()->pLayer, PopupManager::CRITICAL_LAYER);
    EXPECT_EQ(shownText("title_text"), "KT_AFK_TITLE");
    // Compared as a whole mask: the notice has to add its own bit, keep the one already held and
    // set no other.
    EXPECT_EQ(controller()->lockState(),
              ConnectionController::LOCK_NO_INTERNET | ServerDisconnectionWithReasonPopup::RECONNECTION_LOCK);
    // Takes the notice away without its button, so the lock has to be released by the removal
    // itself.
    popups->RemoveAll();
    settle();
    EXPECT_EQ(controller()->lockState(), ConnectionController::LOCK_NO_INTERNET);

    // The second round ends the notice with its button, and the lock has to come back the same
    // way.
    ServerDisconnectionWithReasonPopup::OpenWith(6);
    settle();
    tapOn("ok_button");
    settle();
    EXPECT_EQ(controller()->lockState(), ConnectionController::LOCK_NO_INTERNET);
    EXPECT_TRUE(popups->IsAvailable());
}

TEST_F(ConnectionNoticesTest, OtherReasonsTakeNoLockAndNameTheReasonInTheirTexts) {
    struct Case {
        int32_t reason;
        const char* message;
        const char* title;
    };
    // In the last three titles the first {0} of the loaded text has given way to nothing and the
    // second stays: "{0} and {0}, connection lost" becomes " and {0}, connection lost", leading
    // space included. Reasons 7 and 0 share both texts.
    const std::vector<Case> cases = {
        {4, "KT_GENERAL_ERROR", "KT_ERROR_POPUP_TITLE"},
        {9, "KT_CHEAT_WARNING", " and {0}, connection lost"},
        {7, "QT_SHOPERROR_BODY", " and {0}, connection lost"},
        {0, "QT_SHOPERROR_BODY", " and {0}, connection lost"},
    };
    for (const Case& c : cases) {
        ServerDisconnectionWithReasonPopup::OpenWith(c.reason);
        settle();
        ASSERT_TRUE(popups->GetCurrent());
        EXPECT_EQ(shownText("message_text"), c.message) << c.reason;
        EXPECT_EQ(shownText("title_text"), c.title) << c.reason;
        EXPECT_EQ(controller()->lockState(), ConnectionController::LOCK_NO_INTERNET);
        // Each notice is removed before the next reason, so that shownText() reads the popup of
        // its own row.
        popups->RemoveAll();
        settle();
    }
}

TEST_F(ConnectionNoticesTest, OnlyOneReconnectionQuestionIsOpenAndOnlyItsCallbackRuns) {
    std::vector<int32_t> first;
    std::vector<int32_t> second;
    ReconnectionFailedPopup::OpenServerDown([&](int32_t answer) { first.push_back(answer); });
    settle();
    // Asked while the first question is still open, so it adds no popup and its callback is
    // dropped: the tap below answers only the first.
    ReconnectionFailedPopup::OpenUnderMaintenance([&](int32_t answer) { second.push_back(answer); });
    settle();
    EXPECT_EQ(popups->activePopups().size(), 1u);
    tapOn("confirm_button");
    settle();
    // Comparing the whole vector also proves that the callback ran exactly once.
    EXPECT_EQ(first, (std::vector<int32_t>{SimpleYesNoPopup::RESPONSE_YES}));
    EXPECT_TRUE(second.empty());

    // With the first question answered, the same call now opens a popup, so the refusal lasts only
    // as long as a question is open.
    ReconnectionFailedPopup::OpenUnderMaintenance([&](int32_t answer) { second.push_back(answer); });
    settle();
    EXPECT_EQ(shownText("message_text"), "KT_SERVERS_UP_TEXT");
    ReconnectionFailedPopup::RemoveOpen();
    settle();
    EXPECT_TRUE(popups->IsAvailable());
}

// A failed join of the mode being played leads to the automatic login and calls nobody back; one of another mode only
// closes, and its callback runs once it has gone.
TEST_F(ConnectionNoticesTest, AFailedJoinOfTheModeBeingPlayedLogsInAgainAndAnotherOnlyCloses) {
    // Starts from a manager without scenes or a current scene; the reference below is taken only
    // after the reset.
    SceneManager::ResetInstance();
    const Ref<SceneManager>& scenes = SceneManager::GetInstance();
    scenes->Init();
    scenes->RegisterScene(SceneManager::SCENE_ID_BATTLE, "BattleScene",
                          [](const Value& params) -> Ref<BaseScene> { return New<ModeScene>(params, PLAYED_MODE); });
    scenes->RegisterScene(SceneManager::SCENE_ID_AUTO_LOGIN_WITH_DLV, "AutoLoginScene",
                          [](const Value& params) -> Ref<BaseScene> { return New<ModeScene>(params, -1); });
    // Popups need only step(), but a scene change also needs the scene manager's own Update, so
    // both run for 60 rounds.
    const auto settleScenes = [&] {
        for (int32_t index = 0; index < 60; ++index) {
            step();
            scenes->Update(sClock, FRAME_MS);
        }
    };
    scenes->ChangeScene(SceneManager::SCENE_ID_BATTLE);
    settleScenes();
    // The notice is judged against the mode of the running scene, so the battle has to be in place
    // before one opens.
    ASSERT_TRUE(scenes->IsSceneReady());

    int32_t calls = 0;
    // Both notices share this counter: it reaches 1 with the first and has to stay at 1 after the
    // second.
    const ConnectionToGameFailedPopup::Closed counted([&calls] { ++calls; });
    ConnectionToGameFailedPopup::OpenWith(PLAYED_MODE + 1, "", "", counted);
    settle();
    ASSERT_TRUE(As<ConnectionToGameFailedPopup>(popups->GetCurrent()));
    EXPECT_EQ(popups->GetCurrent()->pLayer, PopupManager::CRITICAL_LAYER);
    // This key is not the loaded KT_CONNECTION_LOST, so it shows as it is.
    EXPECT_EQ(shownText("message_text"), "KT_CONNECTION_LOST_TEXT");
    tapOn("ok_button");
    // The scenes are run here too, so that a wrongly started login would have time to show up in
    // the check of the current scene.
    settleScenes();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scenes->currentScene(), SceneManager::SCENE_ID_BATTLE);

    // Now the mode equals that of the battle scene, 4 against 4, so the same tap has to change the
    // scene.
    ConnectionToGameFailedPopup::OpenWith(PLAYED_MODE, "", "", counted);
    settle();
    tapOn("ok_button");
    settleScenes();
    EXPECT_EQ(scenes->currentScene(), SceneManager::SCENE_ID_AUTO_LOGIN_WITH_DLV);
    EXPECT_TRUE(popups->IsAvailable()) << "the scene change took the notice away";
    EXPECT_EQ(calls, 1) << "and never called back";
    SceneManager::ResetInstance();
}

}  // namespace
}  // namespace tl::test
