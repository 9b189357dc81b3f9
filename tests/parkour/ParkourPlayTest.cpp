// Two players at the real game, each on a display of its own, against the real backend, which serves a copy of the
// pack whose public course is a straight runway over the void: both drive into the parkour portal at the back of the
// lobby's terrace, decline the training and meet in one course room by quick play. Ann's countdown says "Ready..." and
// "Set...", the clock runs from "Go!"; she drives to the checkpoint, which is saved, turns off the runway and falls,
// takes the respawn choice back to the checkpoint, where the clock goes on from the checkpoint's time, and runs to the
// end: the post-round screen shows the all-time badge and her time. Ben comes in, runs the course without a
// checkpoint, slower, and sees Ann's time as the best ever. Ann plays again into a fresh countdown; Ben looks at the
// best times' three tabs, where the room's players show their bests.
// After the backend restarts, Ann comes back into the course and her best time is still hers. Every step leaves
// pictures in build/screens/parkour-*.png.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <optional>
#include <regex>
#include <string>
#include <thread>

#include "client/game/scenes/parkour/popups/ParkourPostRoundPopup.h"
#include "client/game/scenes/parkour/popups/ParkourRankingPopup.h"
#include "client/game/scenes/parkour/popups/ParkourRespawnPopup.h"
#include "client/game/scenes/parkour/popups/ParkourTutorialPostRoundPopup.h"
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
constexpr char PASSWORD[] = "course-2024";
constexpr int QUIET_MS = 5000;
/// The yes of a yes-no question in the middle of the stage, and the HUD's lobby button, next to the options.
constexpr int QUESTION_YES_X = 610;
constexpr int QUESTION_YES_Y = 500;
constexpr int HUD_LOBBY_X = 904;
constexpr int HUD_LOBBY_Y = 56;
/// The result's second page: the next course in the middle of the three buttons.
constexpr int NEXT_COURSE_X = 512;
constexpr int NEXT_COURSE_Y = 704;
/// The respawn choice, centred on the stage: its checkpoint button on the right.
constexpr int RESPAWN_X = 650;
constexpr int RESPAWN_Y = 485;
/// The post-round screen's continue button and, on its second page, play again.
constexpr int CONTINUE_X = 512;
constexpr int CONTINUE_Y = 704;
constexpr int PLAY_AGAIN_X = 758;
constexpr int PLAY_AGAIN_Y = 704;
/// The HUD's best-times button, third from the options button, and the best times' tabs, side by side.
constexpr int BEST_TIMES_X = 760;
constexpr int BEST_TIMES_Y = 56;
constexpr int TAB_X[] = {247, 405, 563};
constexpr int TAB_Y = 272;
/// A spot outside the best times' popup, on its dimming blocker.
constexpr int OUTSIDE_X = 60;
constexpr int OUTSIDE_Y = 740;
/// A quarter turn of the robot, by a drag of the view.
constexpr int QUARTER_TURN_PIXELS = static_cast<int>(90 / MOUSE_DEGREES_PER_PIXEL);
constexpr int RUN_MS = 60000;
constexpr int FADE_MS = 700;
/// Into the countdown's first banner, and into the run, before the pictures are taken.
constexpr int BANNER_MS = 500;
constexpr int CLOCK_RUNNING_MS = 1200;
constexpr int BUBBLE_GROWN_MS = 1000;

constexpr const char* COUNTDOWN = "parkour: the round state is now 3";
constexpr const char* RUNNING = "parkour: the round state is now 0";
constexpr const char* FINISHED = "parkour: the round state is now 1";
constexpr const char* OWN_ROBOT_READY = "parkour: the own robot is ready";
constexpr const char* CHECKPOINT = "parkour: checkpoint saved at";
constexpr const char* FELL = "parkour: the own robot fell";
constexpr const char* RESPAWN_SHOWS = "parkour: the respawn choice shows";
constexpr const char* POST_ROUND = "parkour: the post-round screen shows a run of ";
constexpr const char* BEST_EVER = "parkour: the course's best time ever shows ";
constexpr const char* PERSONAL_BEST = "parkour: the personal best shows ";
constexpr const char* TAB = "parkour: the best times show the tab ";
constexpr const char* PLAYERS_ROW = "parkour: the players' row of ";
/// The yes-no question's layout, which the training's lobby button opens.
constexpr const char* QUESTION_POPUP = "jsonsprite.simple_yes_no_popup_json_sprite";

