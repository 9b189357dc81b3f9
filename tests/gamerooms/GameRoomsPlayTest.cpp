// Two players at the real game, each on a display of its own, against the real backend that serves a copy of the
// pack with a one-minute round and a kill goal of 3: both drive into the lobby's battle portal and meet in one room
// by quick play, Ann first, in limbo until the round begins with its clock. Ben drives off the island: the
// self-blast and his respawn. That round ends on the clock with the scoreboard, the post-round screen and its
// rewards page, and both play again: limbo, the next round on both screens; Ann drives to where she sees Ben, aims
// and fires the starter weapon until the room blasts him: his hits, his kill cam's countdown and his respawn. That
// round ends too, both take their rewards back to the lobby, and the balance that the rounds raised is still there
// after the backend restarts. The social actions panel shows while a player's robot is in play, and goes in limbo,
// while the robot is blasted and at a round's end. Every step leaves pictures in build/screens/gamerooms-*.png, the
// fight in battle-*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/image/Bitmap.h"
#include "support/SaveScreen.h"
#include "support/play/PackCopy.h"
#include "support/play/PlayBackend.h"
#include "support/play/PlayerDriving.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

constexpr int STAGE_WIDTH = 1024;
constexpr int STAGE_HEIGHT = 768;
constexpr char PASSWORD[] = "arena-2024";
constexpr int QUIET_MS = 5000;
/// The post-round screen's continue button and, on its second page, the way back to the lobby and play again.
constexpr int CONTINUE_X = 512;
constexpr int CONTINUE_Y = 704;
/// A spot of the continue button's green, and how long a tap on it takes to turn the page.
constexpr int CONTINUE_GREEN_X = 620;
constexpr int CONTINUE_GREEN_Y = 690;
constexpr uint32_t CONTINUE_GREEN = 0x6ED040;
constexpr int TAP_ANSWER_MS = 1000;
constexpr int LOBBY_X = 266;
constexpr int LOBBY_Y = 704;
constexpr int PLAY_AGAIN_X = 758;
constexpr int PLAY_AGAIN_Y = 704;
/// A round of the short pack, its limbo and end, the scoreboard and the rewards' wait, with room for slow frames.
constexpr int ROUND_MS = 180000;
/// The post-round screen lasts what is left of "battleRestartTime" after the scoreboard: the rewards page must
/// come well within it.
constexpr int POST_ROUND_PAGE_MS = 6000;

/// The game's line when the scoreboard of a round's end has come in.
constexpr char SCOREBOARD_IN[] = "popups: a popup came in: battle_finished_scoreboard_json_sprite";
/// A popup's fade in, before its picture is taken.
constexpr int FADE_MS = 400;
/// The kill cam's panel of the countdown to the respawn, a spot of it and its navy; it shows until the respawn.
constexpr int KILL_CAM_PANEL_X = 395;
constexpr int KILL_CAM_PANEL_Y = 420;
constexpr uint32_t KILL_CAM_PANEL_NAVY = 0x1F3552;
constexpr int COLOUR_TOLERANCE = 12;
constexpr int KILL_CAM_WAIT_MS = 3000;
/// The kill cam's flight to the killer, once its panel shows, before its picture.
constexpr int KILL_CAM_FLIGHT_MS = 800;
constexpr char BLASTED_LINE[] = "battle: the own robot was blasted by player";
/// A drive over the island's edge, to the self-blast, in steps of this length, goes on for so long on the machine's
/// clock, and on after it until the game's main thread has run for so long since the drive began: a starved game
/// draws a few frames a second, and a robot moves by frames (one that had run 4% of the wall clock stopped 4 cells
/// short of the edge after 40 s). It gives up at the limit whatever the game ran.
constexpr int EDGE_DRIVE_MS = 40000;
constexpr double EDGE_DRIVE_RUN_MS = 12000;
constexpr int EDGE_DRIVE_LIMIT_MS = 240000;
constexpr int EDGE_STEP_MS = 1500;
constexpr char SELF_BLAST_LINE[] = "battle: the own robot blasted itself";
constexpr char COMES_TO_REST_LINE[] = "robot: the own robot comes to rest at";
/// A step that moved the robot less than this was caught on cover, which it backs off from and turns aside of.
constexpr double STUCK_UNITS = 4;
constexpr int UNSTICK_MS = 700;
constexpr double UNSTICK_DEGREES = 45;
/// The game's word on the social actions panel, which a round in play and a robot back in it show, and which goes
/// out of sight in limbo, with the blasted robot and at the round's end.
constexpr char PANEL_LINE[] = "play scene: the social actions panel ";
constexpr char PANEL_SHOWN_LINE[] = "play scene: the social actions panel shows";
constexpr char PANEL_AWAY_LINE[] = "play scene: the social actions panel is out of sight";
constexpr int PANEL_WAIT_MS = 5000;

