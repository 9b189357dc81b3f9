/*
 * Converts doubles to integers and text, parses them back, and orders them, with a defined answer
 * for NaN and the infinities throughout. The 32-bit conversions all go through `ToUint32` and wrap
 * modulo 2^32, whereas the 64-bit one saturates. Decimal digits come from the standard `to_chars`
 * and `from_chars`; signs, special names, hexadecimal and the layout of the digits are handled
 * here. A separate calendar function counts days from 1970-01-01.
 */
#include "base/Numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace tl {
namespace {

constexpr double TWO_POW_32 = 4294967296.0;
// Beyond this many integer digits the shortest form switches to an exponent, as script runtimes print numbers.
constexpr int PLAIN_DIGITS_MAX_EXPONENT = 21;
// Exclusive, and compared with the decimal point's position n: 0.000001 has n = -5 and stays
// plain, 0.0000001 has n = -6 and becomes 1e-7.
constexpr int PLAIN_DIGITS_MIN_EXPONENT = -6;

bool IsBlankNumberChar(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view TrimNumberText(std::string_view text) {
    while (!text.empty() && IsBlankNumberChar(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlankNumberChar(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Accumulates in a double, so long inputs lose low digits instead of wrapping; "1F" gives 1 * 16 +
// 15 = 31.
std::optional<double> ParseHexNumber(std::string_view digits) {
    if (digits.empty()) {
        return std::nullopt;
    }
    double result = 0;
    for (char c : digits) {
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
        result = result * 16 + digit;
    }
    return result;
}

// A decimal beyond the double range: a negative exponent underflows to 0, anything else overflows.
double OutOfRangeMagnitude(std::string_view body) {
    size_t e = body.find_first_of("eE");
    if (e != std::string_view::npos && e + 1 < body.size() && body[e + 1] == '-') {
        return 0;
    }
    return std::numeric_limits<double>::infinity();
}

}  // namespace

// The upper half of the unsigned range becomes negative: 4294967295 gives -1.
int32_t ToInt32(double value) noexcept {
    return static_cast<int32_t>(ToUint32(value));
}

// Halves go towards positive infinity: 2.5 gives 3, but -2.5 gives -2.
int32_t RoundHalfUp(double value) noexcept {
    return ToInt32(std::floor(value + 0.5));
}

uint32_t ToUint32(double value) noexcept {
    if (!std::isfinite(value)) {
        return 0;
    }
    double wrapped = std::fmod(std::trunc(value), TWO_POW_32);
    // `fmod` keeps the sign of its argument, and casting a negative double to an unsigned type is
    // undefined. For -1 the addition gives 4294967295.
    if (wrapped < 0) {
        wrapped += TWO_POW_32;
    }
    return static_cast<uint32_t>(wrapped);
}

int64_t ToInt64(double value) noexcept {
    if (std::isnan(value)) {
        return 0;
    }
    // 2^63 is exactly representable; anything at or beyond it saturates.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit) {
        return std::numeric_limits<int64_t>::max();
    }
    // Strictly less, because -2^63 itself fits in the type, unlike 2^63.
    if (value < -limit) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(value);
}

int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) noexcept {
    constexpr int64_t DAYS_PER_ERA = 146097;
    constexpr int64_t YEARS_PER_ERA = 400;
    constexpr int64_t DAYS_FROM_ERA_START_TO_1970 = 719468;
    // Years start in March, so that the leap day ends them.
    year -= month <= 2 ? 1 : 0;
    // Division truncates towards zero, so negative years are shifted first to round down: year -1
    // falls in era -1 and `yearOfEra` stays within 0 to 399.
    const int64_t era = (year >= 0 ? year : year - (YEARS_PER_ERA - 1)) / YEARS_PER_ERA;
    const int64_t yearOfEra = year - era * YEARS_PER_ERA;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 31 for April,
    // 61 for May.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01 the shifted year is 1969: era 4, year 369 of it, day 306 of that year. That
    // makes 584388 + 135080 - 719468 = 0.
    return era * DAYS_PER_ERA + dayOfEra - DAYS_FROM_ERA_START_TO_1970;
}

std::string NumberToText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // Negative zero also compares equal to 0, so it loses its sign here.
    if (value == 0) {
        return "0";
    }
    // The shortest round-trip digits in scientific form, "d.ddde±x", then laid out as plain digits or exponent.
    std::array<char, 64> buffer{};
    auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::scientific);
    std::string_view scientific(buffer.data(), static_cast<size_t>(end - buffer.data()));
    size_t ePos = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, ePos)) {
        if (c != '.') {
            digits += c;
        }
    }
    int exponent = 0;
    std::string_view exponentText = scientific.substr(ePos + 1);
    // `from_chars` accepts a leading minus but not a plus.
    if (!exponentText.empty() && exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1;  // the position of the decimal point after the first digit
    std::string text = value < 0 ? "-" : "";
    // All digits lie before the point: 1200 has the digits "12" and n = 4, so two zeros follow.
    if (k <= n && n <= PLAIN_DIGITS_MAX_EXPONENT) {
        text += digits;
        text.append(static_cast<size_t>(n - k), '0');
    } else if (0 < n && n <= PLAIN_DIGITS_MAX_EXPONENT) {
        // The point falls among the digits: 12.5 has "125" and n = 2.
        text += digits.substr(0, static_cast<size_t>(n));
        text += '.';
        text += digits.substr(static_cast<size_t>(n));
    } else if (PLAIN_DIGITS_MIN_EXPONENT < n && n <= 0) {
        // The point lies before the digits: 0.05 has "5" and n = -1, so one zero goes between.
        text += "0.";
        text.append(static_cast<size_t>(-n), '0');
        text += digits;
    } else {
        text += digits.substr(0, 1);
        if (k > 1) {
            text += '.';
            text += digits.substr(1);
        }
        text += n - 1 >= 0 ? "e+" : "e-";
        text += std::to_string(std::abs(n - 1));
    }
    return text;
}

