// What the start-up's critical path is read from: the timing log's marks of each queued step of work and each HTTP
// request, as the class writes and pairs them and as the real game writes them from its start to the login screen.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TimingLog.h"
#include "platform/gpu/GpuDriverLoadAhead.h"
#include "support/play/PlayBackend.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

constexpr int STAGE_WIDTH = 1024;
constexpr int STAGE_HEIGHT = 768;
/// The marks a few frames after the login scene was ready: the scene's own late requests among them.
constexpr int AFTER_LOGIN_SCREEN_MS = 1000;
/// The start-up queue's steps, up to the locale's files, which come before any scene.
constexpr size_t STARTUP_QUEUE_STEPS = 14;

std::filesystem::path MarksFolder() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("tl-speed-" + std::to_string(getpid()) + "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

class TimingMarksTest : public testing::Test {
protected:
    void TearDown() override {
        TimingLog::Close();
        std::error_code ignored;
        std::filesystem::remove_all(mFolder, ignored);
    }
    std::filesystem::path mFolder = MarksFolder();
};

TEST_F(TimingMarksTest, MarksKeepTheirWordsAndPairIntoStepsAndRequestsByNumber) {
    const std::string path = (mFolder / "timing.log").string();
    std::string error;
    ASSERT_TRUE(TimingLog::Open(path, error)) << error;
    TimingLog::Mark("step-begin", "Outer Node", {"1"});
    TimingLog::Mark("request-sent", "/app/settings", {"1"});
    TimingLog::Mark("step-begin", "Inner Node", {"2"});
    TimingLog::Mark("request-sent", "/app/settings", {"2"});
    // The second request ends first: the numbers, not the names or the order, pair the marks.
    TimingLog::Mark("request-failed", "/app/settings", {"2", "timeout"});
    TimingLog::Mark("request-answered", "/app/settings", {"1", "200"});
    TimingLog::Mark("step-done", "Inner Node", {"2"});
    TimingLog::Mark("request-sent", "/cdn/never", {"3"});
    TimingLog::Mark("empty", "", {"", "last"});
    TimingLog::Close();

    const TimingLogRecord record = TimingLog::Read(path);
    ASSERT_EQ(record.marks.size(), 9u);
    EXPECT_EQ(record.marks[0].detail, "Outer_Node");
    EXPECT_EQ(record.marks[4].more, (std::vector<std::string>{"2", "timeout"}));
    // An empty word keeps its place, so that the words after it are not read as the detail.
    EXPECT_EQ(record.marks[8].detail, "-");
    EXPECT_EQ(record.marks[8].more, (std::vector<std::string>{"-", "last"}));

    const std::vector<TimingLogRecord::Span> steps = record.steps();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].name, "Outer_Node");
    EXPECT_FALSE(steps[0].endMs.has_value());
    EXPECT_EQ(steps[1].name, "Inner_Node");
    ASSERT_TRUE(steps[1].endMs.has_value());
    EXPECT_GE(*steps[1].endMs, steps[1].beginMs);

    const std::vector<TimingLogRecord::Span> requests = record.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].endEvent, "request-answered");
    EXPECT_EQ(requests[0].outcome, "200");
    EXPECT_EQ(requests[1].endEvent, "request-failed");
    EXPECT_EQ(requests[1].outcome, "timeout");
    EXPECT_LE(*requests[1].endMs, *requests[0].endMs);
    EXPECT_FALSE(requests[2].endMs.has_value());
}

