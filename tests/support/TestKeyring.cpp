#include "TestKeyring.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>

namespace tl::test {
namespace {

constexpr int KEYRING_READY_TIMEOUT_MS = 10000;
constexpr const char* CHILD_VARIABLE = "TL_PRIVATE_SESSION_BUS_CHILD";

int WaitForExit(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TestKeyringDaemon::TestKeyringDaemon(const std::filesystem::path& home) {
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
    std::filesystem::create_directories(home / "run");
    int input[2];
    if (pipe2(input, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe for the keyring's password";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    std::string program = "gnome-keyring-daemon";
    std::string unlock = "--unlock";
    std::string components = "--components=secrets";
    std::string foreground = "--foreground";
    char* argv[] = {program.data(), unlock.data(), components.data(), foreground.data(), nullptr};
    posix_spawnp(&mPid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    constexpr std::string_view password = "test-only";
    EXPECT_EQ(write(input[1], password.data(), password.size()), static_cast<ssize_t>(password.size()));
    close(input[1]);
    mControl = home / "run" / "keyring" / "control";
}

TestKeyringDaemon::~TestKeyringDaemon() {
    if (mPid > 0) {
        kill(mPid, SIGTERM);
        WaitForExit(mPid);
    }
}

bool TestKeyringDaemon::WaitUntilReady() const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(KEYRING_READY_TIMEOUT_MS);
    while (!std::filesystem::exists(mControl)) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

bool ProgramOnPath(const char* program) {
    const std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

bool InPrivateSessionBus() {
    return std::getenv(CHILD_VARIABLE) != nullptr;
}

void MarkPrivateBusTestRan() {
    if (const char* marker = std::getenv(CHILD_VARIABLE)) {
        std::ofstream(marker, std::ios::app) << "ran\n";
    }
}

bool RunInPrivateSessionBus(const std::string& filter) {
    std::string runner = "dbus-run-session";
    std::string separator = "--";
    std::string self = std::filesystem::canonical("/proc/self/exe").string();
    std::string filterFlag = "--gtest_filter=" + filter;
    char* argv[] = {runner.data(), separator.data(), self.data(), filterFlag.data(), nullptr};
    const std::filesystem::path marker =
        std::filesystem::temp_directory_path() / ("tl-private-bus-" + std::to_string(getpid()));
    std::filesystem::remove(marker);
    setenv(CHILD_VARIABLE, marker.c_str(), 1);
    pid_t child = -1;
    const int failed = posix_spawnp(&child, runner.c_str(), nullptr, nullptr, argv, environ);
    unsetenv(CHILD_VARIABLE);
    const bool passed = failed == 0 && WaitForExit(child) == 0;
    const bool ran = std::filesystem::exists(marker);
    std::filesystem::remove(marker);
    return passed && ran;
}

}  // namespace tl::test
