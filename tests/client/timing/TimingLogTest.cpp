// What tools/measure-performance relies on: the timing log, its lines as the class writes them and as the real
// game writes them from its start to its first scene, and the robots that it puts into the lobby's room.
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/TimingLog.h"
#include "support/play/LoggedProgram.h"
#include "support/play/PlayBackend.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

constexpr int STAGE_WIDTH = 1024;
constexpr int STAGE_HEIGHT = 768;
constexpr int ROBOTS_WAIT_MS = 60000;
/// The stage's 60 frames a second, and the odd frame that a sleep's rounding lets in early.
constexpr double MAX_FRAMES_A_SECOND = 60.5;

/// A timing log's lines, each split into its words.
std::vector<std::vector<std::string>> ReadTimingLines(const std::filesystem::path& path) {
    std::vector<std::vector<std::string>> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        std::vector<std::string>& split = lines.emplace_back();
        for (std::string word; words >> word;) {
            split.push_back(word);
        }
    }
    return lines;
}

std::filesystem::path TestFolder() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("tl-timing-" + std::to_string(getpid()) + "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

class TimingLogTest : public testing::Test {
protected:
    void TearDown() override {
        TimingLog::Close();
        std::error_code ignored;
        std::filesystem::remove_all(mFolder, ignored);
    }
    std::filesystem::path mFolder = TestFolder();
};

TEST_F(TimingLogTest, WritesMarksAndFramesOnTheMonotonicClock) {
    const std::filesystem::path path = mFolder / "timing.log";
    std::string error;
    ASSERT_TRUE(TimingLog::Open(path.string(), error)) << error;
    EXPECT_TRUE(TimingLog::enabled());
    const double before = TimingLog::NowMs();
    TimingLog::Mark("scene-ready", "Game Login\nScene");
    TimingLog::Mark("started");
    const double after = TimingLog::NowMs();
    TimingLog::Frame(1000.25, 1.5);
    TimingLog::Frame(1016.75, 2.125, TimingLogGpuWork{212, 48210, 3072}, TimingLogWaits{4.5, 0.25});
    TimingLog::Close();
    EXPECT_FALSE(TimingLog::enabled());

    const std::vector<std::vector<std::string>> lines = ReadTimingLines(path);
    ASSERT_EQ(lines.size(), 4u);
    ASSERT_EQ(lines[0].size(), 4u);
    EXPECT_EQ(lines[0][0], "mark");
    EXPECT_GE(std::stod(lines[0][1]), before - 0.001);
    EXPECT_LE(std::stod(lines[0][1]), after + 0.001);
    // A detail stays one word, whatever it holds.
    EXPECT_EQ(lines[0][3], "Game_Login_Scene");
    EXPECT_EQ(lines[1], (std::vector<std::string>{"mark", lines[1][1], "started"}));
    // The first frame has no previous one; the next counts from the first's start.
    EXPECT_EQ(lines[2],
              (std::vector<std::string>{"frame", "1000.250", "0.000", "1.500", "0", "0", "0", "0.000", "0.000"}));
    EXPECT_EQ(lines[3], (std::vector<std::string>{"frame", "1016.750", "16.500", "2.125", "212", "48210", "3072",
                                                  "4.500", "0.250"}));
}

TEST_F(TimingLogTest, ReadsBackWholeLinesAndFindsMarksAndFramesByTime) {
    const std::filesystem::path path = mFolder / "written.log";
    {
        std::ofstream file(path);
        file << "mark 10.000 started\n"
                "mark 20.500 scene-ready GameLoginScene\n"
                "frame 21.000 0.000 1.000\n"
                "frame 37.500 16.500 2.000 212 48210 3072 4.500 0.250\n"
                "frame broken\n"
                "mark 40.000 scene-ready LobbyScene\n"
                "frame 54.000 16.500 3.000\n"
                "frame 70.500 16.5";  // still being written
    }
    const TimingLogRecord record = TimingLog::Read(path.string());
    ASSERT_EQ(record.marks.size(), 3u);
    ASSERT_EQ(record.frames.size(), 3u);
    EXPECT_EQ(record.markTime("started"), 10.0);
    EXPECT_EQ(record.markTime("scene-ready"), 20.5);
    EXPECT_EQ(record.markTime("scene-ready", "LobbyScene"), 40.0);
    EXPECT_EQ(record.markTime("scene-ready", "", 30), 40.0);
    EXPECT_EQ(record.markTime("scene-ready", "GameLoginScene", 30), std::nullopt);
    const std::vector<TimingLogRecord::Frame> between = record.framesBetween(37.5, 54);
    ASSERT_EQ(between.size(), 1u);
    EXPECT_EQ(between[0].cpuMs, 2.0);
    EXPECT_EQ(between[0].gpu.draws, 212);
    EXPECT_EQ(between[0].gpu.triangles, 48210);
    EXPECT_EQ(between[0].gpu.uploadedBytes, 3072);
    EXPECT_EQ(between[0].waits.presentMs, 4.5);
    EXPECT_EQ(between[0].waits.pacedMs, 0.25);
    // A line of an older log, without the GPU's counts or the waits, reads with none.
    EXPECT_EQ(record.frames[0].gpu.draws, 0);
    EXPECT_EQ(record.frames[0].waits.presentMs, 0);
    EXPECT_TRUE(TimingLog::Read((mFolder / "none.log").string()).marks.empty());
}

TEST_F(TimingLogTest, IsOffUnlessAFileIsOpenAndAFileThatCannotBeMadeSaysWhy) {
    TimingLog::Mark("scene-ready", "LobbyScene");
    TimingLog::Frame(1, 1);
    EXPECT_FALSE(TimingLog::enabled());

    std::string error;
    EXPECT_FALSE(TimingLog::Open((mFolder / "missing" / "timing.log").string(), error));
    EXPECT_NE(error.find("missing/timing.log"), std::string::npos) << error;
    EXPECT_FALSE(TimingLog::enabled());
}

TEST_F(TimingLogTest, MeasuresTheCallingThreadsProcessorTime) {
    const double startCpu = TimingLog::ThreadCpuMs();
    const double startWall = TimingLog::NowMs();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const double sleptCpu = TimingLog::ThreadCpuMs() - startCpu;
    EXPECT_GE(TimingLog::NowMs() - startWall, 30);
    // Sleeping takes no processor time; working does.
    EXPECT_LT(sleptCpu, 10);
    const double workStart = TimingLog::ThreadCpuMs();
    volatile double sum = 0;
    while (TimingLog::ThreadCpuMs() - workStart < 5) {
        sum = sum + 1;
    }
    EXPECT_GE(TimingLog::ThreadCpuMs() - workStart, 5);
}

/// What tools/measure-performance reads of the real game: the start, the first scene and every frame between.
TEST(TimingLogProgramTest, TheGameMarksItsStartAndItsFirstSceneAndLogsEveryFrame) {
    const std::filesystem::path folder = std::filesystem::current_path() / "build" / "play" / "timing";
    std::filesystem::remove_all(folder);
    PlayBackend backend(folder / "backend");
    PlayerWindow player("Timer", folder / "player", backend.address(), STAGE_WIDTH, STAGE_HEIGHT);
    const std::filesystem::path timing = folder / "timing.log";
    player.setLaunchArguments({"--timing-log", timing.string()});
    const double launched = TimingLog::NowMs();
    ASSERT_TRUE(player.Start()) << player.program().Tail(20);
    ASSERT_TRUE(player.WaitForLine("scene: GameLoginScene entered")) << player.program().Tail(20);
    // The mark follows the scene's log line in the same frame; the valley's frames go on meanwhile.
    player.WaitForLine("a line that never comes", 1000);
    player.Quit();

    const TimingLogRecord record = TimingLog::Read(timing.string());
    ASSERT_FALSE(record.marks.empty());
    EXPECT_EQ(record.marks.front().event, "started");
    EXPECT_GE(record.marks.front().atMs, launched);
    const std::optional<double> ready = record.markTime("scene-ready", "GameLoginScene");
    ASSERT_TRUE(ready.has_value());
    EXPECT_GT(*ready, record.marks.front().atMs);
    ASSERT_GT(record.frames.size(), 10u);
    EXPECT_GT(record.frames.front().startMs, record.marks.front().atMs);
    EXPECT_EQ(record.frames.front().sincePreviousMs, 0);
    for (size_t i = 1; i < record.frames.size(); ++i) {
        const TimingLogRecord::Frame& frame = record.frames[i];
        ASSERT_NEAR(frame.sincePreviousMs, frame.startMs - record.frames[i - 1].startMs, 0.002) << i;
        ASSERT_GE(frame.cpuMs, 0) << i;
        // The loop's sleep before a frame lies between the previous frame's start and its own.
        ASSERT_GE(frame.waits.pacedMs, 0) << i;
        ASSERT_LE(frame.waits.pacedMs, frame.sincePreviousMs + 0.002) << i;
        ASSERT_GE(frame.waits.presentMs, 0) << i;
    }
    // However quickly the frames are drawn, they come at most at the stage's frame rate.
    const double spanSeconds = (record.frames.back().startMs - record.frames.front().startMs) / 1000;
    EXPECT_LE(static_cast<double>(record.frames.size() - 1) / spanSeconds, MAX_FRAMES_A_SECOND);
    // The frames after the login scene was ready are there too, each with what it drew: the valley and the form.
    const std::vector<TimingLogRecord::Frame> login = record.framesBetween(*ready, record.frames.back().startMs + 1);
    ASSERT_FALSE(login.empty());
    EXPECT_GT(login.back().gpu.draws, 1);
    EXPECT_GT(login.back().gpu.triangles, login.back().gpu.draws);
}

/// The load that the measurement puts on the lobby: robots that sign up on the real backend and enter the lobby's
/// room over the wire, then stay for the time asked and end cleanly.
TEST(LobbyRobotsProgramTest, RobotsSignUpEnterTheLobbysRoomAndLeaveWhenTheirTimeIsUp) {
    const std::filesystem::path folder = std::filesystem::current_path() / "build" / "play" / "robots";
    std::filesystem::remove_all(folder);
    PlayBackend backend(folder / "backend");
    LoggedProgram robots(std::filesystem::canonical("/proc/self/exe").parent_path() / "tessaloom-robots",
                         {"--backend", backend.address(), "--count", "3", "--seconds", "2"}, {}, folder / "robots.log");
    ASSERT_TRUE(robots.WaitForLine("robots ready 3", ROBOTS_WAIT_MS)) << robots.Tail(10);
    EXPECT_EQ(robots.WaitForExit(ROBOTS_WAIT_MS), 0) << robots.Tail(10);
    EXPECT_EQ(backend.program().CountLines("lobby: account of actor"), 3) << backend.program().Tail(20);
}

}  // namespace
}  // namespace tl::test
