/*
 * Watches the turns of a main loop from a second thread and ends the process when one runs past
 * its bound. `TurnBegins` stores a start time and wakes the watching thread, which sleeps until
 * that time plus the bound; `TurnEnds` clears it. The state the threads share is guarded by one
 * mutex. Once `fire` has begun there is no way back: a turn that ends late only leaves its
 * duration for the report.
 */
#include "support/TurnWatchdog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "support/GameLog.h"

namespace tl::test {
namespace {

std::string RunningTestName() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return test ? std::string(test->test_suite_name()) + "." + test->name() : std::string("(no test)");
}

long long Milliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
}

}  // namespace

// Members are built in the order of their declaration, and `mThread` is the last, so the mutex,
// the bound and the flags exist before `watch` first reads them.
TurnWatchdog::TurnWatchdog(std::chrono::milliseconds longest, StackReader stacks)
    : mLongest(longest), mStacks(std::move(stacks)), mThread([this] { watch(); }) {
    PrepareThreadStacks();
}

TurnWatchdog::~TurnWatchdog() {
    {
        std::lock_guard lock(mMutex);
        mStopping = true;
    }
    mChanged.notify_all();
    mThread.join();
}

void TurnWatchdog::TurnBegins() {
    {
        std::lock_guard lock(mMutex);
        mTurnBegan = std::chrono::steady_clock::now();
    }
    mChanged.notify_all();
}

void TurnWatchdog::TurnEnds() {
    std::unique_lock lock(mMutex);
    // The wait below gives up the mutex, so `fire` can take it again and read `mReturnedAfter`.
    // Its predicate never holds, so no notification lets the late turn go on.
    if (mFiring) {
        mReturnedAfter =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - *mTurnBegan);
        // The report ends the program.
        mChanged.wait(lock, [] { return false; });
    }
    mTurnBegan.reset();
}

void TurnWatchdog::watch() {
    std::unique_lock lock(mMutex);
    while (!mStopping) {
        if (!mTurnBegan) {
            mChanged.wait(lock);
            continue;
        }
        const auto deadline = *mTurnBegan + mLongest;
        if (std::chrono::steady_clock::now() >= deadline) {
            fire(lock);
        }
        // `TurnEnds` wakes nobody: after a turn that ended in time this sleeps on to the old
        // deadline, or to the next `TurnBegins`, and the loop then judges the state afresh.
        mChanged.wait_until(lock, deadline);
    }
}

void TurnWatchdog::fire(std::unique_lock<std::mutex>& lock) {
    mFiring = true;
    const auto began = *mTurnBegan;
    const std::string test = RunningTestName();
    // The turn may still come back while the stacks are taken: it then waits in `TurnEnds` and says how long it took.
    lock.unlock();
    std::cerr << "[ stuck    ] " << test << ": a turn of the game ran past its bound of " << mLongest.count()
              << " ms; at " << Milliseconds(std::chrono::steady_clock::now() - began) << " ms it had not returned"
              << std::endl;
    std::cerr << GameLog::UnshownTail() << "[ stuck    ] every thread's stack:" << std::endl;
    if (const std::optional<std::string> stacks = mStacks()) {
        std::cerr << *stacks << std::flush;
    } else {
        std::cerr << "[ stuck    ] (no stacks: no thread answered)" << std::endl;
    }
    lock.lock();
    if (mReturnedAfter) {
        std::cerr << "[ stuck    ] " << test << ": the turn returned after " << mReturnedAfter->count()
                  << " ms, late but not stuck: it came back while the stacks were taken" << std::endl;
    } else {
        std::cerr << "[ stuck    ] " << test << ": a turn of the game has not returned after "
                  << Milliseconds(std::chrono::steady_clock::now() - began) << " ms (the bound is " << mLongest.count()
                  << " ms)" << std::endl;
    }
    // `_Exit` runs no destructors and flushes no streams, so what `std::cout` still buffers has to
    // go out first.
    std::cout << std::flush;
    std::_Exit(EXIT_FAILURE);
}

}  // namespace tl::test
