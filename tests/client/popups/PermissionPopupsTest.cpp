// The terms and permission popups from the compiled pack, opened as a feature's permission state opens them and
// answered through real taps: the tick that lets the terms be accepted, the taps outside that close some of them,
// the parents' refusal, and the confirmations that travel to the lobby and back.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/jsonsprite/plovette/buttons/ComposedButton.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/popups/permissions/PermissionTermsPopups.h"
#include "client/commonui/ui/BaseCheckBox.h"
#include "client/layout/PackFixture.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/nativedialog/NativeDialogWeb.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/online/ConnectionTestSupport.h"
#include "client/online/models/social/UserGamePermissionState.h"
#include "client/online/models/social/UserGamePermissionsModel.h"
#include "client/online/services/UserPermissionsService.h"
#include "client/utils/tween/TweenManager.h"
#include "platform/stage/StageEvent.h"
#include "platform/textinput/TextEntryFocus.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

/// The lobby connection, logged in, over a socket through which the test plays the server; with the player and
/// the permissions service that the terms popups ask.
class ScriptedLobby {
public:
    // The order matters: the old connection is dropped, the services and models are put in place,
    // and only then does the lobby connect. The test then plays the server's side: it accepts the
    // socket, confirms the login and sends the time.
    ScriptedLobby() {
        ConnectionController::ResetInstance();
        ServiceManager::pDistributorService = New<DistributorService>();
        ServiceManager::pDistributorService->pServerInfo = New<ServerInfo>();
        ServiceManager::pDistributorService->pServerInfo->pHost = "127.0.0.1";
        ServiceManager::pUserPermissionsService = New<UserPermissionsService>();
        GameModels::pUser = New<UserModel>();
        GameModels::pPermissions = New<UserGamePermissionsModel>();
        lobby = New<SFSLobbyConnection>(socket);
        lobby->Initialize(New<SFSCommandMapPersistent>());
        ConnectionController::GetInstance()->pPersistentConnection = lobby;
        lobby->ConnectToLobby("ann", "de", "token", "p-ann", Callback<void()>([] {}), nullptr);
        socket->Accept();
        WireObject accepted;
        accepted.putInt("id", 3);
        socket->Push(WireMessageKind::LoginOk, accepted);
        WireObject time;
        // Milliseconds, the same moment as NOW in the birth date test below.
        time.putLong("t", 1'700'000'000'000);
        socket->PushExtension("jv", time);
        // Throws away whatever the login itself sent, so the first sent() of a test lists only
        // commands that the test caused.
        socket->TakeExtensions();
    }
    // The connection goes first, while the models and services it was set up with still stand. All
    // of these are statics and would otherwise reach into the next test.
    ~ScriptedLobby() {
        ConnectionController::ResetInstance();
        GameModels::pPermissions = nullptr;
        GameModels::pUser = nullptr;
        ServiceManager::pUserPermissionsService = nullptr;
        ServiceManager::pDistributorService = nullptr;
    }
    // The destructor clears shared statics, so the end of a copy would pull them from under the
    // original.
    ScriptedLobby(const ScriptedLobby&) = delete;
    ScriptedLobby& operator=(const ScriptedLobby&) = delete;

    /// The commands sent since the last call; the parameters of each are kept.
    std::vector<std::string> sent() {
        std::vector<std::string> commands;
        for (const WireObject& envelope : socket->TakeExtensions()) {
            commands.push_back(envelope.getText("c"));
            // Filled only by a call of sent(), so a test calls that before it reads params. A
            // command sent twice keeps the parameters of the later one.
            params[envelope.getText("c")] = envelope.getObject("p");
        }
        return commands;
    }
    /// Answers a confirmation with the feature's new state.
    void answer(const std::string& command, const std::string& feature, int32_t state) {
        // The state travels as JSON text inside the reply: for "chat" and a state of 4 the text is
        // {"features": [{"feature": "chat", "state": 4}]}. The feature is pasted in without
        // escaping, so it must hold no quotes or backslashes.
        WireObject reply;
        reply.putText("pm",
                      R"({"features": [{"feature": ")" + feature + R"(", "state": )" + std::to_string(state) + "}]}");
        socket->PushExtension(command, reply);
    }
    // A refusal doesn't come back under the command's own name as an answer does: it arrives as
    // "rec", with the refused command in "cmd" and the code in "cd".
    void refuse(const std::string& command, int32_t code) {
        WireObject error;
        error.putInt("cd", code);
        error.putText("cmd", command);
        socket->PushExtension("rec", error);
    }

