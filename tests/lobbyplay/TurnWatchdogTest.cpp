// A scenario's game that is stuck inside one turn of its main loop ends the test program with a report, in the bound
// of the watchdog rather than the test runner's time-out; turns that return in time, and the rests between them,
// are left alone.
#include "support/TurnWatchdog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace tl::test {
namespace {

constexpr std::chrono::milliseconds SHORT_BOUND{300};

TEST(TurnWatchdogTest, TurnsThatReturnInTimeAndTheRestsBetweenThemAreLeftAlone) {
    TurnWatchdog watchdog(SHORT_BOUND);
    for (int turn = 0; turn < 5; ++turn) {
        watchdog.TurnBegins();
        std::this_thread::sleep_for(SHORT_BOUND / 3);
        watchdog.TurnEnds();
    }
    // A rest between turns, however long, is no turn.
    std::this_thread::sleep_for(SHORT_BOUND * 3);
}

TEST(TurnWatchdogDeathTest, ATurnThatNeverReturnsEndsTheProgramWithAReport) {
    EXPECT_EXIT(
        {
            TurnWatchdog watchdog(SHORT_BOUND);
            watchdog.TurnBegins();
            std::this_thread::sleep_for(std::chrono::minutes(10));
        },
        testing::ExitedWithCode(EXIT_FAILURE),
        "TurnWatchdogDeathTest.ATurnThatNeverReturnsEndsTheProgramWithAReport: a turn of the game has not returned");
}

}  // namespace
}  // namespace tl::test
