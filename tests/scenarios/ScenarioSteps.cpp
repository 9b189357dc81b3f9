#include "scenarios/ScenarioSteps.h"

#include <SDL.h>

#include <cstdio>
#include <optional>
#include <string>

#include "client/commonui/GameBlocker.h"
#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"
#include "client/commonui/ui/events/EventCommunicationPopup.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/commonui/ui/quests/CharacterCinematicIntroPopup.h"
#include "client/commonui/ui/timebased/ContentPromotionPopup.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/ui/popups/WheelOfFortuneReminderPopup.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/npcs/LobbyRobotBaseNPCBehavior.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/lobby/LobbyIntroFlow.h"
#include "client/game/scenes/lobby/LobbyScene.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/tooltips/BaseTooltip.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/utils/storage/LoginHelper.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "fingrelcustom/core/Fingrel.h"
#include "fingrelcustom/core/TouchesManager.h"
#include "support/SaveScreen.h"

namespace tl::test {

namespace {

// What closes a panel or a popup that covers or replaces the login form and the welcome panel: the new account's
// form, the password reset, the list of countries, a question and a message.
constexpr const char* WAYS_BACK[] = {"create_account_cancel_button",
                                     "reset_password_cancel_button",
                                     "flag_select_close_button",
                                     "cancel_button",
                                     "ok_button",
                                     "okay_button"};
// What closes a popup over the lobby, topmost first: its close button, a choice overlay's way back, a question's no,
// a message's OK, and the button that goes on from a character's card, which a tap on a character of the plaza opens.
// A yes here would lead on to somewhere else.
constexpr const char* WAYS_OUT_OF_A_LOBBY_POPUP[] = {"close_button", "back_button", "cancel_button",
                                                     "ok_button",    "okay_button", "continue_button"};
// What leads back to the lobby from any other scene: the leave question's "leave" (an editor's, without saving),
// the rounds' and courses' way back, the yes of a scene's leave question, what closes a popup, the world editor's
// way back from a try-out to the editing, the first weapon of the offline battles' choice and the parkour course's
// restart after a fall (each holds the scene until it is answered, and neither closes by its blocker), a trainer's
// introduction's way on (it does not close by its blocker either; on a loaded machine it can come as the player
// leaves), and the lobby button of an editor, a mode or a room.
constexpr const char* WAYS_OUT_OF_A_SCENE[] = {
    "exit_button", "back_to_lobby_button", "confirm_button",  "close_button",        "back_button",   "cancel_button",
    "ok_button",   "okay_button",          "continue_button", "default_back_button", "weapon_tile_1", "restart_button",
    "lobby_button"};

// Where the own robot stands to talk to a character of the plaza: this far south of it, facing north.
constexpr double BEFORE_A_CHARACTER = 64;
constexpr double FACING_NORTH = 180;
// A character's name tag shows once the robot has come near, as the machine's clock allows.
constexpr std::chrono::milliseconds NAME_TAG_WAIT{60000};

/// Taps the first of `ways` that is within reach; its name, or null when none was.
template <size_t COUNT>
const char* TapTheFirstWithinReach(ProgramWorld& world, const char* const (&ways)[COUNT]) {
    for (const char* button : ways) {
        const Ref<DisplayObject> target = world.FindShown(button);
        if (world.Reachable(target)) {
            world.TapOn(target);
            return button;
        }
    }
    return nullptr;
}

/// Says in the test's output that a character's card stood in the way back and went by its own button, so that a
/// run shows where the card came.
void ReportACardClosed(const ProgramWorld& world, const Ref<BasePopup>& tappedOn, const char* button) {
    if (As<CharacterCinematicIntroPopup>(tappedOn)) {
        std::printf("[ way back ] a character's card stood in the way back from scene %d: closed by its %s\n",
                    world.SceneId(), button);
        std::fflush(stdout);
    }
}

/// Where a tap lands on the popups' blocker and on nothing over it: neither a part of a popup (a full-stage one
/// reaches close to the stage's foot) nor the activity bar along the top, whose own picture opens the own profile.
/// None when the blocker does not show, or shows nowhere free.
std::optional<Point> BesideThePopups(const ProgramWorld& world) {
    const Ref<GameBlocker>& blocker = PopupManager::GetInstance()->blocker();
    return blocker && blocker->isShowing() ? world.PointReaching(blocker) : std::nullopt;
}

/// Whether no popup is over the scene: none on show, loading or on its way out.
bool NoPopupShows() {
    return PopupManager::GetInstance()->activePopups().empty();
}

/// Types the name and the password into the login form; whether both stand in their fields with nothing over them.
bool FillInTheLoginForm(ProgramWorld& world, const std::string& name, const std::string& password) {
    if (!world.FillIn(ScenarioSteps::NAME_FIELD, name) || !world.FillIn(ScenarioSteps::PASSWORD_FIELD, password)) {
        return false;
    }
    const auto holds = [&world](const char* field, const std::string& text) {
        const auto shown = As<SmartInputText>(world.FindShown(field));
        return shown && shown->text() == text;
    };
    return !world.AlertShows() && NoPopupShows() && holds(ScenarioSteps::NAME_FIELD, name) &&
           holds(ScenarioSteps::PASSWORD_FIELD, password);
}

void TapAWayBack(ProgramWorld& world) {
    // Only one within reach: the list of countries lies over the form that opened it, and that form's own way back.
    TapTheFirstWithinReach(world, WAYS_BACK);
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

constexpr int32_t LAYOUT_REPORT_DEPTH = 3;

/// A popup that never loads waits for its layout or for something the layout needs: each resource of the layout's
/// that is not fully loaded, with its state, down to the one that holds the others.
void ReportUnloadedLayout(const Ref<Resource>& resource, int32_t depth) {
    if (!resource || resource->IsFullyLoaded() || depth > LAYOUT_REPORT_DEPTH) {
        return;
    }
    std::printf("[ missed   ] %*s%s: loading %d, loaded %d, held by %d\n", depth * 2, "", resource->pId.c_str(),
                static_cast<int>(resource->isLoading()), static_cast<int>(resource->isLoaded()),
                resource->pointerCount());
    if (const auto& dependencies = resource->dependencies()) {
        for (const Ref<Resource>& dependency : *dependencies) {
            ReportUnloadedLayout(dependency, depth + 1);
        }
    }
}

/// What holds a popup up: its state, its blocker's, the touches that the gesture system still counts, the busy
/// overlay, and what a tap on each of the popup's ways out reaches.
void ReportWhyNoWayBack(const ProgramWorld& world, const Ref<BasePopup>& current) {
    const auto parentName = [](const Ref<DisplayObject>& object) {
        return object && object->parent() ? object->parent()->name : std::string("none");
    };
    if (current) {
        std::printf("[ missed   ] the popup: loaded %d, touchable %d, closed by its blocker %d, in %s\n",
                    static_cast<int>(current->pIsLoaded), static_cast<int>(current->touchable),
                    static_cast<int>(current->closeAfterBlockerClick()), parentName(current).c_str());
        if (const std::optional<std::string> layout = current->resourceId(); layout && !current->pIsLoaded) {
            ReportUnloadedLayout(ResourceManager::GetInstance()->GetResource(*layout), 1);
        }
    }
    if (const Ref<GameBlocker>& blocker = PopupManager::GetInstance()->blocker()) {
        std::printf("[ missed   ] its blocker: showing %d, touchable %d, in %s\n",
                    static_cast<int>(blocker->isShowing()), static_cast<int>(blocker->touchable),
                    parentName(blocker).c_str());
    }
    std::printf("[ missed   ] touches held %u, busy overlay %d\n", Fingrel::touchesManager()->activeTouchesCount(),
                static_cast<int>(NativeDialogController::IsShowingSpinner()));
    for (const char* button : WAYS_OUT_OF_A_LOBBY_POPUP) {
        if (const Ref<DisplayObject> target = world.FindShown(button)) {
            std::printf("[ missed   ] %s: within reach %d, a tap reaches %s\n", button,
                        static_cast<int>(world.Reachable(target)), world.WhatATapReaches(target).c_str());
        }
    }
    std::fflush(stdout);
}

/// Says which step of the way a wait ended without, and where the game stood then, beside the picture of it.
void ReportMissedStep(ProgramWorld& world, const char* step, const char* picture) {
    const Ref<BasePopup> current = PopupManager::GetInstance()->GetCurrent();
    std::printf("[ missed   ] %s: the game stands in scene %d (%s) under %s, the busy overlay %s\n", step,
                world.SceneId(), world.SceneReady() ? "ready" : "not ready",
                current ? current->popupName().c_str() : "no popup",
                NativeDialogController::IsShowingSpinner() ? "up" : "down");
    std::fflush(stdout);
    SaveShownScreen(world.PictureName("scenario", picture), *world.context()->drawToBitmap());
}

}  // namespace

bool ScenarioSteps::ReachLoginForm(ProgramWorld& world) {
    int32_t turnsWithoutTheForm = 0;
    // The welcome panel slides in and out (to the new account's form): its button is tapped once it stands still.
    RestWatch welcome;
    const bool shown = world.TurnUntil(
        [&world, &turnsWithoutTheForm, &welcome] {
            // An alert (a connection problem) holds every tap until it is answered.
            if (world.AnswerAlert() || world.SceneId() != SceneManager::SCENE_ID_LOGIN || !world.SceneReady()) {
                return false;
            }
            // A message over the form (a lost session's) holds the keys that would fill it in, even where the
            // field itself lies beside it.
            const bool formFree = NoPopupShows();
            const bool welcomeAtRest = welcome.AtRest(world, world.FindShown(WELCOME_LOGIN_BUTTON));
            if (formFree && (world.Reachable(world.FindShown(NAME_FIELD)) || welcomeAtRest)) {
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
        ReportMissedStep(world, "the login form or the welcome panel never showed", "no-login-form");
        return false;
    }
    if (!world.FindShown(NAME_FIELD)) {
        world.TapOn(WELCOME_LOGIN_BUTTON);
    }
    return world.TurnUntil([&world] { return static_cast<bool>(world.FindShown(NAME_FIELD)); }, SETTLE_TURNS * 5);
}

bool ScenarioSteps::LogInToLobby(ProgramWorld& world, const std::string& name, const std::string& password,
                                 bool keepStartUpNotices) {
    // An alert can come up over the form at any moment (a connection problem that the game noticed late): it takes
    // the taps and keys meant for the fields. A player answers it and fills the form in again.
    for (int32_t attempt = 0; attempt < LOGIN_FORM_ATTEMPTS; ++attempt) {
        if (!ReachLoginForm(world)) {
            return false;
        }
        // The form's camera flight ends before the fields take taps.
        world.Turns(SETTLE_TURNS);
        if (FillInTheLoginForm(world, name, password)) {
            world.PressKey(SDLK_RETURN);
            return FollowToTheLobby(world, keepStartUpNotices);
        }
    }
    std::printf("[ missed   ] the login form: %d times the typed name and password did not stay in its fields\n",
                LOGIN_FORM_ATTEMPTS);
    std::fflush(stdout);
    SaveShownScreen(world.PictureName("scenario", "login-form-not-filled"), *world.context()->drawToBitmap());
    return false;
}

bool ScenarioSteps::SignUpToLobby(ProgramWorld& world, const std::string& name, const std::string& password) {
    const bool welcomed = world.TurnUntil(
        [&world] {
            return !world.AnswerAlert() && world.SceneId() == SceneManager::SCENE_ID_LOGIN && world.SceneReady() &&
                   NoPopupShows() && world.Reachable(world.FindShown(NEW_ACCOUNT_BUTTON));
        },
        SCENE_WAIT);
    if (!welcomed) {
        ReportMissedStep(world, "the welcome panel's new account button never showed", "no-welcome-panel");
        return false;
    }
    world.Turns(SETTLE_TURNS);
    world.TapOn(NEW_ACCOUNT_BUTTON);
    // The form slides in before its fields take taps.
    if (!world.TurnUntil([&world] { return world.Reachable(world.FindShown(NEW_NAME_FIELD)); }, SETTLE_TURNS * 5)) {
        ReportMissedStep(world, "the new account's form never showed", "no-new-account-form");
        return false;
    }
    world.Turns(SETTLE_TURNS);
    if (!world.FillIn(NEW_NAME_FIELD, name) || !world.FillIn(NEW_PASSWORD_FIELD, password)) {
        return false;
    }
    if (!world.TapOn(NEW_ACCOUNT_CONFIRM_BUTTON)) {
        return false;
    }
    return FollowToTheLobby(world, false);
}

bool ScenarioSteps::FollowToTheLobby(ProgramWorld& world, bool keepStartUpNotices) {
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
        ReportMissedStep(world, "the lobby was never reached once the form was sent", "no-lobby");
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

void ScenarioSteps::CloseGreetings(ProgramWorld& world) {
    world.Turns(SETTLE_TURNS);
    for (int32_t greeting = 0; greeting < MAX_START_UP_NOTICES && PopupManager::GetInstance()->GetCurrent();
         ++greeting) {
        if (!world.AnswerAlert() && !world.TapOn("ok_button") && !world.TapOn("okay_button")) {
            return;
        }
        world.Turns(SETTLE_TURNS);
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
        ReportMissedStep(world, "the logout question never showed", "no-logout-question");
        return false;
    }
    world.Turns(SETTLE_TURNS / 2);
    world.AnswerAlert();
    world.TapOn(YES_BUTTON);
    return ReachLoginForm(world);
}

bool ScenarioSteps::GoBackToTheLobby(ProgramWorld& world) {
    int32_t turn = 0;
    const bool back = world.TurnUntil(
        [&world, &turn] {
            ++turn;
            // An alert (a connection problem) holds every tap until it is answered.
            if (world.AnswerAlert() || !world.SceneReady()) {
                return false;
            }
            const int32_t scene = world.SceneId();
            const bool lobby = scene == SceneManager::SCENE_ID_LOBBY;
            if (scene == SceneManager::SCENE_ID_LOGIN || (lobby && NoPopupShows())) {
                return true;
            }
            if (scene == SceneManager::SCENE_ID_INTRO_SCENE) {
                HurryThroughTheIntro(world, turn);
                return false;
            }
            // A popup grows in, and a scene's question comes, before their buttons take taps.
            if (turn % SETTLE_TURNS != 0) {
                return false;
            }
            const Ref<BasePopup> shown = PopupManager::GetInstance()->GetCurrent();
            const char* tapped = lobby ? TapTheFirstWithinReach(world, WAYS_OUT_OF_A_LOBBY_POPUP)
                                       : TapTheFirstWithinReach(world, WAYS_OUT_OF_A_SCENE);
            if (tapped) {
                ReportACardClosed(world, shown, tapped);
            } else if (!NoPopupShows()) {
                // A popup without a way out of its own (a profile, a choice overlay without its back button) goes
                // with a tap beside it, on its blocker.
                if (const std::optional<Point> beside = BesideThePopups(world)) {
                    world.Tap(beside->x, beside->y);
                }
            }
            return false;
        },
        SCENE_WAIT);
    if (!back) {
        const Ref<BasePopup> current = PopupManager::GetInstance()->GetCurrent();
        const std::optional<Point> beside = BesideThePopups(world);
        const std::string blockerFree = beside ? "a tap reaches the blocker at (" +
                                                     std::to_string(static_cast<int32_t>(beside->x)) + ", " +
                                                     std::to_string(static_cast<int32_t>(beside->y)) + ")"
                                               : "no tap reaches a blocker";
        std::printf("[ missed   ] no way back to the lobby from scene %d (%s) under %s; %s\n", world.SceneId(),
                    world.SceneReady() ? "ready" : "not ready", current ? current->popupName().c_str() : "no popup",
                    blockerFree.c_str());
        std::fflush(stdout);
        ReportWhyNoWayBack(world, current);
        SaveShownScreen(world.PictureName("scenario", "no-way-back"), *world.context()->drawToBitmap());
    }
    return back;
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

Ref<DisplayObject> ScenarioSteps::ComeUpToTheCharacter(ProgramWorld& world, const std::string& itemId, double aside) {
    const Ref<GameScene> scene = GameScene::current();
    if (!scene || !scene->pArena) {
        return nullptr;
    }
    Ref<LobbyRobotBaseNPCBehavior> character;
    for (const Ref<GameObject>& child : scene->pArena->gameObjects()) {
        const Ref<VoxelMeshObject> item = As<VoxelMeshObject>(child);
        if (item && item->baseCatalogItem() && item->baseCatalogItem()->Id == itemId) {
            character =
                As<LobbyRobotBaseNPCBehavior>(item->GetBehaviorByType(BehaviorType::BEHAVIOR_WORLD_ITEM_ROBOT_NPC));
        }
    }
    if (!character) {
        return nullptr;
    }
    const Ref<RobotAvatar>& own = scene->pMainUserRobot;
    scene->Spawn(own, character->pWorldX + aside, own->position().y, character->pWorldZ + BEFORE_A_CHARACTER,
                 FACING_NORTH);
    const bool shown = world.TurnUntil(
        [&world, &character] {
            const Ref<BaseTooltip>& tag = character->nameTag();
            return tag && world.Reachable(tag);
        },
        NAME_TAG_WAIT);
    return shown ? Ref<DisplayObject>(character->nameTag()) : nullptr;
}

}  // namespace tl::test