/// The arena's cells, as the game's log places robots in it: 16 units an edge from its corner at (-768, -768).
constexpr double ARENA_CORNER = -768;
/// The room brings the two players back at opposite spawn points, and the tree in the middle stands between them.
/// From each spawn point, the nearest cell that a straight drive reaches and that sees the opposite spawn point past
/// all cover, at the height where a robot is aimed at (found from the arena's blocks).
struct ShotSpot {
    int spawn[2];
    int spot[2];
};
constexpr ShotSpot SHOT_SPOTS[] = {{{20, 48}, {23, 34}}, {{76, 48}, {69, 62}}, {{48, 20}, {62, 29}},
                                   {{48, 76}, {34, 74}}, {{30, 30}, {43, 24}}, {{66, 66}, {53, 72}},
                                   {{30, 66}, {24, 53}}, {{66, 30}, {72, 43}}};
/// The island's edges, in cells, and how far past them a robot drives to fall.
constexpr double ISLAND_LOW = 10;
constexpr double ISLAND_HIGH = 86;
constexpr double PAST_THE_EDGE = 6;
/// Aiming: single shots, each followed by a turn by what it missed, until one aims within a robot's sphere.
constexpr int AIM_SHOTS = 8;
/// A pull of the trigger long enough for a slow frame to see it.
constexpr int AIM_SHOT_MS = 400;
constexpr double HIT_RADIUS = 18;
/// A shot that ended this far off the bearing of the target was not aimed along the line to it.
constexpr double OFF_THE_LINE_DEGREES = 1.5;
/// Every screen logs each hit that the room reports; the room's report of a shot's hit comes within this.
constexpr char HIT_LINE[] = " hit player ";
constexpr int HIT_WAIT_MS = 1500;
constexpr int LOOK_AGAIN_MS = 100;
/// A shooter whose shots end on cover steps sideways, each step a drive this much longer than the last, so many
/// times at most; at full speed the first is about two cells.
constexpr int SIDESTEP_MS = 250;
constexpr int CLEAR_LINE_ATTEMPTS = 8;
/// A fight to a blast: ten hits of the blaster through its clips and reloads, with room for a slow machine and an
/// aim again.
constexpr int FIGHT_MS = 30000;
/// Firing on so long without a hit that the room reports (a clip and a reload of the blaster, with room for a slow
/// machine) means the shots go elsewhere: the shooter aims again.
constexpr int HITLESS_FIRE_MS = 5000;
/// The desktop's fire key.
constexpr char FIRE_KEY[] = "e";

double ArenaUnits(double cell) {
    return ARENA_CORNER + cell * WORLD_CELL + WORLD_CELL / 2;
}

double ArenaCell(double units) {
    return std::floor((units - ARENA_CORNER) / WORLD_CELL);
}

/// Drives the shooter from the spawn point where it came back to its shot spot; false for a place that is none of
/// the arena's spawn points.
bool ApproachForAShot(PlayerWindow& shooter) {
    const Place at = CurrentPlace(shooter);
    for (const ShotSpot& spot : SHOT_SPOTS) {
        if (ArenaCell(at.x) == spot.spawn[0] && ArenaCell(at.z) == spot.spawn[1]) {
            // The aim waits for the robot to come to rest: shots from a sliding robot go wide.
            RestingPlace(shooter, DriveTo(shooter, ArenaUnits(spot.spot[0]), ArenaUnits(spot.spot[1])));
            return true;
        }
    }
    return false;
}

