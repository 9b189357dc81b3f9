// A new player's introduction in the real game against the real backend: the welcome cut-scene under its bars with
// the greeting and the fly-by to the portal, the single jump and its hint, the double jump's scene skipped by two
// clicks, the end scene and the portal into the plaza. A second account skips the welcome by two clicks and leaves
// by the skip button into the lobby, and after a restart the backend keeps the tutorial's steps and the lobby's
// scene time. Pictures of each step are saved as build/screens/intro-*.png.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "platform/image/Bitmap.h"
#include "support/SaveScreen.h"
#include "support/play/PlayBackend.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

constexpr int STAGE_WIDTH = 1024;
constexpr int STAGE_HEIGHT = 768;
constexpr char PASSWORD[] = "island-77";
/// Where the skip button lies, and its blue, which the cut-scene's bars keep away.
constexpr int SKIP_X = 960;
constexpr int SKIP_Y = 42;
constexpr uint32_t SKIP_BLUE = 0x359EF8;
constexpr int TOLERANCE = 48;
constexpr int QUIET_MS = 8000;
constexpr int ROWS_POLL_MS = 500;
constexpr int64_t COMPLETED_LOBBY_STEPS = 2;
constexpr char WELCOME[] = "intro_event_welcome";
constexpr char SINGLE_JUMP[] = "intro_event_single_jump";
constexpr char DOUBLE_JUMP[] = "intro_event_double_jump";
constexpr char END[] = "intro_event_end";
constexpr char LOBBY_ENTERED[] = "scene: LobbyScene entered";
/// The second jump of a double jump comes this long after the first, near the top of the first.
constexpr int SECOND_HOP_MS = 250;
constexpr int HOP_EVERY_MS = 1200;

void Wait(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

/// Saves the player's screen as build/screens/intro-NAME.png.
void Shot(const PlayerWindow& player, const std::string& name) {
    SaveScreen("intro-" + name, *player.Screen());
}

/// Drives on, jumping now and then, until `arrived` holds: the first `doubleHops` times twice in a row, as a player
/// crossing a gap does, and then once. A double jump off the raised path would carry the robot over the next event
/// item's range, as a player hopping along it may pass the item by.
bool DriveHoppingUntil(PlayerWindow& player, const std::function<bool()>& arrived, int doubleHops = 0) {
    auto nextHop = std::chrono::steady_clock::now();
    int hops = 0;
    return player.HoldUntil("w", [&] {
        if (arrived()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= nextHop) {
            player.Key("space");
            if (hops < doubleHops) {
                Wait(SECOND_HOP_MS);
                player.Key("space");
            }
            ++hops;
            nextHop = std::chrono::steady_clock::now() + std::chrono::milliseconds(HOP_EVERY_MS);
        }
        return false;
    });
}

std::string Plays(const char* trigger) {
    return std::string("intro: the cut-scene ") + trigger + " plays";
}

std::string Over(const char* trigger) {
    return std::string("intro: the cut-scene ") + trigger + " is over";
}

/// One whole number from the backend's store, or -1.
int64_t Query(const std::filesystem::path& folder, const std::string& sql) {
    std::filesystem::path file;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().filename() == "lobby.sqlite") {
            file = entry.path();
        }
    }
    sqlite3* database = nullptr;
    int64_t value = -1;
    if (!file.empty() && sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            value = sqlite3_column_int64(statement, 0);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(database);
    return value;
}

/// Waits until the backend's store answers the count with at least `wanted`, as it does once the game's batch came.
bool WaitForRows(const std::filesystem::path& folder, const std::string& sql, int64_t wanted) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(PlayerWindow::WAIT_MS);
    while (Query(folder, sql) < wanted) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        Wait(ROWS_POLL_MS);
    }
    return true;
}

class IntroPlayTest : public testing::Test {
protected:
    std::filesystem::path Root(const std::string& name) const {
        const std::filesystem::path root = std::filesystem::current_path() / "build" / "play" / ("intro-" + name);
        std::filesystem::remove_all(root);
        return root;
    }
};

