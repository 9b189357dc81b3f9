/*
 * Turns a date-time text into UTC milliseconds by cutting it into pieces and checking them before
 * any date arithmetic. The text is split at the first "T", the zone is taken off the end of the
 * time, and the rest is read as hour, minute and optional seconds. A rejected text leaves through
 * `Refuse`, so the caller gets one wording with the whole input quoted. Nothing is kept between
 * calls.
 */
#include "client/social/msgservice/W3CDateTime.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "base/Numbers.h"
#include "base/Text.h"

namespace tl {
namespace {

constexpr int64_t MS_PER_MINUTE = 60'000;
constexpr int64_t MS_PER_HOUR = 3'600'000;
constexpr const char* NOT_W3CDTF = "This date does not conform to W3CDTF.";

// Reads the whole piece or nothing: "08" gives 8, while "", "8x" and a number too large for 32
// bits give none. `from_chars` skips no spaces but does accept a minus, hence the tests for
// negative values in `Parse`.
std::optional<int32_t> WholeNumber(std::string_view text) {
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return number;
}

// `month` must be 1 to 12, since it indexes the table. A century is a leap year only when 400
// divides it: February has 29 days in 2000 but 28 in 1900.
int32_t DaysInMonth(int32_t year, int32_t month) {
    static constexpr int32_t DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : DAYS[month - 1];
}

Result<int64_t> Refuse(std::string_view text, std::string_view inner) {
    return Result<int64_t>::Fail("Unable to parse the string [" + std::string(text) + "] into a date. " +
                                 "The internal error was: " + std::string(inner));
}

}  // namespace

Result<int64_t> W3CDateTime::Parse(std::string_view text) {
    const size_t t = text.find('T');
    if (t == std::string_view::npos) {
        return Refuse(text, NOT_W3CDTF);
    }
    const std::vector<std::string> date = Text::Split(text.substr(0, t), "-");
    std::string_view time = text.substr(t + 1);
    int64_t offsetMs = 0;
    // The zone must come off before the clock is split, or its colon would add a part:
    // "10:30+02:00" has to leave "10:30".
    if (const size_t z = time.find('Z'); z != std::string_view::npos) {
        time = time.substr(0, z);
    } else {
        const size_t plus = time.find('+');
        const size_t minus = time.find('-');
        const size_t sign = plus != std::string_view::npos ? plus : minus;
        if (sign == std::string_view::npos) {
            return Refuse(text, NOT_W3CDTF);
        }
        const std::vector<std::string> offset = Text::Split(time.substr(sign + 1), ":");
        const std::optional<int32_t> hours = offset.size() == 2 ? WholeNumber(offset[0]) : std::nullopt;
        const std::optional<int32_t> minutes = offset.size() == 2 ? WholeNumber(offset[1]) : std::nullopt;
        if (!hours || !minutes) {
            return Refuse(text, NOT_W3CDTF);
        }
        // Positive when local time is ahead of UTC: "+02:00" gives 7,200,000 and "-05:00" gives
        // -18,000,000.
        offsetMs = (*hours * MS_PER_HOUR + *minutes * MS_PER_MINUTE) * (sign == plus ? 1 : -1);
        time = time.substr(0, sign);
    }
    const std::vector<std::string> clock = Text::Split(time, ":");
    // Checked before the parts are indexed below; only the seconds may be left out.
    if (date.size() != 3 || clock.size() < 2 || clock.size() > 3) {
        return Refuse(text, NOT_W3CDTF);
    }
    const std::optional<int32_t> year = WholeNumber(date[0]);
    const std::optional<int32_t> month = WholeNumber(date[1]);
    const std::optional<int32_t> day = WholeNumber(date[2]);
    const std::optional<int32_t> hour = WholeNumber(clock[0]);
    const std::optional<int32_t> minute = WholeNumber(clock[1]);
    double seconds = 0;
    if (clock.size() == 3) {
        const std::optional<double> read = TextToNumber(clock[2]);
        if (!read || *read < 0 || *read >= 60) {
            return Refuse(text, NOT_W3CDTF);
        }
        seconds = *read;
    }
    // The order of the tests matters: the optionals are checked before they are read, and the
    // month's range before `DaysInMonth` uses it.
    if (!year || !month || !day || !hour || !minute || *month < 1 || *month > 12 || *day < 1 ||
        *day > DaysInMonth(*year, *month) || *hour > 23 || *minute > 59 || *hour < 0 || *minute < 0) {
        return Refuse(text, NOT_W3CDTF);
    }
    // Rounding keeps a fraction that binary stores slightly too low from losing a millisecond;
    // 59.9996 seconds becomes 60,000 ms and simply carries into the next minute.
    const int64_t utcMs = DaysFromCivil(*year, *month, *day) * 24 * MS_PER_HOUR + *hour * MS_PER_HOUR +
                          *minute * MS_PER_MINUTE + static_cast<int64_t>(std::llround(seconds * 1000));
    // Subtracting the offset may cross a day: "2024-03-01T00:30:00+02:00" becomes 22:30 on 29
    // February in UTC.
    return utcMs - offsetMs;
}

}  // namespace tl
