// Two players at the real game, each on a display of its own, against the real backend that serves a copy of the
// pack with a one-minute round and a kill goal of 3: both drive into the lobby's battle portal and meet in one room
// by quick play, Ann first, in limbo until the round begins with its clock. That round ends on the clock with the
// scoreboard, the post-round screen and its rewards page, and both play again: limbo, the next round on both
// screens; Ben drives off the island: the self-blast, his kill cam's countdown and his respawn. That round ends
// too, both take their rewards back to the lobby, and the balance that the rounds raised is still there after the
// backend restarts. Every step leaves pictures in build/screens/gamerooms-*.png, the blast in battle-*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <utility>

#include "platform/image/Bitmap.h"
#include "support/SaveScreen.h"
#include "support/play/PackCopy.h"
#include "support/play/PlayBackend.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

constexpr int STAGE_WIDTH = 1024;
constexpr int STAGE_HEIGHT = 768;
constexpr char PASSWORD[] = "arena-2024";
/// A cell of a world is 16 units.
constexpr double CELL = 16;
/// The lobby's way to the battle portal, in cells from the corner of the game gates' item, which the game's log
/// places: the foot of the terrace's ramp, its top, the front of the western gate and through it into the portal.
constexpr double WAY[][2] = {{0.5, -16}, {0.5, -5}, {-9.5, -4}, {-9.5, 1}};
constexpr double MOUSE_DEGREES_PER_PIXEL = 0.2;
constexpr double TURN_TOLERANCE_DEGREES = 8;
constexpr int SHORT_DRIVE_MS = 500;
constexpr int LONG_DRIVE_MS = 2500;
constexpr double DRIVE_MS_PER_UNIT = 8;
constexpr int MAX_STEPS = 60;
/// A drive that moved the robot less than this was caught on something.
constexpr double STUCK_DISTANCE = 4;
constexpr int UNSTICK_MS = 700;
constexpr double UNSTICK_TURN_DEGREES = 45;
/// A point of the way counts as reached this near.
constexpr double REACHED = 2.5 * CELL;
constexpr int QUIET_MS = 5000;
/// The training's offer on the way in: a spot on its "play now" button's red, right of the label, and that red.
constexpr int TRAINING_NO_X = 492;
constexpr int TRAINING_NO_Y = 540;
constexpr uint32_t NO_BUTTON_RED = 0xD4462A;
constexpr int NO_BUTTON_TOLERANCE = 24;
constexpr int OFFER_WAIT_MS = 400;
/// The post-round screen's continue button and, on its second page, the way back to the lobby and play again.
constexpr int CONTINUE_X = 512;
constexpr int CONTINUE_Y = 704;
constexpr int LOBBY_X = 266;
constexpr int LOBBY_Y = 704;
constexpr int PLAY_AGAIN_X = 758;
constexpr int PLAY_AGAIN_Y = 704;
/// A round of the short pack, its limbo and end, the scoreboard and the rewards' wait, with room for slow frames.
constexpr int ROUND_MS = 180000;
/// The post-round screen lasts what is left of "battleRestartTime" after the scoreboard: the rewards page must
/// come well within it.
constexpr int POST_ROUND_PAGE_MS = 6000;
/// A popup's fade in, before its picture is taken.
constexpr int FADE_MS = 400;
/// The kill cam's flight, a moment after the blast.
constexpr int KILL_CAM_LOOK_MS = 1200;
/// Drives towards the island's edge last at most this long before the robot turns and tries again.
constexpr int EDGE_DRIVE_MS = 6000;
constexpr int EDGE_TRIES = 6;

struct Place {
    double x = 0;
    double z = 0;
    double heading = 0;
};

std::optional<Place> PlaceIn(const std::string& line) {
    static const std::regex numbers(R"(\((-?[0-9.]+), (-?[0-9.]+)\)(?: heading (-?[0-9.]+))?)");
    std::smatch found;
    if (!std::regex_search(line, found, numbers)) {
        return std::nullopt;
    }
    Place place;
    place.x = std::stod(found[1]);
    place.z = std::stod(found[2]);
    if (found[3].matched) {
        place.heading = std::stod(found[3]);
    }
    return place;
}

