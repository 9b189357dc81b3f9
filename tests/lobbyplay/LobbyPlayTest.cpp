// Two players at the real game against one real backend, each game on a display of its own and driven by real
// clicks and keys: they sign up, meet on the lobby's plaza, see each other move and jump, chat, clear an effect off a
// robot, lose the backend and find each other again. Every step leaves pictures of both screens in
// build/screens/play-lobby-*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <thread>

#include "AccountRobots.h"
#include "platform/image/Bitmap.h"
#include "support/SaveScreen.h"
#include "support/play/PlayBackend.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

constexpr int STAGE_WIDTH = 1024;
constexpr int STAGE_HEIGHT = 768;
constexpr char PASSWORD[] = "plaza-2024";
constexpr int DRIVE_MS = 1500;
/// How long the watcher's log is read at a time while the driver holds the jump key down.
constexpr int JUMP_LOOK_MS = 300;
constexpr int RECONNECT_MS = 120000;
/// Long enough for a line that was not sent to have arrived if it had been.
constexpr int QUIET_MS = 5000;
constexpr int LOG_POLL_MS = 20;
/// The chat's shortest time between two lines of one player, and a little more.
constexpr int RATE_LIMIT_MS = 2000;
/// The chat's shortest time between two lines of one player, as the game parameters set it.
constexpr int64_t SHORTEST_CHAT_PAUSE_MS = 1500;
/// How long the room waits after the latest robot change before it is told of it, and a frame of a slow machine.
constexpr int64_t ROBOT_CHANGE_WAIT_MS = 5000;
constexpr int64_t FRAME_SLACK_MS = 200;
/// The second robot's chassis colour, and where the own robot stands on the stage seen from behind.
constexpr uint32_t SECOND_ROBOT_COLOUR = 0xF2C200;
constexpr int OWN_ROBOT_X = 512;
constexpr int OWN_ROBOT_Y = 520;
/// The robot-change panel's next button, on the right edge half-way down.
constexpr int NEXT_ROBOT_X = 976;
constexpr int NEXT_ROBOT_Y = 384;
/// A spot on the next button's blue, away from its arrow.
constexpr int NEXT_ROBOT_SPOT_X = 960;
constexpr int NEXT_ROBOT_SPOT_Y = 372;
constexpr uint32_t BUTTON_BLUE = 0x359EF8;
constexpr int BUTTON_TOLERANCE = 24;
constexpr int PANEL_TIMEOUT_MS = 20000;
/// The social item whose effect Alba's robot wears (timed: two minutes), and where the HUD's clear-effects button, the
/// clearing popup's first clear button and its close button are on the stage. The popup is centred in what the
/// activity bar (84 pixels) leaves of the stage, so it stands half the bar lower than on a bare stage.
constexpr const char* SPEED_BOOTS_ID = "social_speed_boots";
constexpr int32_t SPEED_BOOTS = 28;
constexpr int CLEAR_EFFECTS_X = 976;
constexpr int CLEAR_EFFECTS_Y = 272;
constexpr int POPUP_DROP = 84 / 2;
constexpr int FIRST_CLEAR_X = 697;
constexpr int FIRST_CLEAR_Y = 335 + POPUP_DROP;
constexpr int CLEARING_CLOSE_X = 780;
constexpr int CLEARING_CLOSE_Y = 210 + POPUP_DROP;
/// A spot on the clearing popup's title band, whose purple is solid once the popup has come in.
constexpr int CLEARING_TITLE_X = 260;
constexpr int CLEARING_TITLE_Y = 200 + POPUP_DROP;
constexpr uint32_t CLEARING_PURPLE = 0x9B6BFF;
/// The middle of the first row's picture of its social item, and the row's cream around it.
constexpr int FIRST_ICON_X = 295;
constexpr int FIRST_ICON_Y = 335 + POPUP_DROP;
constexpr uint32_t ROW_CREAM = 0xFFF6E3;
/// Walking up to a character: steps of a short key hold, at most this many in the whole suite, turning first
/// when the way ahead is off by more than a little.
constexpr int WALK_STEP_MS = 500;
constexpr int LONGEST_WALK_STEP_MS = 2000;
constexpr double WALK_MS_PER_UNIT = 8;
constexpr int MAX_DRIVE_STEPS = 120;
constexpr double TURN_TOLERANCE_DEGREES = 8;
/// The plaza's fountain lies south of the guide (world units from it, and its basin's reach with a robot's
/// half-width); a robot behind it drives round it, by a point beside it.
constexpr double FOUNTAIN_FROM_GUIDE = 112;
constexpr double FOUNTAIN_CLEARANCE = 85;
constexpr double FOUNTAIN_BYPASS = 150;
/// The reach of characters and display items that name none of their own.
constexpr double GUIDE_REACH = 90;

