/*
 * Pins down the number helpers with tables of inputs and expected results: conversion to integers,
 * rounding, day counts, text in both directions, and ordering. NaN and the infinities run through
 * nearly all of them, since each helper must give them a defined result. NaN never equals itself,
 * so where it is the result the checks use `isnan` or its text and not a comparison of numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "base/Numbers.h"

namespace tl {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

TEST(Numbers, ToInt32TruncatesWrapsAndZeroesNonFinite) {
    struct Row {
        double in;
        int32_t out;
    };
    // The fraction is cut off first and the rest is taken modulo 2^32 into the signed range:
    // 4294967297.5 becomes 2^32 + 1 and then 1, while 2^31 wraps to the lowest value.
    const Row rows[] = {
        {1.9, 1},
        {-1.9, -1},
        {2147483647.0, 2147483647},
        {2147483648.0, -2147483647 - 1},
        {4294967296.0, 0},
        {4294967297.5, 1},
        {-2147483649.0, 2147483647},
        {NaN, 0},
        {Inf, 0},
        {-Inf, 0},
        {-0.5, 0},
        {1e20, 1661992960},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ToInt32(row.in), row.out) << row.in;
    }
    EXPECT_EQ(ToUint32(-1.0), 4294967295u);
    EXPECT_EQ(ToUint32(NaN), 0u);
    EXPECT_EQ(ToInt64(1.7e12), 1700000000000);
    EXPECT_EQ(ToInt64(NaN), 0);
    // Unlike the 32-bit conversions, which wrap, this one stops at the ends of its range.
    EXPECT_EQ(ToInt64(1e300), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(ToInt64(-1e300), std::numeric_limits<int64_t>::min());
}

TEST(Numbers, RoundHalfUpRoundsHalvesTowardPlusInfinity) {
    struct Row {
        double in;
        int32_t out;
    };
    // Acts as the floor of the value plus one half: -2.5 gives floor(-2.0) = -2, and -1.51 gives
    // floor(-1.01) = -2.
    const Row rows[] = {{2.5, 3}, {-2.5, -2}, {1.49, 1}, {-1.51, -2}, {0.0, 0}, {NaN, 0}, {Inf, 0}};
    for (const Row& row : rows) {
        EXPECT_EQ(RoundHalfUp(row.in), row.out) << row.in;
    }
}

TEST(Numbers, DaysFromCivilCountsFrom1970) {
    struct Row {
        int64_t year;
        int64_t month;
        int64_t day;
        int64_t days;
    };
    // Days before 1970 count below zero, and the two rows around the leap day of 2000 must be one
    // apart.
    const Row rows[] = {
        {1970, 1, 1, 0},     {1969, 12, 31, -1},   {2000, 2, 29, 11016}, {2000, 3, 1, 11017},
        {2024, 5, 1, 19844}, {1900, 3, 1, -25508}, {2023, 2, 31, 19419},  // the 31st of February is the 3rd of March
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DaysFromCivil(row.year, row.month, row.day), row.days)
            << row.year << "-" << row.month << "-" << row.day;
    }
}

TEST(Numbers, NumberToTextIsShortestAndLocaleFree) {
    struct Row {
        double in;
        const char* out;
    };
    // The digits are the fewest that read back as the same double, so 0.1 + 0.2 needs seventeen.
    // Plain notation reaches up to 1e20 and down to 0.000001; beyond that an exponent appears.
    // Negative zero loses its sign.
    const Row rows[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-42, "-42"},
        {0.1, "0.1"},
        {1.5, "1.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1735400000000, "1735400000000"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {1.5e22, "1.5e+22"},
        {0.000001, "0.000001"},
        {1.5e-7, "1.5e-7"},
        {NaN, "NaN"},
        {Inf, "Infinity"},
        {-Inf, "-Infinity"},
        {123.456, "123.456"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(NumberToText(row.in), row.out);
    }
}

TEST(Numbers, TextToNumberReadsWhatItWritesAndRejectsTheRest) {
    // Includes the smallest positive double, 5e-324, and the largest finite one.
    for (double value : {0.1, -3.25, 1e21, 5e-324, 1.7976931348623157e308, 123456789.0}) {
        EXPECT_EQ(TextToNumber(NumberToText(value)), value);
    }
    struct Row {
        const char* in;
        std::optional<double> out;
    };
    // Spaces around a number are skipped, and hexadecimal may carry a sign. Too large or too small
    // a number is still a result, infinity or zero, whereas text left over after the number, as in
    // "12px", refuses the whole.
    const Row rows[] = {
        {" 12 ", 12.0},        {"+7", 7.0},          {"-0x1F", -31.0},       {"0XfF", 255.0},
        {".5", 0.5},           {"1e3", 1000.0},      {"1e999", Inf},         {"1e-999", 0.0},
        {"-Infinity", -Inf},   {"", std::nullopt},   {"  ", std::nullopt},   {"abc", std::nullopt},
        {"1,5", std::nullopt}, {"0x", std::nullopt}, {"12px", std::nullopt}, {"--1", std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(TextToNumber(row.in), row.out) << row.in;
    }
    // Kept out of the table because comparing NaN with `EXPECT_EQ` would fail even when it is
    // right.
    EXPECT_TRUE(std::isnan(*TextToNumber("NaN")));
}

TEST(Numbers, ComparatorsAreStrictWeakOrdersWithNaNLast) {
    std::vector<double> values = {3, NaN, -1, NaN, Inf, 0, -Inf, 2};
    std::vector<double> ascending = values;
    // `std::sort` needs a strict weak order, which plain `<` does not give once NaN is among the
    // values.
    std::sort(ascending.begin(), ascending.end(), NumberLess);
    EXPECT_EQ(std::vector<double>(ascending.begin(), ascending.begin() + 6),
              (std::vector<double>{-Inf, -1, 0, 2, 3, Inf}));
    EXPECT_TRUE(std::isnan(ascending[6]) && std::isnan(ascending[7]));

    // Irreflexive, and NaN is equivalent only to itself.
    EXPECT_FALSE(NumberLess(NaN, NaN));
    EXPECT_EQ(CompareNumbers(NaN, NaN), 0);
    EXPECT_EQ(CompareNumbers(1, NaN), -1);
    EXPECT_EQ(CompareNumbers(NaN, -Inf), 1);
}

}  // namespace
}  // namespace tl
