#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace tl::test {

/// Ends the test program with a report when one turn of the game's main loop does not return in time: a game stuck
/// inside a frame would otherwise hold its scenario until the test runner's time-out, saying nothing of where. The
/// report names the scenario that ran and shows every thread's stack, the game's own first, by the debugger when the
/// machine has one.
class TurnWatchdog final {
public:
    /// Far longer than the slowest turn of a busy machine under the sanitizers, which loads a scene over many.
    static constexpr std::chrono::seconds LONGEST_TURN{120};

    /// Watches `longest` at a time from now on, on a thread of its own.
    explicit TurnWatchdog(std::chrono::milliseconds longest = LONGEST_TURN);
    ~TurnWatchdog();
    TurnWatchdog(const TurnWatchdog&) = delete;
    TurnWatchdog& operator=(const TurnWatchdog&) = delete;

    /// A turn begins; the watchdog fires when it has not ended within the bound.
    void TurnBegins();
    void TurnEnds();

private:
    void watch();
    /// Prints what ran and where every thread stands, then ends the program as a failure.
    [[noreturn]] void fire(std::chrono::milliseconds lasted);

    std::chrono::milliseconds mLongest;
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::optional<std::chrono::steady_clock::time_point> mTurnBegan;
    bool mStopping = false;
    std::thread mThread;
};

}  // namespace tl::test
