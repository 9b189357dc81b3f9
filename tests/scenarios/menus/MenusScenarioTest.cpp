// The lobby's menus in the real program against the real backend: a new player taps explore, play, build, shop
// and menu, a picture each; the shop opened from the menu closes back to the menu; the menu
// opens the settings, the quests and the events; the play menu leads to the battle's selection menu, whose quick
// play finds a battle through the backend and the HUD leads back; a second player asks for friendship, the activity
// bar counts it and the player says yes in its question, then reports the friend from their profile and is thanked; the
// player's own face opens the own profile with the robot; the bar's messages button and a news link open the messages,
// and a news with a layout of its own opens in its popup; the menu's logout asks first, then the login shows; and
// back with a second robot, the player steps to it in the own profile and the lobby's robot becomes it.
// The story plays once at each reference size, with a stage of that size from the start (its CMake registers both);
// pictures in build/screens/menus-SIZE-*.png.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayItemRenderer.h"
#include "client/commonui/effects/FullScreenEffects.h"
#include "client/commonui/hud/ActivityBarRenderer.h"
#include "client/commonui/hud/activitybar/ActivityBarFriendListDisplayer.h"
#include "client/commonui/hud/activitybar/ActivityBarItemRenderer.h"
#include "client/commonui/popups/FriendRequestPopup.h"
#include "client/commonui/popups/UserProfilePopup.h"
#include "client/commonui/popups/messages/GameInformationPopup.h"
#include "client/commonui/popups/messages/MessagesMainPopup.h"
#include "client/commonui/popups/report/ReportUserPopup.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/battle/BattleScene.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/SocialModel.h"
#include "client/social/Friend.h"
#include "client/utils/shortcuts/GameShortcut.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioPopups.h"
#include "scenarios/ScenarioSteps.h"
#include "support/ExpectLog.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Menuda";
constexpr const char* FRIEND = "Rikko";
constexpr const char* NEWS_ID = "news_welcome";
constexpr const char* QUESTS_NEWS_ID = "news_quests";
constexpr const char* PASSWORD = "tiles-and-more-3";
constexpr const char* SECOND_ROBOT = "Second Bot";
// A menu opens with what the backend answers for it, on the machine's clock.
constexpr std::chrono::milliseconds OPEN_WAIT{60000};
constexpr int32_t SETTLE_TURNS = 40;
/// World units: two framings of one robot's shape stand the camera in the same place.
constexpr double FRAMING_TOLERANCE = 0.01;
// A battle's world loads and its room is entered on the machine's clock.
constexpr std::chrono::milliseconds BATTLE_WAIT{120000};
// A spot on the dimmed lobby that no tile, title or button covers, the pets' button in the corner below it among them,
// on the 1024 x 768 stage (`TapScaled`).
constexpr double OUTSIDE_X = 60;
constexpr double OUTSIDE_Y = 640;
constexpr double OUTSIDE_TOP_Y = 100;

/// What the spinner showed at one moment.
struct SpinnerShown {
    bool showing = false;
    std::string text;
};

void Save(ProgramWorld& world, const std::string& name) {
    world.Turns(2);
    world.SaveStagePicture("menus", name);
}

std::string OwnerShown() {
    const Ref<ChoiceOverlayBasePopup> overlay = ShownOverlay();
    return overlay && overlay->configuration() ? overlay->configuration()->categoryOwnerId().value_or("") : "";
}

bool WaitForOverlay(ProgramWorld& world, const std::string& owner) {
    return world.TurnUntil([&owner] { return OwnerShown() == owner; }, OPEN_WAIT);
}

bool WaitForNoPopup(ProgramWorld& world) {
    return world.TurnUntil([] { return !PopupManager::GetInstance()->GetCurrent(); }, OPEN_WAIT);
}

/// Taps a button of the lobby's HUD once it is back on screen: the HUD fades in again as the last popup leaves.
bool TapHudButton(ProgramWorld& world, const char* name) {
    if (!world.TurnUntil([&world, name] { return static_cast<bool>(world.FindShown(name)); }, OPEN_WAIT)) {
        return false;
    }
    world.Turns(SETTLE_TURNS);
    return world.TapOn(name);
}

