#include "scenarios/ScenarioSteps.h"

#include <SDL.h>

#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"
#include "client/commonui/ui/events/EventCommunicationPopup.h"
#include "client/commonui/ui/timebased/ContentPromotionPopup.h"
#include "client/game/components/ui/popups/WheelOfFortuneReminderPopup.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/lobby/LobbyIntroFlow.h"
#include "client/game/scenes/lobby/LobbyScene.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/utils/storage/LoginHelper.h"
#include "support/SaveScreen.h"

namespace tl::test {

namespace {

// What closes a panel or a popup that covers or replaces the login form and the welcome panel: the new account's
// form, the password reset, the list of countries, a question and a message.
constexpr const char* WAYS_BACK[] = {"create_account_cancel_button", "reset_password_cancel_button",
                                     "flag_select_close_button", "cancel_button", "ok_button"};

void TapAWayBack(ProgramWorld& world) {
    // Only one within reach: the list of countries lies over the form that opened it, and that form's own way back.
    for (const char* button : WAYS_BACK) {
        const Ref<DisplayObject> target = world.FindShown(button);
        if (world.Reachable(target)) {
            world.TapOn(target);
            return;
        }
    }
}

/// Leaves the introduction as a player in a hurry does: a running cut-scene by two taps on its blocker, the second
/// some time after the first, then the skip button and the yes of its question. One move a call.
void HurryThroughTheIntro(ProgramWorld& world, int32_t turn) {
    if (world.SceneId() != SceneManager::SCENE_ID_INTRO_SCENE || !world.SceneReady()) {
        return;
    }
    if (world.Reachable(world.FindShown(ScenarioSteps::YES_BUTTON))) {
        // The question grows in before its buttons take taps.
        if (turn % ScenarioSteps::SETTLE_TURNS == 0) {
            world.TapOn(ScenarioSteps::YES_BUTTON);
        }
        return;
    }
    if (const Ref<DisplayObject> skip = world.FindShown(ScenarioSteps::SKIP_INTRO_BUTTON); world.Reachable(skip)) {
        world.TapOn(skip);
        return;
    }
    if (turn % ScenarioSteps::SKIP_TAP_TURNS == 0) {
        if (const Ref<DisplayObject> blocker = world.FindShown(ScenarioSteps::CUT_SCENE_BLOCKER)) {
            world.TapOn(blocker);
        }
    }
}

/// Whether the lobby's first-visit welcome holds the scene, its controls and its HUD.
bool LobbyWelcomePlays() {
    const Ref<LobbyScene> lobby = LobbyScene::current();
    const Ref<LobbyIntroFlow> welcome = lobby ? lobby->introFlow() : nullptr;
    return welcome && welcome->isRunning();
}

}  // namespace

bool ScenarioSteps::ReachLoginForm(ProgramWorld& world) {
    int32_t turnsWithoutTheForm = 0;
    const bool shown = world.TurnUntil(
        [&world, &turnsWithoutTheForm] {
            // An alert (a connection problem) holds every tap until it is answered.
            if (world.AnswerAlert() || world.SceneId() != SceneManager::SCENE_ID_LOGIN || !world.SceneReady()) {
                return false;
            }
            if (world.Reachable(world.FindShown(NAME_FIELD)) ||
                world.Reachable(world.FindShown(WELCOME_LOGIN_BUTTON))) {
                return true;
            }
            // Whatever the player left open goes, as a player would close it.
            if (++turnsWithoutTheForm % SETTLE_TURNS == 0) {
                TapAWayBack(world);
            }
            return false;
        },
        SCENE_WAIT);
    if (!shown) {
        SaveScreen("scenario_no_login_form", *world.context()->drawToBitmap());
        return false;
    }
    if (!world.FindShown(NAME_FIELD)) {
        world.TapOn(WELCOME_LOGIN_BUTTON);
    }
    return world.TurnUntil([&world] { return static_cast<bool>(world.FindShown(NAME_FIELD)); }, SETTLE_TURNS * 5);
}

bool ScenarioSteps::LogInToLobby(ProgramWorld& world, const std::string& name, const std::string& password,
                                 bool keepStartUpNotices) {
    if (!ReachLoginForm(world)) {
        return false;
    }
    // The form's camera flight ends before the fields take taps.
    world.Turns(SETTLE_TURNS);
    if (!world.FillIn(NAME_FIELD, name) || !world.FillIn(PASSWORD_FIELD, password)) {
        return false;
    }
    world.PressKey(SDLK_RETURN);
    int32_t turn = 0;
    const bool inLobby = world.TurnUntil(
        [&world, &turn] {
            ++turn;
            if (world.AnswerAlert()) {
                return false;
            }
            if (world.FindShown(CONFIRM_ROBOT_BUTTON)) {
                world.TapOn(CONFIRM_ROBOT_BUTTON);
            }
            HurryThroughTheIntro(world, turn);
            return world.SceneId() == SceneManager::SCENE_ID_LOBBY && world.SceneReady() && !LobbyWelcomePlays();
        },
        SCENE_WAIT + INTRO_WAIT);
    if (!inLobby) {
        SaveScreen("scenario_no_lobby", *world.context()->drawToBitmap());
        return false;
    }
    // The HUD fades back in once a first visit's welcome has ended.
    world.Turns(static_cast<int32_t>(LobbyIntroFlow::SHOW_HUD_MS / ProgramWorld::FRAME_MS));
    if (!keepStartUpNotices) {
        DismissStartUpNotices(world);
    }
    return true;
}

// A returning player's lobby greets with the promotions and notices of the day, one after another; a tap beside
// each closes it, as a player would.
void ScenarioSteps::DismissStartUpNotices(ProgramWorld& world) {
    for (int32_t notice = 0; notice < MAX_START_UP_NOTICES; ++notice) {
        world.Turns(SETTLE_TURNS);
        const Ref<BasePopup> current = PopupManager::GetInstance()->GetCurrent();
        if (!As<ContentPromotionPopup>(current) && !As<WheelOfFortuneReminderPopup>(current) &&
            !As<EventCommunicationPopup>(current)) {
            return;
        }
        world.Tap(BESIDE_POPUPS_X, BESIDE_POPUPS_Y);
    }
}

bool ScenarioSteps::LogOut(ProgramWorld& world) {
    // A question already on show is answered rather than asked again behind itself.
    if (!world.FindShown(YES_BUTTON)) {
        LoginHelper::ShowLogOutPrompt();
    }
    const bool asked =
        world.TurnUntil([&world] { return static_cast<bool>(world.FindShown(YES_BUTTON)); }, SETTLE_TURNS * 5);
    if (!asked) {
        SaveScreen("scenario_no_logout_question", *world.context()->drawToBitmap());
        return false;
    }
    world.Turns(SETTLE_TURNS / 2);
    world.AnswerAlert();
    world.TapOn(YES_BUTTON);
    return ReachLoginForm(world);
}

bool ScenarioSteps::Reconnecting() {
    return ConnectionController::GetInstance()->isReconnecting();
}

bool ScenarioSteps::BackInTheLobby(const ProgramWorld& world) {
    const Ref<SFSLobbyConnection> lobby = persistentConnection();
    if (Reconnecting() || !lobby || !lobby->IsConnectedToServer() || world.SceneId() != SceneManager::SCENE_ID_LOBBY ||
        !world.SceneReady() || !isGameConnectionReady()) {
        return false;
    }
    // The chat takes lines once the room has been entered.
    const Ref<GameScene> scene = GameScene::current();
    return scene && scene->chatLog() && scene->chatLog()->enabled();
}

}  // namespace tl::test
