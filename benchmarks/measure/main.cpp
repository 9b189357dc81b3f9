// tessaloom-measure: measures the release build of the game as a player meets it, drawn by software in a 1024x768
// window, and prints each figure against its target. tools/measure-performance builds and runs it; see
// docs/performance.md for what each figure means.
#include <CLI/CLI.hpp>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "measure/DriverShare.h"
#include "measure/MemoryHolders.h"
#include "measure/OffProcessorTime.h"
#include "platform/TimingLog.h"
#include "support/play/LoggedProgram.h"
#include "support/play/PlayBackend.h"
#include "support/play/PlayMenu.h"
#include "support/play/PlayerDriving.h"
#include "support/play/PlayerWindow.h"

namespace {

using tl::TimingLog;
using tl::TimingLogRecord;

constexpr int STAGE_WIDTH = 1024;
constexpr int STAGE_HEIGHT = 768;
constexpr const char* PLAYER_NAME = "Measurer";
constexpr const char* PLAYER_PASSWORD = "measure-2024";
constexpr const char* LOGIN_SCENE = "GameLoginScene";
constexpr const char* LOBBY_SCENE = "LobbyScene";
constexpr int EXIT_NOT_MEASURED = 1;

constexpr double LAUNCH_TARGET_MS = 500;
constexpr double LOGIN_TARGET_MS = 500;
constexpr double FRAME_RATE_TARGET = 60;
/// The game draws at most 60 frames a second: a run within one frame a second of that holds the rate.
constexpr double FRAME_RATE_TOLERANCE = 1;
constexpr double CPU_TARGET_MS = 2;
/// A battle's frame with twelve robots firing does more of the game's own work: its projectiles, effects and HUD.
constexpr double BATTLE_CPU_TARGET_MS = 2.5;
/// A battle room holds twelve players: the player and eleven robots.
constexpr int BATTLE_ROBOTS = 11;
constexpr double LONGEST_FRAME_TARGET_MS = 33;
constexpr double MEMORY_TARGET_MB = 220;

constexpr int SCENE_WAIT_MS = 120000;
constexpr int ROBOTS_WAIT_MS = 300000;
constexpr int QUIT_WAIT_MS = 30000;
constexpr int POLL_MS = 20;

/// What one measurement found.
struct Figures {
    std::vector<double> launchMs;
    double signUpMs = 0;
    double loginMs = 0;
    double framesPerSecond = 0;
    double longestFrameMs = 0;
    int framesOver33Ms = 0;
    double mainThreadCpuMs = 0;
    /// Means a frame of the time between two frames' starts, and of where the main thread waited in it.
    double frameWallMs = 0;
    double presentMs = 0;
    double pacedMs = 0;
    std::optional<double> driverShare;
    std::string driverShareError;
    std::optional<tl::measure::OffProcessorTime> offProcessor;
    double peakMemoryMb = 0;
    size_t frames = 0;
    /// Means a frame of what the lobby's frames asked of the GPU.
    double draws = 0;
    double triangles = 0;
    double uploadedKb = 0;
    std::string driver;
    /// The cores that the game may run on, and the threads that the software driver started to rasterise on them.
    int coresAllowed = 0;
    int rasterisingThreads = 0;
    /// What held the client's memory at the end of the stay.
    std::vector<tl::measure::MemoryHolder> memoryHolders;
    tl::measure::ResidentKinds residentKinds;
};

double NowMs() {
    return TimingLog::NowMs();
}

/// A time of the steady clock as the timing log writes it: milliseconds of the monotonic clock.
double MonotonicMs(std::chrono::steady_clock::time_point time) {
    return std::chrono::duration<double, std::milli>(time.time_since_epoch()).count();
}

std::string LoadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

std::string MachineDescription() {
    std::ifstream file("/proc/cpuinfo");
    std::string model;
    for (std::string line; std::getline(file, line);) {
        if (line.rfind("model name", 0) == 0) {
            model = line.substr(line.find(':') + 2);
            break;
        }
    }
    return std::to_string(std::thread::hardware_concurrency()) + " cores, " + model;
}

/// The peak resident memory of a running process, in MB.
double PeakMemoryMb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return 0;
}

/// How many cores a running process may run on.
int CoresAllowed(pid_t pid) {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    return sched_getaffinity(pid, sizeof(cores), &cores) == 0 ? CPU_COUNT(&cores) : 0;
}

