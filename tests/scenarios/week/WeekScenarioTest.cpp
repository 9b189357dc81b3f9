// A newcomer's first week in the real program against the real backend, by taps alone: each part is a process of its
// own, as one client lives once in a process. The lobby: the sign-up on the welcome panel's form, the introduction
// left by its skip button, the five menus of the HUD, the own profile, the messages, the settings, the
// photographer's photo mode and the coin robot's advert. The play menu: the battle training, the horde once trained,
// the mine's training and the mine, the parkour training and a course, a chat room, a battle; a battle again, joined
// in a second player's room, the real game program on a display of its own. The plaza's portals into a home and,
// with a VIP tier in the backend's data folder, the VIP lobby. The browsers: a robot liked and commented on, the
// chassis shop's bundle bought. The build menu: a world, a robot, a prefab and the pet, each saved. Every scene is
// pictured as build/screens/week-SIZE-NAME.png; each part runs once at each reference size, 1024x768 and 1920x1080,
// with a stage of that size from the start, as a player's game has it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/browser/BrowserBuyContentConfirmationPopup.h"
#include "client/commonui/browser/BrowserUserContentCommentsDisplayer.h"
#include "client/commonui/browser/BrowserUserContentGenericPopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicVideoImage.h"
#include "client/commonui/popups/UserProfilePopup.h"
#include "client/commonui/popups/messages/MessagesMainPopup.h"
#include "client/commonui/popups/permissions/PermissionTermsPopups.h"
#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"
#include "client/commonui/ui/quests/CharacterCinematicIntroPopup.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/CameraModeBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/ui/popups/BundlePurchasedPopup.h"
#include "client/game/components/ui/tutorial/TutorialDisplayer.h"
#include "client/game/components/ui/tutorial/TutorialTextBubble.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/PrefabCreatorScene.h"
#include "client/game/scenes/editors/VehicleCreatorScene.h"
#include "client/game/scenes/editors/prefab/PrefabCreatorStates.h"
#include "client/game/scenes/editors/robot/VehicleCreatorEditorState.h"
#include "client/game/scenes/editors/world/ArenaCreatorBaseState.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/mining/ui/MiningSceneHUD.h"
#include "client/managers/ads/video/popups/GameVideoAdsConfirmationPopup.h"
#include "client/managers/ads/video/popups/GameVideoAdsFallbackPopup.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/CurrencyModel.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/geom/Geometry.h"
#include "plovettecustom/text/TextField.h"
#include "scenarios/BrowserSteps.h"
#include "scenarios/EditorSteps.h"
#include "scenarios/HubsTwoPlayers.h"
#include "scenarios/PetEditorSteps.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioPopups.h"
#include "scenarios/ScenarioSteps.h"
#include "support/SaveScreen.h"
#include "support/play/PlayerDriving.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

constexpr const char* PASSWORD = "a-week-of-taps-7";
// A menu or a popup opens with what the backend answers for it, on the machine's clock.
constexpr std::chrono::milliseconds OPEN_WAIT{60000};
// A scene's world loads and its room is entered on the machine's clock.
constexpr std::chrono::milliseconds SCENE_WAIT{180000};
// The ten-second advert, with room for a loaded machine.
constexpr std::chrono::milliseconds ADVERT_WAIT{60000};
// The advert's picture waits this many turns after its first frame, for the frame to be drawn.
constexpr int32_t ADVERT_PICTURE_TURNS = 2;
// The mine's training introduces the bit some 25 s into its script, with room for a loaded machine.
constexpr std::chrono::milliseconds TRAINING_SCRIPT_WAIT{120000};
// Back in the lobby's room with its notices closed, the lobby's buttons take taps once a popup on its way out has
// gone.
constexpr std::chrono::milliseconds LEFT_UP_WAIT{15000};
constexpr int32_t SETTLE_TURNS = 40;
// A scene's own greeting (a camera flight, a hint) settles before its picture.
constexpr int32_t SCENE_SETTLE_TURNS = 180;
// A spot on the dimmed lobby that no tile, title or button covers, on the 1024 x 768 stage (`TapScaled`).
constexpr double OUTSIDE_X = 60;
constexpr double OUTSIDE_Y = 700;
constexpr double OUTSIDE_TOP_Y = 100;

// The play menu's tiles are the game modes' ids.
constexpr const char* BATTLE_TILE = "0";
constexpr const char* CHAT_TILE = "3";
constexpr const char* PARKOUR_TILE = "4";
constexpr const char* MINING_TILE = "8";
constexpr const char* QUICK_PLAY_TILE = "choice_overlay_play_quick";
constexpr const char* TRAINING_TILE = "choice_overlay_play_training";
constexpr const char* BATTLE_TRAINING_MENU = "choice_battle_training";
constexpr const char* HORDE_TILE = "choice_overlay_battle_training_2";
// The HUD's way back to the lobby, in every mode and room.
constexpr const char* LOBBY_BUTTON = "lobby_button";
// The weapon that an offline battle starts with.
constexpr const char* OFFLINE_WEAPON = "weapon_tile_3";
constexpr const char* VIP_TIER = "VIP";
constexpr const char* BOB_PASSWORD = "second-player-9";
// What Bob's game writes once his battle's room stands, and once a second robot came into it.
constexpr const char* BOB_IN_THE_ARENA = "battle: in the arena";
constexpr const char* BOTH_IN_THE_ROOM = "joined; 2 robots in the room";
constexpr const char* COMMENT = "Such a friendly robot!";
constexpr const char* BUNDLE_ON_SALE = "bundle_walker_pack";

