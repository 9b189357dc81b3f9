// Two players at the real game against one real backend, each game on a display of its own and driven by real
// clicks and keys: Ada opens the robots browser from the lobby's explore button, where every robot shows its
// picture, opens the robot that Ben made when he signed up and likes it; Ben then finds the like under his robot.
// Ada plays on the smaller reference stage (1024 x 768), Ben on the larger (1920 x 1080), so the browser is seen at
// both. Every step leaves pictures in build/screens/play-browser-*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "support/play/PlayBackend.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

constexpr int STAGE_WIDTH = 1024;
constexpr int STAGE_HEIGHT = 768;
constexpr int WIDE_STAGE_WIDTH = 1920;
constexpr int WIDE_STAGE_HEIGHT = 1080;
constexpr char PASSWORD[] = "browse-2024";

/// Where things lie on the 1024 x 768 stage (`At` finds them on a larger one): the lobby's explore button, the explore
/// menu's robots tile and a spot on its blue, the browser's tabs, the first creation of a tab's first row (after the
/// row's create tile), the browser's close button, and the detail popup's like button and close button. The browser
/// stands below the lobby's activity bar (84 pixels).
constexpr int EXPLORE_X = 308;
constexpr int EXPLORE_Y = 700;
constexpr int ROBOTS_TILE_X = 315;
constexpr int ROBOTS_TILE_Y = 240;
constexpr int TILE_SPOT_X = 275;
constexpr int TILE_SPOT_Y = 200;
constexpr uint32_t TILE_BLUE = 0x3FA9F5;
constexpr int COLOUR_TOLERANCE = 24;
constexpr int NEW_TAB_X = 205;
constexpr int MINE_TAB_X = 678;
constexpr int TAB_Y = 136;
constexpr int FIRST_CREATION_X = 343;
constexpr int FIRST_CREATION_Y = 314;
constexpr int BROWSER_CLOSE_X = 981;
constexpr int BROWSER_CLOSE_Y = 132;
/// The creation's popup is centred in what the lobby's activity bar (84 pixels) leaves of the stage, half the bar
/// lower than on a bare stage.
constexpr int LIKE_X = 647;
constexpr int LIKE_Y = 582;
constexpr int DETAIL_CLOSE_X = 714;
constexpr int DETAIL_CLOSE_Y = 158;

/// What the game's log says of the browser: a row has its first page. The robots browser opens on its best robots,
/// whose last row is the most liked.
constexpr const char* BEST_ROBOTS_SHOWN = "browser: the row browser_robots_top_liked shows";
constexpr const char* NEWEST_ROBOTS_SHOWN = "browser: the row browser_robots_new_latest shows";
constexpr const char* OWN_ROBOTS_SHOWN = "browser: the row browser_robots_mine_latest shows";
/// What the game's log says once a creation's cell shows its picture.
constexpr const char* PICTURE_SHOWN = "browser: the picture of creation";
/// The explore menu's layout, and the browser's, whose layout its configuration names: the next popup to come in.
constexpr const char* EXPLORE_MENU = "jsonsprite.choiceoverlay.choice_overlay_popup_json_sprite";
constexpr const char* BROWSER = "";
constexpr const char* LIKE_COUNTED = "browser: a like of creation";

/// A spot of the 1024 x 768 stage on the player's stage. The interface grows by the smaller of the two sides'
/// ratios and keeps to the middle of the stage's width; on the larger reference stage the heights set the ratio, so
/// what stands below the activity bar, in the middle or on the bottom row grows from the top alike.
struct Spot {
    int x;
    int y;
};
Spot At(const PlayerWindow& player, int x, int y) {
    const double scale = std::min(static_cast<double>(player.width()) / STAGE_WIDTH,
                                  static_cast<double>(player.height()) / STAGE_HEIGHT);
    return {static_cast<int>(std::lround(player.width() / 2.0 + (x - STAGE_WIDTH / 2.0) * scale)),
            static_cast<int>(std::lround(y * scale))};
}

/// Clicks a spot of the 1024 x 768 stage on the player's stage.
void ClickAt(PlayerWindow& player, int x, int y) {
    const Spot spot = At(player, x, y);
    player.Click(spot.x, spot.y);
}

class BrowserPlayTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::filesystem::path root = std::filesystem::current_path() / "build" / "play" / "browser";
        std::filesystem::remove_all(root);
        sBackend = std::make_unique<PlayBackend>(root / "backend");
        sAda = std::make_unique<PlayerWindow>("Ada", root / "ada", sBackend->address(), STAGE_WIDTH, STAGE_HEIGHT);
        sBen = std::make_unique<PlayerWindow>("Ben", root / "ben", sBackend->address(), WIDE_STAGE_WIDTH,
                                              WIDE_STAGE_HEIGHT);
    }
    static void TearDownTestSuite() {
        sAda.reset();
        sBen.reset();
        sBackend.reset();
    }

    /// From the lobby: the explore button and the robots tile of its menu, once its best robots have come and its
    /// entry is over.
    static bool OpenRobotsBrowser(PlayerWindow& player) {
        player.program().SkipWrittenLines();
        const size_t beforeTheMenu = player.program().LinesWritten();
        ClickAt(player, EXPLORE_X, EXPLORE_Y);
        // The menu's tiles show their blue while it still comes in, when a tap on one is lost.
        const Spot tile = At(player, TILE_SPOT_X, TILE_SPOT_Y);
        if (!player.WaitForColour(tile.x, tile.y, TILE_BLUE, COLOUR_TOLERANCE) ||
            !player.WaitForPopupSince(EXPLORE_MENU, beforeTheMenu)) {
            player.SaveScreen("browser-" + player.name() + "-no-explore-menu");
            return false;
        }
        const size_t beforeTheBrowser = player.program().LinesWritten();
        ClickAt(player, ROBOTS_TILE_X, ROBOTS_TILE_Y);
        return player.WaitForLine(BEST_ROBOTS_SHOWN) && player.WaitForPopupSince(BROWSER, beforeTheBrowser);
    }

    /// Taps a tab of the open browser and waits for the row that it names, and for a picture of its creations.
    static bool OpenTab(PlayerWindow& player, int tabX, const char* rowShown) {
        player.program().SkipWrittenLines();
        const size_t beforeTheTap = player.program().LinesWritten();
        ClickAt(player, tabX, TAB_Y);
        return player.WaitForLine(rowShown) && player.WaitUntil("a creation's picture in the row", [&] {
            return player.program().CountLinesFrom(beforeTheTap, PICTURE_SHOWN) > 0;
        });
    }

    /// Taps the first creation of the open tab's first row and waits until its popup, which logs `shows` as it opens,
    /// has come in: only then does it take taps.
    static bool OpenFirstCreation(PlayerWindow& player, const std::string& shows) {
        player.program().SkipWrittenLines();
        const size_t beforeTheTap = player.program().LinesWritten();
        ClickAt(player, FIRST_CREATION_X, FIRST_CREATION_Y);
        return player.WaitForLine(shows) && player.WaitForPopupSince("", beforeTheTap);
    }

    static std::unique_ptr<PlayBackend> sBackend;
    static std::unique_ptr<PlayerWindow> sAda;
    static std::unique_ptr<PlayerWindow> sBen;
};

std::unique_ptr<PlayBackend> BrowserPlayTest::sBackend;
std::unique_ptr<PlayerWindow> BrowserPlayTest::sAda;
std::unique_ptr<PlayerWindow> BrowserPlayTest::sBen;

// The whole story is one test: each step needs the one before.
TEST_F(BrowserPlayTest, APlayerLikesAnothersRobotAndTheOtherSeesIt) {
    ASSERT_TRUE(sAda->Start()) << sAda->program().Tail(20);
    ASSERT_TRUE(sAda->SignUp(PASSWORD)) << sAda->program().Tail(30);
    // Ben signs up last, so that his first robot is the newest of all.
    ASSERT_TRUE(sBen->Start()) << sBen->program().Tail(20);
    ASSERT_TRUE(sBen->SignUp(PASSWORD)) << sBen->program().Tail(30);

    // Ada opens the robots browser from the lobby; its best robots come with their pictures.
    ASSERT_TRUE(OpenRobotsBrowser(*sAda)) << sAda->program().Tail(30);
    sAda->SaveScreen("browser-2-best-robots");

    // On the newest robots, Ben's comes first; Ada opens it and likes it.
    ASSERT_TRUE(OpenTab(*sAda, NEW_TAB_X, NEWEST_ROBOTS_SHOWN)) << sAda->program().Tail(30);
    sAda->SaveScreen("browser-3-new-robots");
    ASSERT_TRUE(OpenFirstCreation(*sAda, "shows 0 likes and 0 comments")) << sAda->program().Tail(30);
    sAda->SaveScreen("browser-4-bens-robot");
    sAda->Click(LIKE_X, LIKE_Y);
    ASSERT_TRUE(sAda->WaitForLine(LIKE_COUNTED)) << sAda->program().Tail(30);
    sAda->SaveScreen("browser-5-liked");
    sAda->Click(DETAIL_CLOSE_X, DETAIL_CLOSE_Y);
    sAda->Click(BROWSER_CLOSE_X, BROWSER_CLOSE_Y);

    // Ben, on the larger stage, finds his robot among his own, with Ada's like.
    ASSERT_TRUE(OpenRobotsBrowser(*sBen)) << sBen->program().Tail(30);
    sBen->SaveScreen("browser-6-wide-best-robots");
    ASSERT_TRUE(OpenTab(*sBen, MINE_TAB_X, OWN_ROBOTS_SHOWN)) << sBen->program().Tail(30);
    sBen->SaveScreen("browser-7-wide-own-robots");
    EXPECT_TRUE(OpenFirstCreation(*sBen, "shows 1 likes and 0 comments")) << sBen->program().Tail(30);
    sBen->SaveScreen("browser-8-wide-own-robot-liked");
}

}  // namespace
}  // namespace tl::test