void TapTile(ProgramWorld& world, const std::string& id) {
    const Ref<ChoiceOverlayBasePopup> overlay = ShownOverlay();
    ASSERT_TRUE(overlay);
    const Ref<ChoiceOverlayItemRenderer> tile = overlay->GetItemRendererOption(id);
    ASSERT_TRUE(tile) << id;
    world.TapOn(tile);
}

/// Each of the lobby's five buttons opens its menu, pictured; a tap outside closes it.
void OpenTheFiveMenus(ProgramWorld& world) {
    const std::pair<const char*, const char*> buttons[] = {
        {"explore_button", "choice_explore"}, {"play_button", "choice_game_modes"}, {"edit_button", "choice_build"},
        {"shop_button", "choice_shop"},       {"menu_button", "choice_lobby"},
    };
    for (const auto& [button, owner] : buttons) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(TapHudButton(world, button));
        ASSERT_TRUE(WaitForOverlay(world, owner)) << "no " << owner;
        world.Turns(SETTLE_TURNS);
        EXPECT_FALSE(ShownOverlay()->tiles().empty());
        Save(world, std::string(owner).substr(std::string("choice_").size()));
        world.TapScaled(OUTSIDE_X, OUTSIDE_Y);
        ASSERT_TRUE(WaitForNoPopup(world));
    }
}

/// The shop opened from the menu closes back to the menu.
void ShopFromTheMenu(ProgramWorld& world) {
    ASSERT_TRUE(TapHudButton(world, "menu_button"));
    ASSERT_TRUE(WaitForOverlay(world, "choice_lobby"));
    TapTile(world, "choice_overlay_lobby_shop");
    ASSERT_TRUE(WaitForOverlay(world, "choice_shop")) << "the shop";
    world.TapScaled(OUTSIDE_X, OUTSIDE_Y);
    ASSERT_TRUE(WaitForOverlay(world, "choice_lobby")) << "the menu came back";
    world.TapScaled(OUTSIDE_X, OUTSIDE_Y);
    ASSERT_TRUE(WaitForNoPopup(world));
}

/// The menu's settings tile opens the settings; closing them leaves the lobby free.
void SettingsFromTheMenu(ProgramWorld& world) {
    ASSERT_TRUE(TapHudButton(world, "menu_button"));
    ASSERT_TRUE(WaitForOverlay(world, "choice_lobby"));
    TapTile(world, "choice_overlay_lobby_settings");
    ASSERT_TRUE(world.TurnUntil(
        [] {
            const Ref<BasePopup> shown = PopupManager::GetInstance()->GetCurrent();
            return shown && shown->popupName() == "BasePausePopup" && shown->pIsLoaded;
        },
        OPEN_WAIT))
        << "the settings";
    world.Turns(SETTLE_TURNS);
    Save(world, "settings");
    ASSERT_TRUE(world.TapOn("close_button"));
    ASSERT_TRUE(WaitForNoPopup(world));
}

/// The menu's quests and events tiles open their popups, pictured; each closes by its button.
void QuestsAndEventsFromTheMenu(ProgramWorld& world) {
    const std::pair<const char*, const char*> tiles[] = {
        {"choice_overlay_lobby_quests", "QuestsPopup"},
        {"choice_overlay_lobby_events", "EventsPopup"},
    };
    for (const auto& [tile, popupName] : tiles) {
        SCOPED_TRACE(tile);
        ASSERT_TRUE(TapHudButton(world, "menu_button"));
        ASSERT_TRUE(WaitForOverlay(world, "choice_lobby"));
        TapTile(world, tile);
        const std::string name = popupName;
        ASSERT_TRUE(world.TurnUntil(
            [&name] {
                const Ref<BasePopup> shown = PopupManager::GetInstance()->GetCurrent();
                return shown && shown->popupName() == name && shown->pIsLoaded && shown->pTransition &&
                       shown->pTransition->pIdle;
            },
            OPEN_WAIT))
            << name;
        world.Turns(SETTLE_TURNS);
        Save(world, name == "QuestsPopup" ? "quests" : "events");
        ASSERT_TRUE(world.TapOn("close_button"));
        ASSERT_TRUE(WaitForNoPopup(world));
    }
}

