// The keyring without a keyring service (a clear answer, and the secret written nowhere), and with a real one on a
// private session bus.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "TempFolder.h"
#include "platform/storage/Keyring.h"
#include "platform/storage/PrivateFiles.h"
#include "support/ScopedEnvironment.h"
#include "support/TestKeyring.h"

namespace tl {
namespace {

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

    EXPECT_FALSE(test::AnyFileHolds(folder.path(), secret));
    const char* home = std::getenv("HOME");
    if (home && std::filesystem::is_directory(std::filesystem::path(home) / ".local/share/tessaloom")) {
        EXPECT_FALSE(test::AnyFileHolds(std::filesystem::path(home) / ".local/share/tessaloom", secret));
    }
}

// A desktop without a session bus, where the library would start one: it tries at every call that reaches it, a
// child process each time, so the keyring looks for the bus once a run.
TEST(KeyringTest, WithoutASessionBusItIsLookedForOnceARun) {
    test::TempFolder folder;
    const std::filesystem::path launches = folder.path() / "launches";
    const std::filesystem::path launcher = folder.path() / "dbus-launch";
    std::ofstream(launcher) << "#!/bin/sh\necho launched >> '" << launches.string() << "'\nexit 1\n";
    std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
    std::filesystem::create_directories(folder.path() / "run");
    test::ScopedEnvironment environment;
    environment.set("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    environment.set("DISPLAY", ":97");
    environment.set("XDG_RUNTIME_DIR", (folder.path() / "run").string());
    environment.set("PATH", folder.path().string());

    EXPECT_EQ(Keyring::Store("login", "a secret"), KeyringResult::NoKeyring);
    EXPECT_EQ(Keyring::Lookup("login").result, KeyringResult::NoKeyring);
    EXPECT_EQ(Keyring::Erase("login"), KeyringResult::NoKeyring);
    EXPECT_EQ(Keyring::Store("login", "a secret"), KeyringResult::NoKeyring);

    // Once, or not at all when an earlier test of this run already found no bus.
    int started = 0;
    std::ifstream lines(launches);
    for (std::string line; std::getline(lines, line);) {
        ++started;
    }
    EXPECT_LE(started, 1);
}

// Runs in a process of its own, on a session bus of its own (the parent below starts it so), because the bus
// connection that the library makes is kept for the whole process.
TEST(KeyringServiceTest, RemembersFindsAndForgetsASecret) {
    if (!test::InPrivateSessionBus()) {
        GTEST_SKIP() << "runs only inside KeyringTest.WorksWithADesktopKeyring";
    }
    test::TempFolder home;
    test::TestKeyringDaemon daemon(home.path());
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
    EXPECT_FALSE(test::AnyFileHolds(home.path(), "another secret"))
        << "the keyring's file holds the secret in the clear";
    test::MarkPrivateBusTestRan();
}

TEST(KeyringTest, WorksWithADesktopKeyring) {
    if (!test::ProgramOnPath("dbus-run-session") || !test::ProgramOnPath("gnome-keyring-daemon")) {
        GTEST_SKIP() << "needs dbus-run-session and gnome-keyring-daemon (tools/debian-packages.txt)";
    }
    EXPECT_TRUE(test::RunInPrivateSessionBus("KeyringServiceTest.*"))
        << "the keyring test failed in its own process (see its output above)";
}

}  // namespace
}  // namespace tl