/// How far a drag of one pixel turns the own robot, as the game parameters' mouse sensitivity sets it.
constexpr double MOUSE_DEGREES_PER_PIXEL = 0.2;

/// A point of the plaza in world units, and a heading in degrees, as the game's log lines give them.
struct Place {
    double x = 0;
    double z = 0;
    double heading = 0;
};

/// The "(x, z)" of a log line, and the number after "heading" when there is one.
std::optional<Place> PlaceIn(const std::optional<std::string>& line) {
    if (!line) {
        return std::nullopt;
    }
    const size_t open = line->find('(');
    const size_t comma = line->find(',', open);
    if (open == std::string::npos || comma == std::string::npos) {
        return std::nullopt;
    }
    Place place;
    place.x = std::stod(line->substr(open + 1));
    place.z = std::stod(line->substr(comma + 1));
    if (const size_t heading = line->find("heading "); heading != std::string::npos) {
        place.heading = std::stod(line->substr(heading + 8));
    }
    return place;
}

/// The wall-clock time of day, in ms, at the head of a game's log line ("HH:MM:SS.mmm ...").
int64_t LineTimeMs(const std::string& line) {
    const int hours = std::stoi(line.substr(0, 2));
    const int minutes = std::stoi(line.substr(3, 2));
    const int seconds = std::stoi(line.substr(6, 2));
    const int millis = std::stoi(line.substr(9, 3));
    return ((hours * 60 + minutes) * 60 + seconds) * int64_t{1000} + millis;
}

/// What the game's log says of a player's chat lines.
constexpr const char* LINE_THROUGH = "chat: a line of the player's is through";
constexpr const char* LINE_GOES_OUT = "chat: a line of the player's goes out";
constexpr const char* LINE_HELD_BACK = "chat: a line sent too soon after the last one is held back";
constexpr const char* LINE_FROM_PLAYER = "room: a chat line from player";
/// Lines that a player sends in haste, one right after the other.
constexpr const char* HASTY_LINES[] = {"Go!", "Go go!", "GO!", "Now!"};

/// What became of a line sent in haste, by the game's log: held back or gone out, and how long after the player's
/// last line the game's clock saw it come.
struct HastyLine {
    bool heldBack = false;
    int64_t sinceLastMs = 0;
};

/// The number before " ms" in a log line.
int64_t MsIn(const std::string& line) {
    const size_t unit = line.rfind(" ms ");
    const size_t start = line.rfind(' ', unit - 1) + 1;
    return std::stoll(line.substr(start, unit - start));
}

/// Waits for the game to say what became of the player's latest hasty line; nothing when it says neither in time.
std::optional<HastyLine> OutcomeOfAHastyLine(PlayerWindow& player, int heldBefore, int outBefore) {
    const auto heldBack = [&] {
        return player.program().CountLines(LINE_HELD_BACK) > heldBefore;
    };
    const auto wentOut = [&] {
        return player.program().CountLines(LINE_GOES_OUT) > outBefore;
    };
    if (!player.WaitUntil(
            "what became of a hasty line", [&] { return heldBack() || wentOut(); }, PlayerWindow::WAIT_MS,
            LOG_POLL_MS)) {
        return std::nullopt;
    }
    if (heldBack()) {
        return HastyLine{true, MsIn(*player.program().LastLine(LINE_HELD_BACK))};
    }
    return HastyLine{false, MsIn(*player.program().LastLine(LINE_GOES_OUT))};
}

/// Whether the player's robot is within the reach of a character ("character 4"), by the game's log.
bool Near(PlayerWindow& player, const std::string& character) {
    return player.program().CountLines("comes near " + character) > player.program().CountLines("leaves " + character);
}

double Distance(const Place& from, const Place& to) {
    return std::hypot(to.x - from.x, to.z - from.z);
}