/// The whole number right after `text` in the latest line that holds it.
std::optional<long> NumberAfter(PlayerWindow& player, const std::string& text) {
    const std::optional<std::string> line = player.program().LastLine(text);
    if (!line) {
        return std::nullopt;
    }
    return std::stol(line->substr(line->find(text) + text.size()));
}

/// The text right after `text` in the latest line that holds it.
std::string TextAfter(PlayerWindow& player, const std::string& text) {
    const std::optional<std::string> line = player.program().LastLine(text);
    return line ? line->substr(line->find(text) + text.size()) : std::string();
}

/// The clock's text for a run time, as the game shows it (minutes, seconds, hundredths).
std::string ClockText(long ms) {
    char text[16];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", (ms / 60000) % 60, (ms / 1000) % 60, (ms % 1000) / 10);
    return text;
}

class ParkourPlayTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::filesystem::path root = std::filesystem::current_path() / "build" / "play" / "parkour";
        std::filesystem::remove_all(root);
        const std::filesystem::path course =
            std::filesystem::current_path() / "tests" / "parkour" / "straight_course.py";
        const std::filesystem::path pack = CompilePackWith(root / "pack", {}, {{"worlds/course_sky_steps.py", course}});
        sBackend = std::make_unique<PlayBackend>(root / "backend", pack);
        sAnn = std::make_unique<PlayerWindow>("Ann", root / "ann", sBackend->address(), STAGE_WIDTH, STAGE_HEIGHT);
        sBen = std::make_unique<PlayerWindow>("Ben", root / "ben", sBackend->address(), STAGE_WIDTH, STAGE_HEIGHT);
    }
    static void TearDownTestSuite() {
        sAnn.reset();
        sBen.reset();
        sBackend.reset();
    }
    static void Save(PlayerWindow& player, const std::string& step) {
        SaveScreen("parkour-" + step + "-" + player.name(), *player.Screen());
    }
    /// Waits until the line has come `count` times.
    static bool WaitForCount(PlayerWindow& player, const std::string& line, int count, int timeoutMs = RUN_MS) {
        return player.WaitForCount(line, count, timeoutMs);
    }
    /// Drives ahead until the line comes once more.
    static bool DriveUntil(PlayerWindow& player, const std::string& line) {
        const int before = player.program().CountLines(line);
        return player.HoldUntil(
            "w", [&player, &line, before] { return player.program().CountLines(line) > before; }, RUN_MS);
    }
    /// The countdown of a run and its start, with a picture of each.
    static void CountDownAndGo(PlayerWindow& player, int run, const std::string& step) {
        ASSERT_TRUE(WaitForCount(player, COUNTDOWN, run)) << player.program().Tail(40);
        std::this_thread::sleep_for(std::chrono::milliseconds(BANNER_MS));
        Save(player, step + "-countdown");
        ASSERT_TRUE(WaitForCount(player, RUNNING, run)) << player.program().Tail(40);
        std::this_thread::sleep_for(std::chrono::milliseconds(CLOCK_RUNNING_MS));
        Save(player, step + "-running");
    }

    static std::unique_ptr<PlayBackend> sBackend;
    static std::unique_ptr<PlayerWindow> sAnn;
    static std::unique_ptr<PlayerWindow> sBen;
};

std::unique_ptr<PlayBackend> ParkourPlayTest::sBackend;
std::unique_ptr<PlayerWindow> ParkourPlayTest::sAnn;
std::unique_ptr<PlayerWindow> ParkourPlayTest::sBen;