/// Where the own robot stood last by the game's log: where it last stopped driving, or where the room put it, or
/// where the lobby started it, whichever the log said last.
Place CurrentPlace(PlayerWindow& player) {
    const std::string text = player.program().Text();
    size_t latest = std::string::npos;
    for (const char* said :
         {"robot: the own robot lets go at", "robot: the own robot is put at", "lobby: the own robot starts at"}) {
        const size_t at = text.rfind(said);
        if (at != std::string::npos && (latest == std::string::npos || at > latest)) {
            latest = at;
        }
    }
    if (latest == std::string::npos) {
        return {};
    }
    return PlaceIn(text.substr(latest, text.find('\n', latest) - latest)).value_or(Place{});
}

/// Turns the robot by dragging the view until it heads for (x, z), as far as a drag can tell; returns the turn
/// dragged, 0 when it already headed there.
double TurnTowards(PlayerWindow& player, const Place& from, double x, double z) {
    const double wanted = std::atan2(x - from.x, z - from.z) * 180 / std::numbers::pi;
    const double turn = std::remainder(wanted - from.heading, 360.0);
    if (std::abs(turn) <= TURN_TOLERANCE_DEGREES) {
        return 0;
    }
    player.Drag(static_cast<int>(std::lround(turn / MOUSE_DEGREES_PER_PIXEL)));
    return turn;
}

/// Turns towards (x, z) and drives for `milliseconds`; a robot caught on an edge or a wall backs off, hops and turns
/// a little, as a player would. Where it stands afterwards, by its log.
Place DriveStep(PlayerWindow& player, const Place& at, double x, double z, int milliseconds) {
    TurnTowards(player, at, x, z);
    player.Hold("w", milliseconds);
    if (!player.WaitForLine("robot: the own robot lets go at", QUIET_MS)) {
        SaveScreen("gamerooms-stopped-" + player.name(), *player.Screen());
        return at;
    }
    const Place now = CurrentPlace(player);
    if (std::hypot(now.x - at.x, now.z - at.z) >= STUCK_DISTANCE) {
        return now;
    }
    SaveScreen("gamerooms-stuck-" + player.name(), *player.Screen());
    player.Hold("s", UNSTICK_MS);
    player.Hold("space", UNSTICK_MS);
    player.Drag(static_cast<int>(UNSTICK_TURN_DEGREES / MOUSE_DEGREES_PER_PIXEL));
    player.Hold("w", UNSTICK_MS);
    player.WaitForLine("robot: the own robot lets go at", QUIET_MS);
    return CurrentPlace(player);
}

/// Drives the player's robot from where it stands along the way to the battle portal until the game changes to the
/// battle; the training's offer, when it comes, is declined.
bool DriveIntoTheBattlePortal(PlayerWindow& player) {
    const std::optional<std::string> gatesLine = player.program().LastLine("lobby: item 38 waits at");
    const std::optional<Place> gates = gatesLine ? PlaceIn(*gatesLine) : std::nullopt;
    if (!gates) {
        return false;
    }
    Place at = CurrentPlace(player);
    size_t leg = 0;
    for (int step = 0; step < MAX_STEPS; ++step) {
        if (player.program().CountLines("scene: changing to BattleScene") > 0) {
            return true;
        }
        const double x = gates->x + WAY[leg][0] * CELL;
        const double z = gates->z + WAY[leg][1] * CELL;
        const double distance = std::hypot(x - at.x, z - at.z);
        // In the gate the training is offered first: the players go straight to the battle.
        if (player.WaitForColour(TRAINING_NO_X, TRAINING_NO_Y, NO_BUTTON_RED, NO_BUTTON_TOLERANCE, OFFER_WAIT_MS)) {
            SaveScreen("gamerooms-training-offer-" + player.name(), *player.Screen());
            player.Click(TRAINING_NO_X, TRAINING_NO_Y);
            if (player.WaitForLine("scene: changing to BattleScene", QUIET_MS)) {
                return true;
            }
        }
        if (distance < REACHED && leg + 1 < std::size(WAY)) {
            ++leg;
            continue;
        }
        at = DriveStep(player, at, x, z,
                       std::clamp(static_cast<int>(distance * DRIVE_MS_PER_UNIT), SHORT_DRIVE_MS, LONG_DRIVE_MS));
    }
    return player.WaitForLine("scene: changing to BattleScene", QUIET_MS);
}