/// Drives towards the island's nearest edge and over it until the game says that the robot blasted itself. It
/// drives in steps, each aimed again from where and how the robot stopped by its log, so that a turn that a slow
/// frame cut short, or a cover block in the way, is made good by the next step rather than driven into for the
/// rest of the round.
bool DriveOffTheEdge(PlayerWindow& player) {
    Place at = CurrentPlace(player);
    const double x = ArenaCell(at.x);
    const double z = ArenaCell(at.z);
    // The nearest of the four edges, and a point past it straight ahead.
    const double toEdge[][3] = {{x - ISLAND_LOW, ISLAND_LOW - PAST_THE_EDGE, z},
                                {ISLAND_HIGH - x, ISLAND_HIGH + PAST_THE_EDGE, z},
                                {z - ISLAND_LOW, x, ISLAND_LOW - PAST_THE_EDGE},
                                {ISLAND_HIGH - z, x, ISLAND_HIGH + PAST_THE_EDGE}};
    const auto* nearest = std::min_element(std::begin(toEdge), std::end(toEdge),
                                           [](const auto& a, const auto& b) { return a[0] < b[0]; });
    const double pastX = ArenaUnits((*nearest)[1]);
    const double pastZ = ArenaUnits((*nearest)[2]);
    const auto blasted = [&player] {
        return player.program().CountLines(SELF_BLAST_LINE) > 0;
    };
    const auto start = std::chrono::steady_clock::now();
    const std::optional<double> ranAtStart = player.program().MainThreadRunMs();
    // None when the system does not say, and then the machine's clock alone bounds the drive.
    const auto ranSinceStart = [&]() -> std::optional<double> {
        const std::optional<double> ran = player.program().MainThreadRunMs();
        return ranAtStart && ran ? std::optional<double>(*ran - *ranAtStart) : std::nullopt;
    };
    const auto drivesOn = [&] {
        const auto spent = std::chrono::steady_clock::now() - start;
        return spent < std::chrono::milliseconds(EDGE_DRIVE_MS) ||
               (spent < std::chrono::milliseconds(EDGE_DRIVE_LIMIT_MS) &&
                ranSinceStart().value_or(EDGE_DRIVE_RUN_MS) < EDGE_DRIVE_RUN_MS);
    };
    while (drivesOn()) {
        TurnTowards(player, at, pastX, pastZ);
        if (player.HoldUntil("w", blasted, EDGE_STEP_MS)) {
            return true;
        }
        const int rests = player.program().CountLines(COMES_TO_REST_LINE);
        player.WaitUntil(
            "the robot to come to rest or fall",
            [&] { return blasted() || player.program().CountLines(COMES_TO_REST_LINE) > rests; }, QUIET_MS);
        if (blasted()) {
            return true;
        }
        const Place before = at;
        at = StandingPlace(player);
        // Caught on cover: back off and turn aside before the next step aims again.
        if (std::hypot(at.x - before.x, at.z - before.z) < STUCK_UNITS) {
            player.Hold("s", UNSTICK_MS);
            player.Drag(static_cast<int>(UNSTICK_DEGREES / MOUSE_DEGREES_PER_PIXEL));
            player.Hold("w", UNSTICK_MS);
            at = RestingPlace(player, StandingPlace(player));
        }
    }
    if (blasted()) {
        return true;
    }
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    player.ReportMissedStep("\"" + std::string(SELF_BLAST_LINE) + "\" on driving off the island's edge",
                            "none within " + std::to_string(spent.count()) + " ms, through which the game's main " +
                                "thread ran " + std::to_string(std::lround(ranSinceStart().value_or(0))) +
                                " ms; the robot stopped last at " + std::to_string(std::lround(at.x)) + ", " +
                                std::to_string(std::lround(at.z)));
    return false;
}