/// The threads that llvmpipe started in a running process to rasterise, which it names "llvmpipe-N": as many as the
/// cores it found the process may run on, unless LP_NUM_THREADS says otherwise.
int RasterisingThreads(pid_t pid) {
    int threads = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        threads += name.rfind("llvmpipe-", 0) == 0 ? 1 : 0;
    }
    return threads;
}

/// Waits until the timing log holds the mark; its time, or none when the time is up.
std::optional<double> WaitForMark(const std::filesystem::path& log, const std::string& event, const std::string& detail,
                                  double afterMs = 0, int timeoutMs = SCENE_WAIT_MS) {
    const double deadline = NowMs() + timeoutMs;
    while (NowMs() < deadline) {
        if (std::optional<double> at = TimingLog::Read(log.string()).markTime(event, detail, afterMs)) {
            return at;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(POLL_MS));
    }
    return std::nullopt;
}

/// The GL driver as the game's log names it ("drawing with ...").
std::string DriverOf(tl::test::LoggedProgram& game) {
    static const std::regex drawing(R"(drawing with (.*))");
    std::smatch match;
    const std::string text = game.Text();
    return std::regex_search(text, match, drawing) ? match[1].str() : std::string("an unknown driver");
}

void FillFrameFigures(const std::vector<TimingLogRecord::Frame>& frames, Figures& figures) {
    figures.frames = frames.size();
    if (frames.size() < 2) {
        return;
    }
    const double spanSeconds = (frames.back().startMs - frames.front().startMs) / 1000;
    figures.framesPerSecond = static_cast<double>(frames.size() - 1) / spanSeconds;
    double cpu = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        cpu += frames[i].cpuMs;
        figures.presentMs += frames[i].waits.presentMs;
        figures.pacedMs += frames[i].waits.pacedMs;
        figures.draws += static_cast<double>(frames[i].gpu.draws);
        figures.triangles += static_cast<double>(frames[i].gpu.triangles);
        figures.uploadedKb += static_cast<double>(frames[i].gpu.uploadedBytes) / 1024;
        if (i > 0) {
            figures.longestFrameMs = std::max(figures.longestFrameMs, frames[i].sincePreviousMs);
            figures.framesOver33Ms += frames[i].sincePreviousMs > LONGEST_FRAME_TARGET_MS ? 1 : 0;
        }
    }
    const auto count = static_cast<double>(frames.size());
    figures.mainThreadCpuMs = cpu / count;
    figures.frameWallMs = spanSeconds * 1000 / (count - 1);
    figures.presentMs /= count;
    figures.pacedMs /= count;
    figures.draws /= count;
    figures.triangles /= count;
    figures.uploadedKb /= count;
}

const char* Verdict(bool holds) {
    return holds ? "holds" : "MISSED";
}

/// Where the measured stay is: the lobby among driving robots, a battle among robots that fire, the chat rooms'
/// hazard park among driving robots, or alone in a mine or in the world editor with a new world.
struct Stay {
    bool battle = false;
    bool park = false;
    bool mine = false;
    bool editor = false;
    /// Each robot brings a pet of its own, which follows it.
    bool pets = false;
    int robots = 0;
    double seconds = 0;

    std::string title() const {
        const std::string withPets = pets ? " and " + std::to_string(robots) + " pets" : std::string();
        if (battle) {
            return "battle, " + std::to_string(robots + 1) + " robots firing: frames a second";
        }
        if (mine) {
            return "mine, the player alone: frames a second";
        }
        if (editor) {
            return "world editor, a new world: frames a second";
        }
        return std::string(park ? "hazard park, " : "lobby, ") + std::to_string(robots + 1) + " robots" + withPets +
               ": frames a second";
    }
    /// Whether the player leaves the lobby for the stay, through one of its portals or its menus: the ways follow
    /// the game's debug lines.
    bool awayFromTheLobby() const { return battle || park || mine || editor; }
    /// Whether robots share the stay.
    bool withRobots() const { return !mine && !editor && robots > 0; }
    std::string picture() const {
        return battle   ? "measure-battle"
               : park   ? "measure-park"
               : mine   ? "measure-mine"
               : editor ? "measure-editor"
                        : "measure-lobby";
    }
    double cpuTargetMs() const { return battle ? BATTLE_CPU_TARGET_MS : CPU_TARGET_MS; }
};

