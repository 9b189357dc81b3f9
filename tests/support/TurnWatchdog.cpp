#include "support/TurnWatchdog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "support/GameLog.h"

namespace tl::test {
namespace {

/// How long the debugger may take to show the stacks.
constexpr int STACK_SECONDS = 60;

std::string RunningTestName() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return test ? std::string(test->test_suite_name()) + "." + test->name() : std::string("(no test)");
}

}  // namespace

TurnWatchdog::TurnWatchdog(std::chrono::milliseconds longest) : mLongest(longest), mThread([this] { watch(); }) {}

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
    std::lock_guard lock(mMutex);
    mTurnBegan.reset();
}

void TurnWatchdog::watch() {
    std::unique_lock lock(mMutex);
    while (!mStopping) {
        if (!mTurnBegan) {
            mChanged.wait(lock);
            continue;
        }
        const auto began = *mTurnBegan;
        const auto deadline = began + mLongest;
        if (std::chrono::steady_clock::now() >= deadline) {
            fire(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began));
        }
        mChanged.wait_until(lock, deadline);
    }
}

void TurnWatchdog::fire(std::chrono::milliseconds lasted) {
    std::cerr << "[ stuck    ] " << RunningTestName() << ": a turn of the game has not returned after "
              << lasted.count() << " ms (the bound is " << mLongest.count() << " ms)" << std::endl;
    std::cerr << GameLog::UnshownTail() << "[ stuck    ] every thread's stack:" << std::endl;
    const std::string debugger = "timeout " + std::to_string(STACK_SECONDS) + " gdb -p " + std::to_string(getpid()) +
                                 " -batch -ex 'thread apply all bt 30' 2>&1 | grep -E '^(Thread|#)'";
    if (std::system(debugger.c_str()) != 0) {
        std::cerr << "[ stuck    ] (no stacks: the machine has no debugger, or it could not attach)" << std::endl;
    }
    std::cout << std::flush;
    std::_Exit(EXIT_FAILURE);
}

}  // namespace tl::test