    // Built by its initialiser before the constructor's body runs, which hands it to the lobby.
    // Declared ahead of the lobby, it is also released after it.
    Ref<ScriptedServerSocket> socket = New<ScriptedServerSocket>();
    Ref<SFSLobbyConnection> lobby;
    std::map<std::string, WireObject> params;
};

class PermissionPopupsTest : public PackFixture {
protected:
    // The stage comes from the base fixture, so text entry can be attached only after the base is
    // set up.
    void SetUp() override {
        PackFixture::SetUp();
        TextEntryFocus::Attach(stage, nullptr);
        PopupManager::GetInstance()->Init();
    }
    // Takes things down in the reverse order: popups first, then text entry, and the stage's
    // fixture last.
    void TearDown() override {
        PopupManager::GetInstance()->RemoveAll();
        TextEntryFocus::Detach();
        PackFixture::TearDown();
    }
    /// Types into a field of the popup after tapping it, as a keyboard does it.
    void typeInto(const Ref<BasePopup>& popup, const char* field, const std::string& text) {
        // The tap gives the field the focus. The key events below go to the stage and not to the
        // field, so without the focus they would have no field to land in.
        tapComponent(popup->GetComponentByName<DisplayObject>(field));
        for (char character : text) {
            // The code is the character in upper case: 'a' gives 65, while '1' stays 49 and '@'
            // stays 64. The cast to unsigned char is needed because toupper is undefined for
            // negative values.
            const uint32_t keyCode = static_cast<uint32_t>(std::toupper(static_cast<unsigned char>(character)));
            for (std::string_view kind :
                 {StageEventType::KEY_DOWN, StageEventType::TEXT_INPUT, StageEventType::KEY_UP}) {
                StageEvent event;
                event.type = kind;
                event.keyCode = keyCode;
                // Only the middle event of the three carries the character; the key events around
                // it bring just the code.
                if (kind == StageEventType::TEXT_INPUT) {
                    event.text = std::string(1, character);
                }
                stage->dispatchEvent(event);
            }
        }
        settle(5);
    }
    // Reads touchable, which is how the terms and the birth date popup hold back their button. The
    // popup for the parents' address is checked through enabled() instead.
    bool confirmable(const Ref<BasePopup>& popup) {
        return popup->GetComponentByName<ComposedButton>("confirm_button")->touchable;
    }
    /// A current scene that is ready: the lobby's replies wait for one, as in the game.
    void readyScene() {
        // Starts from a fresh scene state and a fresh manager, so that nothing of an earlier scene
        // counts as ready. The change of scene takes frames, hence the wait.
        ApplicationStateHandler::scene = New<ApplicationStateHandler::SceneState>();
        SceneManager::ResetInstance();
        SceneManager::GetInstance()->Init();
        SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_TEST_EMPTY);
        ASSERT_TRUE(stepUntil([] { return SceneManager::GetInstance()->IsSceneReady(); }));
    }
    // The scene is disposed before its manager is reset. With no current scene only the statics
    // are cleared.
    void endScene() {
        if (Ref<BaseScene> scene = BaseScene::current()) {
            scene->Dispose();
        }
        SceneManager::ResetInstance();
        ApplicationStateHandler::scene = nullptr;
    }
    bool runUntil(const std::function<bool()>& done, std::optional<int32_t> limit = std::nullopt) {
        return stepUntil(
            [&] {
                // Tweens and popups are moved on by hand in each step, before done() is asked, so
                // the condition sees the state of that same frame. The result tells whether it was
                // met within the limit.
                TweenManager::GetInstance()->Update(sClock, FRAME_MS);
                root->Update(sClock, FRAME_MS);
                return done();
            },
            limit);
    }
    void settle(int32_t frames = 60) {
        // The condition is never met, so this always runs to the given number of frames; the false
        // it returns is expected and dropped.
        runUntil([] { return false; }, frames);
    }
    /// Opens the state's popup for a feature and waits until it stands; the popup, or null when none opened.
    Ref<BasePopup> openFor(const Ref<UserGamePermissionState>& state) {
        // The feature is always "chat", the name the scripted answers and the permission checks
        // use as well.
        state->ShowFeedback("chat");
        // A popup counts as standing once it is loaded and its transition is idle; a tap during
        // the transition could miss a button that is still moving. When no popup opens, the wait
        // runs to its limit and the result is null.
        const bool shown = runUntil([] {
            Ref<BasePopup> current = PopupManager::GetInstance()->GetCurrent();
            return current && current->pIsLoaded && current->pTransition && current->pTransition->pIdle;
        });
        settle();
        // The popup is asked for afresh, after the extra frames, so the caller gets the one that
        // is current now.
        return shown ? PopupManager::GetInstance()->GetCurrent() : nullptr;
    }
    void tapComponent(const Ref<DisplayObject>& component) {
        // A missing component fails the test but leaves only this helper; the calling test runs
        // on. ASSERT_TRUE also needs a function that returns void.
        ASSERT_TRUE(component);
        // The bounds are taken in the stage's coordinates, as tap() works on the stage, and the
        // tap goes to the middle: x 100 with a width of 50 gives 125.
        const Rectangle bounds = component->getBounds(component->stage());
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        settle(20);
    }
    void tapOutside() {
        // The corner of the stage, which works as outside only as long as no popup reaches that
        // far.
        tap(4, 4);
        settle();
    }
    void save(const std::string& name) {
        // Without a bitmap no picture is written and the test doesn't fail. The screen in the name
        // keeps the pictures of different screens apart.
        if (Ref<Bitmap> picture = context->drawToBitmap()) {
            SaveScreen(name + "_" + PackScreenText(GetParam()), *picture);
        }
    }
};

