#include "support/play/PlayMenu.h"

#include <string>

#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

/// The lobby's play button, the mine's tile of the play menu, the offer's "no" and the mine's quick-play tile.
constexpr int PLAY_X = 410;
constexpr int PLAY_Y = 700;
constexpr int MINING_TILE_X = 511;
constexpr int MINING_TILE_Y = 500;
constexpr int TRAINING_NO_X = 492;
constexpr int TRAINING_NO_Y = 590;
constexpr int QUICK_PLAY_X = 412;
constexpr int QUICK_PLAY_Y = 380;
/// The lobby's build button, beside the play button, the build menu's new world tile, the island among the new
/// world's themes and the smallest world, first of the two sizes.
constexpr int BUILD_X = 512;
constexpr int BUILD_Y = 700;
constexpr int NEW_WORLD_TILE_X = 217;
constexpr int NEW_WORLD_TILE_Y = 260;
constexpr int ISLAND_THEME_X = 512;
constexpr int ISLAND_THEME_Y = 380;
constexpr int SMALLEST_SIZE_X = 412;
constexpr int SMALLEST_SIZE_Y = 380;
constexpr const char* THEMES_CAME_IN = "popups: a popup came in: themes_list_json_sprite";
constexpr const char* WORLD_STANDS = "world editor: the world stands";
/// A tap on the play button that brought no menu within this is made again, up to this often.
constexpr int MENU_WAIT_MS = 30000;
constexpr int MENU_ATTEMPTS = 3;
constexpr const char* MENU_CAME_IN =
    "popups: a popup came in: jsonsprite.choiceoverlay.choice_overlay_popup_json_sprite";
constexpr const char* OFFER_CAME_IN = "popups: a popup came in: training_popup_json_sprite";
constexpr const char* MINE_ENTERED = "scene: MiningScene entered";
constexpr const char* IN_ROUND = "mining: the round state is now 0";

/// Taps a spot and waits until the game logs `answer` once more than it had.
bool TapAndWaitFor(PlayerWindow& player, int x, int y, const std::string& answer, int timeoutMs) {
    const int count = player.program().CountLines(answer);
    player.Click(x, y);
    return player.WaitForCount(answer, count + 1, timeoutMs);
}

/// Taps a button of the lobby's bar until the menu that it opens has come in.
bool OpenTheMenu(PlayerWindow& player, int x, int y, const std::string& menu, const std::string& button) {
    for (int attempt = 0; attempt < MENU_ATTEMPTS; ++attempt) {
        if (TapAndWaitFor(player, x, y, MENU_CAME_IN, MENU_WAIT_MS)) {
            return true;
        }
    }
    player.ReportMissedStep(menu, "a tap on the " + button + " brought no menu");
    return false;
}

void Tell(const std::function<void(const std::string&)>& shown, const std::string& step) {
    if (shown) {
        shown(step);
    }
}

}  // namespace

bool QuickPlayTheMine(PlayerWindow& player, const std::function<void(const std::string& step)>& shown) {
    if (!OpenTheMenu(player, PLAY_X, PLAY_Y, "the play menu", "play button")) {
        return false;
    }
    if (!TapAndWaitFor(player, MINING_TILE_X, MINING_TILE_Y, OFFER_CAME_IN, PlayerWindow::WAIT_MS)) {
        return false;
    }
    Tell(shown, "training-offer");
    if (!TapAndWaitFor(player, TRAINING_NO_X, TRAINING_NO_Y, MENU_CAME_IN, PlayerWindow::WAIT_MS)) {
        return false;
    }
    Tell(shown, "menu");
    const int entered = player.program().CountLines(MINE_ENTERED);
    const int inRound = player.program().CountLines(IN_ROUND);
    player.Click(QUICK_PLAY_X, QUICK_PLAY_Y);
    return player.WaitForCount(MINE_ENTERED, entered + 1) && player.WaitForCount(IN_ROUND, inRound + 1);
}

bool BuildANewWorld(PlayerWindow& player, const std::function<void(const std::string& step)>& shown) {
    if (!OpenTheMenu(player, BUILD_X, BUILD_Y, "the build menu", "build button")) {
        return false;
    }
    if (!TapAndWaitFor(player, NEW_WORLD_TILE_X, NEW_WORLD_TILE_Y, THEMES_CAME_IN, PlayerWindow::WAIT_MS)) {
        return false;
    }
    Tell(shown, "themes");
    if (!TapAndWaitFor(player, ISLAND_THEME_X, ISLAND_THEME_Y, MENU_CAME_IN, PlayerWindow::WAIT_MS)) {
        return false;
    }
    Tell(shown, "sizes");
    return TapAndWaitFor(player, SMALLEST_SIZE_X, SMALLEST_SIZE_Y, WORLD_STANDS, PlayerWindow::WAIT_MS);
}

}  // namespace tl::test