/// The point that the shooter's last shot aimed at, by the game's log.
std::optional<std::array<double, 3>> LastAimPoint(PlayerWindow& shooter) {
    static const std::regex numbers(R"(fires at \((-?[0-9.]+), (-?[0-9.]+), (-?[0-9.]+)\))");
    const std::optional<std::string> line = shooter.program().LastLine("battle: the own weapon fires at");
    std::smatch found;
    if (!line || !std::regex_search(*line, found, numbers)) {
        return std::nullopt;
    }
    return std::array<double, 3>{std::stod(found[1]), std::stod(found[2]), std::stod(found[3])};
}

/// Turns the player's view by `degrees`; a drag however short turns it (`PlayerWindow::Drag`).
void TurnView(PlayerWindow& player, double degrees) {
    player.Drag(static_cast<int>(std::lround(degrees / MOUSE_DEGREES_PER_PIXEL)));
}

/// How a round of aiming ended: on the target, short of it on something in the way, or beside it.
enum class Aim { ON_TARGET, BLOCKED, BESIDE };

/// Aims as a player does: turns the view on the target, fires a shot, sees where it went and turns by what it
/// missed, until a shot hits the target's robot (the room says so on the target's screen) or aims into it (its
/// centre within `HIT_RADIUS`). The ring turns green over a robot anywhere inside it, so it is not enough. A shot
/// that ends well short of the target met something in the way, which no turn mends.
Aim AimAt(PlayerWindow& shooter, PlayerWindow& targetPlayer) {
    const Place target = StandingPlace(targetPlayer);
    const Place from = StandingPlace(shooter);
    const double bearing = std::atan2(target.x - from.x, target.z - from.z) * 180 / std::numbers::pi;
    const double range = std::hypot(target.x - from.x, target.z - from.z);
    TurnView(shooter, std::remainder(bearing - from.heading, 360.0));
    for (int shot = 0; shot < AIM_SHOTS; ++shot) {
        shooter.program().SkipWrittenLines();
        const int hitsBefore = targetPlayer.program().CountLines(HIT_LINE);
        shooter.Hold(FIRE_KEY, AIM_SHOT_MS);
        if (!shooter.WaitForLine("battle: the own weapon fires at", QUIET_MS)) {
            continue;
        }
        // The room's verdict comes a moment after the shot, on a busy machine sometimes after the next one: a hit
        // counts only for a shot that did not end on something short of the target.
        const bool hit = targetPlayer.WaitForCount(HIT_LINE, hitsBefore + 1, HIT_WAIT_MS);
        const std::optional<std::array<double, 3>> aim = LastAimPoint(shooter);
        if (!aim) {
            continue;
        }
        const double aimed = std::atan2((*aim)[0] - from.x, (*aim)[2] - from.z) * 180 / std::numbers::pi;
        const double miss = std::remainder(bearing - aimed, 360.0);
        // A shot that ended on cover short of the target went into it along the line to the target, or it went
        // off that line and met something beside it: then the turn comes first.
        if (std::hypot((*aim)[0] - from.x, (*aim)[2] - from.z) < range - HIT_RADIUS) {
            if (std::abs(miss) <= OFF_THE_LINE_DEGREES) {
                return Aim::BLOCKED;
            }
            TurnView(shooter, miss);
            continue;
        }
        if (hit || std::hypot((*aim)[0] - target.x, (*aim)[2] - target.z) <= HIT_RADIUS) {
            return Aim::ON_TARGET;
        }
        TurnView(shooter, miss);
    }
    return Aim::BESIDE;
}

/// Aims at the target until a shot would go into its robot; when the line is blocked, the shooter steps sideways
/// and aims again, as a player does who sees the shots end on cover: the steps sweep both sides of where it stood,
/// each side a little farther than the last. Whether a shot is on the target.
bool AimPastTheCover(PlayerWindow& shooter, PlayerWindow& targetPlayer) {
    for (int attempt = 0; attempt < CLEAR_LINE_ATTEMPTS; ++attempt) {
        const Aim aim = AimAt(shooter, targetPlayer);
        if (aim == Aim::ON_TARGET) {
            return true;
        }
        if (aim != Aim::BLOCKED) {
            continue;
        }
        const Place target = StandingPlace(targetPlayer);
        const Place from = StandingPlace(shooter);
        const double length = std::hypot(target.x - from.x, target.z - from.z);
        const double side = attempt % 2 == 0 ? 1.0 : -1.0;
        const double stepX = from.x - side * (target.z - from.z) / length * WORLD_CELL;
        const double stepZ = from.z + side * (target.x - from.x) / length * WORLD_CELL;
        SaveScreen("gamerooms-blocked-" + shooter.name(), *shooter.Screen());
        // The next aim waits for the robot to come to rest: shots from a sliding robot go wide.
        RestingPlace(shooter, DriveStep(shooter, from, stepX, stepZ, (attempt + 1) * SIDESTEP_MS));
    }
    return false;
}