/// Play, battle: the battle's own menu with quick play, its worlds and its training.
void BattleSelection(ProgramWorld& world) {
    ASSERT_TRUE(TapHudButton(world, "play_button"));
    ASSERT_TRUE(WaitForOverlay(world, "choice_game_modes"));
    TapTile(world, "0");
    ASSERT_TRUE(world.TurnUntil(
        [] {
            return OwnerShown() == "choice_play_battle" ||
                   (PopupManager::GetInstance()->GetCurrent() && !ShownOverlay() &&
                    PopupManager::GetInstance()->GetCurrent()->pIsLoaded);
        },
        OPEN_WAIT));
    if (OwnerShown() != "choice_play_battle") {
        // The training offer comes first for a new player: no, thanks.
        world.Turns(SETTLE_TURNS);
        Save(world, "training_offer");
        ASSERT_TRUE(world.TapOn("cancel_button"));
        ASSERT_TRUE(WaitForOverlay(world, "choice_play_battle")) << "the battle's menu after the offer";
    }
    world.Turns(SETTLE_TURNS);
    Save(world, "play_battle");
    world.TapScaled(OUTSIDE_X, OUTSIDE_Y);
    ASSERT_TRUE(WaitForOverlay(world, "choice_game_modes")) << "closing it brings the play menu back";
    world.TapScaled(OUTSIDE_X, OUTSIDE_Y);
    ASSERT_TRUE(WaitForNoPopup(world));
}

/// The battle's quick play: the spinner says it is finding a game while the backend answers "gbq", the battle of the
/// room it chose loads, and the HUD's lobby button leads back after its question.
void QuickPlayFindsABattle(ProgramWorld& world) {
    ASSERT_TRUE(TapHudButton(world, "play_button"));
    ASSERT_TRUE(WaitForOverlay(world, "choice_game_modes"));
    TapTile(world, "0");
    ASSERT_TRUE(world.TurnUntil(
        [] {
            return OwnerShown() == "choice_play_battle" ||
                   (PopupManager::GetInstance()->GetCurrent() && !ShownOverlay() &&
                    PopupManager::GetInstance()->GetCurrent()->pIsLoaded);
        },
        OPEN_WAIT));
    if (OwnerShown() != "choice_play_battle") {
        world.Turns(SETTLE_TURNS);
        ASSERT_TRUE(world.TapOn("cancel_button"));
        ASSERT_TRUE(WaitForOverlay(world, "choice_play_battle"));
    }
    world.Turns(SETTLE_TURNS);
    // The backend may answer the search, and the battle's world end the spinner, within the turn of the tap: the
    // spinner is read as the game says that it shows it.
    RecordLoggedLines log;
    std::optional<SpinnerShown> spinner;
    log.onLine(NativeDialogController::SPINNER_SHOWN_LINE, [&spinner](const std::string&) {
        if (!spinner) {
            spinner =
                SpinnerShown{NativeDialogController::IsShowingSpinner(), NativeDialogController::GetSpinnerText()};
        }
    });
    TapTile(world, "choice_overlay_play_quick");
    ASSERT_TRUE(world.TurnUntil([&spinner] { return spinner.has_value(); }, OPEN_WAIT)) << "a spinner shows";
    // The spinner counts its own dots, so it keeps the text without the three that end it.
    const std::string finding = localize("KT_FINDING_GAME");
    const bool searched = spinner->showing && !spinner->text.empty() && finding.rfind(spinner->text, 0) == 0;
    EXPECT_TRUE(searched) << "the spinner says it is finding a game, not \"" << spinner->text << "\"";
    // Pictured only while the search is still out.
    if (searched && NativeDialogController::IsShowingSpinner()) {
        Save(world, "finding_game");
    }
    ASSERT_TRUE(world.TurnUntil([] { return BattleScene::current() && SceneManager::GetInstance()->IsSceneReady(); },
                                BATTLE_WAIT))
        << "the backend's room for the battle";
    // The robot lands in the arena before the HUD shows.
    ASSERT_TRUE(world.TurnUntil([&world] { return static_cast<bool>(world.FindShown("lobby_button")); }, OPEN_WAIT));
    world.Turns(SETTLE_TURNS);
    Save(world, "quick_play_battle");
    ASSERT_TRUE(world.TapOn("lobby_button"));
    ASSERT_TRUE(
        world.TurnUntil([&world] { return static_cast<bool>(world.FindShown(ScenarioSteps::YES_BUTTON)); }, OPEN_WAIT))
        << "leaving asks";
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn(ScenarioSteps::YES_BUTTON));
    ASSERT_TRUE(world.TurnUntil([&world] { return ScenarioSteps::BackInTheLobby(world); }, BATTLE_WAIT))
        << "back in the lobby";
    world.Turns(ScenarioSteps::SETTLE_TURNS);
}

