#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "support/ThreadStacks.h"

namespace tl::test {

/// Ends the test program with a report when one turn of the game's main loop does not return in time: a game stuck
/// inside a frame would otherwise hold its scenario until the test runner's time-out, saying nothing of where. The
/// report names the scenario that ran and shows every thread's stack, the game's own first (`ThreadStacks`), and then
/// says whether the turn came back while the report was written: late, not stuck.
class TurnWatchdog final {
public:
    /// Far longer than the slowest turn of a busy machine under the sanitizers, which loads a scene over many.
    static constexpr std::chrono::seconds LONGEST_TURN{120};

    /// Where every thread of the program stands, as a reader would read it; nothing when it cannot be told.
    using StackReader = std::function<std::optional<std::string>()>;

    /// Watches `longest` at a time from now on, on a thread of its own; the report's stacks come from `stacks`.
    explicit TurnWatchdog(std::chrono::milliseconds longest = LONGEST_TURN, StackReader stacks = ThreadStacks);
    ~TurnWatchdog();
    TurnWatchdog(const TurnWatchdog&) = delete;
    TurnWatchdog& operator=(const TurnWatchdog&) = delete;

    /// A turn begins; the watchdog fires when it has not ended within the bound.
    void TurnBegins();
    /// A turn that ends while the report is written waits there for the program's end, so that its thread's stack
    /// shows where it came back to.
    void TurnEnds();

private:
    void watch();
    /// Prints what ran and where every thread stands, whether the turn came back meanwhile, and ends the program as
    /// a failure.
    [[noreturn]] void fire(std::unique_lock<std::mutex>& lock);

    std::chrono::milliseconds mLongest;
    StackReader mStacks;
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::optional<std::chrono::steady_clock::time_point> mTurnBegan;
    bool mFiring = false;
    /// How long the late turn took, once it came back during the report.
    std::optional<std::chrono::milliseconds> mReturnedAfter;
    bool mStopping = false;
    std::thread mThread;
};

}  // namespace tl::test