/// Where the player's robot stands now, by the game's latest word on it: its start or where a drive ended.
Place CurrentPlace(PlayerWindow& player) {
    const std::optional<std::string> start = player.program().LastLine("lobby: the own robot starts at");
    const std::optional<std::string> drive = player.program().LastLine("robot: the own robot lets go at");
    const bool droveSince = drive && (!start || LineTimeMs(*drive) >= LineTimeMs(*start));
    return PlaceIn(droveSince ? drive : start).value_or(Place{});
}

/// Turns the player's robot, standing at `from`, towards a point by a drag of the mouse.
void TurnTowards(PlayerWindow& player, const Place& from, const Place& to) {
    const double wanted = std::atan2(to.x - from.x, to.z - from.z) * 180 / std::numbers::pi;
    const double turn = std::remainder(wanted - from.heading, 360.0);
    if (std::abs(turn) > TURN_TOLERANCE_DEGREES) {
        player.Drag(static_cast<int>(std::lround(turn / MOUSE_DEGREES_PER_PIXEL)));
    }
}

/// A drive with `key`, longer while the goal is `distance` units away; `at` becomes where the game says the robot was
/// when the key was let go. False when the walk has taken too long or the game said nothing.
bool DriveStep(PlayerWindow& player, const std::string& key, Place& at, double distance = 0) {
    static int steps = 0;
    if (++steps > MAX_DRIVE_STEPS) {
        return false;
    }
    player.Hold(key, std::clamp(static_cast<int>(distance * WALK_MS_PER_UNIT), WALK_STEP_MS, LONGEST_WALK_STEP_MS));
    if (!player.WaitForLine("robot: the own robot lets go at", QUIET_MS)) {
        return false;
    }
    const std::optional<Place> now = PlaceIn(player.program().LastLine("robot: the own robot lets go at"));
    if (now) {
        at = *now;
    }
    return now.has_value();
}

/// How near the straight way from `from` to `to` passes `point`; far when `point` lies behind either end.
double PassesAt(const Place& from, const Place& to, const Place& point) {
    const double dx = to.x - from.x;
    const double dz = to.z - from.z;
    const double length = std::hypot(dx, dz);
    const double along = ((point.x - from.x) * dx + (point.z - from.z) * dz) / (length * length);
    if (length == 0 || along < 0 || along > 1) {
        return std::numeric_limits<double>::infinity();
    }
    return std::abs((point.x - from.x) * dz - (point.z - from.z) * dx) / length;
}

/// Where to head for on the way to the guide: the guide itself, or, while the fountain south of it stands in the
/// way, a point beside the fountain on the robot's side.
Place WayToTheGuide(const Place& at, const Place& guide) {
    const Place fountain{guide.x, guide.z + FOUNTAIN_FROM_GUIDE, 0};
    if (PassesAt(at, guide, fountain) > FOUNTAIN_CLEARANCE) {
        return guide;
    }
    const double side = at.x < fountain.x ? -FOUNTAIN_BYPASS : FOUNTAIN_BYPASS;
    return Place{fountain.x + side, fountain.z, 0};
}

bool IsWhite(uint32_t colour) {
    constexpr uint32_t NEAR_WHITE = 0xF0;
    return (colour >> 16 & 0xFF) >= NEAR_WHITE && (colour >> 8 & 0xFF) >= NEAR_WHITE && (colour & 0xFF) >= NEAR_WHITE;
}

/// The backend and the two players, signed up once for every scenario of the suite, in the order written.
class LobbyPlayTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::filesystem::path root = std::filesystem::current_path() / "build" / "play" / "lobby";
        std::filesystem::remove_all(root);
        sBackend = std::make_unique<PlayBackend>(root / "backend");
        sAlba = std::make_unique<PlayerWindow>("Alba", root / "alba", sBackend->address(), STAGE_WIDTH, STAGE_HEIGHT);
        sBruno =
            std::make_unique<PlayerWindow>("Bruno", root / "bruno", sBackend->address(), STAGE_WIDTH, STAGE_HEIGHT);
    }
    /// Every scenario after the first needs both players in the lobby.
    void SetUp() override {
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        if (!sMet && test != "BothSignUpAndMeetOnThePlaza") {
            GTEST_SKIP() << "the players did not meet";
        }
        if (sMet) {
            for (PlayerWindow* player : {sAlba.get(), sBruno.get()}) {
                player->Nudge();
                player->program().SkipWrittenLines();
            }
        }
    }
    static void TearDownTestSuite() {
        sAlba.reset();
        sBruno.reset();
        sBackend.reset();
    }

    /// Saves both screens under one step's name.
    static void SaveBoth(const std::string& step) {
        sAlba->SaveScreen("lobby-" + step + "-alba");
        sBruno->SaveScreen("lobby-" + step + "-bruno");
    }

    static std::unique_ptr<PlayBackend> sBackend;
    static std::unique_ptr<PlayerWindow> sAlba;
    static std::unique_ptr<PlayerWindow> sBruno;
    static inline bool sMet = false;
};