TEST_F(ParkourPlayTest, TwoPlayersRunTheCourseAndTheBestTimeOutlastsARestart) {
    for (PlayerWindow* player : {sAnn.get(), sBen.get()}) {
        ASSERT_TRUE(player->Start()) << player->name();
        ASSERT_TRUE(player->SignUp(PASSWORD)) << player->name() << "\n" << player->program().Tail(40);
    }
    // Ann drives into the portal at the back of the terrace and lands in a room of the course, whose countdown and
    // clock start at once.
    PlayerWindow& ann = *sAnn;
    PlayerWindow& ben = *sBen;
    ASSERT_TRUE(DriveIntoTheParkourPortal(ann)) << ann.program().Tail(40);
    CountDownAndGo(ann, 1, "first");
    // The scene enters the room, which starts the countdown at once, only once the own robot stands whole.
    const std::string annsLog = ann.program().Text();
    EXPECT_LT(annsLog.find(OWN_ROBOT_READY), annsLog.find(COUNTDOWN));
    for (const char* banner : {"\"Ready...\" is queued with the sound sound.parkour.parkour_ready",
                               "\"Set...\" is queued with the sound sound.parkour.parkour_set",
                               "\"Go!\" is queued with the sound sound.parkour.parkour_go"}) {
        EXPECT_GT(ann.program().CountLines(banner), 0) << banner;
    }

    // Ann: the checkpoint, a fall, back to the checkpoint and on to the end.
    ASSERT_TRUE(DriveUntil(ann, CHECKPOINT)) << ann.program().Tail(40);
    std::this_thread::sleep_for(std::chrono::milliseconds(FADE_MS));
    Save(ann, "checkpoint");
    ann.Drag(QUARTER_TURN_PIXELS);
    const size_t beforeTheFall = ann.program().LinesWritten();
    ASSERT_TRUE(DriveUntil(ann, FELL)) << ann.program().Tail(40);
    ASSERT_TRUE(ann.WaitForLine(RESPAWN_SHOWS));
    // The choice takes taps once it has come in, however much of it shows before.
    ASSERT_TRUE(ann.WaitForPopupSince(ParkourRespawnPopup::LAYOUT, beforeTheFall)) << ann.program().Tail(40);
    Save(ann, "fell");
    ann.Click(RESPAWN_X, RESPAWN_Y);
    ASSERT_TRUE(ann.WaitForLine("parkour: back to the checkpoint", QUIET_MS)) << ann.program().Tail(40);
    EXPECT_EQ(NumberAfter(ann, "lives left: "), *NumberAfter(ann, "the respawn choice shows ") - 1) << "one life fewer";
    // The room puts the robot back facing along the course.
    CountDownAndGo(ann, 2, "respawned");
    const size_t beforeAnnsEnd = ann.program().LinesWritten();
    ASSERT_TRUE(DriveUntil(ann, FINISHED)) << ann.program().Tail(40);
    ASSERT_TRUE(ann.WaitForLine(POST_ROUND)) << ann.program().Tail(40);
    ASSERT_TRUE(ann.WaitForPopupSince(ParkourPostRoundPopup::LAYOUT, beforeAnnsEnd)) << ann.program().Tail(40);
    std::this_thread::sleep_for(std::chrono::milliseconds(FADE_MS * 2));
    Save(ann, "finished");
    const std::optional<long> annTime = NumberAfter(ann, POST_ROUND);
    ASSERT_TRUE(annTime);
    // The first run of the course is its best ever: the all-time badge.
    EXPECT_NE(ann.program().LastLine(POST_ROUND)->find("record state 16"), std::string::npos);

    // Ben comes into Ann's room by the same portal, runs straight through after a wait that makes him slower, and
    // sees Ann's time as the best ever.
    ASSERT_TRUE(DriveIntoTheParkourPortal(ben)) << ben.program().Tail(40);
    // The drive ends as Ben's scene change begins: he joins the room once his course has loaded, however slowly.
    ASSERT_TRUE(ann.WaitForLine("room: player")) << "Ann sees Ben come in";
    ASSERT_TRUE(WaitForCount(ben, RUNNING, 1)) << ben.program().Tail(40);
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(*annTime) + 2000));
    const size_t beforeBensEnd = ben.program().LinesWritten();
    ASSERT_TRUE(DriveUntil(ben, FINISHED)) << ben.program().Tail(40);
    ASSERT_TRUE(ben.WaitForLine(POST_ROUND)) << ben.program().Tail(40);
    ASSERT_TRUE(ben.WaitForPopupSince(ParkourPostRoundPopup::LAYOUT, beforeBensEnd)) << ben.program().Tail(40);
    std::this_thread::sleep_for(std::chrono::milliseconds(FADE_MS * 2));
    Save(ben, "finished");
    const std::optional<long> benTime = NumberAfter(ben, POST_ROUND);
    ASSERT_TRUE(benTime);
    EXPECT_GT(*benTime, *annTime);
    EXPECT_EQ(TextAfter(ben, BEST_EVER), ClockText(*annTime));

    // Ann plays again: a fresh countdown from 0.
    ann.Click(CONTINUE_X, CONTINUE_Y);
    std::this_thread::sleep_for(std::chrono::milliseconds(FADE_MS));
    ann.Click(PLAY_AGAIN_X, PLAY_AGAIN_Y);
    CountDownAndGo(ann, 3, "again");

    // Ben's best times: all three tabs; the room's players are listed with their bests, Ann's as the room told it.
    ben.Click(CONTINUE_X, CONTINUE_Y);
    std::this_thread::sleep_for(std::chrono::milliseconds(FADE_MS));
    ben.Click(PLAY_AGAIN_X, PLAY_AGAIN_Y);
    ASSERT_TRUE(WaitForCount(ben, RUNNING, 2)) << ben.program().Tail(40);
    const size_t beforeTheBestTimes = ben.program().LinesWritten();
    ben.Click(BEST_TIMES_X, BEST_TIMES_Y);
    ASSERT_TRUE(ben.WaitForLine(std::string(TAB) + "parkour_ranking_times_top")) << ben.program().Tail(40);
    ASSERT_TRUE(ben.WaitForPopupSince(ParkourRankingPopup::LAYOUT, beforeTheBestTimes)) << ben.program().Tail(40);
    Save(ben, "best-times-top");
    ben.Click(TAB_X[1], TAB_Y);
    ASSERT_TRUE(ben.WaitForLine(std::string(TAB) + "parkour_ranking_times_friends", QUIET_MS));
    std::this_thread::sleep_for(std::chrono::milliseconds(FADE_MS));
    Save(ben, "best-times-friends");
    ben.Click(TAB_X[2], TAB_Y);
    ASSERT_TRUE(ben.WaitForLine(std::string(TAB) + "parkour_ranking_times_world", QUIET_MS));
    std::this_thread::sleep_for(std::chrono::milliseconds(FADE_MS));
    Save(ben, "best-times-world");
    EXPECT_EQ(TextAfter(ben, std::string(PLAYERS_ROW) + ann.name() + " shows "), ClockText(*annTime));
    EXPECT_EQ(TextAfter(ben, std::string(PLAYERS_ROW) + ben.name() + " shows "), ClockText(*benTime));
    ben.Click(OUTSIDE_X, OUTSIDE_Y);

    // After a restart of the backend Ann comes back to the course: her best time is still there.
    sBen->Quit();
    ann.Quit();
    sBackend->Kill();
    ASSERT_TRUE(sBackend->Start());
    ASSERT_TRUE(ann.Start());
    ASSERT_TRUE(ann.LogIn(PASSWORD)) << ann.program().Tail(40);
    ASSERT_TRUE(DriveIntoTheParkourPortal(ann)) << ann.program().Tail(40);
    ASSERT_TRUE(WaitForCount(ann, COUNTDOWN, 1)) << ann.program().Tail(40);
    std::this_thread::sleep_for(std::chrono::milliseconds(BANNER_MS));
    Save(ann, "after-restart");
    EXPECT_EQ(TextAfter(ann, PERSONAL_BEST), ClockText(*annTime));
}