constexpr const char* PHOTOGRAPHER = "world_item_lobby_robot_photographer";
constexpr const char* COIN_ROBOT = "world_item_lobby_robot_coins";
/// The player stands this far to the side of the coin robot, whom the own robot would hide in the picture.
constexpr double BESIDE_THE_COIN_ROBOT = 40;

/// The start of the names of this run's pictures: the stage's size, as the run chose it, leads.
std::string PictureNames(const ProgramWorld& world) {
    return "week-" + world.stageSizeName() + "-";
}

/// Pictures what shows as build/screens/week-SIZE-NAME.png: the whole stage, at its own size.
void SaveWeekPicture(ProgramWorld& world, const std::string& name) {
    world.Settle(SETTLE_TURNS);
    world.SaveStagePicture("week", name);
}

std::string PopupShown() {
    const Ref<BasePopup> current = PopupManager::GetInstance()->GetCurrent();
    return current ? current->popupName() : std::string("no popup");
}

/// The category of the choice overlay on top once it has come to rest; empty when none is.
std::string OwnerShown() {
    const Ref<ChoiceOverlayBasePopup> overlay = ShownOverlay();
    return overlay && overlay->configuration() ? overlay->configuration()->categoryOwnerId().value_or("") : "";
}

bool WaitForNoPopup(ProgramWorld& world) {
    return world.TurnUntil([] { return !PopupManager::GetInstance()->GetCurrent(); }, OPEN_WAIT);
}

/// Taps a button of the HUD once it is on screen: the HUD fades in again as the last popup leaves.
bool TapWhenShown(ProgramWorld& world, const char* name) {
    if (!world.TurnUntil([&world, name] { return world.Reachable(world.FindShown(name)); }, OPEN_WAIT)) {
        return false;
    }
    world.Settle(SETTLE_TURNS);
    return world.TapOn(name);
}

int32_t Balance(std::string_view currency) {
    return static_cast<int32_t>(GameModels::pUser->Currency->GetValue(currency));
}

bool InSceneReady(ProgramWorld& world, int32_t scene) {
    return world.TurnUntil([&world, scene] { return world.SceneId() == scene && world.SceneReady(); }, SCENE_WAIT);
}

/// Whether the HUD of a mode, a room or an editor comes, with its way back to the lobby: it comes once the robot
/// has landed in its world.
bool HudComes(ProgramWorld& world) {
    return world.TurnUntil([&world] { return world.Reachable(world.FindShown(LOBBY_BUTTON)); }, SCENE_WAIT);
}

/// What the lobby still lacks for its room to count as back, for a failure's message.
std::string WhatTheLobbyLacks(const ProgramWorld& world) {
    std::string lacks;
    const auto lack = [&lacks](bool missing, std::string_view what) {
        if (missing) {
            lacks += lacks.empty() ? "" : ", ";
            lacks += what;
        }
    };
    const Ref<SFSLobbyConnection> lobby = persistentConnection();
    const Ref<GameScene> scene = GameScene::current();
    lack(ScenarioSteps::Reconnecting(), "it is reconnecting");
    lack(!lobby || !lobby->IsConnectedToServer(), "the lobby connection");
    lack(!world.SceneReady(), "a ready scene");
    lack(!isGameConnectionReady(), "the game connection");
    lack(!scene || !scene->chatLog(), "a chat log");
    lack(scene && scene->chatLog() && !scene->chatLog()->enabled(), "an enabled chat log");
    return lacks.empty() ? "nothing" : lacks;
}

/// Leaves whatever shows for the lobby by the player's own taps, and waits until its room is back.
void BackToTheLobby(ProgramWorld& world) {
    ASSERT_TRUE(ScenarioSteps::GoBackToTheLobby(world)) << "on the way back from scene " << world.SceneId();
    ASSERT_EQ(world.SceneId(), SceneManager::SCENE_ID_LOBBY);
    ASSERT_TRUE(world.TurnUntil([&world] { return ScenarioSteps::BackInTheLobby(world); }, SCENE_WAIT))
        << "the lobby's room; it lacks " << WhatTheLobbyLacks(world);
    ScenarioSteps::DismissStartUpNotices(world);
    world.Settle(SETTLE_TURNS);
}

/// A newcomer signs up on the welcome panel's new-account form, passes the introduction and the lobby's first
/// welcome, and closes the greetings.
void ANewcomerSignsUp(ProgramWorld& world, const std::string& name) {
    ASSERT_TRUE(ScenarioSteps::SignUpToLobby(world, name, PASSWORD)) << "the sign-up, the introduction, the lobby";
    CloseGreetings(world);
}

/// A newcomer of the same week, whose login the platform has (the sign-up's form is played once, by the lobby's
/// part): the game's first login with its robot, the introduction and the lobby's first welcome, the greetings
/// closed.
void ANewcomerArrives(ProgramWorld& world, const std::string& name) {
    world.backend().SignUp(name, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, name, PASSWORD)) << "the first login, the introduction, the lobby";
    CloseGreetings(world);
}

// The lobby and its popups.

