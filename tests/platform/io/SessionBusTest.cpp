// Where the session bus may be found, told from the environment and the files that the message-bus libraries look
// at, and the refused address given to the window's library only where none can be found.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "platform/system/SessionBus.h"
#include "support/ScopedEnvironment.h"

namespace tl {
namespace {

namespace fs = std::filesystem;

// Both tests skip when this file exists. Describe can redirect PATH, but it cannot hide a launcher
// that is installed at a fixed place.
constexpr const char* INSTALLED_LAUNCHER = "/usr/bin/dbus-launch";

/// A desktop's places, each in the test's folder, that a case fills in.
struct Places {
    // Wins over `emptyAddress` when both are set, as Describe tests it first.
    bool address = false;
    bool emptyAddress = false;
    // Whether XDG_RUNTIME_DIR names the folder. Describe creates the folder itself either way.
    bool runtimeFolder = true;
    bool socketInRuntimeFolder = false;
    bool socketInHomeCache = false;
    bool display = true;
    bool launcherOnPath = false;
    // Read only when `launcherOnPath` is set.
    bool launcherStartable = true;
};

struct Case {
    const char* name;
    Places places;
    bool mayBeFound;
};

// The script only exits with 1, so it could never supply an address. What varies is the execute
// permission: with no execute bit at all, not even root can start it.
void MakeLauncher(const fs::path& folder, bool startable) {
    const fs::path launcher = folder / "dbus-launch";
    std::ofstream(launcher) << "#!/bin/sh\nexit 1\n";
    fs::permissions(launcher, startable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
}

// Sets the environment of the case, its folders below `root`.
void Describe(const Places& places, const fs::path& root, test::ScopedEnvironment& environment) {
    const fs::path runtime = root / "run";
    const fs::path home = root / "home";
    const fs::path programs = root / "bin";
    fs::create_directories(runtime);
    fs::create_directories(home / ".cache");
    fs::create_directories(programs);
    if (places.socketInRuntimeFolder) {
        // An ordinary empty file takes the socket's place, so these cases rest on the path
        // existing and not on anything listening there.
        std::ofstream(runtime / "bus") << "";
    }
    if (places.socketInHomeCache) {
        std::ofstream(home / ".cache" / "bus") << "";
    }
    if (places.launcherOnPath) {
        MakeLauncher(programs, places.launcherStartable);
    }
    // Keeps three states apart: no value when neither flag is set, an empty string, and a real
    // address.
    std::optional<std::string> address;
    if (places.address) {
        // Nothing creates "elsewhere", so a given address has to count without being reachable.
        address = "unix:path=" + (runtime / "elsewhere").string();
    } else if (places.emptyAddress) {
        address = "";
    }
    environment.set("DBUS_SESSION_BUS_ADDRESS", address);
    environment.set("XDG_RUNTIME_DIR",
                    places.runtimeFolder ? std::optional<std::string>(runtime.string()) : std::nullopt);
    // Cleared so that the cache folder is the default one, ".cache" below HOME, and not one from
    // the tester's own environment.
    environment.set("XDG_CACHE_HOME", std::nullopt);
    environment.set("HOME", home.string());
    environment.set("DISPLAY", places.display ? std::optional<std::string>(":97") : std::nullopt);
    // Replaces the whole PATH instead of adding to it, so a launcher elsewhere on the machine
    // cannot change a result. The second folder does not exist, and a search has to pass over it.
    environment.set("PATH", programs.string() + ":" + (root / "missing").string());
}

TEST(SessionBusTest, MayBeFoundWhereOneOfTheLibrariesWaysMightFindOne) {
    if (fs::exists(INSTALLED_LAUNCHER)) {
        GTEST_SKIP() << "with " << INSTALLED_LAUNCHER << " installed, a bus may always be found through the display";
    }
    // Each row names only what differs from the defaults of Places, so `{}` still has a runtime
    // folder and a display. The two rows with a socket in the home's cache differ only in
    // XDG_RUNTIME_DIR: once it is named, the cache no longer counts.
    const Case cases[] = {
        {"nothing anywhere", {}, false},
        {"an address", {.address = true}, true},
        {"an empty address, taken as none", {.emptyAddress = true}, false},
        {"a socket in the runtime folder", {.socketInRuntimeFolder = true}, true},
        {"a socket in the home's cache, with no runtime folder named",
         {.runtimeFolder = false, .socketInHomeCache = true},
         true},
        {"a socket in the home's cache, with a runtime folder named", {.socketInHomeCache = true}, false},
        {"no runtime folder named, no socket in the home's cache", {.runtimeFolder = false}, false},
        {"a launcher on the path, with a display", {.launcherOnPath = true}, true},
        {"a launcher on the path, with no display", {.display = false, .launcherOnPath = true}, false},
        {"a launcher on the path that cannot be started", {.launcherOnPath = true, .launcherStartable = false}, false},
    };
    for (const Case& tried : cases) {
        // Made anew for each row, so that no socket or launcher is left over from the row before.
        test::TempFolder folder;
        test::ScopedEnvironment environment;
        Describe(tried.places, folder.path(), environment);
        EXPECT_EQ(SessionBus::MayBeFound(), tried.mayBeFound) << tried.name;
    }
}

TEST(SessionBusTest, TheRefusedAddressLastsAsLongAsItsScope) {
    if (fs::exists(INSTALLED_LAUNCHER)) {
        GTEST_SKIP() << "with " << INSTALLED_LAUNCHER << " installed, a bus may always be found through the display";
    }
    test::TempFolder folder;
    // Copies the value, as a pointer from getenv may not outlive the next change to the
    // environment. An unset variable stays distinct from an empty one.
    const auto addressNow = []() -> std::optional<std::string> {
        const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        return address ? std::optional<std::string>(address) : std::nullopt;
    };
    const std::optional<std::string> unset;
    const struct {
        const char* name;
        Places places;
        std::optional<std::string> during;
        std::optional<std::string> after;
    } cases[] = {
        {"none can be found", {}, NoSessionBusScope::REFUSED_ADDRESS, unset},
        {"none can be found, the address empty", {.emptyAddress = true}, NoSessionBusScope::REFUSED_ADDRESS, ""},
        {"an address is given",
         {.address = true},
         "unix:path=" + (folder.path() / "run/elsewhere").string(),
         "unix:path=" + (folder.path() / "run/elsewhere").string()},
        {"a launcher can find one", {.launcherOnPath = true}, unset, unset},
    };
    for (const auto& tried : cases) {
        // The folder is shared by all rows because the table's expected addresses contain its
        // path. Removing it clears the last row's files, and Describe creates it again.
        fs::remove_all(folder.path());
        test::ScopedEnvironment environment;
        Describe(tried.places, folder.path(), environment);
        {
            // Has to start after Describe, to see the row's environment, and end before
            // `environment` does, so that the last check sees what the scope itself put back. In
            // the second row that is an empty string, not an unset variable.
            const NoSessionBusScope scope;
            EXPECT_EQ(addressNow(), tried.during) << tried.name;
        }
        EXPECT_EQ(addressNow(), tried.after) << tried.name;
    }
}

}  // namespace
}  // namespace tl
