#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace tl::test {

/// A keyring daemon on this process's own session bus, with a fresh keyring below `home`, unlocked by a password.
/// Tests that store secrets run inside `RunInPrivateSessionBus`, so that they never touch the keyring of whoever
/// runs them.
class TestKeyringDaemon final {
public:
    explicit TestKeyringDaemon(const std::filesystem::path& home);
    ~TestKeyringDaemon();
    TestKeyringDaemon(const TestKeyringDaemon&) = delete;
    TestKeyringDaemon& operator=(const TestKeyringDaemon&) = delete;

    /// Whether it has come up: it has made its control socket and owns the secret service's name on the bus.
    bool WaitUntilReady() const;

private:
    pid_t mPid = -1;
    std::filesystem::path mControl;
};

/// Whether any file below `folder` holds `text`: where a secret must not be kept. A missing folder holds nothing.
bool AnyFileHolds(const std::filesystem::path& folder, const std::string& text);

/// Whether a program can be started by name.
bool ProgramOnPath(const char* program);

/// Whether this process is the child that `RunInPrivateSessionBus` started; the child's tests run only then.
bool InPrivateSessionBus();

/// Tells the parent that a child test ran to its end; without it the parent fails.
void MarkPrivateBusTestRan();

/// Runs the tests of `filter` in a new process of this program on a session bus of its own that starts no services
/// (the bus connection that the keyring library makes lasts for the whole process); true when they all passed and at
/// least one ran to its end.
bool RunInPrivateSessionBus(const std::string& filter);

}  // namespace tl::test
