#include "ItemButtons.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/image/Bitmap.h"
#include "support/SaveScreen.h"
#include "support/play/PlayerDriving.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

/// Taps on the button before the answer counts as not come, and how long each waits for it.
constexpr int BUTTON_TAPS = 4;
constexpr int BUTTON_ANSWER_MS = 6000;
/// How long the button may take to show where the tooltip last stood, as it grows in or settles with the camera; a
/// player whose screen shows no button then backs off this long.
constexpr int BUTTON_SHOWS_MS = 4000;
constexpr int BUTTON_LOOK_MS = 100;
constexpr int BACK_OFF_MS = 300;
/// The tooltip button's green, and how far from its anchor it is looked for: the button stands within this many
/// pixels above the anchor and to either side; a stretch of this many green pixels in a row is the button.
constexpr uint32_t BUTTON_GREEN = 0x6ED040;
constexpr int BUTTON_TOLERANCE = 12;
constexpr int BUTTON_SEARCH_UP = 72;
constexpr int BUTTON_SEARCH_SIDE = 160;
constexpr int BUTTON_LEAST_RUN = 24;

bool IsButtonGreen(uint32_t pixel) {
    for (const int shift : {0, 8, 16}) {
        const int actual = static_cast<int>((pixel >> shift) & 0xFF);
        const int wanted = static_cast<int>((BUTTON_GREEN >> shift) & 0xFF);
        if (std::abs(actual - wanted) > BUTTON_TOLERANCE) {
            return false;
        }
    }
    return true;
}

/// Where the game last wrote the tooltip to stand: the text after `tooltipShows`, "x,y".
std::optional<std::pair<int, int>> TooltipPlace(PlayerWindow& player, const std::string& tooltipShows) {
    const std::optional<std::string> line = player.program().LastLine(tooltipShows);
    int x = 0;
    int y = 0;
    if (!line || std::sscanf(line->c_str() + line->find(tooltipShows) + tooltipShows.size(), "%d,%d", &x, &y) != 2) {
        return std::nullopt;
    }
    return std::pair{x, y};
}

}  // namespace

std::optional<std::pair<int, int>> ItemButtonNear(const PlayerWindow& player, int x, int y) {
    const Ref<Bitmap> screen = player.Screen();
    if (!screen) {
        return std::nullopt;
    }
    int bestRow = 0;
    int bestStart = 0;
    int bestRun = 0;
    for (int row = std::max(0, y - BUTTON_SEARCH_UP); row < std::min(y, screen->height()); ++row) {
        int run = 0;
        for (int column = std::max(0, x - BUTTON_SEARCH_SIDE);
             column < std::min(x + BUTTON_SEARCH_SIDE, screen->width()); ++column) {
            run = IsButtonGreen(screen->getPixel32(column, row)) ? run + 1 : 0;
            if (run > bestRun) {
                bestRun = run;
                bestRow = row;
                bestStart = column - run + 1;
            }
        }
    }
    if (bestRun < BUTTON_LEAST_RUN) {
        return std::nullopt;
    }
    return std::pair{bestStart + bestRun / 2, bestRow};
}

bool PressItemButtonUntil(PlayerWindow& player, const std::string& tooltipShows, const std::string& answered,
                          const std::string& pictures) {
    if (!player.WaitForAnyLine(tooltipShows, BUTTON_ANSWER_MS)) {
        return false;
    }
    for (int tap = 0; tap < BUTTON_TAPS; ++tap) {
        bool told = true;
        std::optional<std::pair<int, int>> button;
        player.WaitUntil(
            "the tooltip's button",
            [&] {
                const std::optional<std::pair<int, int>> anchor = TooltipPlace(player, tooltipShows);
                told = anchor.has_value();
                button = anchor ? ItemButtonNear(player, anchor->first, anchor->second) : std::nullopt;
                return !told || button.has_value();
            },
            BUTTON_SHOWS_MS, BUTTON_LOOK_MS);
        if (!told) {
            return false;
        }
        const std::string picture = player.name() + "-" + std::to_string(tap);
        if (!button) {
            // Too near, the camera stands inside the item and the button does not show: back off a little.
            SaveScreen(pictures + "-no-button-" + picture, *player.Screen());
            player.Hold("s", BACK_OFF_MS);
            RestingPlace(player, CurrentPlace(player));
            continue;
        }
        player.Click(button->first, button->second);
        if (player.WaitForLine(answered, BUTTON_ANSWER_MS)) {
            return true;
        }
        SaveScreen(pictures + "-tap-missed-" + picture, *player.Screen());
    }
    return false;
}

}  // namespace tl::test