/// The number in the latest log line that holds `text` right before the number, such as a balance.
std::optional<int> NumberAfter(PlayerWindow& player, const std::string& text) {
    const std::optional<std::string> line = player.program().LastLine(text);
    if (!line) {
        return std::nullopt;
    }
    return std::stoi(line->substr(line->find(text) + text.size()));
}

class GameRoomsPlayTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::filesystem::path root = std::filesystem::current_path() / "build" / "play" / "gamerooms";
        std::filesystem::remove_all(root);
        const std::filesystem::path pack = CompilePackWith(root / "pack", ShortRoundsParameters());
        sBackend = std::make_unique<PlayBackend>(root / "backend", pack);
        sAnn = std::make_unique<PlayerWindow>("Ann", root / "ann", sBackend->address(), STAGE_WIDTH, STAGE_HEIGHT);
        sBen = std::make_unique<PlayerWindow>("Ben", root / "ben", sBackend->address(), STAGE_WIDTH, STAGE_HEIGHT);
    }
    static void TearDownTestSuite() {
        sAnn.reset();
        sBen.reset();
        sBackend.reset();
    }
    static void SaveBoth(const std::string& step) {
        SaveScreen("gamerooms-" + step + "-ann", *sAnn->Screen());
        SaveScreen("gamerooms-" + step + "-ben", *sBen->Screen());
    }
    static void BothWaitFor(const std::string& line, int timeoutMs = ROUND_MS) {
        for (PlayerWindow* player : {sAnn.get(), sBen.get()}) {
            ASSERT_TRUE(player->WaitForLine(line, timeoutMs)) << player->name() << ": " << line << "\n"
                                                              << player->program().Tail(40);
        }
    }
    /// The round ends, the scoreboard shows, then the post-round screen; continue turns to its rewards page, and
    /// each player then taps the button at (x, y) of that page at once: the screen lasts only a few seconds.
    static void BothTakeTheRewards(const std::string& round, int x, int y) {
        BothWaitFor("battle: the room state is now 1");
        SaveBoth(round + "-over");
        BothWaitFor("battle: the room state is now 2");
        SaveBoth(round + "-scoreboard");
        BothWaitFor("round: the post-round screen opens");
        std::this_thread::sleep_for(std::chrono::milliseconds(FADE_MS));
        SaveBoth(round + "-post-round");
        for (PlayerWindow* player : {sAnn.get(), sBen.get()}) {
            player->Click(CONTINUE_X, CONTINUE_Y);
        }
        for (PlayerWindow* player : {sAnn.get(), sBen.get()}) {
            ASSERT_TRUE(player->WaitForLine("round: the rewards page shows", POST_ROUND_PAGE_MS))
                << player->name() << "\n"
                << player->program().Tail(40);
            std::this_thread::sleep_for(std::chrono::milliseconds(FADE_MS));
            SaveScreen("gamerooms-" + round + "-rewards-" + (player == sAnn.get() ? "ann" : "ben"), *player->Screen());
            player->Click(x, y);
        }
    }

    static std::unique_ptr<PlayBackend> sBackend;
    static std::unique_ptr<PlayerWindow> sAnn;
    static std::unique_ptr<PlayerWindow> sBen;
};

std::unique_ptr<PlayBackend> GameRoomsPlayTest::sBackend;
std::unique_ptr<PlayerWindow> GameRoomsPlayTest::sAnn;
std::unique_ptr<PlayerWindow> GameRoomsPlayTest::sBen;