std::unique_ptr<PlayBackend> LobbyPlayTest::sBackend;
std::unique_ptr<PlayerWindow> LobbyPlayTest::sAlba;
std::unique_ptr<PlayerWindow> LobbyPlayTest::sBruno;

TEST_F(LobbyPlayTest, BothSignUpAndMeetOnThePlaza) {
    ASSERT_TRUE(sAlba->Start()) << sAlba->program().Tail(20);
    ASSERT_TRUE(sAlba->SignUp(PASSWORD)) << sAlba->program().Tail(30);
    ASSERT_TRUE(sBruno->Start()) << sBruno->program().Tail(20);
    ASSERT_TRUE(sBruno->SignUp(PASSWORD)) << sBruno->program().Tail(30);
    // Each roster holds the own robot and the other's.
    EXPECT_TRUE(sAlba->WaitForLine("joined; 2 robots in the room")) << sAlba->program().Tail(30);
    // The players of the room's snapshot join over the next frames, so Bruno's line may still be on its way.
    EXPECT_TRUE(sBruno->WaitForLine("joined; 2 robots in the room")) << sBruno->program().Tail(30);
    EXPECT_EQ(sBruno->program().CountLines("joined; 2 robots in the room"), 1) << sBruno->program().Tail(30);
    SaveBoth("met");
    sMet = true;
}

TEST_F(LobbyPlayTest, EachSeesTheOtherDriveAndJump) {
    for (PlayerWindow* driver : {sAlba.get(), sBruno.get()}) {
        PlayerWindow& watcher = driver == sAlba.get() ? *sBruno : *sAlba;
        const std::string who = driver->name();
        driver->Hold("w", DRIVE_MS);
        EXPECT_TRUE(watcher.WaitForLine("starts driving")) << who << " was not seen driving";
        EXPECT_TRUE(watcher.WaitForLine("stops driving")) << who << " was not seen stopping";
        SaveBoth(who + "-drove");
        // The key stays down until the other sees the jump: on a busy machine a short press can fall within one
        // frame of the game, which then never sees it held.
        EXPECT_TRUE(driver->HoldUntil("space", [&] { return watcher.WaitForLine("jumps", JUMP_LOOK_MS); }))
            << who << " was not seen jumping";
        SaveBoth(who + "-jumps");
    }
}

TEST_F(LobbyPlayTest, EnterOpensTheChatAndStopsTheRobot) {
    ASSERT_TRUE(sAlba->OpenChat());
    sAlba->Hold("w", DRIVE_MS);
    SaveBoth("chat-open-w-held");
    // The key went into the chat's field: the robot stood still, and Bruno saw no drive.
    EXPECT_FALSE(sBruno->WaitForLine("starts driving", QUIET_MS));
    ASSERT_TRUE(sAlba->Say("Hello Bruno, race you to the lake!"));
    EXPECT_TRUE(sBruno->WaitForLine("room: a chat line from player")) << sBruno->program().Tail(20);
    EXPECT_TRUE(sAlba->WaitForLine("room: a chat line from player")) << sAlba->program().Tail(20);
    SaveBoth("chat-line");
}