std::optional<double> TextToNumber(std::string_view text) noexcept {
    text = TrimNumberText(text);
    if (text.empty()) {
        return std::nullopt;
    }
    bool negative = false;
    std::string_view body = text;
    if (body.front() == '+' || body.front() == '-') {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    std::optional<double> magnitude;
    if (body == "Infinity") {
        magnitude = std::numeric_limits<double>::infinity();
    } else if (body == "NaN") {
        magnitude = std::numeric_limits<double>::quiet_NaN();
    } else if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
        // A bare "0x" does not get here; it falls to the decimal branch, which stops at the "x"
        // and yields nothing.
        magnitude = ParseHexNumber(body.substr(2));
    } else if (!body.empty() && (body.front() == '.' || (body.front() >= '0' && body.front() <= '9'))) {
        // Requiring a digit or point first keeps `from_chars` from taking a second sign, or its
        // own spellings such as "inf".
        double parsed = 0;
        auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), parsed);
        // The whole body must be consumed, so "12px" is no number. An out-of-range result leaves
        // `parsed` unset, so the text decides: "1e-400" gives 0 and "1e400" infinity.
        if (end == body.data() + body.size() && (ec == std::errc() || ec == std::errc::result_out_of_range)) {
            magnitude = ec == std::errc() ? parsed : OutOfRangeMagnitude(body);
        }
    }
    if (!magnitude) {
        return std::nullopt;
    }
    return negative ? -*magnitude : *magnitude;
}

bool NumberLess(double a, double b) noexcept {
    return CompareNumbers(a, b) < 0;
}

// NaN equals itself and comes after every other number, infinity included. This gives sorting a
// consistent order, which plain < does not when NaN is present.
int CompareNumbers(double a, double b) noexcept {
    const bool aNaN = std::isnan(a);
    const bool bNaN = std::isnan(b);
    if (aNaN || bNaN) {
        return aNaN == bNaN ? 0 : (aNaN ? 1 : -1);
    }
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace tl