/// Fires at the target until the room blasts it, aiming again whenever the shots stop hitting it for a while (a
/// hit that came late to the aim, a shot that the room put on cover); `onHit` is called at each hit that the target's
/// screen logs. Whether the target was blasted since its screen logged `blastsBefore` blasts.
bool FireUntilBlasted(PlayerWindow& shooter, PlayerWindow& targetPlayer, int blastsBefore,
                      const std::function<void()>& onHit) {
    const auto blasted = [&] {
        return targetPlayer.program().CountLines(BLASTED_LINE) > blastsBefore;
    };
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(FIGHT_MS);
    while (std::chrono::steady_clock::now() < end) {
        int hits = targetPlayer.program().CountLines(HIT_LINE);
        auto lastHit = std::chrono::steady_clock::now();
        shooter.HoldUntil(
            FIRE_KEY,
            [&] {
                const auto now = std::chrono::steady_clock::now();
                if (const int count = targetPlayer.program().CountLines(HIT_LINE); count > hits) {
                    hits = count;
                    lastHit = now;
                    onHit();
                }
                return blasted() || now - lastHit > std::chrono::milliseconds(HITLESS_FIRE_MS) || now > end;
            },
            FIGHT_MS);
        if (blasted()) {
            return true;
        }
        if (std::chrono::steady_clock::now() < end && !AimPastTheCover(shooter, targetPlayer)) {
            return blasted();
        }
    }
    return blasted();
}

/// The number in the latest log line that holds `text` right before the number, such as a balance.
std::optional<int> NumberAfter(PlayerWindow& player, const std::string& text) {
    const std::optional<std::string> line = player.program().LastLine(text);
    if (!line) {
        return std::nullopt;
    }
    return std::stoi(line->substr(line->find(text) + text.size()));
}

/// Whether the player's social actions panel comes to show, or to be out of sight, by the game's latest word on it.
bool PanelComesTo(PlayerWindow& player, bool shown) {
    const char* wanted = shown ? PANEL_SHOWN_LINE : PANEL_AWAY_LINE;
    return player.WaitUntil(
        wanted,
        [&] {
            const std::optional<std::string> last = player.program().LastLine(PANEL_LINE);
            return last && last->find(wanted) != std::string::npos;
        },
        PANEL_WAIT_MS);
}