void PrintFigures(const Figures& figures, const Stay& stay, const std::string& loadBefore) {
    std::printf("\nRelease build, %s, %dx%d; %s\n", figures.driver.c_str(), STAGE_WIDTH, STAGE_HEIGHT,
                MachineDescription().c_str());
    std::printf("the game may run on %d of them, and the driver rasterises on %d threads\n", figures.coresAllowed,
                figures.rasterisingThreads);
    std::printf("load before: %s; after: %s\n\n", loadBefore.c_str(), LoadAverage().c_str());
    std::printf("%-48s %12s %12s\n", "figure", "measured", "target");
    const double warm = figures.launchMs.back();
    std::printf("%-48s %9.0f ms %12s  %s\n", "launch to login screen, warm (second launch)", warm, "< 500 ms",
                Verdict(warm < LAUNCH_TARGET_MS));
    std::printf("%-48s %9.0f ms\n", "  first launch", figures.launchMs.front());
    std::printf("%-48s %9.0f ms %12s  %s\n", "login to lobby (tap on log-in to lobby ready)", figures.loginMs,
                "< 500 ms", Verdict(figures.loginMs < LOGIN_TARGET_MS));
    std::printf("%-48s %9.0f ms   (with the welcome cut scene)\n", "  a new account's sign-up to lobby",
                figures.signUpMs);
    std::printf("%-48s %12.1f %12s  %s\n", stay.title().c_str(), figures.framesPerSecond, "60",
                Verdict(figures.framesPerSecond >= FRAME_RATE_TARGET - FRAME_RATE_TOLERANCE));
    const std::string cpuTarget = stay.battle ? "< 2.5 ms" : "< 2 ms";
    if (figures.driverShare) {
        const double outside = figures.mainThreadCpuMs * (1 - *figures.driverShare);
        std::printf("%-48s %9.2f ms %12s  %s\n", "  CPU a frame outside the GL driver", outside, cpuTarget.c_str(),
                    Verdict(outside < stay.cpuTargetMs()));
        std::printf("%-48s %9.2f ms   (%.0f%% in the driver)\n", "  CPU a frame, main thread in all",
                    figures.mainThreadCpuMs, 100 * *figures.driverShare);
    } else {
        std::printf("%-48s %9.2f ms %12s  %s  (no profile: %s)\n", "  CPU a frame, main thread in all",
                    figures.mainThreadCpuMs, cpuTarget.c_str(), Verdict(figures.mainThreadCpuMs < stay.cpuTargetMs()),
                    figures.driverShareError.c_str());
    }
    // Showing a frame takes processor time of its own too, and the replies taken while it is shaded are handled within
    // it, so the waits and the processor time overlap.
    std::printf("%-48s %9.2f ms   (%.2f ms showing the frame, %.2f ms paced to the frame rate)\n", "  time a frame",
                figures.frameWallMs, figures.presentMs, figures.pacedMs);
    if (const std::optional<tl::measure::OffProcessorTime>& off = figures.offProcessor; off && off->spanMs > 0) {
        std::printf("%-48s %9.2f ms   (%.2f ms asleep)\n", "  main thread off the processor, runnable",
                    figures.frameWallMs * off->preemptedMs / off->spanMs,
                    figures.frameWallMs * off->asleepMs / off->spanMs);
    }
    std::printf("%-48s %9.1f ms %12s  %s  (%d of %zu frames over 33 ms, in %.0f s)\n", "  longest frame",
                figures.longestFrameMs, "<= 33 ms", Verdict(figures.longestFrameMs <= LONGEST_FRAME_TARGET_MS),
                figures.framesOver33Ms, figures.frames, stay.seconds);
    std::printf("%-48s %12.0f   (%.0f triangles, %.0f KB uploaded)\n", "  draw calls a frame", figures.draws,
                figures.triangles, figures.uploadedKb);
    std::printf("%-48s %9.0f MB %12s  %s\n", "peak memory of the client (RSS)", figures.peakMemoryMb, "< 220 MB",
                Verdict(figures.peakMemoryMb < MEMORY_TARGET_MB));
    const tl::measure::ResidentKinds& kinds = figures.residentKinds;
    std::printf("  %-46s %9.1f MB   (%.1f MB written by the client, %.1f MB pages of files, %.1f MB shared)\n",
                "resident at the end", kinds.anonymousMb + kinds.fileMb + kinds.sharedMemoryMb, kinds.anonymousMb,
                kinds.fileMb, kinds.sharedMemoryMb);
    constexpr size_t SHOWN_HOLDERS = 12;
    for (size_t i = 0; i < std::min(SHOWN_HOLDERS, figures.memoryHolders.size()); ++i) {
        const tl::measure::MemoryHolder& holder = figures.memoryHolders[i];
        std::printf("  %-46s %9.1f MB   (%d mappings, %.1f MB written)\n", holder.name.c_str(), holder.residentMb,
                    holder.mappings, holder.writtenMb);
    }
}