Ref<ActivityBarRenderer> Bar() {
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    return root ? root->pActivityBar : nullptr;
}

/// The popup on top once it has loaded, of the class asked for.
template <class Popup>
Ref<Popup> LoadedPopup() {
    const Ref<BasePopup> current = PopupManager::GetInstance()->GetCurrent();
    return current && current->pIsLoaded ? As<Popup>(Ref<Object>(current)) : nullptr;
}

/// A second player asks for friendship: the bar counts it and shows the asker; a tap there asks, and yes makes
/// them friends.
void AFriendRequestIsAnsweredInTheBar(ProgramWorld& world, const ScenarioAccount& asker, const ScenarioAccount& me) {
    world.backend().AskForFriendship(asker, me);
    ASSERT_TRUE(world.TurnUntil([] { return Bar() && Bar()->shownRequestCount() == 1; }, OPEN_WAIT))
        << "the bar counts the request";
    ASSERT_TRUE(
        world.TurnUntil([&asker] { return Bar()->friendRow()->GetItem(asker.profileId) != nullptr; }, OPEN_WAIT))
        << "the asker shows in the row";
    world.Turns(SETTLE_TURNS);
    Save(world, "friend_request_bar");
    world.TapOn(Bar()->friendRow()->GetItem(asker.profileId));
    ASSERT_TRUE(world.TurnUntil([] { return static_cast<bool>(LoadedPopup<FriendRequestPopup>()); }, OPEN_WAIT))
        << "the question";
    world.Turns(SETTLE_TURNS);
    Save(world, "friend_request_question");
    ASSERT_TRUE(world.TapOn("confirm_button"));
    ASSERT_TRUE(world.TurnUntil(
        [&asker] {
            const Ref<IFriend> profile = GameModels::pSocialModel->GetUserFromCache(asker.profileId);
            return profile && profile->relationship().isFriend() && !PopupManager::GetInstance()->GetCurrent();
        },
        OPEN_WAIT))
        << "friends";
    EXPECT_EQ(Bar()->shownRequestCount(), std::nullopt);
}

/// The friend's profile (the friend is offline, so not in the bar: their profile opens as the friend list opens it);
/// its report button leads to the report of a player, whose sending the platform takes and the player is thanked for.
void AFriendIsReportedFromTheProfile(ProgramWorld& world, const ScenarioAccount& other) {
    const Ref<IFriend> profile = GameModels::pSocialModel->GetUserFromCache(other.profileId);
    ASSERT_TRUE(profile);
    UserProfilePopup::OpenWithFriend(profile);
    ASSERT_TRUE(world.TurnUntil(
        [&world] { return LoadedPopup<UserProfilePopup>() && world.FindShown("botton_corner_report_button"); },
        OPEN_WAIT))
        << "the friend's profile";
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("botton_corner_report_button"));
    ASSERT_TRUE(world.TurnUntil(
        [&world] { return LoadedPopup<ReportUserPopup>() && world.FindShown("reason_button_1"); }, OPEN_WAIT))
        << "the report";
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("reason_button_1"));
    world.Turns(2);
    Save(world, "report");
    ASSERT_TRUE(world.TapOn("send_button"));
    ASSERT_TRUE(world.TurnUntil(
        [] {
            const Ref<BasePopup> shown = PopupManager::GetInstance()->GetCurrent();
            const Ref<TextField> title = shown ? shown->GetComponentByName<TextField>("title_text") : nullptr;
            return shown && shown->popupName() == "SimpleTextPopup" && title && title->text() == "Thank you!";
        },
        OPEN_WAIT))
        << "the thanks, once the platform has the report";
    world.Turns(SETTLE_TURNS);
    Save(world, "report_thanks");
    PopupManager::GetInstance()->RemoveAll(true);
    ASSERT_TRUE(WaitForNoPopup(world));
}