TEST_P(PermissionPopupsTest, TheTermsCanBeAcceptedOnlyOnceTickedAndAnOutsideTapLeavesThem) {
    Ref<BasePopup> popup = openFor(UserGamePermissionState::TERMS_NON_ACCEPTED);
    ASSERT_TRUE(As<PermissionTermsRegularPopup>(popup));
    Ref<ComposedButton> confirm = popup->GetComponentByName<ComposedButton>("confirm_button");
    Ref<DynamicImage> icon = popup->GetComponentByName<DynamicImage>("confirm_icon");
    Ref<BaseCheckBox> box = popup->GetComponentByName<BaseCheckBox>("check_box");
    // Checked before use, as the three are dereferenced from here on.
    ASSERT_TRUE(confirm && icon && box);
    EXPECT_FALSE(confirm->touchable) << "not ticked: the confirm button takes no taps";
    EXPECT_EQ(icon->currentResourceId(), "icon_ok_mark_deselected");
    EXPECT_FALSE(box->GetComponentByName<DisplayObject>("tick")->visible()) << "the box opens unticked";
    save("popup_terms");

    // The tap goes to the button inside the check box, not to the middle of the whole box.
    tapComponent(box->GetComponentByName<DisplayObject>("button"));
    EXPECT_TRUE(box->selected());
    EXPECT_TRUE(confirm->touchable);
    EXPECT_EQ(icon->currentResourceId(), "icon_ok_mark");
    save("popup_terms_ticked");
    tapComponent(box->GetComponentByName<DisplayObject>("button"));
    EXPECT_FALSE(confirm->touchable) << "unticked again";

    tapOutside();
    EXPECT_TRUE(PopupManager::GetInstance()->IsAvailable()) << "an outside tap closes the terms, sending nothing";
}