/// Each of the lobby's five buttons opens its menu, pictured; a tap outside closes it.
void OpenTheFiveMenus(ProgramWorld& world) {
    const std::pair<const char*, const char*> buttons[] = {
        {"explore_button", "choice_explore"}, {"play_button", "choice_game_modes"}, {"edit_button", "choice_build"},
        {"shop_button", "choice_shop"},       {"menu_button", "choice_lobby"},
    };
    for (const auto& [button, owner] : buttons) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(TapWhenShown(world, button));
        ASSERT_TRUE(WaitForOverlay(world, owner)) << "no " << owner;
        world.Settle(SETTLE_TURNS);
        EXPECT_FALSE(ShownOverlay()->tiles().empty());
        SaveWeekPicture(world, "menu-" + std::string(owner).substr(std::string("choice_").size()));
        world.TapScaled(OUTSIDE_X, OUTSIDE_Y);
        ASSERT_TRUE(WaitForNoPopup(world));
    }
}

/// The own face in the activity bar opens the own profile with the robot; a tap beside closes it.
void OpenTheOwnProfile(ProgramWorld& world) {
    ASSERT_TRUE(TapWhenShown(world, "user_avatar_container"));
    ASSERT_TRUE(world.TurnUntil(
        [] {
            const Ref<UserProfilePopup> profile = ShownPopup<UserProfilePopup>();
            return profile && profile->showsRobot();
        },
        OPEN_WAIT))
        << "the own profile with its robot, not " << PopupShown();
    world.Settle(3 * SETTLE_TURNS);
    SaveWeekPicture(world, "profile");
    world.TapScaled(OUTSIDE_X, OUTSIDE_Y);
    ASSERT_TRUE(WaitForNoPopup(world));
}

/// The bar's messages button opens the messages; a tap beside closes them.
void OpenTheMessages(ProgramWorld& world) {
    ASSERT_TRUE(TapWhenShown(world, "messages_button"));
    ASSERT_TRUE(world.TurnUntil([] { return MessagesMainPopup::IsLookingAtOpenMessages(); }, OPEN_WAIT))
        << "the messages, not " << PopupShown();
    world.Settle(SETTLE_TURNS);
    SaveWeekPicture(world, "messages");
    world.TapScaled(OUTSIDE_X, OUTSIDE_TOP_Y);
    ASSERT_TRUE(WaitForNoPopup(world));
}

/// The options button opens the settings; their close button closes them.
void OpenTheSettings(ProgramWorld& world) {
    ASSERT_TRUE(TapWhenShown(world, "options_button"));
    ASSERT_TRUE(world.TurnUntil(
        [] {
            const Ref<BasePopup> shown = ShownPopup<BasePopup>();
            return shown && shown->popupName() == "BasePausePopup";
        },
        OPEN_WAIT))
        << "the settings, not " << PopupShown();
    world.Settle(SETTLE_TURNS);
    SaveWeekPicture(world, "settings");
    ASSERT_TRUE(world.TapOn("close_button"));
    ASSERT_TRUE(WaitForNoPopup(world));
}

Ref<CameraModeBehavior> CameraMode() {
    const Ref<GameScene> scene = GameScene::current();
    return scene && scene->pMainUserRobot
               ? As<CameraModeBehavior>(scene->pMainUserRobot->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_MODE))
               : nullptr;
}

/// The photographer lends his camera: photo mode, pictured, and its back button leaves it.
void TakeUpThePhotographersCamera(ProgramWorld& world) {
    const Ref<DisplayObject> nameTag = ScenarioSteps::ComeUpToTheCharacter(world, PHOTOGRAPHER);
    ASSERT_TRUE(nameTag) << "the photographer's name tag";
    world.Settle(SETTLE_TURNS);
    world.TapOn(nameTag);
    ASSERT_TRUE(world.TurnUntil(
        [&world] {
            // Photo mode looks through the robot's eyes once its camera has come round, and hides the robot.
            const Ref<GameScene> scene = GameScene::current();
            return CameraMode() && world.FindShown("default_back_button") &&
                   !PopupManager::GetInstance()->GetCurrent() && scene->pMainUserRobot->avoidRendering();
        },
        OPEN_WAIT))
        << "photo mode, not " << PopupShown();
    world.Settle(SETTLE_TURNS);
    // The plaza's first hints point at the lobby's controls, which photo mode puts away: they wait for its end.
    const Ref<TutorialManager>& tutorial = TutorialManager::GetInstance();
    const bool hinted = tutorial->currentShown();
    EXPECT_FALSE(tutorial->displayer()->bubble()->stage()) << "a hint over the viewfinder";
    EXPECT_FALSE(tutorial->displayer()->pointer()) << "a hint's pointer over the viewfinder";
    SaveWeekPicture(world, "photo-mode");
    ASSERT_TRUE(world.TapOn("default_back_button"));
    ASSERT_TRUE(world.TurnUntil([] { return !CameraMode(); }, OPEN_WAIT)) << "photo mode left";
    world.Settle(SETTLE_TURNS);
    if (hinted && tutorial->currentShown()) {
        EXPECT_TRUE(tutorial->displayer()->bubble()->stage()) << "the waiting hint comes back";
    }
}

