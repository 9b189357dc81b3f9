#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Value.h"

namespace tl {

/// Turns numbers, durations, dates and places into the texts the interface shows, and cleans or escapes texts
/// that come from players and addresses. The functions that make words go through `localize`.
class StringFormatter final {
public:
    static constexpr std::array<std::string_view, 6> SIZE_UNITS = {"bytes", "kb", "MB", "GB", "TB", "PB"};
    static constexpr std::array<std::string_view, 5> ABBREVIATIONS = {"", "k", "m", "b", "t"};
    static constexpr int32_t SMALLEST_ABBREVIATED = 10000;

    static std::string FormatBytes(double bytes);
    static std::string FormatPercent(int32_t value);
    /// The time since `value` (ms since 1970) in words: "TIME_RELATIVE_SINCE_..." with "{0}" filled.
    static std::string FormatDaysAgo(double value);
    static std::string FormatDaysAgoFromDate(std::chrono::sys_time<std::chrono::milliseconds> date);
    /// The localised week day of the time in the device's time zone.
    static std::string FormatWeekDayToName(double msTime);
    static std::string FormatPlace(int32_t value);
    static std::string FormatPlaceNumber(int32_t value);
    static std::string FormatMillisecondsInMSM(double milliseconds);
    static std::string FormatMillisecondsInHMS(double milliseconds);
    static std::string FormatMillisecondsInDHMS(double milliseconds);
    static void FormatMillisecondsToArrayDHMS(double milliseconds, std::array<std::string, 4>& output);
    static std::string FormatMillisecondsInDH(double milliseconds);
    /// Below 10000 the plain number; otherwise thousands, millions or billions with "k", "m" or "b".
    static std::string AbbreviateNumber(const Value& value);
    /// Every "&#" becomes "& #", so numeric character references in player text are not read as markup.
    static std::string RemoveASCIICodes(const std::optional<std::string>& value);
    /// Text of players made safe for markup: "&" becomes "&amp;", "<" "&lt;" and ">" "&gt;".
    static std::string EscapeString(const std::optional<std::string>& value);
    /// One line of a player's text made safe for markup: cut to `maxUnits` UTF-16 units, every control
    /// character (line breaks among them) a blank, then escaped as `EscapeString` does.
    static std::string EscapeLine(std::string_view value, int32_t maxUnits);
    static std::string trim(std::string_view input);
    static std::string ltrim(std::string_view input);
    static std::string rtrim(std::string_view input);
    static bool isOnlyWhitespaces(const std::optional<std::string>& value);
    static std::optional<std::string> CleanURL(const std::optional<std::string>& url);
    static std::optional<std::string> CleanFilePath(const std::optional<std::string>& path);
    static std::string FixURL(const std::string& url);
    /// Fills "{username}" and "{Username}" with the name and "{USERNAME}" with the name in capitals.
    static std::string ReplaceUserName(std::string_view text, std::string_view userName);

    /// The wall clock that `FormatDaysAgo` measures from; tests set it.
    static inline double (*pNow)() = nullptr;
};

}  // namespace tl