/// The own face in the bar opens the own profile, with the robot.
void TheOwnFaceOpensTheOwnProfile(ProgramWorld& world) {
    ASSERT_TRUE(world.TapOn("user_avatar_container"));
    ASSERT_TRUE(world.TurnUntil(
        [] {
            const Ref<UserProfilePopup> profile = LoadedPopup<UserProfilePopup>();
            return profile && profile->showsRobot();
        },
        OPEN_WAIT))
        << "the own profile with its robot";
    world.Turns(3 * SETTLE_TURNS);
    Save(world, "own_profile");
    world.TapScaled(OUTSIDE_X, OUTSIDE_Y);
    ASSERT_TRUE(WaitForNoPopup(world));
}

/// The bar's messages button opens the list; a news link opens its news.
void TheMessagesOpenFromTheBarAndFromANewsLink(ProgramWorld& world) {
    ASSERT_TRUE(world.TapOn("messages_button"));
    ASSERT_TRUE(world.TurnUntil([] { return MessagesMainPopup::IsLookingAtOpenMessages(); }, OPEN_WAIT)) << "the list";
    world.Turns(SETTLE_TURNS);
    Save(world, "messages");
    GameShortcut::ExecuteShortcutAction("ktz_news", std::string(NEWS_ID));
    ASSERT_TRUE(world.TurnUntil(
        [] {
            const Ref<MessagesMainPopup> messages = LoadedPopup<MessagesMainPopup>();
            return messages && messages->state() == MessagesMainPopup::STATE_CHAT;
        },
        OPEN_WAIT))
        << "the news in the messages";
    world.Turns(SETTLE_TURNS);
    Save(world, "news");
    world.TapScaled(OUTSIDE_X, OUTSIDE_TOP_Y);
    ASSERT_TRUE(WaitForNoPopup(world));
}

/// A news with a layout of its own opens in its popup, which its close button closes.
void ANewsOpensInItsOwnPopup(ProgramWorld& world) {
    GameShortcut::ExecuteShortcutAction("ktz_news_popup", std::string(QUESTS_NEWS_ID));
    ASSERT_TRUE(world.TurnUntil(
        [] {
            const Ref<GameInformationPopup> news = LoadedPopup<GameInformationPopup>();
            return news && news->pTransition && news->pTransition->pIdle;
        },
        OPEN_WAIT))
        << "the news popup";
    world.Turns(SETTLE_TURNS);
    Save(world, "news_popup");
    ASSERT_TRUE(world.TapOn("close_button"));
    ASSERT_TRUE(WaitForNoPopup(world));
}

/// The menu's logout asks first, then the login shows.
void LogOutFromTheMenu(ProgramWorld& world) {
    ASSERT_TRUE(TapHudButton(world, "menu_button"));
    ASSERT_TRUE(WaitForOverlay(world, "choice_lobby"));
    TapTile(world, "choice_overlay_lobby_logout");
    ASSERT_TRUE(
        world.TurnUntil([&world] { return static_cast<bool>(world.FindShown(ScenarioSteps::YES_BUTTON)); }, OPEN_WAIT))
        << "the logout asks";
    world.Turns(SETTLE_TURNS);
    Save(world, "logout_question");
    EXPECT_TRUE(ScenarioSteps::LogOut(world)) << "the login shows";
}

/// The robot that the player's own robot in the running scene is built from; 0 when there is none.
int32_t LobbyRobotId() {
    const Ref<GameScene> scene = GameScene::current();
    const Ref<RobotAvatar> robot = scene ? scene->pMainUserRobot : nullptr;
    return robot && robot->pRobotVO ? robot->pRobotVO->ContentId : 0;
}

bool CameraFlashShows() {
    const Ref<CameraSnapshotEffect> flash = CameraSnapshotEffect::Current();
    return flash && flash->IsVisible();
}