/// The coin robot offers an advert for coins: the offer and the advert playing, pictured; then back to the lobby.
void WatchTheCoinRobotsAdvert(ProgramWorld& world) {
    const Ref<DisplayObject> nameTag = ScenarioSteps::ComeUpToTheCharacter(world, COIN_ROBOT, BESIDE_THE_COIN_ROBOT);
    ASSERT_TRUE(nameTag) << "the coin robot's name tag";
    world.Settle(SETTLE_TURNS);
    world.TapOn(nameTag);
    ASSERT_TRUE(
        world.TurnUntil([] { return static_cast<bool>(ShownPopup<GameVideoAdsConfirmationPopup>()); }, OPEN_WAIT))
        << "an advert is offered, not " << PopupShown();
    world.Settle(SETTLE_TURNS);
    SaveWeekPicture(world, "advert-offer");
    ASSERT_TRUE(world.TapOn("watch_button"));
    ASSERT_TRUE(world.TurnUntil(
        [] {
            const Ref<GameVideoAdsFallbackPopup> advert = ShownPopup<GameVideoAdsFallbackPopup>();
            return advert && advert->playing();
        },
        OPEN_WAIT))
        << "the advert plays";
    // The advert runs on the game's clock, which a loaded machine moves on by many frames a turn: the picture is
    // taken as soon as the advert shows its first frame, and must still show it.
    ASSERT_TRUE(world.TurnUntil(
        [] {
            const Ref<GameVideoAdsFallbackPopup> advert = ShownPopup<GameVideoAdsFallbackPopup>();
            return advert && advert->videoImage() && advert->videoImage()->percentage() > 0;
        },
        OPEN_WAIT))
        << "the advert's first frame";
    world.Turns(ADVERT_PICTURE_TURNS);
    world.SaveStagePicture("week", "advert");
    EXPECT_TRUE(ShownPopup<GameVideoAdsFallbackPopup>()) << "the advert's picture shows " << PopupShown();
    ASSERT_TRUE(world.TurnUntil([] { return !ShownPopup<GameVideoAdsFallbackPopup>(); }, ADVERT_WAIT))
        << "the advert ends";
    BackToTheLobby(world);
}

// The play menu's modes.

/// Whether the next mode can start: the lobby with its play button within reach. When an earlier step left the game
/// elsewhere or a popup over the button, the mode fails at once and says which, rather than each of its waits
/// running out behind it.
bool ANewModeCanStart(ProgramWorld& world, std::string_view mode) {
    const bool free = world.TurnUntil(
        [&world] {
            return world.SceneId() == SceneManager::SCENE_ID_LOBBY && world.Reachable(world.FindShown("play_button"));
        },
        LEFT_UP_WAIT);
    if (!free) {
        ADD_FAILURE() << "an earlier step left scene " << world.SceneId() << " with " << PopupShown() << " up; " << mode
                      << " is not started";
    }
    return free;
}

/// Play, then the tile of a mode; what follows is the mode's training offer or its own menu.
void TapThePlayMenusTile(ProgramWorld& world, const char* tile) {
    ASSERT_TRUE(TapWhenShown(world, "play_button"));
    ASSERT_TRUE(WaitForOverlay(world, "choice_game_modes"));
    world.Settle(SETTLE_TURNS);
    ASSERT_TRUE(TapTile(world, tile)) << "the play menu's tile " << tile;
}

/// The offer of a mode's training says yes: the training's scene, pictured, and the way back.
void TakeTheTraining(ProgramWorld& world, const char* tile, int32_t scene, const std::string& picture) {
    TapThePlayMenusTile(world, tile);
    ASSERT_TRUE(
        world.TurnUntil([&world] { return world.Reachable(world.FindShown(ScenarioSteps::YES_BUTTON)); }, OPEN_WAIT))
        << "the training's offer, not " << PopupShown();
    world.Settle(SETTLE_TURNS);
    SaveWeekPicture(world, picture + "-offer");
    ASSERT_TRUE(world.TapOn(ScenarioSteps::YES_BUTTON));
    ASSERT_TRUE(InSceneReady(world, scene)) << "the training's scene " << scene;
    // The training opens on its HUD, or on the offline battle's choice of weapons.
    ASSERT_TRUE(world.TurnUntil(
        [&world] {
            return world.Reachable(world.FindShown(LOBBY_BUTTON)) || world.Reachable(world.FindShown(OFFLINE_WEAPON));
        },
        SCENE_WAIT))
        << "the training's HUD, not " << PopupShown();
    world.Settle(SCENE_SETTLE_TURNS);
    SaveWeekPicture(world, picture + "-opening");
}

/// An offline battle opens on its weapons: one is taken, and the battle shows.
void TakeTheOfflineWeapon(ProgramWorld& world, const std::string& picture) {
    ASSERT_TRUE(world.TurnUntil([&world] { return world.Reachable(world.FindShown(OFFLINE_WEAPON)); }, SCENE_WAIT))
        << "the weapons, not " << PopupShown();
    world.Settle(SETTLE_TURNS);
    SaveWeekPicture(world, picture + "-weapon");
    ASSERT_TRUE(world.TapOn(OFFLINE_WEAPON));
    world.Settle(SCENE_SETTLE_TURNS);
    SaveWeekPicture(world, picture);
}

/// From the play menu's tile to the mode's own menu, past its training's offer when it comes.
void OpenTheModesMenu(ProgramWorld& world, const char* tile, const std::string& menu) {
    TapThePlayMenusTile(world, tile);
    const std::string owner = "choice_play_" + menu;
    ASSERT_TRUE(world.TurnUntil(
        [&world, &owner] {
            return OwnerShown() == owner || world.Reachable(world.FindShown(ScenarioSteps::YES_BUTTON));
        },
        OPEN_WAIT))
        << "the mode's menu or its training's offer, not " << PopupShown();
    if (OwnerShown() != owner) {
        world.Settle(SETTLE_TURNS);
        ASSERT_TRUE(world.TapOn("cancel_button")) << "no, thanks, to the training";
        ASSERT_TRUE(WaitForOverlay(world, owner)) << "the mode's menu after the offer";
    }
    world.Settle(SETTLE_TURNS);
}