TEST_F(LobbyPlayTest, ModeratedWordsAndMarkupReachTheOtherAsPlainText) {
    // Moderation censors the word for the others; the sender's field takes markup out of the line, and what is left
    // of it reads literally on both sides: entities, less-than and greater-than signs, ampersands.
    std::this_thread::sleep_for(std::chrono::milliseconds(RATE_LIMIT_MS));
    ASSERT_TRUE(sAlba->Say("what a crap jump"));
    EXPECT_TRUE(sBruno->WaitForLine("room: a chat line from player")) << sBruno->program().Tail(20);
    EXPECT_TRUE(sAlba->WaitForLine("room: a chat line from player")) << sAlba->program().Tail(20);
    SaveBoth("chat-moderated");
    std::this_thread::sleep_for(std::chrono::milliseconds(RATE_LIMIT_MS));
    ASSERT_TRUE(sAlba->Say("<font color=\"#ff0000\">red?</font> 2 &lt; 3 & 4 > 1"));
    EXPECT_TRUE(sBruno->WaitForLine("room: a chat line from player")) << sBruno->program().Tail(20);
    EXPECT_TRUE(sAlba->WaitForLine("room: a chat line from player")) << sAlba->program().Tail(20);
    SaveBoth("chat-markup");
}

TEST_F(LobbyPlayTest, TheGuideGreetsAndATriggerItemShowsItsTooltipToAPlayerWhoWalksUp) {
    // The guide is the one character whose quest does not yet run for a new player, and the play area's trigger
    // stands near it. Alba steers there with the mouse and short drives, as a player would, around the fountain.
    const std::optional<Place> guide = PlaceIn(sAlba->program().LastLine("lobby: character 4 stands at"));
    const std::optional<Place> trigger = PlaceIn(sAlba->program().LastLine("lobby: item 104 waits at"));
    ASSERT_TRUE(guide && trigger) << sAlba->program().Tail(30);
    Place at = CurrentPlace(*sAlba);
    // A player who starts within the guide's reach backs off first: it greets the one who comes up to it, facing it.
    while (Near(*sAlba, "character 4")) {
        ASSERT_TRUE(DriveStep(*sAlba, "s", at)) << sAlba->program().Tail(20);
    }
    while (sAlba->program().CountLines("character 4 greets the player") == 0) {
        const Place way = WayToTheGuide(at, *guide);
        TurnTowards(*sAlba, at, way);
        ASSERT_TRUE(DriveStep(*sAlba, "w", at, Distance(at, way) - GUIDE_REACH)) << "no greeting on the way\n"
                                                                                 << sAlba->program().Tail(30);
    }
    // The greeting shows as a bubble over the guide: Alba looks at it.
    TurnTowards(*sAlba, at, *guide);
    sAlba->Nudge();
    SaveBoth("guide-greets");
    while (sAlba->program().CountLines("reached the area of item 104") == 0) {
        TurnTowards(*sAlba, at, *trigger);
        ASSERT_TRUE(DriveStep(*sAlba, "w", at, Distance(at, *trigger) - GUIDE_REACH)) << "the trigger never opened\n"
                                                                                      << sAlba->program().Tail(30);
    }
    sAlba->Nudge();
    SaveBoth("trigger-tooltip");
}

