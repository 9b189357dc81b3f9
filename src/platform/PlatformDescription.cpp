/*
 * Keeps one description in force and, apart from it, a snapshot of what the system reported.
 * DetectScreen writes both, Set replaces only the first, and Reset restores it from the snapshot
 * or, without one, from the defaults. DetectScreen does nothing until SDL's video subsystem is
 * initialised. The version getters parse the text at each call, so they follow whatever Set put in
 * force.
 */
#include "platform/PlatformDescription.h"

#include <SDL.h>

#include <charconv>
#include <optional>

#include "base/Log.h"

namespace tl {

namespace {

PlatformDescription& CurrentPlatformDescription() {
    static PlatformDescription description;
    return description;
}

// The detected screen survives a reset, so tests that reset still see the machine's screen.
std::optional<PlatformDescription>& DetectedPlatformScreen() {
    static std::optional<PlatformDescription> detected;
    return detected;
}

// The index-th comma-separated number after the platform code, or 0.
int32_t RuntimeVersionNumber(const std::string& version, int index) {
    const size_t space = version.find(' ');
    // For index 1 in "LNX 12,0,0,0" the search starts at position 4, finds the comma at 6 and
    // reads from 7. Text without a space is read from its beginning.
    size_t position = space == std::string::npos ? 0 : space + 1;
    for (int skipped = 0; skipped < index; ++skipped) {
        position = version.find(',', position);
        if (position == std::string::npos) {
            return 0;
        }
        ++position;
    }
    int32_t number = 0;
    const char* begin = version.data() + position;
    const char* end = version.data() + version.size();
    // Parsing stops at the first character that is no digit, so "12,0" gives 12; no digits or a
    // number too large for 32 bits gives 0.
    const auto result = std::from_chars(begin, end, number);
    return result.ec == std::errc() ? number : 0;
}

}  // namespace

int32_t PlatformDescription::runtimeMajorVersion() const {
    return RuntimeVersionNumber(runtimeVersion, 0);
}

int32_t PlatformDescription::runtimeMinorVersion() const {
    return RuntimeVersionNumber(runtimeVersion, 1);
}

std::string PlatformDescription::runtimePlatformCode() const {
    const size_t space = runtimeVersion.find(' ');
    return space == std::string::npos ? std::string() : runtimeVersion.substr(0, space);
}

const PlatformDescription& PlatformDescription::Current() {
    return CurrentPlatformDescription();
}

void PlatformDescription::Set(const PlatformDescription& description) {
    CurrentPlatformDescription() = description;
}

void PlatformDescription::Reset() {
    CurrentPlatformDescription() = DetectedPlatformScreen().value_or(PlatformDescription());
}

void PlatformDescription::DetectScreen() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return;
    }
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
        LogWarn("the screen's size is unknown: {}", SDL_GetError());
        return;
    }
    PlatformDescription& description = CurrentPlatformDescription();
    description.screenResolutionX = mode.w;
    description.screenResolutionY = mode.h;
    float diagonal = 0;
    float horizontal = 0;
    float vertical = 0;
    if (SDL_GetDisplayDPI(0, &diagonal, &horizontal, &vertical) == 0 && horizontal > 0) {
        description.screenDpi = horizontal;
    }
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL ends the list with an entry whose language is null, so this check also covers an
        // empty list.
        if (locales[0].language && locales[0].language[0]) {
            description.language = locales[0].language;
        }
        SDL_free(locales);
    }
    // Starts from the defaults, so that a Reset brings back only the detected fields and no others
    // changed through Set.
    PlatformDescription detected;
    detected.screenResolutionX = description.screenResolutionX;
    detected.screenResolutionY = description.screenResolutionY;
    detected.screenDpi = description.screenDpi;
    detected.language = description.language;
    DetectedPlatformScreen() = detected;
}

}  // namespace tl
