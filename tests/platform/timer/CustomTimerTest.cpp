/*
 * Checks when a timer ticks, completes and stops, on a clock that the tests move by hand. The
 * fixture binds the shared StageController to a small stage and to mNow; frame() moves mNow on and
 * then runs one frame, which is what drives the timers. Callbacks and listener write into one
 * journal, so its order shows the order of the calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/frame/CustomTimer.h"
#include "platform/frame/StageController.h"
#include "support/CountedAllocations.h"

namespace tl {
namespace {

constexpr int32_t TIMER_TEST_STAGE_SIDE = 64;

/// Records the timer's calls in a shared journal and may act on the timer from inside them.
class JournalTimerListener final : public ICustomTimerListener {
public:
    // The journal is borrowed and must outlive the listener. Here it belongs to the fixture.
    explicit JournalTimerListener(std::vector<std::string>* journal) : mJournal(journal) {}
    void onTimer() override { mJournal->push_back("onTimer"); }
    void onTimerCompleted() override { mJournal->push_back("onTimerCompleted"); }

private:
    std::vector<std::string>* mJournal;
};

class CustomTimerTest : public testing::Test {
protected:
    void SetUp() override {
        mStage = New<Stage>(TIMER_TEST_STAGE_SIDE, TIMER_TEST_STAGE_SIDE);
        StageController::getInstance()->init(mStage, [this] { return mNow; });
    }
    // The controller is a single shared object and its clock captures this fixture, so the tie
    // must be cut before the fixture goes.
    void TearDown() override { StageController::getInstance()->unbind(); }

    /// One frame in which the clock advanced by `milliseconds` since the previous one.
    void frame(double milliseconds) {
        mNow += milliseconds;
        mStage->enterFrame();
    }
    Ref<CustomTimer> timer(int32_t delay, int32_t repeatCount = 0) {
        auto made = New<CustomTimer>(delay, repeatCount, "test");
        made->timerCallbacks()->add([this] { mJournal.push_back("tick"); });
        made->timerCompleteCallbacks()->add([this] { mJournal.push_back("complete"); });
        made->listener = New<JournalTimerListener>(&mJournal);
        return made;
    }
    int ticks() const { return static_cast<int>(std::count(mJournal.begin(), mJournal.end(), "tick")); }

    Ref<Stage> mStage;
    double mNow = 0;
    std::vector<std::string> mJournal;
};

TEST_F(CustomTimerTest, TicksOnWholeFramesWithoutCatchingUp) {
    auto slow = timer(150);
    slow->start();
    std::vector<int> ticksAfterFrame;
    for (int index = 0; index < 6; ++index) {
        frame(100);
        ticksAfterFrame.push_back(ticks());
    }
    // A tick starts the count anew and drops the rest. With delay 150 the tick comes at 200, then
    // 100 is too little and the next comes at 400. Had the spare 50 been kept, there would be a
    // tick at 300.
    EXPECT_EQ(ticksAfterFrame, (std::vector<int>{0, 1, 1, 2, 2, 3}));
    slow->destroy();

    mJournal.clear();
    auto fast = timer(100);
    fast->start();
    frame(0);
    frame(500);
    // The 500 ms hold five delays but give one tick, as a frame ticks once at most.
    EXPECT_EQ(ticks(), 1);
    fast->destroy();
}

TEST_F(CustomTimerTest, LimitedTimerCompletesOnceAndForgetsItsSettings) {
    auto limited = timer(100, 3);
    limited->start();
    for (int index = 0; index < 6; ++index) {
        frame(100);
    }
    EXPECT_EQ(mJournal, (std::vector<std::string>{"tick", "onTimer", "tick", "onTimer", "tick", "onTimer", "complete",
                                                  "onTimerCompleted"}));
    EXPECT_FALSE(limited->running);
    EXPECT_EQ(limited->delay, 0);
    EXPECT_EQ(limited->repeatCount, 0);
    // Completion set the delay to 0, and start() refuses such a timer.
    limited->start();
    EXPECT_FALSE(limited->running);
    limited->destroy();
}

TEST_F(CustomTimerTest, StopInsideATickSkipsTheCompletion) {
    auto limited = timer(10, 2);
    Weak<CustomTimer> weak(limited);
    // The weak reference avoids a cycle, as the timer itself holds this callback. It runs before
    // the recording one that timer() added earlier, which is why the "tick" below still comes
    // after the stop.
    limited->timerCallbacks()->add([weak] { weak.lock()->stop(); });
    limited->start();
    frame(10);
    // The tick goes on after the stop: the rest of its signal and the listener's onTimer, but no completion.
    EXPECT_EQ(mJournal, (std::vector<std::string>{"tick", "onTimer"}));
    limited->destroy();

    mJournal.clear();
    auto destroyed = timer(10, 2);
    Weak<CustomTimer> weakDestroyed(destroyed);
    destroyed->timerCallbacks()->add([weakDestroyed] { weakDestroyed.lock()->destroy(); });
    destroyed->start();
    frame(10);
    // destroy() also runs ahead of the recording callback, and it drops what is left of the tick,
    // so nothing was written.
    EXPECT_TRUE(mJournal.empty());
}

TEST_F(CustomTimerTest, StartResumePauseAndNegativeRepeats) {
    auto idle = timer(0);
    idle->start();
    EXPECT_FALSE(idle->running);
    // Unlike start(), resume() does not look at the delay. With a delay of 0 each frame ticks,
    // even one in which no time passed.
    idle->resume();
    EXPECT_TRUE(idle->running);
    frame(0);
    frame(1);
    EXPECT_EQ(ticks(), 2);
    idle->destroy();

    mJournal.clear();
    auto paused = timer(100);
    paused->start();
    frame(0);
    frame(60);
    paused->pause();
    frame(1000);
    EXPECT_EQ(paused->elapsed(), 60);
    paused->resume();
    frame(0);
    frame(40);
    // The 1000 ms of the pause do not count: 60 before it and 40 after it make the 100 of one
    // tick.
    EXPECT_EQ(ticks(), 1);
    paused->destroy();

    mJournal.clear();
    auto forever = timer(1, -1);
    forever->start();
    for (int index = 0; index < 10; ++index) {
        frame(1);
    }
    EXPECT_TRUE(forever->running);
    EXPECT_EQ(std::count(mJournal.begin(), mJournal.end(), "complete"), 0);
    forever->destroy();
}

TEST_F(CustomTimerTest, TicksAllocateNothing) {
    // Made without the timer() helper, whose journal would allocate memory itself.
    auto steady = New<CustomTimer>(20);
    int ticks = 0;
    steady->timerCallbacks()->add([&ticks] { ++ticks; });
    steady->start();
    // One frame ahead of the count, so that memory taken only on the first frame is left out.
    frame(16);
    const int64_t before = test::CountedAllocations();
    for (int index = 0; index < 100; ++index) {
        frame(16);
    }
    EXPECT_EQ(test::CountedAllocations(), before);
    // Two frames of 16 ms are needed to pass 20, so frames 2, 4 and so on up to 100 of the 101
    // tick.
    EXPECT_EQ(ticks, 50);
    steady->destroy();
}

}  // namespace
}  // namespace tl