TEST_F(LobbyPlayTest, ASecondLineTooSoonIsHeldBackAndTheOtherNeverSeesIt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(RATE_LIMIT_MS));
    ASSERT_TRUE(sAlba->OpenChat());
    sAlba->Type("Ready?");
    sAlba->Key("Return");
    ASSERT_TRUE(sAlba->WaitForLine(LINE_THROUGH)) << sAlba->program().Tail(20);
    int linesThrough = 1;
    ASSERT_TRUE(sAlba->WaitForChatToClose(PlayerWindow::WAIT_MS));
    // Right away, as a player hammering the keys: the chat keeps the line in its field and says why. The pause runs
    // from the moment the last line was through, so the player looks at the other's screen only afterwards. A busy
    // machine may type slower than the rule: the game's clock says how long after the last line each one came, one
    // that came late enough rightly goes out, and the player tries again at once.
    std::optional<HastyLine> hasty;
    for (const char* line : HASTY_LINES) {
        const int heldBefore = sAlba->program().CountLines(LINE_HELD_BACK);
        const int outBefore = sAlba->program().CountLines(LINE_GOES_OUT);
        sAlba->SayAtOnce(line);
        hasty = OutcomeOfAHastyLine(*sAlba, heldBefore, outBefore);
        ASSERT_TRUE(hasty) << "the game said nothing of the line\n" << sAlba->program().Tail(20);
        std::cout << "[ figures  ] a hasty line came " << hasty->sinceLastMs << " ms after the last one; the shortest "
                  << "pause is " << SHORTEST_CHAT_PAUSE_MS << " ms\n";
        if (hasty->heldBack) {
            EXPECT_LT(hasty->sinceLastMs, SHORTEST_CHAT_PAUSE_MS);
            break;
        }
        EXPECT_GE(hasty->sinceLastMs, SHORTEST_CHAT_PAUSE_MS) << "a line went out too soon after the last one";
        ASSERT_TRUE(sAlba->WaitForLine(LINE_THROUGH)) << sAlba->program().Tail(20);
        ++linesThrough;
        ASSERT_TRUE(sAlba->WaitForChatToClose(PlayerWindow::WAIT_MS));
    }
    for (int seen = 0; seen < linesThrough; ++seen) {
        ASSERT_TRUE(sBruno->WaitForLine(LINE_FROM_PLAYER))
            << "line " << seen + 1 << " of " << linesThrough << " never reached the other\n"
            << sBruno->program().Tail(20);
    }
    if (!hasty->heldBack) {
        // Each line went out, and rightly so: a machine this busy cannot type a line within the pause.
        GTEST_SKIP() << "no line of " << std::size(HASTY_LINES) << " came within " << SHORTEST_CHAT_PAUSE_MS
                     << " ms of the last one: the machine types slower than the pause";
    }
    EXPECT_FALSE(sBruno->WaitForLine(LINE_FROM_PLAYER, QUIET_MS)) << "the held-back line went out";
    EXPECT_TRUE(sAlba->ChatIsOpen()) << "the held-back line should stay in the field";
    SaveBoth("chat-held-back");
}

TEST_F(LobbyPlayTest, AChangedRobotReachesTheOtherOnlyFiveSecondsAfterTheChange) {
    // Alba leaves; her account gets a second robot as the game saves one; she comes back and logs in.
    EXPECT_EQ(sAlba->Quit(), 0);
    ASSERT_TRUE(sBruno->WaitForLine("left; 1 robots in the room")) << sBruno->program().Tail(20);
    const std::filesystem::path root = std::filesystem::current_path() / "build" / "play" / "lobby";
    ASSERT_EQ(
        SaveRobotOnAnotherChassis(sBackend->address(), "Alba", PASSWORD, SECOND_ROBOT_COLOUR, root / "alba-robots"),
        "");
    ASSERT_TRUE(sAlba->Start()) << sAlba->program().Tail(20);
    ASSERT_TRUE(sAlba->LogIn(PASSWORD)) << sAlba->program().Tail(30);
    ASSERT_TRUE(sBruno->WaitForLine("joined; 2 robots in the room")) << sBruno->program().Tail(20);
    sAlba->Nudge();

    // Bruno looks at her, as someone who was waiting for her would.
    TurnTowards(*sBruno, CurrentPlace(*sBruno), CurrentPlace(*sAlba));
    sBruno->Nudge();

    // She comes back on the spot she first came to, where Bruno may stand behind her, between her camera and her
    // robot: she turns aside first, so that a tap on her robot finds hers.
    const Place alba = CurrentPlace(*sAlba);
    const Place bruno = CurrentPlace(*sBruno);
    TurnTowards(*sAlba, alba, Place{alba.x + (bruno.z - alba.z), alba.z - (bruno.x - alba.x), 0});

    // A tap on her own robot offers the robot change for five seconds: the arrows come in at the screen's edges.
    sAlba->Click(OWN_ROBOT_X, OWN_ROBOT_Y);
    ASSERT_TRUE(sAlba->WaitForLine("robot: the own robot was tapped", PANEL_TIMEOUT_MS)) << sAlba->program().Tail(20);
    ASSERT_TRUE(
        sAlba->WaitForColour(NEXT_ROBOT_SPOT_X, NEXT_ROBOT_SPOT_Y, BUTTON_BLUE, BUTTON_TOLERANCE, PANEL_TIMEOUT_MS))
        << "no next button came";
    // The picture is saved once the press is made: the panel does not wait for a slow machine's files.
    const Ref<Bitmap> offered = sAlba->Screen();
    sAlba->Click(NEXT_ROBOT_X, NEXT_ROBOT_Y);
    SaveScreen("play-lobby-robot-change-offered-alba", *offered);
    ASSERT_TRUE(sAlba->WaitForLine("hud: the own robot changes to robot", PANEL_TIMEOUT_MS))
        << sAlba->program().Tail(20);
    sAlba->Nudge();
    SaveBoth("robot-changed");
    ASSERT_TRUE(sBruno->WaitForLine("changed robot")) << sBruno->program().Tail(20);
    ASSERT_TRUE(sAlba->WaitForLine("room: the robot change is announced")) << sAlba->program().Tail(20);
    sBruno->Nudge();
    sBruno->SaveScreen("lobby-robot-change-seen-bruno");
    // Her own screen flashes white while the game takes the robot's pictures for her profile.
    const auto flash = std::chrono::steady_clock::now() + std::chrono::milliseconds(PANEL_TIMEOUT_MS);
    while (IsWhite(sAlba->display().Pixel(STAGE_WIDTH / 2, STAGE_HEIGHT / 2)) &&
           std::chrono::steady_clock::now() < flash) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    sAlba->SaveScreen("lobby-robot-change-seen-alba");
    const int64_t changed = LineTimeMs(*sAlba->program().LastLine("hud: the own robot changes to robot"));
    const int64_t announced = LineTimeMs(*sAlba->program().LastLine("room: the robot change is announced"));
    const int64_t seen = LineTimeMs(*sBruno->program().LastLine("changed robot"));
    // The wait runs on the frame clock, the log's times on the machine's: they may differ by a moment.
    EXPECT_GE(announced - changed, ROBOT_CHANGE_WAIT_MS - FRAME_SLACK_MS);
    EXPECT_GE(seen - changed, ROBOT_CHANGE_WAIT_MS - FRAME_SLACK_MS);
    std::cout << "[ figures  ] the room was told " << announced - changed << " ms after the change; Bruno saw it "
              << seen - changed << " ms after it\n";
}