TEST_P(PermissionPopupsTest, AComingOfAgeNamesTheGameAndChangedTermsStayUntilConfirmed) {
    Ref<BasePopup> aged = openFor(UserGamePermissionState::USER_ON_AGE);
    ASSERT_TRUE(As<PermissionTermsAgeBasedPopup>(aged));
    const std::string message = aged->GetComponentByName<TextField>("message_text")->text();
    // Looks for the name anywhere in the message, so the wording around it may change freely.
    EXPECT_NE(message.find(PermissionTermsAgeBasedPopup::PRODUCT_NAME), std::string::npos) << message;
    save("popup_terms_of_age");
    tapOutside();
    EXPECT_TRUE(PopupManager::GetInstance()->IsAvailable());

    Ref<BasePopup> updated = openFor(UserGamePermissionState::TERMS_EXPIRED);
    ASSERT_TRUE(As<PermissionTermsUpdatedPopup>(updated));
    save("popup_terms_updated");
    tapOutside();
    // Compares with the very popup that was opened, so a closed and reopened one would fail too.
    // It is still open at the end, and TearDown removes it.
    EXPECT_EQ(PopupManager::GetInstance()->GetCurrent(), updated) << "only confirming leaves the changed terms";
}

TEST_P(PermissionPopupsTest, TheParentsRefusalClosesOnItsButtonAndStatesWithoutAPopupOpenNothing) {
    Ref<BasePopup> denied = openFor(UserGamePermissionState::DENIED_BY_PARENT);
    ASSERT_TRUE(As<PermissionParentsDeniedPopup>(denied));
    save("popup_parents_denied");
    tapComponent(denied->GetComponentByName<DisplayObject>("confirm_button"));
    EXPECT_TRUE(PopupManager::GetInstance()->IsAvailable());

    for (const Ref<UserGamePermissionState>& state :
         {UserGamePermissionState::ALLOWED, UserGamePermissionState::DISABLED}) {
        // Called directly and not through openFor(), which would wait to its limit for a popup
        // that isn't meant to come.
        state->ShowFeedback("chat");
        settle(10);
        EXPECT_TRUE(PopupManager::GetInstance()->IsAvailable());
    }
}

TEST_P(PermissionPopupsTest, AcceptedTermsOpenTheFeaturesNextStepAndARefusalLeavesThemForAnotherTry) {
    // As a local declared first, the lobby is destroyed last, after endScene() at the bottom of
    // the test.
    ScriptedLobby lobby;
    readyScene();
    auto dialogs = New<NativeDialogWeb>();
    // The presenter is what the spinner checks below rest on. It is a static, so the test takes it
    // away again at its end.
    NativeDialogController::SetPresenter(dialogs);
    Ref<BasePopup> terms = openFor(UserGamePermissionState::TERMS_NON_ACCEPTED);
    ASSERT_TRUE(As<PermissionTermsRegularPopup>(terms));
    // A real tap on the unticked terms, to show that the button truly holds back the command and
    // doesn't only look disabled.
    tapComponent(terms->GetComponentByName<DisplayObject>("confirm_button"));
    EXPECT_TRUE(lobby.sent().empty()) << "nothing is sent before the box is ticked";

    tapComponent(terms->GetComponentByName<BaseCheckBox>("check_box")->GetComponentByName<DisplayObject>("button"));
    tapComponent(terms->GetComponentByName<DisplayObject>("confirm_button"));
    // Exactly one command: the vector would show a second one, or one left from the tap before.
    // Reading it also empties the list for the next check.
    EXPECT_EQ(lobby.sent(), std::vector<std::string>{"atc"});
    EXPECT_TRUE(NativeDialogController::IsShowingSpinner());
    lobby.refuse("atc", 1);
    settle();
    // The spinner that went up with the request must come down on a refusal as well, or the player
    // could not try again.
    EXPECT_FALSE(NativeDialogController::IsShowingSpinner());
    EXPECT_NE(PopupManager::GetInstance()->GetCurrent(), terms) << "the error shows over the terms";
    save("popup_terms_refused");
    // Takes away only the error on top, so what comes to the front is the popup that waited below
    // it.
    PopupManager::GetInstance()->RemoveCurrent(true);
    settle();
    ASSERT_EQ(PopupManager::GetInstance()->GetCurrent(), terms) << "the terms stay for another try";

    // Taken: the permissions come back from the server, and the feature's next missing step opens at once.
    tapComponent(terms->GetComponentByName<DisplayObject>("confirm_button"));
    // The command goes out again with no new tick, so the terms kept their ticked box through the
    // refusal.
    EXPECT_EQ(lobby.sent(), std::vector<std::string>{"atc"});
    // This state has a popup of its own, unlike ALLOWED, so the step that follows the accepted
    // terms can be recognised by its type.
    lobby.answer("atc", "chat", UserGamePermissionState::DENIED_BY_PARENT->value);
    ASSERT_TRUE(runUntil(
        [] { return As<PermissionParentsDeniedPopup>(PopupManager::GetInstance()->GetCurrent()) != nullptr; }));
    EXPECT_EQ(GameModels::pPermissions->Get("chat"), UserGamePermissionState::DENIED_BY_PARENT);
    settle();
    EXPECT_FALSE(NativeDialogController::IsShowingSpinner());
    // Either sign will do: the popup is no longer loaded, or it is off the stage.
    EXPECT_FALSE(terms->pIsLoaded && terms->stage()) << "the terms closed";
    PopupManager::GetInstance()->RemoveAll();
    settle();

    // The changed terms are confirmed as seen; the feature is allowed then, so the popup only closes.
    Ref<BasePopup> updated = openFor(UserGamePermissionState::TERMS_EXPIRED);
    ASSERT_TRUE(As<PermissionTermsUpdatedPopup>(updated));
    tapComponent(updated->GetComponentByName<DisplayObject>("confirm_button"));
    // Changed terms are confirmed by a different command than first accepted ones, "stc" in place
    // of "atc", and with no box to tick before it.
    EXPECT_EQ(lobby.sent(), std::vector<std::string>{"stc"});
    lobby.answer("stc", "chat", UserGamePermissionState::ALLOWED->value);
    ASSERT_TRUE(runUntil([] { return PopupManager::GetInstance()->IsAvailable(); }));
    EXPECT_EQ(GameModels::pPermissions->Get("chat"), UserGamePermissionState::ALLOWED);
    // Whatever dialogs are left are dismissed while their presenter is still set; the scene ends
    // last, before the lobby goes.
    dialogs->DismissAllDialogs();
    NativeDialogController::SetPresenter(nullptr);
    endScene();
}