/// The mode's quick play: a room of the backend for the mode, its scene pictured.
void QuickPlay(ProgramWorld& world, const char* tile, const std::string& menu, int32_t scene,
               const std::string& picture) {
    OpenTheModesMenu(world, tile, menu);
    SaveWeekPicture(world, "menu-play-" + menu);
    ASSERT_TRUE(TapTile(world, QUICK_PLAY_TILE));
    ASSERT_TRUE(InSceneReady(world, scene)) << "the mode's scene " << scene;
    ASSERT_TRUE(HudComes(world)) << "the mode's HUD, not " << PopupShown();
    world.Settle(SCENE_SETTLE_TURNS);
    SaveWeekPicture(world, picture);
}

// The build menu's editors.

/// Build, then a tile of the build menu.
void TapTheBuildMenusTile(ProgramWorld& world, const char* tile) {
    ASSERT_TRUE(TapWhenShown(world, "edit_button"));
    ASSERT_TRUE(WaitForOverlay(world, "choice_build"));
    world.Settle(SETTLE_TURNS);
    ASSERT_TRUE(TapTile(world, tile)) << "the build menu's tile " << tile;
}

/// The editor's save button, once it is within reach; whether the backend gave the creation its id and nothing is
/// left to save, as `saved` tells.
bool SaveInTheEditor(ProgramWorld& world, const std::function<bool()>& saved) {
    if (!world.TurnUntil([&world] { return world.Reachable(world.FindShown("editor_save_button")); }, OPEN_WAIT)) {
        return false;
    }
    world.Settle(SETTLE_TURNS);
    world.TapOn("editor_save_button");
    return world.TurnUntil(saved, EDITOR_SCENE_WAIT);
}

bool TheWorldIsSaved() {
    const Ref<ArenaCreatorScene> editor = WorldEditor();
    return editor && editor->editingState()->pVo &&
           editor->editingState()->pVo->ContentId != UserContentValueObject::UNSAVED_CONTENT_ID &&
           !editor->editingState()->IsSaveAvailable();
}

/// The robot editor once its robot stands, its editing state runs and no popup covers it, or null.
Ref<VehicleCreatorScene> RobotEditor() {
    const Ref<VehicleCreatorScene> scene = VehicleCreatorScene::current();
    if (!scene || !SceneManager::GetInstance()->IsSceneReady() || !scene->editingState() ||
        PopupManager::GetInstance()->GetCurrent() || !scene->pMainUserRobot || !scene->pMainUserRobot->pChassis) {
        return nullptr;
    }
    return scene;
}

bool TheRobotIsSaved() {
    const Ref<VehicleCreatorScene> editor = RobotEditor();
    return editor && editor->robotRecord()->ContentId != UserContentValueObject::UNSAVED_CONTENT_ID &&
           !editor->editingState()->IsSaveAvailable();
}

bool ThePrefabIsSaved() {
    const Ref<PrefabCreatorScene> editor = PrefabEditor();
    return editor && editor->pVO && editor->pVO->ContentId != UserContentValueObject::UNSAVED_CONTENT_ID &&
           !editor->editingState()->IsSaveAvailable();
}

// The content browser and the shops.

/// Opens the comments of a creation's popup by its button, unless they are open.
void OpenTheComments(ProgramWorld& world, const Ref<BrowserUserContentGenericPopup>& detail) {
    if (!detail->commentsPanel()->IsOpen()) {
        ASSERT_TRUE(world.TapOn("comments_button"));
    }
    ASSERT_TRUE(world.TurnUntil([&detail] { return detail->commentsPanel()->IsOpen(); }, OPEN_WAIT))
        << "the comments open";
    world.Settle(SETTLE_TURNS);
}

/// Types a comment and sends it.
void TypeAndSendTheComment(ProgramWorld& world) {
    ASSERT_TRUE(world.FillIn("comments_text_input", COMMENT));
    ASSERT_TRUE(world.TapOn("comments_send_button"));
}

/// A comment on a creation: a newcomer is shown the terms first, whose tick and confirm accept them, and the comment
/// is sent again; it shows in the comments.
void CommentOn(ProgramWorld& world, const Ref<BrowserUserContentGenericPopup>& detail) {
    const auto commented = [&detail] {
        return detail->comments()->data().size() == 1;
    };
    OpenTheComments(world, detail);
    TypeAndSendTheComment(world);
    ASSERT_TRUE(
        world.TurnUntil([&commented] { return commented() || ShownPopup<PermissionTermsRegularPopup>(); }, OPEN_WAIT))
        << "the comment or the terms, not " << PopupShown();
    if (!commented()) {
        world.Settle(SETTLE_TURNS);
        SaveWeekPicture(world, "browser-terms");
        const Ref<PermissionTermsRegularPopup> terms = ShownPopup<PermissionTermsRegularPopup>();
        ASSERT_TRUE(terms);
        const Ref<DisplayObject> tick = terms->GetComponentByName<DisplayObject>("check_box");
        const Ref<DisplayObject> accept = terms->GetComponentByName<DisplayObject>("confirm_button");
        ASSERT_TRUE(tick && accept);
        // The box is the square at the check box's left; its label beside it takes no taps.
        const Rectangle box = tick->getBounds(nullptr);
        world.Tap(box.x + box.height / 2, box.y + box.height / 2);
        ASSERT_TRUE(world.TurnUntil([&accept] { return accept->touchable; }, OPEN_WAIT)) << "the tick makes it green";
        world.Settle(SETTLE_TURNS);
        world.TapOn(accept);
        ASSERT_TRUE(
            world.TurnUntil([&detail] { return ShownPopup<BrowserUserContentGenericPopup>() == detail; }, OPEN_WAIT))
            << "back at the creation's popup, not " << PopupShown();
        OpenTheComments(world, detail);
        TypeAndSendTheComment(world);
    }
    ASSERT_TRUE(world.TurnUntil(commented, OPEN_WAIT)) << "the comment shows";
    world.Settle(SETTLE_TURNS);
}