TEST_F(LobbyPlayTest, AnEffectClearedFromTheHudLeavesTheRobotForBoth) {
    // Alba leaves; her account puts speed boots on her robot, as the social-items bar would; she comes back with them.
    EXPECT_EQ(sAlba->Quit(), 0);
    ASSERT_TRUE(sBruno->WaitForLine("left; 1 robots in the room")) << sBruno->program().Tail(20);
    const std::filesystem::path root = std::filesystem::current_path() / "build" / "play" / "lobby";
    ASSERT_EQ(
        PutEffectOnRobot(sBackend->address(), "Alba", PASSWORD, SPEED_BOOTS_ID, SPEED_BOOTS, root / "alba-effects"),
        "");
    ASSERT_TRUE(sAlba->Start()) << sAlba->program().Tail(20);
    ASSERT_TRUE(sAlba->LogIn(PASSWORD)) << sAlba->program().Tail(30);
    ASSERT_TRUE(sBruno->WaitForLine("joined; 2 robots in the room")) << sBruno->program().Tail(20);
    sAlba->Nudge();
    TurnTowards(*sBruno, CurrentPlace(*sBruno), CurrentPlace(*sAlba));
    const Place alba = CurrentPlace(*sAlba);
    const Place bruno = CurrentPlace(*sBruno);
    TurnTowards(*sAlba, alba, Place{alba.x + (bruno.z - alba.z), alba.z - (bruno.x - alba.x), 0});
    sBruno->Nudge();
    SaveBoth("effect-on");

    // Every change of robot offers the clear-effects button for five seconds, under the edit-robot button.
    sAlba->Click(OWN_ROBOT_X, OWN_ROBOT_Y);
    ASSERT_TRUE(sAlba->WaitForLine("robot: the own robot was tapped", PANEL_TIMEOUT_MS)) << sAlba->program().Tail(20);
    ASSERT_TRUE(
        sAlba->WaitForColour(NEXT_ROBOT_SPOT_X, NEXT_ROBOT_SPOT_Y, BUTTON_BLUE, BUTTON_TOLERANCE, PANEL_TIMEOUT_MS))
        << "no next button came";
    sAlba->Click(NEXT_ROBOT_X, NEXT_ROBOT_Y);
    ASSERT_TRUE(sAlba->WaitForLine("hud: the own robot changes to robot", PANEL_TIMEOUT_MS))
        << sAlba->program().Tail(20);
    sAlba->Click(CLEAR_EFFECTS_X, CLEAR_EFFECTS_Y);
    ASSERT_TRUE(sAlba->WaitForLine("effects: the clearing popup lists 1 effects", PANEL_TIMEOUT_MS))
        << sAlba->program().Tail(20);
    ASSERT_TRUE(
        sAlba->WaitForColour(CLEARING_TITLE_X, CLEARING_TITLE_Y, CLEARING_PURPLE, BUTTON_TOLERANCE, PANEL_TIMEOUT_MS))
        << "the clearing popup did not come in";
    // The row's picture of the social item arrives a moment later.
    EXPECT_TRUE(sAlba->WaitUntil(
        "the picture of the first row's item",
        [] { return sAlba->display().Pixel(FIRST_ICON_X, FIRST_ICON_Y) != ROW_CREAM; }, PANEL_TIMEOUT_MS))
        << "the row shows no picture";
    sAlba->Nudge();
    sAlba->SaveScreen("lobby-effects-listed-alba");

    sAlba->Click(FIRST_CLEAR_X, FIRST_CLEAR_Y);
    ASSERT_TRUE(sAlba->WaitForLine("effects: the player asks the room to end the effect of item 28"))
        << sAlba->program().Tail(20);
    EXPECT_TRUE(sAlba->WaitForLine("room: the effect of item 28 on player")) << sAlba->program().Tail(20);
    EXPECT_TRUE(sBruno->WaitForLine("room: the effect of item 28 on player")) << sBruno->program().Tail(20);
    sAlba->Nudge();
    sBruno->Nudge();
    SaveBoth("effect-cleared");
    sAlba->Click(CLEARING_CLOSE_X, CLEARING_CLOSE_Y);
    sAlba->Nudge();
}