TEST_F(GameRoomsPlayTest, TwoPlayersFightARoundOfTheDeathmatchAndTakeTheirRewardsHome) {
    ASSERT_TRUE(sAnn->Start()) << sAnn->program().Tail(20);
    ASSERT_TRUE(sAnn->SignUp(PASSWORD)) << sAnn->program().Tail(30);
    ASSERT_TRUE(sBen->Start()) << sBen->program().Tail(20);
    ASSERT_TRUE(sBen->SignUp(PASSWORD)) << sBen->program().Tail(30);
    const std::optional<int> benCoinsBefore = NumberAfter(*sBen, "player: the user data holds ");
    ASSERT_TRUE(benCoinsBefore) << sBen->program().Tail(40);

    // Both drive up the terrace into the battle's portal, whose quick play lands them in one room of the arena. Ann
    // comes first and waits in limbo until the round begins; Ben comes into the running round.
    ASSERT_TRUE(DriveIntoTheBattlePortal(*sAnn)) << sAnn->program().Tail(40);
    ASSERT_TRUE(sAnn->WaitForLine("battle: in the arena in room state -1")) << sAnn->program().Tail(40);
    SaveScreen("gamerooms-limbo-ann", *sAnn->Screen());
    ASSERT_TRUE(DriveIntoTheBattlePortal(*sBen)) << sBen->program().Tail(40);
    ASSERT_TRUE(sBen->WaitForLine("battle: in the arena")) << sBen->program().Tail(40);
    ASSERT_TRUE(sAnn->WaitForLine("joined; 2 robots in the room")) << sAnn->program().Tail(40);
    ASSERT_TRUE(sAnn->program().WaitForAnyLine("battle: the round is in play", ROUND_MS)) << sAnn->program().Tail(40);
    ASSERT_TRUE(sBen->program().WaitForAnyLine("battle: the round is in play", ROUND_MS)) << sBen->program().Tail(40);
    SaveBoth("in-the-arena");

    // The round that Ben came into ends on the clock: the winner's orbit, the scoreboard, then the rewards page with
    // its bar; both play again.
    BothTakeTheRewards("first-round", PLAY_AGAIN_X, PLAY_AGAIN_Y);

    // The next round starts from limbo; then the clock runs on both screens.
    BothWaitFor("battle: the room state is now -1");
    SaveBoth("limbo");
    BothWaitFor("battle: the round is in play");
    std::this_thread::sleep_for(std::chrono::milliseconds(FADE_MS));
    SaveBoth("begun");

    // Ben drives off the island's edge: the room counts a self-blast, his kill cam counts down, and the room brings
    // him back at a spawn point.
    bool fell = false;
    for (int attempt = 0; attempt < EDGE_TRIES && !fell; ++attempt) {
        fell = sBen->HoldUntil(
            attempt % 2 == 0 ? "s" : "w",
            [&] { return sBen->program().CountLines("battle: the own robot blasted itself") > 0; }, EDGE_DRIVE_MS);
        if (!fell) {
            sBen->Drag(static_cast<int>(90 / MOUSE_DEGREES_PER_PIXEL));
        }
    }
    ASSERT_TRUE(fell) << sBen->program().Tail(40);
    std::this_thread::sleep_for(std::chrono::milliseconds(KILL_CAM_LOOK_MS));
    SaveScreen("battle-kill-cam-ben", *sBen->Screen());
    SaveScreen("gamerooms-fell-ann", *sAnn->Screen());
    ASSERT_TRUE(sBen->WaitForLine("battle: the own robot is back in play", QUIET_MS * 4)) << sBen->program().Tail(40);
    std::this_thread::sleep_for(std::chrono::milliseconds(FADE_MS));
    SaveScreen("battle-respawned-ben", *sBen->Screen());

    // That round ends too; both take its rewards back to the lobby, where Ben's balance is what the rounds raised.
    BothTakeTheRewards("second-round", LOBBY_X, LOBBY_Y);
    BothWaitFor("scene: LobbyScene entered");
    SaveBoth("back-in-the-lobby");
    const std::optional<std::string> raised = sBen->program().LastLine("player: the soft balance goes from ");
    ASSERT_TRUE(raised) << sBen->program().Tail(40);
    const int benCoinsNow = std::stoi(raised->substr(raised->rfind(' ') + 1));
    EXPECT_GT(benCoinsNow, *benCoinsBefore);

    // The backend restarts; Ben's next login finds the balance that the rounds left.
    sBackend->Kill();
    ASSERT_TRUE(sBackend->Start()) << sBackend->program().Tail(20);
    sBen->Quit();
    ASSERT_TRUE(sBen->Start()) << sBen->program().Tail(20);
    ASSERT_TRUE(sBen->LogIn(PASSWORD)) << sBen->program().Tail(30);
    EXPECT_EQ(NumberAfter(*sBen, "player: the user data holds "), benCoinsNow);
    SaveScreen("gamerooms-after-the-restart-ben", *sBen->Screen());
}

}  // namespace
}  // namespace tl::test