/// Whether the game says `line` of the player's panel once more than the `before` times it had; for a state as short
/// as a kill cam, which may be over by the time a busy machine has saved its pictures.
bool PanelSaysAgain(PlayerWindow& player, const char* line, int before) {
    return player.WaitUntil(
        line, [&] { return player.program().CountLines(line) > before; }, PANEL_WAIT_MS);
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
    /// Taps each player's continue button while it shows, until the player's rewards page shows; the players whose
    /// page did not come within `POST_ROUND_PAGE_MS`. A tap while the screen fades in, which lasts longer the fewer
    /// frames a busy machine draws, is not taken: the button is tapped again while it still shows in its own green
    /// (on the rewards page that spot is another button's).
    static std::vector<PlayerWindow*> TapContinueUntilTheRewardsShow(std::vector<PlayerWindow*> players) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(POST_ROUND_PAGE_MS);
        while (!players.empty() && std::chrono::steady_clock::now() < end) {
            for (PlayerWindow* player : players) {
                if (player->WaitForColour(CONTINUE_GREEN_X, CONTINUE_GREEN_Y, CONTINUE_GREEN, COLOUR_TOLERANCE,
                                          LOOK_AGAIN_MS)) {
                    player->Click(CONTINUE_X, CONTINUE_Y);
                }
            }
            std::erase_if(players, [](PlayerWindow* player) {
                return player->WaitForLine("round: the rewards page shows", TAP_ANSWER_MS);
            });
        }
        return players;
    }
    /// The round ends, the scoreboard shows, then the post-round screen; continue turns to its rewards page, and
    /// each player then taps the button at (x, y) of that page. A page takes no taps while it fades in. The screen
    /// lasts only a few seconds, and a picture of a busy machine's window takes some: with `pictures`, each step
    /// leaves one (those of the short-lived pages Ann's alone) and a tap that comes too late only lets the room's next
    /// round begin; without, the taps come as soon as the pages have faded in.
    static void BothTakeTheRewards(const std::string& round, int x, int y, bool pictures) {
        BothWaitFor("battle: the room state is now 1");
        for (PlayerWindow* player : {sAnn.get(), sBen.get()}) {
            EXPECT_TRUE(PanelComesTo(*player, false)) << player->name() << ": the round's end puts the panel away";
        }
        if (pictures) {
            SaveBoth(round + "-over");
        }
        BothWaitFor("battle: the room state is now 2");
        if (pictures) {
            // The scoreboard once it has come in.
            BothWaitFor(SCOREBOARD_IN, POST_ROUND_PAGE_MS);
            SaveBoth(round + "-scoreboard");
        }
        BothWaitFor("round: the post-round screen opens");
        std::this_thread::sleep_for(std::chrono::milliseconds(FADE_MS));
        if (pictures) {
            SaveScreen("gamerooms-" + round + "-post-round-ann", *sAnn->Screen());
        }
        const std::vector<PlayerWindow*> onPage = TapContinueUntilTheRewardsShow({sAnn.get(), sBen.get()});
        for (PlayerWindow* player : onPage) {
            ADD_FAILURE() << player->name() << ": no rewards page\n" << player->program().Tail(40);
        }
        ASSERT_TRUE(onPage.empty());
        std::this_thread::sleep_for(std::chrono::milliseconds(FADE_MS));
        if (pictures) {
            SaveScreen("gamerooms-" + round + "-rewards-ann", *sAnn->Screen());
        }
        for (PlayerWindow* player : {sAnn.get(), sBen.get()}) {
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
    EXPECT_TRUE(PanelComesTo(*sAnn, false)) << "no social actions in limbo";
    ASSERT_TRUE(DriveIntoTheBattlePortal(*sBen)) << sBen->program().Tail(40);
    ASSERT_TRUE(sBen->WaitForLine("battle: in the arena")) << sBen->program().Tail(40);
    ASSERT_TRUE(sAnn->WaitForLine("joined; 2 robots in the room")) << sAnn->program().Tail(40);
    ASSERT_TRUE(sAnn->WaitForAnyLine("battle: the round is in play", ROUND_MS)) << sAnn->program().Tail(40);
    ASSERT_TRUE(sBen->WaitForAnyLine("battle: the round is in play", ROUND_MS)) << sBen->program().Tail(40);
    SaveBoth("in-the-arena");
    for (PlayerWindow* player : {sAnn.get(), sBen.get()}) {
        EXPECT_TRUE(PanelComesTo(*player, true)) << player->name() << ": the round in play shows the social actions";
    }

    // Ben drives off the island's edge: the room counts a self-blast, his kill cam counts down, and the room brings
    // him back at a spawn point.
    const int awayBefore = sBen->program().CountLines(PANEL_AWAY_LINE);
    const int shownBefore = sBen->program().CountLines(PANEL_SHOWN_LINE);
    ASSERT_TRUE(DriveOffTheEdge(*sBen)) << sBen->program().Tail(40);
    EXPECT_TRUE(sBen->WaitForColour(KILL_CAM_PANEL_X, KILL_CAM_PANEL_Y, KILL_CAM_PANEL_NAVY, COLOUR_TOLERANCE,
                                    KILL_CAM_WAIT_MS))
        << sBen->program().Tail(20);
    // The toast of the self-blast fades in beside it.
    std::this_thread::sleep_for(std::chrono::milliseconds(FADE_MS));
    SaveScreen("gamerooms-self-blast-ben", *sBen->Screen());
    SaveScreen("gamerooms-fell-ann", *sAnn->Screen());
    EXPECT_TRUE(PanelSaysAgain(*sBen, PANEL_AWAY_LINE, awayBefore)) << "a blasted robot has no social actions";
    ASSERT_TRUE(sBen->WaitForLine("battle: the own robot is back in play", QUIET_MS * 4)) << sBen->program().Tail(40);
    std::this_thread::sleep_for(std::chrono::milliseconds(FADE_MS));
    SaveScreen("gamerooms-respawned-ben", *sBen->Screen());
    EXPECT_TRUE(PanelSaysAgain(*sBen, PANEL_SHOWN_LINE, shownBefore)) << "back in play, so are they";

    // The round that Ben came into ends on the clock: the winner's orbit, the scoreboard, then the rewards page with
    // its bar; both play again.
    ASSERT_NO_FATAL_FAILURE(BothTakeTheRewards("first-round", PLAY_AGAIN_X, PLAY_AGAIN_Y, true));

    // The next round starts from limbo, brings both back at spawn points and runs its clock on both screens.
    ASSERT_NO_FATAL_FAILURE(BothWaitFor("battle: the room state is now -1"));
    SaveBoth("limbo");
    ASSERT_NO_FATAL_FAILURE(BothWaitFor("battle: the round is in play"));
    std::this_thread::sleep_for(std::chrono::milliseconds(FADE_MS));
    SaveBoth("begun");

    // Ann drives to where she sees Ben past the cover and aims until her ring turns green over his robot and her shots
    // hit it; she fires on: Ben's bar drops and the hit side shows where the shots come from, until the room blasts
    // him. His kill cam flies to Ann and counts down, and the room brings him back at a spawn point.
    const int blastsBefore = sBen->program().CountLines(BLASTED_LINE);
    ASSERT_TRUE(ApproachForAShot(*sAnn)) << sAnn->program().Tail(40);
    ASSERT_TRUE(AimPastTheCover(*sAnn, *sBen)) << sAnn->program().Tail(40);
    SaveScreen("battle-aim-ann", *sAnn->Screen());
    bool hitShown = false;
    const bool blasted = FireUntilBlasted(*sAnn, *sBen, blastsBefore, [&] {
        if (!hitShown) {
            hitShown = true;
            SaveScreen("battle-hit-ben", *sBen->Screen());
            SaveScreen("battle-firing-ann", *sAnn->Screen());
        }
    });
    ASSERT_TRUE(blasted) << sAnn->program().Tail(40) << "\n" << sBen->program().Tail(40);
    EXPECT_TRUE(hitShown);
    sBen->program().SkipWrittenLines();
    // Ben's kill cam first: it lasts only until his respawn.
    EXPECT_TRUE(sBen->WaitForColour(KILL_CAM_PANEL_X, KILL_CAM_PANEL_Y, KILL_CAM_PANEL_NAVY, COLOUR_TOLERANCE,
                                    KILL_CAM_WAIT_MS))
        << sBen->program().Tail(20);
    std::this_thread::sleep_for(std::chrono::milliseconds(KILL_CAM_FLIGHT_MS));
    SaveScreen("battle-kill-cam-ben", *sBen->Screen());
    SaveScreen("battle-blasted-ann", *sAnn->Screen());
    ASSERT_TRUE(sBen->WaitForLine("battle: the own robot is back in play", QUIET_MS * 4)) << sBen->program().Tail(40);
    std::this_thread::sleep_for(std::chrono::milliseconds(FADE_MS));
    SaveScreen("battle-respawned-ben", *sBen->Screen());

    // That round ends too; both take its rewards back to the lobby, where Ben's balance is what the rounds raised.
    ASSERT_NO_FATAL_FAILURE(BothTakeTheRewards("second-round", LOBBY_X, LOBBY_Y, false));
    ASSERT_NO_FATAL_FAILURE(BothWaitFor("scene: LobbyScene entered"));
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