// A new player takes the training at the portal: Vuve shows up beside the first course and gives her advice, the
// course is run, its result leads to the second course, and the HUD's lobby button, once answered, to the lobby.
TEST_F(ParkourPlayTest, ANewPlayerPractisesTheFirstCourseAndGoesOnToTheSecond) {
    const std::filesystem::path root = std::filesystem::current_path() / "build" / "play" / "parkour";
    PlayerWindow cid("Cid", root / "cid", sBackend->address(), STAGE_WIDTH, STAGE_HEIGHT);
    ASSERT_TRUE(cid.Start());
    ASSERT_TRUE(cid.SignUp(PASSWORD)) << cid.program().Tail(40);
    ASSERT_TRUE(DriveIntoTheParkourPortal(cid, true)) << cid.program().Tail(40);
    CountDownAndGo(cid, 1, "training");
    EXPECT_GT(cid.program().CountLines("parkour: the guide shows up at the advice spot"), 0);
    ASSERT_TRUE(DriveUntil(cid, "parkour: the guide gives the spot's advice")) << cid.program().Tail(40);
    Save(cid, "training-advice");
    // The guide's bubble pops up over a third of a second; a second later it stands at its full size.
    std::this_thread::sleep_for(std::chrono::milliseconds(BUBBLE_GROWN_MS));
    Save(cid, "training-advice-read");
    const size_t beforeTheResult = cid.program().LinesWritten();
    ASSERT_TRUE(DriveUntil(cid, "parkour: the training course 1 is run")) << cid.program().Tail(40);
    ASSERT_TRUE(cid.WaitForLine("parkour: the training's result shows")) << cid.program().Tail(40);
    EXPECT_NE(cid.program().LastLine("parkour: the training's result shows")->find("next course offered"),
              std::string::npos);
    ASSERT_TRUE(cid.WaitForPopupSince(ParkourTutorialPostRoundPopup::LAYOUT, beforeTheResult))
        << cid.program().Tail(40);
    std::this_thread::sleep_for(std::chrono::milliseconds(FADE_MS * 2));
    Save(cid, "training-result");

    // On to the second course, from the result's second page.
    cid.Click(CONTINUE_X, CONTINUE_Y);
    std::this_thread::sleep_for(std::chrono::milliseconds(FADE_MS));
    cid.Click(NEXT_COURSE_X, NEXT_COURSE_Y);
    ASSERT_TRUE(WaitForCount(cid, "scene: changing to ParkourTutorialScene", 2)) << cid.program().Tail(40);
    ASSERT_TRUE(WaitForCount(cid, COUNTDOWN, 2)) << cid.program().Tail(40);
    std::this_thread::sleep_for(std::chrono::milliseconds(BANNER_MS));
    Save(cid, "training-course-2");

    // The lobby button asks first; yes leads to the lobby.
    const size_t beforeTheQuestion = cid.program().LinesWritten();
    cid.Click(HUD_LOBBY_X, HUD_LOBBY_Y);
    ASSERT_TRUE(cid.WaitForPopupSince(QUESTION_POPUP, beforeTheQuestion)) << cid.program().Tail(40);
    Save(cid, "training-leave");
    cid.Click(QUESTION_YES_X, QUESTION_YES_Y);
    ASSERT_TRUE(cid.WaitForLine("scene: changing to LobbyScene from ParkourTutorialScene")) << cid.program().Tail(40);
}

}  // namespace
}  // namespace tl::test