/// Explore, Robots: the robots browser with its rows; a creation's popup takes a like, which counts once, and a
/// comment, which shows in its comments.
void LikeAndCommentOnARobot(ProgramWorld& world) {
    ASSERT_TRUE(TapWhenShown(world, "explore_button"));
    ASSERT_TRUE(WaitForOverlay(world, "choice_explore"));
    world.Settle(SETTLE_TURNS);
    ASSERT_TRUE(TapTile(world, "choice_overlay_explore_robots"));
    ASSERT_TRUE(world.TurnUntil(BrowserRowsFilled, OPEN_WAIT)) << "the robots browser, not " << PopupShown();
    world.Settle(SETTLE_TURNS);
    SaveWeekPicture(world, "browser-robots");
    const Ref<ItemRenderer> robot = FirstCreationCell(ShownBrowser());
    ASSERT_TRUE(robot) << "a robot in the browser's rows";
    world.TapOn(robot);
    ASSERT_TRUE(
        world.TurnUntil([] { return static_cast<bool>(ShownPopup<BrowserUserContentGenericPopup>()); }, OPEN_WAIT))
        << "the robot's popup, not " << PopupShown();
    world.Settle(SETTLE_TURNS);
    const Ref<BrowserUserContentGenericPopup> detail = ShownPopup<BrowserUserContentGenericPopup>();
    const int32_t likes = static_cast<int32_t>(detail->content()->Stats->GetValue("Likes"));
    ASSERT_TRUE(world.TapOn("like_button"));
    ASSERT_TRUE(world.TurnUntil(
        [&detail, likes] { return static_cast<int32_t>(detail->content()->Stats->GetValue("Likes")) == likes + 1; },
        OPEN_WAIT))
        << "the like counts";
    world.Settle(SETTLE_TURNS);
    SaveWeekPicture(world, "browser-robot-liked");
    CommentOn(world, detail);
    SaveWeekPicture(world, "browser-robot-comment");
    BackToTheLobby(world);
}

/// Shop, Chassis: the bundle on sale is bought for its diamonds, and its celebration shows.
void BuyTheChassisShopsBundle(ProgramWorld& world) {
    ASSERT_TRUE(TapWhenShown(world, "shop_button"));
    ASSERT_TRUE(WaitForOverlay(world, "choice_shop"));
    world.Settle(SETTLE_TURNS);
    ASSERT_TRUE(TapTile(world, "choice_overlay_shop_chassis"));
    ASSERT_TRUE(world.TurnUntil(BrowserRowsFilled, OPEN_WAIT)) << "the chassis shop, not " << PopupShown();
    world.Settle(SETTLE_TURNS);
    SaveWeekPicture(world, "shop-chassis");
    const Ref<ItemRenderer> bundle = BrowserCellOf(ShownBrowser(), BUNDLE_ON_SALE);
    ASSERT_TRUE(bundle) << "the bundle on sale";
    world.TapOn(bundle);
    ASSERT_TRUE(
        world.TurnUntil([] { return static_cast<bool>(ShownPopup<BrowserBuyContentConfirmationPopup>()); }, OPEN_WAIT))
        << "the purchase's question, not " << PopupShown();
    world.Settle(SETTLE_TURNS);
    SaveWeekPicture(world, "shop-buy");
    const int32_t diamonds = Balance(CurrencyModel::HARD);
    // The price button of the question, not one of the shop's tiles behind it.
    const Ref<DisplayObject> price =
        ShownPopup<BrowserBuyContentConfirmationPopup>()->GetComponentByName<DisplayObject>("currency_button");
    ASSERT_TRUE(price);
    world.TapOn(price);
    ASSERT_TRUE(world.TurnUntil([] { return static_cast<bool>(ShownPopup<BundlePurchasedPopup>()); }, OPEN_WAIT))
        << "the bought bundle is celebrated, not " << PopupShown();
    EXPECT_TRUE(world.TurnUntil([diamonds] { return Balance(CurrencyModel::HARD) < diamonds; }, OPEN_WAIT))
        << "the bundle's price is paid";
    // The box bursts and the entries pop up before the celebration's button rises from below the stage.
    const Ref<BundlePurchasedPopup> celebration = ShownPopup<BundlePurchasedPopup>();
    ASSERT_TRUE(celebration);
    ASSERT_TRUE(world.TurnUntil([&celebration] { return !celebration->entering(); }, OPEN_WAIT))
        << "the celebration's way in ends";
    SaveWeekPicture(world, "shop-bought");
    // The celebration's button flies the items into the shop's own tab, and the shop shows again.
    const Ref<DisplayObject> checkThemOut = celebration->GetComponentByName<DisplayObject>("action_button");
    ASSERT_TRUE(checkThemOut);
    world.TapOn(checkThemOut);
    ASSERT_TRUE(world.TurnUntil([] { return static_cast<bool>(ShownBrowser()); }, OPEN_WAIT))
        << "the shop again, not " << PopupShown();
    world.Settle(SETTLE_TURNS);
    SaveWeekPicture(world, "shop-after-the-purchase");
    BackToTheLobby(world);
}

// The program runs once a process, so each part of the week is one test, step by step.