/// The steps of work that the game queued between two times, each with when it began after `fromMs`, how long it
/// took and the requests sent while it ran: the critical path of a start-up or a login, since the queues run their
/// steps one after another and each waits for the one before it.
void PrintCriticalPath(const TimingLogRecord& record, double fromMs, double toMs, const std::string& title) {
    constexpr double SHOWN_STEP_MS = 1;
    const std::vector<TimingLogRecord::Span> requests = record.requests();
    std::printf("\n%s\n%10s %10s %9s %10s  %s\n", title.c_str(), "begins", "takes", "requests", "their wait", "step");
    for (const TimingLogRecord::Span& step : record.steps()) {
        if (step.beginMs < fromMs || step.beginMs >= toMs) {
            continue;
        }
        const double endMs = step.endMs.value_or(toMs);
        if (endMs - step.beginMs < SHOWN_STEP_MS) {
            continue;
        }
        int sent = 0;
        double waitedMs = 0;
        for (const TimingLogRecord::Span& request : requests) {
            if (request.beginMs >= step.beginMs && request.beginMs < endMs) {
                ++sent;
                waitedMs += request.endMs.value_or(endMs) - request.beginMs;
            }
        }
        std::printf("%7.0f ms %7.0f ms %9d %7.0f ms  %s%s\n", step.beginMs - fromMs, endMs - step.beginMs, sent,
                    waitedMs, step.name.c_str(), step.endMs ? "" : " (not ended)");
    }
    int sent = 0;
    for (const TimingLogRecord::Span& request : requests) {
        sent += request.beginMs >= fromMs && request.beginMs < toMs ? 1 : 0;
    }
    std::printf("%7.0f ms %21d requests in all\n", toMs - fromMs, sent);
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "tessaloom-measure: %s\n", message.c_str());
    return EXIT_NOT_MEASURED;
}

/// Starts the robots: in the lobby's room, or by quick play in the open battle, where they fire, or in a chat room.
std::unique_ptr<tl::test::LoggedProgram> StartRobots(const tl::test::PlayBackend& backend, const Stay& stay,
                                                     const std::filesystem::path& folder) {
    const std::filesystem::path robotsProgram =
        std::filesystem::canonical("/proc/self/exe").parent_path() / "tessaloom-robots";
    std::vector<std::string> arguments = {"--backend", backend.address(), "--count", std::to_string(stay.robots)};
    if (stay.battle) {
        arguments.push_back("--battle");
    }
    if (stay.park) {
        arguments.push_back("--hub");
    }
    if (stay.pets) {
        arguments.push_back("--pets");
    }
    return std::make_unique<tl::test::LoggedProgram>(robotsProgram, arguments, std::map<std::string, std::string>{},
                                                     folder / "robots.log");
}

}  // namespace

