#include "platform/system/SessionBus.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace tl {

namespace {

constexpr const char* ADDRESS_VARIABLE = "DBUS_SESSION_BUS_ADDRESS";
// The program that both libraries start to find a bus through the X display, and where the window's library
// starts it from, whatever the search path says.
constexpr const char* BUS_LAUNCHER = "dbus-launch";
constexpr const char* BUS_LAUNCHER_INSTALLED = "/usr/bin/dbus-launch";
constexpr const char* BUS_SOCKET_NAME = "bus";

// A variable that is unset or empty, as both libraries take an empty one.
std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !value[0]) {
        return std::nullopt;
    }
    return std::string(value);
}

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// The folders where a bus socket is looked for: the runtime folder, or where none is named, the user's cache
// folder, which the keyring's library takes in its place. Without a home to find that folder by, one may be there.
bool BusSocketMayExist() {
    if (const std::optional<std::string> runtime = Variable("XDG_RUNTIME_DIR")) {
        return Exists(std::filesystem::path(*runtime) / BUS_SOCKET_NAME);
    }
    if (const std::optional<std::string> cache = Variable("XDG_CACHE_HOME")) {
        return Exists(std::filesystem::path(*cache) / BUS_SOCKET_NAME);
    }
    if (const std::optional<std::string> home = Variable("HOME")) {
        return Exists(std::filesystem::path(*home) / ".cache" / BUS_SOCKET_NAME);
    }
    return true;
}

bool CanStart(const std::filesystem::path& program) {
    return access(program.c_str(), X_OK) == 0;
}

bool BusLauncherCanStart() {
    if (CanStart(BUS_LAUNCHER_INSTALLED)) {
        return true;
    }
    const std::optional<std::string> path = Variable("PATH");
    if (!path) {
        return false;
    }
    std::string_view folders = *path;
    while (!folders.empty()) {
        const std::size_t end = folders.find(':');
        const std::string_view folder = folders.substr(0, end);
        // An empty entry is the working folder.
        if (CanStart(std::filesystem::path(folder.empty() ? "." : folder) / BUS_LAUNCHER)) {
            return true;
        }
        folders = end == std::string_view::npos ? std::string_view() : folders.substr(end + 1);
    }
    return false;
}

}  // namespace

bool SessionBus::MayBeFound() {
    if (Variable(ADDRESS_VARIABLE) || BusSocketMayExist()) {
        return true;
    }
    return Variable("DISPLAY") && BusLauncherCanStart();
}

NoSessionBusScope::NoSessionBusScope() {
    if (SessionBus::MayBeFound()) {
        return;
    }
    if (const char* before = std::getenv(ADDRESS_VARIABLE)) {
        mBefore = before;
    }
    setenv(ADDRESS_VARIABLE, REFUSED_ADDRESS, 1);
    mSet = true;
}

NoSessionBusScope::~NoSessionBusScope() {
    if (!mSet) {
        return;
    }
    if (mBefore) {
        setenv(ADDRESS_VARIABLE, mBefore->c_str(), 1);
    } else {
        unsetenv(ADDRESS_VARIABLE);
    }
}

}  // namespace tl