TEST_F(LobbyPlayTest, BothFindEachOtherAgainAfterTheBackendRestarts) {
    sBackend->Kill();
    EXPECT_TRUE(sAlba->WaitForLine("native_dialog shown")) << sAlba->program().Tail(20);
    EXPECT_TRUE(sBruno->WaitForLine("native_dialog shown")) << sBruno->program().Tail(20);
    SaveBoth("backend-down");
    // One player answers the alert while the backend is away; the other's goes by itself once it is back.
    sAlba->Dismiss();
    EXPECT_TRUE(sAlba->WaitForLine("native_dialog answered")) << sAlba->program().Tail(20);
    ASSERT_TRUE(sBackend->Start()) << sBackend->program().Tail(20);
    EXPECT_TRUE(sBruno->WaitForLine("the unanswered alert of its loss goes", RECONNECT_MS))
        << sBruno->program().Tail(20);
    EXPECT_TRUE(sAlba->WaitForLine("connection: reconnected", RECONNECT_MS)) << sAlba->program().Tail(30);
    EXPECT_TRUE(sBruno->WaitForLine("connection: reconnected", RECONNECT_MS)) << sBruno->program().Tail(30);
    // Whoever came back second is seen joining by the first, once the second's game has joined the room again,
    // however late its frames come to it; no roster holds a robot twice.
    const size_t albaBack = sAlba->program().WaitedUpTo();
    const size_t brunoBack = sBruno->program().WaitedUpTo();
    EXPECT_TRUE(sAlba->WaitUntil("one to see the other join again", [&] {
        return sAlba->program().CountLinesFrom(albaBack, "joined; 2 robots in the room") > 0 ||
               sBruno->program().CountLinesFrom(brunoBack, "joined; 2 robots in the room") > 0;
    }));
    EXPECT_EQ(sAlba->program().CountLines("joined; 3 robots"), 0);
    EXPECT_EQ(sBruno->program().CountLines("joined; 3 robots"), 0);
    EXPECT_EQ(sAlba->program().CountLines("the unanswered alert of its loss goes"), 0);
    ASSERT_TRUE(sAlba->Say("Back again!"));
    EXPECT_TRUE(sBruno->WaitForLine("room: a chat line from player")) << sBruno->program().Tail(20);
    SaveBoth("reconnected");
}

TEST_F(LobbyPlayTest, LeavingRemovesTheRobot) {
    EXPECT_EQ(sBruno->Quit(), 0);
    EXPECT_TRUE(sAlba->WaitForLine("left; 1 robots in the room")) << sAlba->program().Tail(20);
    sAlba->SaveScreen("lobby-bruno-left-alba");
}

}  // namespace
}  // namespace tl::test