// A plain TEST without the pack or a stage, as DateOf is static and is handed the current time.
// That keeps the result the same on whichever day the test runs.
TEST(PermissionBirthDate, OnlyACalendarDayFrom1900ToTodayIsADate) {
    constexpr int64_t NOW = 1'700'000'000'000;  // 14 November 2023
    struct Row {
        const char* day;
        const char* month;
        const char* year;
        std::optional<double> date;
    };
    // Valid rows give midnight UTC in milliseconds, negative before 1970. The pairs sit on the
    // borders: 29 February in 2012 and 2013, the first day of 1900 and the last of 1899. 15
    // November 2023 is the day after NOW. A leading zero, as in "02", is accepted, while an empty
    // part, a trailing letter or a month 13 is not.
    const Row rows[] = {
        {"14", "2", "2015", 1'423'872'000'000.0}, {"29", "02", "2012", 1'330'473'600'000.0},
        {"29", "2", "2013", std::nullopt},        {"31", "4", "2015", std::nullopt},
        {"1", "1", "1900", -2'208'988'800'000.0}, {"31", "12", "1899", std::nullopt},
        {"15", "11", "2023", std::nullopt},       {"", "1", "2010", std::nullopt},
        {"1x", "1", "2010", std::nullopt},        {"1", "13", "2010", std::nullopt},
    };
    for (const Row& row : rows) {
        // Exact comparison is fine here: a double holds whole numbers of this size without
        // rounding.
        EXPECT_EQ(PermissionUserBirthPopup::DateOf(row.day, row.month, row.year, NOW), row.date)
            << row.day << "." << row.month << "." << row.year;
    }
}

