/*
 * Keeps the options of the current run and turns text and environment variables into checked
 * values. Before `SetCurrent` is called, `Current` returns the defaults.
 */
#include "client/app/LaunchOptions.h"

#include <charconv>
#include <cstdlib>

namespace tl {

namespace {

LaunchOptions& CurrentLaunchOptions() {
    static LaunchOptions options;
    return options;
}

bool ParseLaunchNumber(std::string_view text, int32_t& number) {
    if (text.empty()) {
        return false;
    }
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "720p" parses as 720 but stops before the end, so it is
    // refused.
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

const LaunchOptions& LaunchOptions::Current() {
    return CurrentLaunchOptions();
}

void LaunchOptions::SetCurrent(const LaunchOptions& options) {
    CurrentLaunchOptions() = options;
}

std::string LaunchOptions::DefaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative path is ignored, as is an unset variable. Without a usable HOME either, the
    // folder lies under the working directory.
    if (dataHome && dataHome[0] == '/') {
        return std::string(dataHome) + "/tessaloom";
    }
    const char* home = std::getenv("HOME");
    return std::string(home && home[0] ? home : ".") + "/.local/share/tessaloom";
}

std::optional<std::pair<int32_t, int32_t>> LaunchOptions::ParseSize(const std::string& text) {
    const size_t separator = text.find('x');
    if (separator == std::string::npos) {
        return std::nullopt;
    }
    int32_t width = 0;
    int32_t height = 0;
    const std::string_view view(text);
    // Splitting at the first "x" reads "1280x720" as 1280 and 720, while "1280x720x2" fails
    // because "720x2" is not a number.
    if (!ParseLaunchNumber(view.substr(0, separator), width) ||
        !ParseLaunchNumber(view.substr(separator + 1), height)) {
        return std::nullopt;
    }
    if (width < MIN_STAGE_WIDTH || width > MAX_STAGE_WIDTH || height < MIN_STAGE_HEIGHT || height > MAX_STAGE_HEIGHT) {
        return std::nullopt;
    }
    return std::make_pair(width, height);
}

}  // namespace tl
