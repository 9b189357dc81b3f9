#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tl {

/// Real to 32-bit integer as the game's arithmetic expects: truncates toward zero and wraps modulo 2^32;
/// NaN and the infinities give 0.
int32_t ToInt32(double value) noexcept;

/// The nearest integer, halves rounded up (2.5 gives 3, -2.5 gives -2), through `ToInt32`: NaN gives 0.
int32_t RoundHalfUp(double value) noexcept;

/// As `ToInt32`, into the unsigned range.
uint32_t ToUint32(double value) noexcept;

/// Real to 64-bit integer for epoch times: truncates toward zero, saturates at the range's ends; NaN gives 0.
int64_t ToInt64(double value) noexcept;

/// Days from 1970-01-01 to a date of the proleptic Gregorian calendar (months 1 to 12); a day past the end of its
/// month counts on into the next.
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) noexcept;

/// The shortest text that reads back as the same double, independent of the locale: integers without ".0",
/// plain digits up to 1e21, exponents beyond ("1e+21", "1.5e-7"), "NaN", "Infinity", "-Infinity"; -0 is "0".
std::string NumberToText(double value);

/// Reads a number from text, independent of the locale. Blanks around it are ignored; decimal and exponent
/// notation, "0x" hexadecimal, "NaN" and "Infinity" with an optional sign are accepted. Nothing else, the empty
/// text included, gives no value.
std::optional<double> TextToNumber(std::string_view text) noexcept;

/// Orders numbers with NaN after every other number and equal to itself, so that sorting data that holds NaN
/// ("unset") is a strict weak order.
bool NumberLess(double a, double b) noexcept;

/// Three-way form of `NumberLess`: -1, 0 or 1.
int CompareNumbers(double a, double b) noexcept;

}  // namespace tl
