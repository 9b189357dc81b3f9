/*
 * Checks the static clock and the platform description, both of which keep process-wide state. A
 * test sets a value, reads it back through the static getters and then restores the defaults, so
 * that later tests do not inherit it.
 */
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/PlatformDescription.h"
#include "support/LocalTime.h"

namespace tl {
namespace {

TEST(ClockTest, TestsStopAndStepBothClocks) {
    Clock::SetProcessMs(500);
    Clock::AdvanceProcessMs(16);
    EXPECT_EQ(Clock::ProcessMs(), 516);
    Clock::SetWallMs(1'700'000'000'000);
    EXPECT_EQ(Clock::WallMs(), 1'700'000'000'000);
    // Minute 59 is the hard case for an hour: rounding instead of truncating would turn 23 into 0.
    for (const int hour : {0, 7, 23}) {
        Clock::SetWallMs(static_cast<int64_t>(test::LocalTimeMs(2026, 1, 5, hour, 59)));
        EXPECT_EQ(Clock::LocalHourNow(), hour) << "the hour on the device's clock face";
    }

    Clock::UseRealClocks();
    const double first = Clock::ProcessMs();
    // The cast drops any fraction, so equality holds only for a whole number.
    EXPECT_EQ(first, static_cast<double>(static_cast<int64_t>(first))) << "whole milliseconds";
    EXPECT_GE(Clock::ProcessMs(), first);
    EXPECT_GT(Clock::WallMs(), 1'600'000'000'000);
}

TEST(ClockTest, PlatformDescriptionOfTheShippedEditionAndOfAnother) {
    PlatformDescription::Reset();
    EXPECT_EQ(PlatformDescription::Current().os, "Linux");
    EXPECT_EQ(PlatformDescription::Current().playerType, "desktop");
    EXPECT_EQ(PlatformDescription::Current().runtimePlatformCode(), "LNX");

    PlatformDescription browser;
    browser.os = "Windows 10";
    browser.playerType = PlatformDescription::PLAYER_BROWSER;
    // The text splits into platform code "WIN", major 32 and minor 0.
    browser.runtimeVersion = "WIN 32,0,0,465";
    PlatformDescription::Set(browser);
    EXPECT_EQ(PlatformDescription::Current().runtimePlatformCode(), "WIN");
    EXPECT_EQ(PlatformDescription::Current().runtimeMajorVersion(), 32);
    EXPECT_EQ(PlatformDescription::Current().runtimeMinorVersion(), 0);
    PlatformDescription::Reset();
    EXPECT_EQ(PlatformDescription::Current().os, "Linux");
}

}  // namespace
}  // namespace tl
