// A scenario's backend that the sanitizers reported on, or that ended on its own before the scenario killed it, fails
// the scenario: the game rides out a dead backend as a player's would, so nothing else would tell.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "scenarios/ProgramWorld.h"

namespace tl::test {
namespace {

constexpr std::string_view BACKEND_COMMAND = "tessaloom-backe";  // the kernel keeps 15 letters of a command
constexpr auto ENDED_WAIT = std::chrono::seconds(30);
constexpr auto ENDED_POLL = std::chrono::milliseconds(10);

/// The fields of /proc/PID/stat that tell a child backend: its command, its state and its parent.
struct ProcessStat {
    std::string command;
    char state = '?';
    pid_t parent = 0;
};

ProcessStat StatOf(const std::filesystem::path& process) {
    std::ifstream file(process / "stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ProcessStat stat;
    const size_t open = text.find('(');
    const size_t close = text.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close + 4 >= text.size()) {
        return stat;
    }
    stat.command = text.substr(open + 1, close - open - 1);
    stat.state = text[close + 2];
    stat.parent = static_cast<pid_t>(std::stol(text.substr(close + 4)));
    return stat;
}

/// The backend program that this test process started, or 0.
pid_t ChildBackend() {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const ProcessStat stat = StatOf(entry.path());
        if (stat.parent == ::getpid() && stat.command == BACKEND_COMMAND && stat.state != 'Z') {
            return static_cast<pid_t>(std::stol(name));
        }
    }
    return 0;
}

/// Ends the backend from outside the scenario, as a crash would, and waits until it has ended.
void EndOnItsOwn(pid_t backend) {
    ::kill(backend, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + ENDED_WAIT;
    while (StatOf("/proc/" + std::to_string(backend)).state != 'Z' && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(ENDED_POLL);
    }
}

TEST(KilledBackend, ASanitizerReportOrAnEndOfItsOwnFailsTheScenario) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("tl-killed-backend-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    {
        ScenarioBackend backend(root, std::filesystem::current_path() / "build" / "content");
        ASSERT_TRUE(backend.running());
        std::ofstream(root / "backend.log", std::ios::app) << "==42==ERROR: AddressSanitizer: heap-use-after-free\n";
        EXPECT_NONFATAL_FAILURE(backend.Kill(), "the backend's sanitizers reported");

        backend.Start();
        ASSERT_TRUE(backend.running());
        const pid_t child = ChildBackend();
        ASSERT_NE(child, 0);
        EndOnItsOwn(child);
        EXPECT_NONFATAL_FAILURE(backend.Kill(), "the backend had ended on its own");

        // A backend that runs until the end stops cleanly, with nothing to report.
        backend.Start();
        ASSERT_TRUE(backend.running());
    }
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace tl::test