TEST_F(IntroPlayTest, ANewPlayerIsWelcomedAndTaughtToJump) {
    const std::filesystem::path root = Root("walk");
    PlayBackend backend(root / "backend");
    PlayerWindow player("Nova", root / "player", backend.address(), STAGE_WIDTH, STAGE_HEIGHT);
    ASSERT_TRUE(player.Start()) << player.program().Tail(20);
    ASSERT_TRUE(player.SignUpToIntro(PASSWORD)) << player.program().Tail(30);

    // The welcome: the bars and the far view of the guide, the greeting by name, the fly-by to the portal.
    ASSERT_TRUE(player.WaitForLine(Plays(WELCOME))) << player.program().Tail(30);
    Wait(1500);
    Shot(player, "1-welcome-bars");
    EXPECT_FALSE(player.WaitForColour(SKIP_X, SKIP_Y, SKIP_BLUE, TOLERANCE, 500)) << "the bars hide the skip button";
    Wait(3500);
    Shot(player, "2-welcome-greeting");
    Wait(11000);
    Shot(player, "3-welcome-fly-by");
    ASSERT_TRUE(player.WaitForLine(Over(WELCOME))) << player.program().Tail(30);
    Wait(1500);
    Shot(player, "4-welcome-over");

    // The single jump: driving up the path to its item, then the jump hint, which Space answers.
    ASSERT_TRUE(player.HoldUntil("w", [&] { return player.program().CountLines(Plays(SINGLE_JUMP)) > 0; }))
        << player.program().Tail(30);
    Wait(3000);
    Shot(player, "5-single-jump");
    ASSERT_TRUE(player.WaitForLine(Over(SINGLE_JUMP))) << player.program().Tail(30);
    ASSERT_TRUE(player.WaitForLine("intro: the jump hint shows")) << player.program().Tail(30);
    Wait(1200);
    Shot(player, "6-jump-hint");
    player.Key("space");
    EXPECT_TRUE(player.WaitForLine("intro: the jump hint ends")) << "the jump ends the hint";

    // Up the ledge to the double jump, whose cut-scene two clicks 1500 ms apart skip; its hint ends with a jump.
    ASSERT_TRUE(DriveHoppingUntil(player, [&] { return player.program().CountLines(Plays(DOUBLE_JUMP)) > 0; }))
        << player.program().Tail(30);
    Wait(1500);
    Shot(player, "7-double-jump");
    ASSERT_TRUE(player.SkipCutScene(DOUBLE_JUMP)) << player.program().Tail(30);
    EXPECT_EQ(player.program().CountLines(std::string("intro: the cut-scene ") + DOUBLE_JUMP + " is skipped"), 1);
    ASSERT_TRUE(player.WaitForLine("intro: the jump hint shows")) << player.program().Tail(30);
    Shot(player, "8-double-jump-hint");
    player.Key("space");
    EXPECT_TRUE(player.WaitForLine("intro: the jump hint ends"));

    // Over the stream with a double jump to the end: the guide by the portal, then the portal into the plaza.
    const auto atTheEnd = [&] {
        return player.program().CountLines(Plays(END)) > 0;
    };
    ASSERT_TRUE(DriveHoppingUntil(player, atTheEnd, 1)) << player.program().Tail(30);
    Wait(2500);
    Shot(player, "9-end-scene");
    ASSERT_TRUE(player.WaitForLine(Over(END))) << player.program().Tail(30);
    Wait(1000);
    Shot(player, "10-portal-ahead");
    ASSERT_TRUE(player.HoldUntil("w", [&] { return player.program().CountLines(LOBBY_ENTERED) > 0; }))
        << "the portal ahead takes the robot to the plaza\n"
        << player.program().Tail(30);
    ASSERT_TRUE(player.WaitForLobby()) << player.program().Tail(40);
    Shot(player, "11-lobby");

    EXPECT_TRUE(player.program().Errors().empty()) << player.program().Tail(30);
}

TEST_F(IntroPlayTest, ASecondAccountSkipsTheIntroAndTheLobbyKeepsItsSceneTime) {
    const std::filesystem::path root = Root("skip");
    PlayBackend backend(root / "backend");
    PlayerWindow player("Sami", root / "player", backend.address(), STAGE_WIDTH, STAGE_HEIGHT);
    ASSERT_TRUE(player.Start()) << player.program().Tail(20);
    ASSERT_TRUE(player.SignUpToIntro(PASSWORD)) << player.program().Tail(30);
    // Two clicks 1500 ms apart skip the welcome; the skip button and its question lead to the lobby.
    ASSERT_TRUE(player.SkipIntro()) << player.program().Tail(40);
    EXPECT_EQ(player.program().CountLines("intro: the cut-scene intro_event_welcome is skipped"), 1);

    // The lobby's welcome under its bars, then its first hint: the keys and the guide's bubble.
    ASSERT_TRUE(player.WaitForAnyLine("scene: LobbyScene entered", PlayerWindow::WAIT_MS)) << player.program().Tail(40);
    Wait(4000);
    Shot(player, "skip-1-lobby-welcome");
    ASSERT_TRUE(player.WaitForLobby()) << player.program().Tail(40);
    // The welcome holds the hints back: the first comes once the player has the controls again.
    EXPECT_TRUE(player.WaitForLine("tutorial: the hint tutorial_lobby_welcome shows")) << player.program().Tail(20);
    Wait(1500);
    Shot(player, "skip-2-lobby-hint");
    // Driving hands it on to the jump, which the jump ends.
    EXPECT_TRUE(player.HoldUntil("w", [&] {
        return player.program().CountLines("tutorial: the hint tutorial_lobby_jump shows") > 0;
    })) << player.program().Tail(20);
    Wait(1500);
    Shot(player, "skip-3-lobby-jump-hint");
    player.Key("space");
    EXPECT_TRUE(player.WaitForLine("tutorial: the hint tutorial_lobby_jump ends")) << player.program().Tail(20);
    Wait(1000);
    Shot(player, "skip-4-lobby-hints-done");
    // The completed steps reach the backend in one batch, a while after the first of them.
    EXPECT_TRUE(WaitForRows(root / "backend", "SELECT COUNT(*) FROM tutorial_steps", COMPLETED_LOBBY_STEPS))
        << "the welcome's and the jump's steps are stored";
    EXPECT_TRUE(player.program().Errors().empty()) << player.program().Tail(30);
    EXPECT_EQ(player.Quit(), 0);

    // After a restart no hint comes again, and the backend has kept the steps and the scene times.
    ASSERT_TRUE(player.Start()) << player.program().Tail(20);
    ASSERT_TRUE(player.LogIn(PASSWORD)) << player.program().Tail(30);
    Wait(QUIET_MS);
    Shot(player, "skip-5-logged-in-again");
    EXPECT_GT(Query(root / "backend", "SELECT MAX(seconds) FROM scene_times WHERE scene = 0"), 0);
    EXPECT_GE(Query(root / "backend", "SELECT COUNT(*) FROM tutorial_steps"), COMPLETED_LOBBY_STEPS);
    EXPECT_EQ(player.program().CountLines("tutorial: the hint tutorial_lobby_welcome shows"), 0)
        << "a completed hint does not come again";
    EXPECT_TRUE(player.program().Errors().empty()) << player.program().Tail(30);
}

}  // namespace
}  // namespace tl::test