TEST(WeekScenario, ANewcomerOpensTheLobbysMenusAndPopups) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    ASSERT_TRUE(world.TurnUntil(
        [&world] { return world.Reachable(world.FindShown(ScenarioSteps::NEW_ACCOUNT_BUTTON)); }, SCENE_WAIT))
        << "the welcome panel";
    world.Settle(SETTLE_TURNS);
    SaveWeekPicture(world, "welcome");
    ANewcomerSignsUp(world, "Weeka");
    SaveWeekPicture(world, "lobby");
    OpenTheFiveMenus(world);
    OpenTheOwnProfile(world);
    OpenTheMessages(world);
    OpenTheSettings(world);
    TakeUpThePhotographersCamera(world);
    WatchTheCoinRobotsAdvert(world);
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

TEST(WeekScenario, ANewcomerPlaysEveryModeOfThePlayMenu) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    ANewcomerArrives(world, "Weekplay");
    {
        SCOPED_TRACE("the battle training");
        TakeTheTraining(world, BATTLE_TILE, SceneManager::SCENE_ID_BATTLE_TUTORIAL, "battle-training");
        TakeTheOfflineWeapon(world, "battle-training");
        BackToTheLobby(world);
    }
    if (ANewModeCanStart(world, "the mine's training")) {
        SCOPED_TRACE("the mine's training");
        TakeTheTraining(world, MINING_TILE, SceneManager::SCENE_ID_MINING_TUTORIAL, "mining-training");
        // The training's script brings the bit's card on its own time, over whatever shows then (the leave
        // question too): the way back starts under the card, which goes by its own button.
        EXPECT_TRUE(world.TurnUntil([] { return static_cast<bool>(ShownPopup<CharacterCinematicIntroPopup>()); },
                                    TRAINING_SCRIPT_WAIT))
            << "the bit's card, not " << PopupShown();
        BackToTheLobby(world);
    }
    if (ANewModeCanStart(world, "the mine")) {
        SCOPED_TRACE("the mine");
        QuickPlay(world, MINING_TILE, "mining", SceneManager::SCENE_ID_MINING_SCENE, "mine");
        // Before anything is dug the gauge says the depth once, on the own marker.
        const Ref<MiningScene> mine = MiningScene::current();
        ASSERT_TRUE(mine && mine->pHud);
        EXPECT_EQ(mine->pHud->GetComponentByName<TextField>("player_depth_indicator_text")->text(), "0");
        EXPECT_FALSE(mine->pHud->GetComponentByName<DisplayObject>("depth_indicator_text")->visible())
            << "the deepest dug depth beside the own marker's";
        BackToTheLobby(world);
    }
    if (ANewModeCanStart(world, "the parkour training")) {
        SCOPED_TRACE("the parkour training");
        TakeTheTraining(world, PARKOUR_TILE, SceneManager::SCENE_ID_PARKOUR_TUTORIAL, "parkour-training");
        BackToTheLobby(world);
    }
    if (ANewModeCanStart(world, "a parkour course")) {
        SCOPED_TRACE("a parkour course");
        QuickPlay(world, PARKOUR_TILE, "parkour", SceneManager::SCENE_ID_PARKOUR_SCENE, "parkour");
        BackToTheLobby(world);
    }
    if (ANewModeCanStart(world, "a chat room")) {
        SCOPED_TRACE("a chat room");
        QuickPlay(world, CHAT_TILE, "chat", SceneManager::SCENE_ID_CHAT_SCENE, "chat-room");
        BackToTheLobby(world);
    }
    if (ANewModeCanStart(world, "the horde")) {
        SCOPED_TRACE("the horde");
        // The training counts as taken once its weapon is picked, which opens the horde.
        OpenTheModesMenu(world, BATTLE_TILE, "battle");
        ASSERT_TRUE(TapTile(world, TRAINING_TILE));
        ASSERT_TRUE(WaitForOverlay(world, BATTLE_TRAINING_MENU)) << "the battle's trainings";
        world.Settle(SETTLE_TURNS);
        SaveWeekPicture(world, "menu-battle-training");
        ASSERT_TRUE(TapTile(world, HORDE_TILE));
        ASSERT_TRUE(InSceneReady(world, SceneManager::SCENE_ID_HORDE_MODE));
        TakeTheOfflineWeapon(world, "horde");
        BackToTheLobby(world);
    }
    if (ANewModeCanStart(world, "a battle")) {
        SCOPED_TRACE("a battle");
        QuickPlay(world, BATTLE_TILE, "battle", SceneManager::SCENE_ID_BATTLE, "battle");
        BackToTheLobby(world);
    }
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

TEST(WeekScenario, ANewcomerJoinsASecondPlayersBattle) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    PlayerWindow bob("Weekbob", world.root() / "bob", world.backend().address(), world.stageWidth(),
                     world.stageHeight());
    ASSERT_TRUE(bob.Start()) << bob.program().Tail(20);
    ASSERT_TRUE(WhileAnnTurns(world, [&bob] { return bob.SignUp(BOB_PASSWORD); })) << bob.program().Tail(30);
    ANewcomerArrives(world, "Weekmate");
    // Bob drives into the battle's portal, whose quick play opens a room; the newcomer's quick play finds the
    // fullest open room of the mode, his.
    ASSERT_TRUE(WhileAnnTurns(world, [&bob] { return DriveIntoTheBattlePortal(bob); })) << bob.program().Tail(40);
    ASSERT_TRUE(TurnUntilBobSays(world, bob, BOB_IN_THE_ARENA)) << bob.program().Tail(40);
    QuickPlay(world, BATTLE_TILE, "battle", SceneManager::SCENE_ID_BATTLE, "battle-two-players");
    EXPECT_TRUE(world.TurnUntil(
        [] { return GameScene::current() && GameScene::current()->pRemoteRobotController->pAvatarMap.size() == 2; },
        SCENE_WAIT))
        << "the newcomer sees Bob's robot in the room";
    EXPECT_TRUE(TurnUntilBobSays(world, bob, BOTH_IN_THE_ROOM)) << "Bob sees the newcomer come in";
    world.Settle(SETTLE_TURNS);
    SaveBoth(world, bob, PictureNames(world) + "battle-two-players");
    BackToTheLobby(world);
    EXPECT_EQ(world.ExceptionsCaught(), 0);
    EXPECT_EQ(bob.Quit(), 0) << bob.program().Tail(30);
}