TEST_P(PermissionPopupsTest, ADateOfBirthAndAParentsAddressLeadToTheWaitForTheParents) {
    ScriptedLobby lobby;
    readyScene();
    Ref<BasePopup> birth = openFor(UserGamePermissionState::AWAITING_DATE_OF_BIRTH);
    ASSERT_TRUE(As<PermissionUserBirthPopup>(birth));
    EXPECT_FALSE(confirmable(birth));
    typeInto(birth, "day_input_text", "14");
    typeInto(birth, "month_input_text", "2");
    // Day and month alone are not enough; the button is released only when the three fields
    // together make a date.
    EXPECT_FALSE(confirmable(birth)) << "no year yet";
    typeInto(birth, "year_input_text", "2015");
    EXPECT_TRUE(confirmable(birth));
    save("popup_birth_date");
    tapComponent(birth->GetComponentByName<DisplayObject>("confirm_button"));
    EXPECT_EQ(lobby.sent(), std::vector<std::string>{"udb"});
    // Read after sent(), which stores the parameters. The value is the one the table above gives
    // for 14 February 2015.
    EXPECT_EQ(lobby.params["udb"].getDouble("d"), 1'423'872'000'000.0);
    // The state in the answer decides which popup comes next, so each answer in this test leads to
    // the following step.
    lobby.answer("udb", "chat", UserGamePermissionState::REQUIRES_PARENTS_EMAIL->value);

    ASSERT_TRUE(runUntil(
        [] { return As<PermissionParentsEmailRequiredPopup>(PopupManager::GetInstance()->GetCurrent()) != nullptr; }));
    settle();
    Ref<BasePopup> parents = PopupManager::GetInstance()->GetCurrent();
    // An address whose domain has no dot yet, so the button must stay disabled.
    typeInto(parents, "parent_email_input_text", "mum@example");
    EXPECT_FALSE(parents->GetComponentByName<ComposedButton>("confirm_button")->enabled());
    typeInto(parents, "parent_email_input_text", ".org");
    EXPECT_TRUE(parents->GetComponentByName<ComposedButton>("confirm_button")->enabled());
    save("popup_parents_email");
    tapComponent(parents->GetComponentByName<DisplayObject>("confirm_button"));
    EXPECT_EQ(lobby.sent(), std::vector<std::string>{"pfae"});
    EXPECT_EQ(lobby.params["pfae"].getText("e"), "mum@example.org");
    // With the address taken, the feature waits for the parents, and the last popup only tells the
    // player so.
    lobby.answer("pfae", "chat", UserGamePermissionState::AWAITING_FIRST_PARENTAL_APPROVAL->value);

    ASSERT_TRUE(runUntil(
        [] { return As<PermissionParentsEmailSentPopup>(PopupManager::GetInstance()->GetCurrent()) != nullptr; }));
    settle();
    save("popup_parents_wait");
    tapComponent(PopupManager::GetInstance()->GetCurrent()->GetComponentByName<DisplayObject>("confirm_button"));
    EXPECT_TRUE(PopupManager::GetInstance()->IsAvailable());
    endScene();
}

// Runs without a ScriptedLobby, so no server reply is involved: the tap alone leads from the
// failure to the popup for the address.
TEST_P(PermissionPopupsTest, AFailedMessageToTheParentsOffersTheirAddressAgain) {
    Ref<BasePopup> failed = openFor(UserGamePermissionState::AWAITING_PARENTAL_APPROVAL_BECAUSE_FAILURE);
    ASSERT_TRUE(As<PermissionParentsEmailFailedPopup>(failed));
    save("popup_parents_failed");
    tapComponent(failed->GetComponentByName<DisplayObject>("confirm_button"));
    ASSERT_TRUE(runUntil(
        [] { return As<PermissionParentsEmailRequiredPopup>(PopupManager::GetInstance()->GetCurrent()) != nullptr; }));
    settle();
    // Cancel closes the popup with the address field still empty, so leaving doesn't depend on a
    // valid entry as confirming does.
    tapComponent(PopupManager::GetInstance()->GetCurrent()->GetComponentByName<DisplayObject>("cancel_button"));
    EXPECT_TRUE(PopupManager::GetInstance()->IsAvailable()) << "the player may leave without an address";
}

// Each TEST_P above runs once for every screen listed here, and without this line none of them
// would run. Another PackScreen in the list repeats them all at that size; the birth date test is
// a plain TEST and stays out of it.
INSTANTIATE_TEST_SUITE_P(Screens, PermissionPopupsTest, testing::Values(PackScreen{1024, 768}), PackScreenName);

}  // namespace
}  // namespace tl::test
