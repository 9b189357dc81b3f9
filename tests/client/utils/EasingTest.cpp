/*
 * Checks the easing curves against a table of reference values, then their limits and the blending
 * of colours. A curve takes the start time, the current time, the start value, the end value and
 * the duration, in that order, and returns the value for the current time. Two tests read the
 * table, once as it stands and once with time and values shifted.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "client/utils/easing/Easing.h"

namespace tl {
namespace {

// Milliseconds into a movement of 1000. The last one lies past the end, where most curves hold 1
// but Back and SlowMo run on.
constexpr std::array<double, 7> EASING_TEST_TIMES = {100, 250, 500, 750, 900, 1000, 1200};

// One curve with its expected results; values[i] belongs to EASING_TEST_TIMES[i], so both arrays
// must change together.
struct CurveRow {
    std::string name;
    EasingCurve curve;
    std::array<double, 7> values;
};

// Reference values for a movement from 0 to 1 over 1000 ms, rounded to six decimals.
const CurveRow EASING_TEST_ROWS[] = {
    {"Linear.Lerp", Easing::Linear.Lerp, {0.1, 0.25, 0.5, 0.75, 0.9, 1, 1}},
    {"Quad.In", Easing::Quad.In, {0.01, 0.0625, 0.25, 0.5625, 0.81, 1, 1}},
    {"Quad.Out", Easing::Quad.Out, {0.19, 0.4375, 0.75, 0.9375, 0.99, 1, 1}},
    {"Quad.InOut", Easing::Quad.InOut, {0.02, 0.125, 0.5, 0.875, 0.98, 1, 1}},
    {"Cubic.In", Easing::Cubic.In, {0.001, 0.015625, 0.125, 0.421875, 0.729, 1, 1}},
    {"Cubic.Out", Easing::Cubic.Out, {0.271, 0.578125, 0.875, 0.984375, 0.999, 1, 1}},
    {"Cubic.InOut", Easing::Cubic.InOut, {0.004, 0.0625, 0.5, 0.9375, 0.996, 1, 1}},
    {"Quartic.In", Easing::Quartic.In, {0.0001, 0.003906, 0.0625, 0.316406, 0.6561, 1, 1}},
    {"Quartic.Out", Easing::Quartic.Out, {0.3439, 0.683594, 0.9375, 0.996094, 0.9999, 1, 1}},
    {"Quartic.InOut", Easing::Quartic.InOut, {0.0008, 0.03125, 0.5, 0.96875, 0.9992, 1, 1}},
    {"Quintic.In", Easing::Quintic.In, {0.00001, 0.000977, 0.03125, 0.237305, 0.59049, 1, 1}},
    {"Quintic.Out", Easing::Quintic.Out, {0.40951, 0.762695, 0.96875, 0.999023, 0.99999, 1, 1}},
    {"Quintic.InOut", Easing::Quintic.InOut, {0.00016, 0.015625, 0.5, 0.984375, 0.99984, 1, 1}},
    {"Expo.In", Easing::Expo.In, {0.001953, 0.005524, 0.03125, 0.176777, 0.5, 1, 1}},
    {"Elastic.In", Easing::Elastic.In, {0.001953, -0.005524, -0.015625, 0.088388, -0.25, 1, 1}},
    {"Elastic.Out", Easing::Elastic.Out, {1.25, 0.911612, 1.015625, 1.005524, 0.998047, 1, 1}},
    {"Back.In", Easing::Back.In, {-0.014314, -0.064137, -0.087698, 0.18259, 0.591172, 1, 2.218055}},
    {"Back.Out", Easing::Back.Out, {0.408828, 0.81741, 1.087697, 1.064137, 1.014314, 1, 1.089676}},
    {"Bounce.Out", Easing::Bounce.Out, {0.075625, 0.472656, 0.765625, 0.972656, 0.988125, 1, 1}},
    {"SlowMo.Lerp", Easing::SlowMo.Lerp, {0.240939, 0.408417, 0.5, 0.581828, 0.722466, 1, 2.843042}},
};

TEST(EasingTest, ReferenceValuesOfEveryCurve) {
    // The table is rounded to six decimals; values that end in ...5 may sit on either side.
    constexpr double tolerance = 1.5e-6;
    for (const CurveRow& row : EASING_TEST_ROWS) {
        EXPECT_NEAR(row.curve(0, 0, 0, 1, 1000), 0, 1e-12) << row.name;
        for (size_t index = 0; index < EASING_TEST_TIMES.size(); ++index) {
            EXPECT_NEAR(row.curve(0, EASING_TEST_TIMES[index], 0, 1, 1000), row.values[index], tolerance)
                << row.name << " at " << EASING_TEST_TIMES[index];
        }
    }
}

TEST(EasingTest, OnlyTheElapsedTimeAndTheValuesMatter) {
    for (const CurveRow& row : EASING_TEST_ROWS) {
        // 250 ms have passed and the range is 20 wide, so Quad.In gives 10 + 20 * 0.0625 = 11.25.
        // The range also scales the rounding error, 20 * 1.5e-6 = 3e-5, which is the tolerance
        // below.
        const double shifted = row.curve(5000, 5250, 10, 30, 1000);
        EXPECT_NEAR(shifted, 10 + 20 * row.values[1], 3e-5) << row.name;
    }
    // A curve of the caller's own takes a curve's place.
    EasingCurve own = [](double, double, double, double end, double) {
        return end;
    };
    EXPECT_EQ(own(0, 1, 2, 3, 4), 3);
}

TEST(EasingTest, BoundsBeforeTheStart) {
    // No lower bound on progress for the polynomials; Bounce clamps and ends exactly on the end value.
    EXPECT_DOUBLE_EQ(Easing::Linear.Lerp(0, -500, 0, 1, 1000), -0.5);
    EXPECT_DOUBLE_EQ(Easing::Bounce.Out(0, -500, 0, 1, 1000), 0);
    EXPECT_EQ(Easing::Bounce.Out(0, 1000, 0.1, 0.3, 1000), 0.3);
    EXPECT_EQ(Easing::Elastic.Out(0, 2000, 2, 5, 1000), 5);
    // Compared exactly: the bare power 2^(10 * (t - 1)) is about 0.00098 at t = 0, which would
    // start the movement slightly above 2.
    EXPECT_EQ(Easing::Expo.In(7, 7, 2, 5, 1000), 2);
}

TEST(EasingTest, ColorInterpolation) {
    // Halfway each channel is 127.5, and the fraction is cut off to 127, or 0x7F.
    EXPECT_EQ(Easing::ColorLerp(0, 500, 0x000000, 0xFFFFFF, 1000), 0x7F7F7Fu);
    EXPECT_EQ(Easing::ColorLerp(0, 250, 0xFF0000, 0x0000FF, 1000), (191u << 16) + 63u);
    // At the very start the first colour comes back whole, with its top byte 0x80. One millisecond
    // later the channels are mixed and the top byte is gone: red is 254.745, cut to 254, and blue
    // 0.255, cut to 0.
    EXPECT_EQ(Easing::ColorLerp(0, 0, 0x80FF0000, 0x0000FF, 1000), 0x80FF0000u);
    EXPECT_EQ(Easing::ColorLerp(0, 1, 0x80FF0000, 0x0000FF, 1000), 254u << 16);
    EXPECT_EQ(Easing::ColorLerp(0, 5000, 0x102030, 0x405060, 1000), 0x405060u);
    EXPECT_EQ(Easing::ColorLerpRGB(0, 0, 1, 2, 3, 200, 200, 200, 1000), 0x010203u);
    EXPECT_EQ(Easing::ColorLerpRGB(0, 500, 0, 0, 0, 255, 100, 1, 1000), (127u << 16) + (50u << 8));
}

}  // namespace
}  // namespace tl
