/*
 * Keeps the client's version texts in static strings and turns a dotted version into one integer
 * that can be compared. Initialize chooses the build version from a default or the application
 * descriptor, while fromObject stores the settings' versions and replaces ServerVersion.
 */
#include "client/config/Version.h"

#include <charconv>
#include <string>

#include "base/Value.h"
#include "client/config/OSConfig.h"

namespace tl {
namespace {

constexpr int32_t PART_WEIGHTS[] = {1'000'000, 1'000, 1};

}  // namespace

void Version::Initialize() {
    BuildVersion = std::string(DEFAULT_BUILD_VERSION);
    // The descriptor's version must be set before this call; while it is empty, the default stays.
    if (OSConfig::IsRunningAmbrel() && !pApplicationDescriptorVersion.empty()) {
        BuildVersion = pApplicationDescriptorVersion;
    }
    if (ENVIRONMENT != ENVIRONMENT_LIVE) {
        ServerVersion = "dev_" + std::string(ENVIRONMENT);
    }
}

void Version::fromObject(const Value& configs) {
    GameVersion = configs["game_version"].asText();
    GameVersionInt = ToVersionInt(GameVersion);
    ServerVersion = configs["server_version"].asText();
}

int32_t Version::ToVersionInt(std::string_view version) {
    int32_t total = 0;
    for (int32_t weight : PART_WEIGHTS) {
        size_t dot = version.find('.');
        std::string_view part = version.substr(0, dot);
        int32_t number = 0;
        // A part without leading digits leaves number at 0, and parsing stops at the first other
        // character, so "3b" counts 3.
        std::from_chars(part.data(), part.data() + part.size(), number);
        total += number * weight;
        version = dot == std::string_view::npos ? std::string_view() : version.substr(dot + 1);
    }
    return total;
}

}  // namespace tl
