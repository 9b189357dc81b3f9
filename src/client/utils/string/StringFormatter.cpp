/*
 * Builds display texts from plain values and cleans texts, keeping no state between calls apart
 * from the replaceable clock `pNow`. The duration functions share `SplitDuration` and differ only
 * in which parts they print. `CleanFilePath` builds on `CleanURL`, and the snapshot cache derives
 * its file names from it, so a change there also changes which file an address leads to.
 */
#include "client/utils/string/StringFormatter.h"

#include <cmath>
#include <ctime>

#include "base/Numbers.h"
#include "base/Text.h"
#include "client/managers/localization/Localize.h"
#include "client/online/connections/sfs/SFSConnection.h"

namespace tl {
namespace {

constexpr int32_t SECONDS_PER_MINUTE = 60;
constexpr int32_t SECONDS_PER_HOUR = 3600;
constexpr int32_t SECONDS_PER_DAY = 86400;
// With 12 such months, a year in `FormatDaysAgo` is 360 days.
constexpr int32_t DAYS_PER_MONTH = 30;
constexpr int32_t MONTHS_PER_YEAR = 12;
constexpr double BYTES_PER_KB = 1024;
constexpr int32_t LAST_PLACE = 10;

// Sunday comes first because `tm_wday` counts from Sunday as 0.
constexpr std::array<const char*, 7> WEEKDAY_KEYS = {
    "KT_WEEKDAY_SUNDAY",   "KT_WEEKDAY_MONDAY", "KT_WEEKDAY_TUESDAY", "KT_WEEKDAY_WEDNESDAY",
    "KT_WEEKDAY_THURSDAY", "KT_WEEKDAY_FRIDAY", "KT_WEEKDAY_SATURDAY"};
constexpr std::array<const char*, 10> ORDINAL_KEYS = {"1st", "2nd", "3rd", "4th", "5th",
                                                      "6th", "7th", "8th", "9th", "10th"};

// Pads but never cuts: 7 gives "07" and 123 gives "123". Callers pass values of zero or more.
std::string TwoDigits(int64_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

struct DurationParts {
    int64_t days = 0;
    int64_t hours = 0;
    int64_t minutes = 0;
    int64_t seconds = 0;
};

// Cuts to whole seconds, then takes out days, hours and minutes in turn. 90061000 ms is 90061 s: 1
// day leaves 3661, 1 hour leaves 61, which is 1 minute and 1 second. NaN and negative input count
// as zero, so a countdown that has run out shows zeros.
DurationParts SplitDuration(double milliseconds) {
    const double clamped = std::isnan(milliseconds) || milliseconds < 0 ? 0 : milliseconds;
    const auto total = static_cast<int64_t>(std::trunc(clamped * 0.001));
    DurationParts parts;
    parts.days = total / SECONDS_PER_DAY;
    int64_t rest = total % SECONDS_PER_DAY;
    parts.hours = rest / SECONDS_PER_HOUR;
    rest %= SECONDS_PER_HOUR;
    parts.minutes = rest / SECONDS_PER_MINUTE;
    parts.seconds = rest % SECONDS_PER_MINUTE;
    return parts;
}

// Counts the blank and every control character below it. The cast matters where `char` is signed:
// without it the bytes of a multi-byte UTF-8 character would be negative and be trimmed away.
bool IsTrimmed(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

}  // namespace

// The logarithm to base 1024, cut to a whole number, picks the unit: 1536 gives 1, hence "kb" and
// the value 1.5. Decimals after the second are cut, not rounded. Zero and negative sizes stay in
// bytes, and the clamp keeps sizes beyond the last unit in "PB".
std::string StringFormatter::FormatBytes(double bytes) {
    const auto unit = bytes > 0 ? static_cast<int32_t>(std::trunc(std::log(bytes) * (1 / std::log(BYTES_PER_KB)))) : 0;
    const int32_t index = std::clamp(unit, 0, static_cast<int32_t>(SIZE_UNITS.size()) - 1);
    const double value = std::trunc(bytes / std::pow(BYTES_PER_KB, index) * 100) / 100;
    return NumberToText(value) + " " + std::string(SIZE_UNITS[static_cast<size_t>(index)]);
}

std::string StringFormatter::FormatPercent(int32_t value) {
    return std::to_string(value) + "%";
}

// The largest unit with a count above zero wins and the rest is dropped: 90 minutes is 1 hour, so
// the key ends in "SINGULAR_HOUR". When no unit is above zero, as for a time less than a second
// ago or in the future, the preset answer of one second stands.
std::string StringFormatter::FormatDaysAgo(double value) {
    const double now = pNow ? pNow() : SFSConnection::GetLocalUtcTime();
    const int32_t seconds = ToInt32(std::trunc((now - value) / 1000));
    const int32_t minutes = seconds / SECONDS_PER_MINUTE;
    const int32_t hours = minutes / 60;
    const int32_t days = hours / 24;
    const int32_t months = days / DAYS_PER_MONTH;
    const int32_t years = months / MONTHS_PER_YEAR;
    const std::array<std::pair<int32_t, const char*>, 6> units = {
        {{years, "YEAR"}, {months, "MONTH"}, {days, "DAY"}, {hours, "HOUR"}, {minutes, "MINUTE"}, {seconds, "SECOND"}}};
    int32_t count = 1;
    std::string key = "TIME_RELATIVE_SINCE_SINGULAR_SECOND";
    for (const auto& [amount, unit] : units) {
        if (amount > 0) {
            count = amount;
            key = std::string("TIME_RELATIVE_SINCE_") + (amount == 1 ? "SINGULAR_" : "PLURAL_") + unit;
            break;
        }
    }
    return Text::ReplaceFirst(localize(key), "{0}", std::to_string(count));
}

std::string StringFormatter::FormatDaysAgoFromDate(std::chrono::sys_time<std::chrono::milliseconds> date) {
    return FormatDaysAgo(static_cast<double>(date.time_since_epoch().count()));
}

std::string StringFormatter::FormatWeekDayToName(double msTime) {
    // Rounding down rather than toward zero keeps times before 1970 in the right second.
    const auto seconds = static_cast<std::time_t>(std::floor(msTime / 1000));
    std::tm local{};
    localtime_r(&seconds, &local);
    return localize(WEEKDAY_KEYS[static_cast<size_t>(local.tm_wday % 7)]);
}

// Places 1 to 10 map to "KT_RANKING_01" to "KT_RANKING_10"; outside that range the text is the
// localised "None".
std::string StringFormatter::FormatPlace(int32_t value) {
    if (value < 1 || value > LAST_PLACE) {
        return localize("None");
    }
    return localize("KT_RANKING_" + TwoDigits(value));
}

std::string StringFormatter::FormatPlaceNumber(int32_t value) {
    if (value < 1 || value > LAST_PLACE) {
        return localize("None");
    }
    return localize(ORDINAL_KEYS[static_cast<size_t>(value - 1)]);
}

// Prints minutes, seconds and hundredths; whole hours are not part of the text. 61230 ms gives
// "01:01:23".
std::string StringFormatter::FormatMillisecondsInMSM(double milliseconds) {
    const DurationParts parts = SplitDuration(milliseconds);
    // The same clamp as in `SplitDuration`, so that the hundredths agree with the other parts for
    // NaN and negative input.
    const double clamped = std::isnan(milliseconds) || milliseconds < 0 ? 0 : milliseconds;
    const auto hundredths = static_cast<int64_t>(std::trunc(std::trunc(std::fmod(clamped, 1000)) / 10));
    return TwoDigits(parts.minutes) + ":" + TwoDigits(parts.seconds) + ":" + TwoDigits(hundredths);
}

// The hours appear only when they are above zero, so 61000 ms gives "01:01" and 3661000 ms gives
// "01:01:01".
std::string StringFormatter::FormatMillisecondsInHMS(double milliseconds) {
    const DurationParts parts = SplitDuration(milliseconds);
    const std::string minutesSeconds = TwoDigits(parts.minutes) + ":" + TwoDigits(parts.seconds);
    return parts.hours > 0 ? TwoDigits(parts.hours) + ":" + minutesSeconds : minutesSeconds;
}

std::string StringFormatter::FormatMillisecondsInDHMS(double milliseconds) {
    const DurationParts parts = SplitDuration(milliseconds);
    const std::string hms = TwoDigits(parts.hours) + ":" + TwoDigits(parts.minutes) + ":" + TwoDigits(parts.seconds);
    return parts.days != 0 ? TwoDigits(parts.days) + ":" + hms : hms;
}

void StringFormatter::FormatMillisecondsToArrayDHMS(double milliseconds, std::array<std::string, 4>& output) {
    const DurationParts parts = SplitDuration(milliseconds);
    output = {TwoDigits(parts.days), TwoDigits(parts.hours), TwoDigits(parts.minutes), TwoDigits(parts.seconds)};
}

std::string StringFormatter::FormatMillisecondsInDH(double milliseconds) {
    const DurationParts parts = SplitDuration(milliseconds);
    std::string text = localize("KT_EVENT_COUNTDOWN_TIMER");
    text = Text::ReplaceFirst(text, "{0}", std::to_string(parts.days));
    return Text::ReplaceFirst(text, "{1}", std::to_string(parts.hours));
}

// The power of 1000 selects the suffix and the integer division cuts the remainder: 2500000 has
// exponent 2, so it becomes "2m", and 12345 becomes "12k". Text that is not a number counts as 0.
// Negative numbers lie below the threshold and are printed in full.
std::string StringFormatter::AbbreviateNumber(const Value& value) {
    const int32_t number =
        value.isText() ? ToInt32(TextToNumber(value.asText()).value_or(0)) : ToInt32(value.asNumber());
    if (number < SMALLEST_ABBREVIATED) {
        return std::to_string(number);
    }
    const auto exponent = static_cast<int32_t>(std::trunc(std::log(number) / std::log(1000.0)));
    const auto power = static_cast<int64_t>(std::pow(1000.0, exponent));
    return std::to_string(number / power) + std::string(ABBREVIATIONS[static_cast<size_t>(exponent)]);
}

std::string StringFormatter::RemoveASCIICodes(const std::optional<std::string>& value) {
    return value && !value->empty() ? Text::ReplaceAll(*value, "&#", "& #") : std::string();
}

std::string StringFormatter::EscapeString(const std::optional<std::string>& value) {
    if (!value || value->empty()) {
        return {};
    }
    // The ampersand goes first, so that a player's "&lt;" reads as typed instead of turning into "<".
    return Text::ReplaceAll(Text::ReplaceAll(Text::ReplaceAll(*value, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

std::string StringFormatter::EscapeLine(std::string_view value, int32_t maxUnits) {
    // Cutting comes before escaping, so an entity such as "&lt;" is never split. The result can
    // therefore be longer than `maxUnits`.
    std::string line(Text::TruncateUtf16(value, maxUnits));
    for (char& c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            c = ' ';
        }
    }
    return EscapeString(line);
}

std::string StringFormatter::ltrim(std::string_view input) {
    size_t start = 0;
    while (start < input.size() && IsTrimmed(input[start])) {
        ++start;
    }
    return std::string(input.substr(start));
}

std::string StringFormatter::rtrim(std::string_view input) {
    size_t end = input.size();
    while (end > 0 && IsTrimmed(input[end - 1])) {
        --end;
    }
    return std::string(input.substr(0, end));
}

std::string StringFormatter::trim(std::string_view input) {
    return std::string(Text::Trim(input));
}

// No value and an empty text both count as blank. The set is narrower than that of `ltrim` and
// `rtrim`, which also drop other control characters.
bool StringFormatter::isOnlyWhitespaces(const std::optional<std::string>& value) {
    if (!value) {
        return true;
    }
    return value->find_first_not_of(" \t\r\n\f") == std::string::npos;
}

std::optional<std::string> StringFormatter::CleanURL(const std::optional<std::string>& url) {
    if (!url) {
        return std::nullopt;
    }
    std::string text = *url;
    // Only the scheme that occurs first is removed, and only once, so a second address embedded
    // later in the text keeps its own. Text before the scheme stays.
    const size_t plain = text.find("http://");
    const size_t secure = text.find("https://");
    if (plain != std::string::npos && (secure == std::string::npos || plain < secure)) {
        text.erase(plain, std::string_view("http://").size());
    } else if (secure != std::string::npos) {
        text.erase(secure, std::string_view("https://").size());
    }
    if (size_t query = text.find('?'); query != std::string::npos) {
        text.erase(query);
    }
    return text;
}

// Drops the first "|" only. The result can be empty, for example when the address is nothing but a
// query, so callers that need a name must check.
std::optional<std::string> StringFormatter::CleanFilePath(const std::optional<std::string>& path) {
    std::optional<std::string> text = CleanURL(path);
    if (text) {
        if (size_t bar = text->find('|'); bar != std::string::npos) {
            text->erase(bar, 1);
        }
    }
    return text;
}

std::string StringFormatter::FixURL(const std::string& url) {
    return url.find("https://") != std::string::npos ? url : "https://" + url;
}

std::string StringFormatter::ReplaceUserName(std::string_view text, std::string_view userName) {
    std::string result = Text::ReplaceAll(text, "{username}", userName);
    result = Text::ReplaceAll(result, "{Username}", userName);
    return Text::ReplaceAll(result, "{USERNAME}", Text::ToUpper(userName));
}

}  // namespace tl
