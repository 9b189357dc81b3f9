/*
 * Gives tests a session bus and an unlocked keyring apart from the user's own. The parent starts
 * its own executable again under dbus-run-session, with an environment variable that both marks
 * the child and names a marker file. In the child, a keyring daemon is spawned over a given home
 * folder, and its control socket and bus name are polled until both exist. A child test reports
 * its end by writing to the marker file, which the parent checks along with the exit status.
 */
#include "TestKeyring.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>

namespace tl::test {
namespace {

constexpr int KEYRING_READY_TIMEOUT_MS = 10000;
constexpr const char* CHILD_VARIABLE = "TL_PRIVATE_SESSION_BUS_CHILD";

// A session bus that starts no services of its own. With the system's usual configuration, a keyring request made
// before our daemon owns its name starts a second keyring daemon by activation, which wants to ask somebody for a
// password through a prompter and waits for ever; here such a request fails at once instead.
constexpr std::string_view PRIVATE_BUS_CONFIG = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// Whether a program on this process's session bus owns the secret service's name.
bool SecretServiceOwned() {
    // The bus itself answers this question, so asking does not start the service. With no bus to
    // reach, the error is discarded, the text stays empty and the answer is false.
    FILE* reply = popen("dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
                        "org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null",
                        "r");
    if (!reply) {
        return false;
    }
    std::string text;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, reply)) {
        text += buffer;
    }
    pclose(reply);
    return text.find("boolean true") != std::string::npos;
}

int WaitForExit(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal has no exit code; -1 keeps it from passing for a success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TestKeyringDaemon::TestKeyringDaemon(const std::filesystem::path& home) {
    // The daemon inherits these through environ, so they must be set before it is spawned. They
    // change this whole process, not just the daemon.
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
    std::filesystem::create_directories(home / "run");
    int input[2];
    // Close-on-exec keeps the daemon from inheriting the pipe's write end, which would hold its
    // standard input open for ever. The copy that dup2 makes on standard input does not carry the
    // flag, so it survives.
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
    // The daemon reads the password up to the end of its input, which comes only once this end is
    // closed.
    close(input[1]);
    mControl = home / "run" / "keyring" / "control";
}

TestKeyringDaemon::~TestKeyringDaemon() {
    // The id is still -1 when the constructor returned early for want of a pipe, and kill with -1
    // would signal every process that this user may signal.
    if (mPid > 0) {
        kill(mPid, SIGTERM);
        WaitForExit(mPid);
    }
}

bool TestKeyringDaemon::WaitUntilReady() const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(KEYRING_READY_TIMEOUT_MS);
    // The socket is looked for first, so no dbus-send process is started until it exists.
    while (!std::filesystem::exists(mControl) || !SecretServiceOwned()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

bool AnyFileHolds(const std::filesystem::path& folder, const std::string& text) {
    if (!std::filesystem::exists(folder)) {
        return false;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            std::ifstream file(entry.path(), std::ios::binary);
            // Read whole and in binary, so a text that spans lines or lies among other bytes is
            // found too.
            const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            if (content.find(text) != std::string::npos) {
                return true;
            }
        }
    }
    return false;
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
        // Appending lets several tests of one child each add a line without erasing the others'.
        std::ofstream(marker, std::ios::app) << "ran\n";
    }
}

bool RunInPrivateSessionBus(const std::string& filter) {
    // The process id keeps test programs that run at the same time from sharing these files.
    const std::filesystem::path marker =
        std::filesystem::temp_directory_path() / ("tl-private-bus-" + std::to_string(getpid()));
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / ("tl-private-bus-" + std::to_string(getpid()) + ".conf");
    std::ofstream(config) << PRIVATE_BUS_CONFIG;
    std::string runner = "dbus-run-session";
    std::string configFlag = "--config-file=" + config.string();
    std::string separator = "--";
    std::string self = std::filesystem::canonical("/proc/self/exe").string();
    std::string filterFlag = "--gtest_filter=" + filter;
    char* argv[] = {runner.data(), configFlag.data(), separator.data(), self.data(), filterFlag.data(), nullptr};
    // A marker left by an earlier process with the same id would otherwise count as proof that a
    // test ran.
    std::filesystem::remove(marker);
    setenv(CHILD_VARIABLE, marker.c_str(), 1);
    pid_t child = -1;
    const int failed = posix_spawnp(&child, runner.c_str(), nullptr, nullptr, argv, environ);
    // The child already has its copy of the environment. Left set, the variable would make this
    // parent take itself for the child.
    unsetenv(CHILD_VARIABLE);
    // When the spawn fails there is no child to wait for, and waitpid with -1 would wait for any
    // child of this process.
    const bool passed = failed == 0 && WaitForExit(child) == 0;
    const bool ran = std::filesystem::exists(marker);
    std::filesystem::remove(marker);
    std::filesystem::remove(config);
    // An exit status of zero is not enough: gtest also exits with zero when the filter matches no
    // test or the tests skip themselves.
    return passed && ran;
}

}  // namespace tl::test
