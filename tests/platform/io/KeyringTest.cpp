// The keyring without a keyring service (a clear answer, and the secret written nowhere), and with a real one on a
// private session bus.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "TempFolder.h"
#include "platform/storage/Keyring.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/PrivateFiles.h"

namespace tl {
namespace {

bool AnyFileHolds(const std::filesystem::path& folder, const std::string& text) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            std::ifstream file(entry.path(), std::ios::binary);
            std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            if (content.find(text) != std::string::npos) {
                return true;
            }
        }
    }
    return false;
}

TEST(KeyringTest, WithNoKeyringNothingSecretIsRemembered) {
    // A session bus that does not exist: the test never touches the keyring of whoever runs it.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tessaloom-test-bus", 1);
    test::TempFolder folder;
    PrivateFiles::SetApplicationRoot(folder.path());
    const std::string secret = "refresh-token-8f2c";

    EXPECT_EQ(Keyring::Store("login", secret), KeyringResult::NoKeyring);
    KeyringLookup lookup = Keyring::Lookup("login");
    EXPECT_EQ(lookup.result, KeyringResult::NoKeyring);
    EXPECT_TRUE(lookup.secret.empty());
    EXPECT_EQ(Keyring::Erase("login"), KeyringResult::NoKeyring);

    EXPECT_FALSE(AnyFileHolds(folder.path(), secret));
    const char* home = std::getenv("HOME");
    if (home && std::filesystem::is_directory(std::filesystem::path(home) / ".local/share/tessaloom")) {
        EXPECT_FALSE(AnyFileHolds(std::filesystem::path(home) / ".local/share/tessaloom", secret));
    }
}

extern "C" char** environ;

constexpr const char* KEYRING_CHILD_VARIABLE = "TL_KEYRING_TEST_CHILD";
constexpr int KEYRING_READY_TIMEOUT_MS = 10000;

bool ProgramOnPath(const char* program) {
    std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// Waits for a child process; its exit status, or -1 when it did not exit normally.
int WaitForChild(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// A keyring daemon for this process's private session bus, with a fresh keyring unlocked by a password.
class TestKeyringDaemon final {
public:
    explicit TestKeyringDaemon(const std::filesystem::path& home) {
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
        std::filesystem::create_directories(home / "run");
        int input[2];
        pipe2(input, O_CLOEXEC);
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
    ~TestKeyringDaemon() {
        kill(mPid, SIGTERM);
        WaitForChild(mPid);
    }

    /// Whether it has come up: it makes its control socket once it serves.
    bool WaitUntilReady() const {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(KEYRING_READY_TIMEOUT_MS);
        while (!std::filesystem::exists(mControl)) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

private:
    pid_t mPid = -1;
    std::filesystem::path mControl;
};

// Runs in a process of its own, on a session bus of its own (the parent below starts it so), because the bus
// connection that the library makes is kept for the whole process.
TEST(KeyringServiceTest, RemembersFindsAndForgetsASecret) {
    const char* marker = std::getenv(KEYRING_CHILD_VARIABLE);
    if (!marker) {
        GTEST_SKIP() << "runs only inside KeyringTest.WorksWithADesktopKeyring";
    }
    test::TempFolder home;
    TestKeyringDaemon daemon(home.path());
    ASSERT_TRUE(daemon.WaitUntilReady());
    const std::string secret = "refresh-token-5d1e";

    EXPECT_EQ(Keyring::Store("login", secret), KeyringResult::Done);
    EXPECT_EQ(Keyring::Store("other", "another secret"), KeyringResult::Done);
    KeyringLookup found = Keyring::Lookup("login");
    EXPECT_EQ(found.result, KeyringResult::Done);
    EXPECT_EQ(found.secret, secret);
    EXPECT_EQ(Keyring::Store("login", secret + "-renewed"), KeyringResult::Done);
    EXPECT_EQ(Keyring::Lookup("login").secret, secret + "-renewed");

    EXPECT_EQ(Keyring::Erase("login"), KeyringResult::Done);
    EXPECT_EQ(Keyring::Lookup("login").result, KeyringResult::NotFound);
    EXPECT_EQ(Keyring::Erase("login"), KeyringResult::NotFound);
    EXPECT_EQ(Keyring::Lookup("other").secret, "another secret");
    EXPECT_FALSE(AnyFileHolds(home.path(), "another secret")) << "the keyring's file holds the secret in the clear";
    std::ofstream(marker) << "ran";
}

TEST(KeyringTest, WorksWithADesktopKeyring) {
    if (!ProgramOnPath("dbus-run-session") || !ProgramOnPath("gnome-keyring-daemon")) {
        GTEST_SKIP() << "needs dbus-run-session and gnome-keyring-daemon (tools/debian-packages.txt)";
    }
    std::string runner = "dbus-run-session";
    std::string separator = "--";
    std::string self = std::filesystem::canonical("/proc/self/exe").string();
    std::string filter = "--gtest_filter=KeyringServiceTest.*";
    char* argv[] = {runner.data(), separator.data(), self.data(), filter.data(), nullptr};
    test::TempFolder folder;
    std::filesystem::path marker = folder.path() / "ran";
    setenv(KEYRING_CHILD_VARIABLE, marker.c_str(), 1);
    pid_t child = -1;
    int failed = posix_spawnp(&child, runner.c_str(), nullptr, nullptr, argv, environ);
    unsetenv(KEYRING_CHILD_VARIABLE);
    ASSERT_EQ(failed, 0);
    EXPECT_EQ(WaitForChild(child), 0) << "the keyring test failed in its own process (see its output above)";
    EXPECT_TRUE(std::filesystem::exists(marker)) << "the keyring test did not run in its own process";
}

}  // namespace
}  // namespace tl