/// Where the shown profile's preview camera stands; the origin when no profile with a preview is shown.
Vec3 ProfileCameraPosition() {
    const Ref<UserProfilePopup> profile = LoadedPopup<UserProfilePopup>();
    const auto preview =
        profile ? profile->GetComponentByName<RenderToTextureHandler>("ktz_render_to_texture_image") : nullptr;
    Vec3 position;
    if (preview) {
        preview->camera()->getPosition(position, false);
    }
    return position;
}

/// A player with a second robot steps to it in the own profile, and the lobby's own robot becomes it.
void TheOwnProfileStepsToTheSecondRobot(ProgramWorld& world, int32_t secondRobot) {
    ASSERT_TRUE(world.TurnUntil([] { return LobbyRobotId() != 0; }, OPEN_WAIT)) << "the lobby's own robot";
    const int32_t first = LobbyRobotId();
    ASSERT_NE(first, secondRobot);
    ASSERT_TRUE(world.TapOn("user_avatar_container"));
    ASSERT_TRUE(world.TurnUntil(
        [&world] {
            const Ref<UserProfilePopup> profile = LoadedPopup<UserProfilePopup>();
            return profile && profile->showsRobot() && world.FindShown("next_robot_button");
        },
        OPEN_WAIT))
        << "the own profile offers a step to the next robot";
    world.Turns(SETTLE_TURNS);
    Save(world, "own_profile_two_robots");
    const Vec3 firstFraming = ProfileCameraPosition();
    ASSERT_TRUE(world.TapOn("next_robot_button"));
    EXPECT_TRUE(world.TurnUntil([secondRobot] { return LobbyRobotId() == secondRobot; }, OPEN_WAIT))
        << "the lobby's robot becomes the second one";
    // A while after the change the screen whitens while the new robot's pictures are taken, and clears again.
    EXPECT_TRUE(world.TurnUntil([] { return CameraFlashShows(); }, OPEN_WAIT)) << "the new robot's pictures";
    ASSERT_TRUE(world.TurnUntil([] { return !CameraFlashShows(); }, OPEN_WAIT));
    world.Turns(SETTLE_TURNS);
    Save(world, "own_profile_next_robot");
    // The second robot is a copy of the first: stepped to in place, it is framed as the first was, whole.
    const Vec3 secondFraming = ProfileCameraPosition();
    EXPECT_NEAR(secondFraming.x, firstFraming.x, FRAMING_TOLERANCE);
    EXPECT_NEAR(secondFraming.y, firstFraming.y, FRAMING_TOLERANCE);
    EXPECT_NEAR(secondFraming.z, firstFraming.z, FRAMING_TOLERANCE);
    world.TapScaled(OUTSIDE_X, OUTSIDE_Y);
    ASSERT_TRUE(WaitForNoPopup(world));
}

// The program runs once a process, so the whole story is one test, step by step.
TEST(MenusScenario, ANewPlayerOpensTheLobbysMenus) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    const ScenarioAccount me = world.backend().SignUp(PLAYER, PASSWORD);
    const ScenarioAccount asker = world.backend().SignUp(FRIEND, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    // The first visit's greetings close before the menus.
    ScenarioSteps::CloseGreetings(world);
    OpenTheFiveMenus(world);
    ShopFromTheMenu(world);
    SettingsFromTheMenu(world);
    QuestsAndEventsFromTheMenu(world);
    BattleSelection(world);
    QuickPlayFindsABattle(world);
    AFriendRequestIsAnsweredInTheBar(world, asker, me);
    AFriendIsReportedFromTheProfile(world, asker);
    TheOwnFaceOpensTheOwnProfile(world);
    TheMessagesOpenFromTheBarAndFromANewsLink(world);
    ANewsOpensInItsOwnPopup(world);
    LogOutFromTheMenu(world);
    // The player comes back with a second robot.
    const int32_t secondRobot = world.backend().CopyFirstRobot(PLAYER, SECOND_ROBOT);
    ASSERT_NE(secondRobot, 0);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    TheOwnProfileStepsToTheSecondRobot(world, secondRobot);
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
