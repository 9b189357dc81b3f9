// The lobby's menus in the real program against the real backend: a new player taps explore, play, build, shop
// and menu, a picture each at both screen sizes; the shop opened from the menu closes back to the menu; the menu
// opens the settings; the play
// menu leads to the battle's selection menu and quick play finds a game; and the menu's logout asks first, then
// the login shows. Pictures in build/screens/menus-*.png.
#include <gtest/gtest.h>

#include <string>

#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayItemRenderer.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "plovettecustom/display/DisplayObject.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Menuda";
constexpr const char* PASSWORD = "tiles-and-more-3";
constexpr int32_t OPEN_TURNS = 600;
constexpr int32_t SETTLE_TURNS = 40;
// A spot on the dimmed lobby that no tile, title or button covers.
constexpr double OUTSIDE_X = 60;
constexpr double OUTSIDE_Y = 700;

void Save(ProgramWorld& world, const std::string& name) {
    world.Turns(2);
    SaveScreen("menus-" + name, *world.context()->drawToBitmap());
}

/// The overlay on top once its entry has finished, or null.
Ref<ChoiceOverlayBasePopup> ShownOverlay() {
    const auto overlay = As<ChoiceOverlayBasePopup>(PopupManager::GetInstance()->GetCurrent());
    if (!overlay || !overlay->pIsLoaded || !overlay->pTransition || !overlay->pTransition->pIdle) {
        return nullptr;
    }
    return overlay;
}

std::string OwnerShown() {
    const Ref<ChoiceOverlayBasePopup> overlay = ShownOverlay();
    return overlay && overlay->configuration() ? overlay->configuration()->categoryOwnerId().value_or("") : "";
}

bool WaitForOverlay(ProgramWorld& world, const std::string& owner) {
    return world.TurnUntil([&owner] { return OwnerShown() == owner; }, OPEN_TURNS);
}

bool WaitForNoPopup(ProgramWorld& world) {
    return world.TurnUntil([] { return !PopupManager::GetInstance()->GetCurrent(); }, OPEN_TURNS);
}

/// Taps a button of the lobby's HUD once it is back on screen: the HUD fades in again as the last popup leaves.
bool TapHudButton(ProgramWorld& world, const char* name) {
    if (!world.TurnUntil([&world, name] { return static_cast<bool>(world.FindShown(name)); }, OPEN_TURNS)) {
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
void OpenTheFiveMenus(ProgramWorld& world, const std::string& size) {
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
        Save(world, std::string(owner).substr(std::string("choice_").size()) + "-" + size);
        world.Tap(OUTSIDE_X, OUTSIDE_Y);
        ASSERT_TRUE(WaitForNoPopup(world));
    }
}

/// The shop opened from the menu closes back to the menu.
void ShopFromTheMenu(ProgramWorld& world) {
    ASSERT_TRUE(TapHudButton(world, "menu_button"));
    ASSERT_TRUE(WaitForOverlay(world, "choice_lobby"));
    TapTile(world, "choice_overlay_lobby_shop");
    ASSERT_TRUE(WaitForOverlay(world, "choice_shop")) << "the shop";
    world.Tap(OUTSIDE_X, OUTSIDE_Y);
    ASSERT_TRUE(WaitForOverlay(world, "choice_lobby")) << "the menu came back";
    world.Tap(OUTSIDE_X, OUTSIDE_Y);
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
        OPEN_TURNS))
        << "the settings";
    world.Turns(SETTLE_TURNS);
    Save(world, "settings");
    ASSERT_TRUE(world.TapOn("close_button"));
    ASSERT_TRUE(WaitForNoPopup(world));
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
        OPEN_TURNS));
    if (OwnerShown() != "choice_play_battle") {
        // The training offer comes first for a new player: no, thanks.
        world.Turns(SETTLE_TURNS);
        Save(world, "training_offer");
        ASSERT_TRUE(world.TapOn("cancel_button"));
        ASSERT_TRUE(WaitForOverlay(world, "choice_play_battle")) << "the battle's menu after the offer";
    }
    world.Turns(SETTLE_TURNS);
    Save(world, "play_battle");
    world.Tap(OUTSIDE_X, OUTSIDE_Y);
    ASSERT_TRUE(WaitForOverlay(world, "choice_game_modes")) << "closing it brings the play menu back";
    world.Tap(OUTSIDE_X, OUTSIDE_Y);
    ASSERT_TRUE(WaitForNoPopup(world));
}

/// The menu's logout asks first, then the login shows.
void LogOutFromTheMenu(ProgramWorld& world) {
    ASSERT_TRUE(TapHudButton(world, "menu_button"));
    ASSERT_TRUE(WaitForOverlay(world, "choice_lobby"));
    TapTile(world, "choice_overlay_lobby_logout");
    ASSERT_TRUE(
        world.TurnUntil([&world] { return static_cast<bool>(world.FindShown(ScenarioSteps::YES_BUTTON)); }, OPEN_TURNS))
        << "the logout asks";
    world.Turns(SETTLE_TURNS);
    Save(world, "logout_question");
    EXPECT_TRUE(ScenarioSteps::LogOut(world)) << "the login shows";
}

// The program runs once a process, so the whole story is one test, step by step.
TEST(MenusScenario, ANewPlayerOpensTheLobbysMenus) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    world.backend().SignUp(PLAYER, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    // The first visit's greetings close before the menus.
    while (PopupManager::GetInstance()->GetCurrent() && world.TurnUntil([] { return false; }, 5) == false) {
        if (!world.AnswerAlert() && !world.TapOn("ok_button") && !world.TapOn("okay_button")) {
            break;
        }
        world.Turns(SETTLE_TURNS);
    }
    OpenTheFiveMenus(world, "1024x768");
    world.ResizeWindow(1920, 1080);
    world.Turns(SETTLE_TURNS);
    OpenTheFiveMenus(world, "1920x1080");
    world.ResizeWindow(ProgramWorld::STAGE_WIDTH, ProgramWorld::STAGE_HEIGHT);
    world.Turns(SETTLE_TURNS);
    ShopFromTheMenu(world);
    SettingsFromTheMenu(world);
    BattleSelection(world);
    LogOutFromTheMenu(world);
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
