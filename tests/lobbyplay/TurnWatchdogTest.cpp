// A scenario's game that is stuck inside one turn of its main loop ends the test program with a report, in the bound
// of the watchdog rather than the test runner's time-out; turns that return in time, and the rests between them,
// are left alone. The report tells a turn that never came back from one that came back late, while it was written.
#include "support/TurnWatchdog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace tl::test {
namespace {

constexpr std::chrono::milliseconds SHORT_BOUND{300};
/// Longer than the late turn takes beyond its bound, as the debugger takes seconds to show the stacks.
constexpr std::chrono::milliseconds SLOW_STACKS{1500};
constexpr std::chrono::milliseconds LATE_BY{200};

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

/// A game stuck inside its turn, as the stacks should name it.
[[gnu::noinline]] void StandStillInsideTheTurn() {
    std::this_thread::sleep_for(std::chrono::minutes(10));
}

TEST(TurnWatchdogDeathTest, ATurnThatNeverReturnsEndsTheProgramWithAReportOfWhereItStands) {
    EXPECT_EXIT(
        {
            TurnWatchdog watchdog(SHORT_BOUND);
            watchdog.TurnBegins();
            StandStillInsideTheTurn();
        },
        testing::ExitedWithCode(EXIT_FAILURE),
        "every thread's stack:\nThread [0-9]+ .*StandStillInsideTheTurn\\(\\) at [^\n]*TurnWatchdogTest.cpp:[0-9]+\n"
        ".*ATurnThatNeverReturnsEndsTheProgramWithAReportOfWhereItStands: a turn of the game has not returned after "
        "[0-9]+ ms");
}

TEST(TurnWatchdogDeathTest, ATurnThatReturnsWhileTheReportIsWrittenIsReportedLateNotStuck) {
    EXPECT_EXIT(
        {
            TurnWatchdog watchdog(SHORT_BOUND, [] {
                std::this_thread::sleep_for(SLOW_STACKS);
                return std::optional<std::string>("Thread 1 (the game's)\n#0 somewhere\n");
            });
            watchdog.TurnBegins();
            std::this_thread::sleep_for(SHORT_BOUND + LATE_BY);
            watchdog.TurnEnds();
            std::this_thread::sleep_for(std::chrono::minutes(10));
        },
        testing::ExitedWithCode(EXIT_FAILURE),
        "#0 somewhere\n.*ATurnThatReturnsWhileTheReportIsWrittenIsReportedLateNotStuck: the turn returned after "
        "[0-9]+ ms, late but not stuck");
}

}  // namespace
}  // namespace tl::test