/// The real game marks every step of its start-up queue and every request it makes, each paired and in the time
/// between its start and its first scene.
TEST(StartupMarksProgramTest, TheGameMarksEveryStartupStepAndRequestUpToTheLoginScreen) {
    const std::filesystem::path folder = std::filesystem::current_path() / "build" / "play" / "speed";
    std::filesystem::remove_all(folder);
    PlayBackend backend(folder / "backend");
    PlayerWindow player("Starter", folder / "player", backend.address(), STAGE_WIDTH, STAGE_HEIGHT);
    const std::filesystem::path timing = folder / "timing.log";
    player.setLaunchArguments({"--timing-log", timing.string()});
    ASSERT_TRUE(player.Start()) << player.program().Tail(20);
    ASSERT_TRUE(player.WaitForLine("scene: GameLoginScene entered")) << player.program().Tail(20);
    player.WaitForLine("a line that never comes", AFTER_LOGIN_SCREEN_MS);
    player.Quit();

    const TimingLogRecord record = TimingLog::Read(timing.string());
    const std::optional<double> started = record.markTime("started");
    const std::optional<double> ready = record.markTime("scene-ready", "GameLoginScene");
    ASSERT_TRUE(started.has_value());
    ASSERT_TRUE(ready.has_value());

    // The start-up queue runs its steps one after another: each begins once the one before it is done.
    const std::vector<TimingLogRecord::Span> steps = record.steps();
    ASSERT_GE(steps.size(), STARTUP_QUEUE_STEPS);
    EXPECT_GE(steps.front().beginMs, *started);
    std::set<std::string> numbers;
    for (const TimingLogRecord::Span& step : steps) {
        EXPECT_TRUE(numbers.insert(step.number).second) << step.name << " " << step.number;
        if (step.beginMs < *ready) {
            ASSERT_TRUE(step.endMs.has_value()) << step.name << " never ended before the login screen";
            EXPECT_GE(*step.endMs, step.beginMs) << step.name;
        }
    }
    const auto stepNamed = [&steps](std::string_view name) {
        return std::find_if(steps.begin(), steps.end(),
                            [name](const TimingLogRecord::Span& step) { return step.name == name; });
    };
    const auto configStep = stepNamed("Config_Data_Node_-_get_config_data");
    ASSERT_NE(configStep, steps.end());
    // The steps outside the queues: the window and its GPU context before it, the resources that stay loaded
    // after it, and the change to the first scene, which ends as the scene is ready.
    const auto window = stepNamed("window");
    const auto context = stepNamed("gpu-context");
    const auto alwaysLoaded = stepNamed("always-loaded-resources");
    const auto change = stepNamed("scene-change-to-GameLoginScene");
    ASSERT_NE(window, steps.end());
    ASSERT_NE(context, steps.end());
    ASSERT_NE(alwaysLoaded, steps.end());
    ASSERT_NE(change, steps.end());
    EXPECT_LE(*window->endMs, context->beginMs);
    EXPECT_LE(*context->endMs, configStep->beginMs);
    // Where the system has a Mesa driver (the tests' has, and the game sees the test's environment), the window
    // loads it beside the window system's start and waits for it before the GL library loads, all within the
    // window's step; the window's icon and the preloader's background are drawn while the driver loads, before the
    // window waits. Where it has none, nothing is loaded ahead and the pictures are drawn within the window's step.
    const auto driverLoad = stepNamed("gpu-driver-load-ahead");
    const auto driverWait = stepNamed("gpu-driver-wait");
    const auto firstPictures = stepNamed("first-pictures");
    ASSERT_NE(firstPictures, steps.end());
    EXPECT_GE(firstPictures->beginMs, window->beginMs);
    EXPECT_LE(*firstPictures->endMs, *window->endMs);
    const std::string driverFile = GpuDriverLoadAhead::SystemDriverFile();
    if (driverFile.empty()) {
        EXPECT_EQ(driverLoad, steps.end()) << "no driver's file to load, yet it was loaded ahead";
        EXPECT_EQ(driverWait, steps.end()) << "no driver's file to load, yet it was waited for";
    } else {
        ASSERT_NE(driverLoad, steps.end()) << driverFile << " was not loaded ahead";
        ASSERT_NE(driverWait, steps.end()) << driverFile << " was not waited for";
        EXPECT_GE(driverLoad->beginMs, window->beginMs);
        EXPECT_LE(driverLoad->beginMs, driverWait->beginMs);
        EXPECT_LE(*driverLoad->endMs, *window->endMs);
        EXPECT_LE(*driverWait->endMs, *driverLoad->endMs);
        EXPECT_GE(firstPictures->beginMs, driverLoad->beginMs);
        EXPECT_LE(*firstPictures->endMs, driverWait->beginMs);
    }
    // The preloader draws its picture in the first frame, and the main class's queue starts in that same frame, so
    // that its first requests are out while the frame is shown rather than from the frame after it.
    const auto preloader = stepNamed("preloader-set-up");
    ASSERT_NE(preloader, steps.end());
    EXPECT_GE(preloader->beginMs, *context->endMs);
    EXPECT_LE(*preloader->endMs, configStep->beginMs);
    ASSERT_GE(record.frames.size(), 2u);
    EXPECT_LT(configStep->beginMs, record.frames[1].startMs) << "the settings waited for the second frame";
    EXPECT_GE(alwaysLoaded->beginMs, *configStep->endMs);
    EXPECT_LE(*alwaysLoaded->endMs, change->beginMs);
    // The scene's readiness is marked, then its change ends: one statement apart, but each mark is written to the
    // log as it comes, and on a loaded machine the thread may wait a time slice between the two.
    EXPECT_GE(*change->endMs, *ready);
    EXPECT_LT(*change->endMs - *ready, 100.0);
    const auto leave = stepNamed("scene-leave");
    ASSERT_NE(leave, steps.end());
    EXPECT_GE(leave->beginMs, change->beginMs);
    EXPECT_LE(*leave->endMs, *change->endMs);
    // The sky's clouds are drawn a band at a time in the change's idle frames, before the scene is made; the scene's
    // own work, marked in its parts, comes after the frames that leave the old scene.
    const auto workAhead = stepNamed("scene-work-ahead");
    ASSERT_NE(workAhead, steps.end());
    EXPECT_GE(workAhead->beginMs, leave->beginMs);
    int32_t cloudBands = 0;
    for (const TimingLogRecord::Span& step : steps) {
        if (step.name == "sky-cloud-map" && step.beginMs < *ready) {
            ++cloudBands;
            EXPECT_GE(step.beginMs, leave->beginMs);
            EXPECT_LE(*step.endMs, *leave->endMs) << "the clouds were drawn for the scene";
        }
    }
    EXPECT_GT(cloudBands, 0);
    for (std::string_view part : {"world-chunks-filled", "login-interface", "login-states"}) {
        const auto marked = stepNamed(part);
        ASSERT_NE(marked, steps.end()) << part;
        EXPECT_GE(marked->beginMs, *leave->endMs) << part;
        EXPECT_LE(*marked->endMs, *ready) << part;
    }

    // Every request made before the login screen was answered, by its path alone, with no query that might carry
    // a token; the application settings were fetched within their step.
    const std::vector<TimingLogRecord::Span> requests = record.requests();
    ASSERT_FALSE(requests.empty());
    bool settingsWithinTheirStep = false;
    for (const TimingLogRecord::Span& request : requests) {
        EXPECT_EQ(request.name.find_first_of("?#"), std::string::npos) << request.name;
        EXPECT_EQ(request.name.front(), '/') << request.name;
        if (request.beginMs >= *ready) {
            continue;
        }
        ASSERT_TRUE(request.endMs.has_value()) << request.name << " never ended before the login screen";
        EXPECT_EQ(request.endEvent, "request-answered") << request.name;
        EXPECT_EQ(request.outcome, "200") << request.name;
        if (request.name == "/app/appsettings.json") {
            settingsWithinTheirStep = request.beginMs >= configStep->beginMs && *request.endMs <= *configStep->endMs;
        }
    }
    EXPECT_TRUE(settingsWithinTheirStep);
}

}  // namespace
}  // namespace tl::test