TEST(WeekScenario, ANewcomerGoesThroughThePlazasPortals) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    ANewcomerArrives(world, "Weekhome");
    {
        SCOPED_TRACE("a home");
        ASSERT_TRUE(DriveAnnIntoTheHomePortal(world)) << "the homes' portal";
        ASSERT_TRUE(InSceneReady(world, SceneManager::SCENE_ID_HOME));
        ASSERT_TRUE(HudComes(world)) << "the home's HUD, not " << PopupShown();
        world.Settle(SCENE_SETTLE_TURNS);
        SaveWeekPicture(world, "home");
        BackToTheLobby(world);
    }
    {
        SCOPED_TRACE("the VIP lobby");
        world.backend().GrantVipTier("Weekhome", VIP_TIER);
        ASSERT_TRUE(ScenarioSteps::LogOut(world));
        ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, "Weekhome", PASSWORD));
        CloseGreetings(world);
        ASSERT_TRUE(DriveAnnIntoTheVipPortal(world)) << "the VIP portal leads a VIP player on";
        ASSERT_TRUE(InSceneReady(world, SceneManager::SCENE_ID_VIP_LOBBY));
        ASSERT_TRUE(HudComes(world)) << "the VIP lobby's HUD, not " << PopupShown();
        world.Settle(SCENE_SETTLE_TURNS);
        SaveWeekPicture(world, "vip-lobby");
        BackToTheLobby(world);
    }
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

TEST(WeekScenario, ANewcomerLikesCommentsAndBuysInTheBrowsers) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    ANewcomerArrives(world, "Weekshop");
    LikeAndCommentOnARobot(world);
    BuyTheChassisShopsBundle(world);
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

// By the week's end the newcomer has the level of the build menu's pet tile and a puppy in a hat, given while away
// by the pet shop and the rounds played.
TEST(WeekScenario, ANewcomerBuildsAndSavesAWorldARobotAPrefabAndAPet) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    const int32_t petId = MakeAPlayerWithAPuppyInAHat(world, "Weekbuild", PASSWORD);
    ASSERT_NE(petId, 0);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, "Weekbuild", PASSWORD));
    CloseGreetings(world);
    {
        SCOPED_TRACE("the world editor");
        StartANewWorld(world, PictureNames(world) + "world-start");
        BuildABlock(world);
        ASSERT_TRUE(SaveInTheEditor(world, TheWorldIsSaved)) << "the saved world";
        world.Settle(SETTLE_TURNS);
        SaveWeekPicture(world, "world-editor");
        BackToTheLobby(world);
    }
    {
        SCOPED_TRACE("the robot editor");
        TapTheBuildMenusTile(world, "choice_overlay_build_new_robot");
        ASSERT_TRUE(world.TurnUntil([] { return static_cast<bool>(RobotEditor()); }, EDITOR_SCENE_WAIT))
            << "the robot editor";
        world.Settle(SCENE_SETTLE_TURNS);
        ASSERT_TRUE(world.TapOn("editor_action_randomize_button")) << "the dice";
        world.Settle(SETTLE_TURNS);
        ASSERT_TRUE(SaveInTheEditor(world, TheRobotIsSaved)) << "the saved robot";
        world.Settle(SETTLE_TURNS);
        SaveWeekPicture(world, "robot-editor");
        BackToTheLobby(world);
    }
    {
        SCOPED_TRACE("the prefab editor");
        TapTheBuildMenusTile(world, "choice_overlay_build_new_prefab");
        ASSERT_TRUE(world.TurnUntil([] { return static_cast<bool>(PrefabEditor()); }, EDITOR_SCENE_WAIT))
            << "the prefab editor";
        world.Settle(SCENE_SETTLE_TURNS);
        TapTheBoxFloor(world);
        ASSERT_TRUE(world.TurnUntil([] { return PrefabBlocks() == 1; }, EDITOR_WAIT)) << "a block in the box";
        ASSERT_TRUE(SaveInTheEditor(world, ThePrefabIsSaved)) << "the saved prefab";
        world.Settle(SETTLE_TURNS);
        SaveWeekPicture(world, "prefab-editor");
        BackToTheLobby(world);
    }
    {
        SCOPED_TRACE("the pet editor");
        ASSERT_NO_FATAL_FAILURE(TakeThePuppyAlong(world, petId, PictureNames(world) + "pet-"));
        ASSERT_NO_FATAL_FAILURE(OpenThePetEditor(world, petId, PictureNames(world) + "pet-"));
        SaveWeekPicture(world, "pet-editor");
        ASSERT_NO_FATAL_FAILURE(SaveTheBarePuppy(world, petId, PictureNames(world) + "pet-"));
        BackToTheLobby(world);
    }
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