int main(int argc, char** argv) {
    Stay stay;
    stay.robots = 19;
    stay.seconds = 20;
    double settleSeconds = 8;
    std::string where = "lobby";
    std::filesystem::path folder = std::filesystem::current_path() / "build" / "measure";
    CLI::App app{"Measures the game's launch, login, the frames of a stay and memory against their targets."};
    app.add_option("--stay", where,
                   "Where the frames are measured: the lobby, a battle or the chat rooms' hazard park that the "
                   "player drives into through the lobby's portal, or a mine or the world editor that the player "
                   "opens from the lobby's menus, alone")
        ->check(CLI::IsMember({"lobby", "battle", "park", "mine", "editor"}))
        ->capture_default_str();
    CLI::Option* robotsOption =
        app.add_option("--robots", stay.robots, "Other players in the room (a battle's at most 11)")
            ->capture_default_str();
    app.add_option("--seconds", stay.seconds, "Length of the measured stay")->capture_default_str();
    app.add_option("--settle", settleSeconds, "Seconds in the room before the measured stay, while robots load")
        ->capture_default_str();
    app.add_option("--folder", folder, "Where the logs and the profile are kept")->capture_default_str();
    app.add_flag("--pets", stay.pets, "Each robot brings a pet into the room, which follows it");
    CLI11_PARSE(app, argc, argv);
    stay.battle = where == "battle";
    stay.park = where == "park";
    stay.mine = where == "mine";
    stay.editor = where == "editor";
    if (stay.mine || stay.editor) {
        stay.robots = 0;
    }
    if (stay.battle) {
        stay.robots = robotsOption->count() > 0 ? std::min(stay.robots, BATTLE_ROBOTS) : BATTLE_ROBOTS;
    }

    const std::string loadBefore = LoadAverage();
    std::printf("Measuring on %s; load %s; files in %s\n", MachineDescription().c_str(), loadBefore.c_str(),
                folder.c_str());
    std::fflush(stdout);
    std::filesystem::remove_all(folder);
    Figures figures;
    tl::test::PlayBackend backend(folder / "backend");
    tl::test::PlayerWindow player(PLAYER_NAME, folder / "player", backend.address(), STAGE_WIDTH, STAGE_HEIGHT);
    // Measured as a player runs it: without the debug lines, unless a stay's way needs them.
    player.setDebugLines(false);

    // The first launch fills the game's caches; the second is the warm one.
    for (int launch = 1; launch <= 2; ++launch) {
        const std::filesystem::path timing = folder / ("launch-" + std::to_string(launch) + ".timing");
        player.setLaunchArguments({"--timing-log", timing.string()});
        const double started = NowMs();
        if (!player.Start()) {
            return Fail("the game's window did not come:\n" + player.program().Tail(20));
        }
        const std::optional<double> ready = WaitForMark(timing, "scene-ready", LOGIN_SCENE);
        if (!ready) {
            return Fail("the login screen did not come:\n" + player.program().Tail(20));
        }
        figures.launchMs.push_back(*ready - started);
        std::printf("  launch %d: the login screen after %.0f ms\n", launch, figures.launchMs.back());
        std::fflush(stdout);
        player.Quit();
    }

    // A new player signs up, which ends in the new player's welcome cut scene; the measured login is the returning
    // player's, from the tap on the form's log-in button.
    const std::filesystem::path signUpTiming = folder / "sign-up.timing";
    player.setLaunchArguments({"--timing-log", signUpTiming.string()});
    if (!player.Start()) {
        return Fail("the game's window did not come:\n" + player.program().Tail(20));
    }
    if (!player.SignUp(PLAYER_PASSWORD) || !player.formSent()) {
        return Fail("the new player did not reach the lobby:\n" + player.program().Tail(30));
    }
    if (const std::optional<double> lobby =
            TimingLog::Read(signUpTiming.string())
                .markTime("scene-ready", LOBBY_SCENE, MonotonicMs(*player.formSent()))) {
        figures.signUpMs = *lobby - MonotonicMs(*player.formSent());
    }
    std::printf("  sign-up to lobby: %.0f ms\n", figures.signUpMs);
    std::fflush(stdout);
    player.Quit();

    // In the lobby and the park the robots are there before the player (the park's portal leads into the fullest
    // chat room, theirs); in a battle they follow the player into its room.
    std::unique_ptr<tl::test::LoggedProgram> robotsRunning;
    if (!stay.battle && stay.withRobots()) {
        robotsRunning = StartRobots(backend, stay, folder);
        if (!robotsRunning->WaitForLine("robots ready", ROBOTS_WAIT_MS)) {
            return Fail("the robots did not enter the lobby:\n" + robotsRunning->Tail(10));
        }
        std::printf("  %d robots in the %s's room\n", stay.robots, stay.park ? "chat rooms" : "lobby");
        std::fflush(stdout);
    }

    const std::filesystem::path timing = folder / "play.timing";
    // The way into a battle or the park follows the places that the game's debug lines give; the lobby's stay
    // leaves them out.
    player.setLaunchArguments({"--timing-log", timing.string()});
    player.setDebugLines(stay.awayFromTheLobby());
    if (!player.Start()) {
        return Fail("the game's window did not come:\n" + player.program().Tail(20));
    }
    if (!player.LogIn(PLAYER_PASSWORD) || !player.formSent()) {
        return Fail("the player did not log in to the lobby:\n" + player.program().Tail(30));
    }
    const double tapped = MonotonicMs(*player.formSent());
    const std::optional<double> lobby = WaitForMark(timing, "scene-ready", LOBBY_SCENE, tapped);
    if (!lobby) {
        return Fail("the lobby was not marked ready");
    }
    figures.loginMs = *lobby - tapped;
    std::printf("  login to lobby: %.0f ms\n", figures.loginMs);
    std::fflush(stdout);
    if (stay.battle) {
        if (!tl::test::DriveIntoTheBattlePortal(player) || !player.WaitForLine("battle: in the arena", SCENE_WAIT_MS)) {
            return Fail("the player did not reach the battle:\n" + player.program().Tail(30));
        }
    }
    if (stay.park) {
        if (!tl::test::DriveIntoTheChatPortal(player) ||
            !player.WaitForLine("hub: in the room of game mode 3", SCENE_WAIT_MS)) {
            return Fail("the player did not reach the hazard park:\n" + player.program().Tail(30));
        }
    }
    if (stay.mine && !tl::test::QuickPlayTheMine(player)) {
        return Fail("the player did not reach the mine:\n" + player.program().Tail(30));
    }
    const auto pictureOfTheWay = [&player, &stay](const std::string& step) {
        player.SaveScreen(stay.picture() + "-" + step);
    };
    if (stay.editor && !tl::test::BuildANewWorld(player, pictureOfTheWay)) {
        return Fail("the player did not reach the world editor:\n" + player.program().Tail(30));
    }
    if (stay.battle) {
        robotsRunning = StartRobots(backend, stay, folder);
        if (!robotsRunning->WaitForLine("robots ready", ROBOTS_WAIT_MS)) {
            return Fail("the robots did not enter the battle:\n" + robotsRunning->Tail(10));
        }
        std::printf("  %d robots in the player's battle\n", stay.robots);
        std::fflush(stdout);
    }
    if (robotsRunning && !robotsRunning->WaitForLine("robots follow", SCENE_WAIT_MS)) {
        return Fail("the robots never heard the player");
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(settleSeconds));
    // What was measured, for people to look at: build/screens/play-measure-lobby.png, -battle, -park, -mine or
    // -editor.png.
    player.SaveScreen(stay.picture());

    const pid_t game = player.program().pid();
    const double windowStart = NowMs();
    const std::filesystem::path profile = folder / "main-thread.perf";
    const bool profiled = tl::measure::DriverShare::Record(game, stay.seconds, profile, figures.driverShareError);
    if (!profiled) {
        std::this_thread::sleep_for(std::chrono::duration<double>(stay.seconds));
    }
    const double windowEnd = NowMs();
    figures.peakMemoryMb = PeakMemoryMb(game);
    figures.memoryHolders = tl::measure::MemoryHolders::Of(game);
    figures.residentKinds = tl::measure::MemoryHolders::KindsOf(game);
    figures.driver = DriverOf(player.program());
    figures.coresAllowed = CoresAllowed(game);
    figures.rasterisingThreads = RasterisingThreads(game);
    player.Quit();
    if (robotsRunning) {
        robotsRunning->Stop(QUIT_WAIT_MS);
    }

    FillFrameFigures(TimingLog::Read(timing.string()).framesBetween(windowStart, windowEnd), figures);
    if (figures.frames < 2) {
        return Fail("no frames were logged in the stay");
    }
    if (profiled) {
        figures.driverShare = tl::measure::DriverShare::Of(profile, figures.driverShareError);
        figures.offProcessor = tl::measure::OffProcessorTime::Of(profile, figures.driverShareError);
    }
    PrintFigures(figures, stay, loadBefore);
    const std::filesystem::path warmLaunch = folder / "launch-2.timing";
    const TimingLogRecord launch = TimingLog::Read(warmLaunch.string());
    const std::optional<double> started = launch.markTime("started");
    if (const std::optional<double> ready = launch.markTime("scene-ready", LOGIN_SCENE); started && ready) {
        PrintCriticalPath(launch, *started, *ready,
                          "The warm launch's steps, from the program's start to the login screen:");
    }
    PrintCriticalPath(TimingLog::Read(timing.string()), tapped, tapped + figures.loginMs,
                      "The login's steps, from the tap on log-in to the lobby:");
    return 0;
}
