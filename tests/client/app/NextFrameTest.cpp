/*
 * Checks calls that are put off until the next frame, both for listener objects and for plain
 * functions. Requests are collected first, then enterFrame on the stage runs one pass through the
 * shared frame dispatcher. Listeners write their names to a log, so each test can compare which
 * calls ran, in what order and in which pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/app/DeltaTime.h"
#include "client/app/NextFrame.h"
#include "client/app/NextFrameNoClosure.h"
#include "platform/frame/StageController.h"
#include "platform/stage/Stage.h"

namespace tl {
namespace {

/// A listener that logs its calls and can act on other listeners from inside its call.
class LoggingListener final : public INextFrameListener {
public:
    // The log is borrowed and belongs to the fixture, so it must outlive the listener.
    LoggingListener(std::vector<std::string>* log, std::string name) : mLog(log), mName(std::move(name)) {}
    // The name is logged before the listener asks again or cancels another, so the log shows the
    // order of the calls themselves.
    void onNextFrame() override {
        mLog->push_back(mName);
        if (pAskAgain) {
            NextFrameNoClosure::Execute(Ref<INextFrameListener>(this));
        }
        if (pCancel) {
            NextFrameNoClosure::Unregister(pCancel);
        }
    }
    bool pAskAgain = false;
    Ref<INextFrameListener> pCancel;

private:
    std::vector<std::string>* mLog;
    std::string mName;
};

class NextFrameTest : public ::testing::Test {
protected:
    void SetUp() override { StageController::getInstance()->init(mStage, &DeltaTime::GetTime); }
    void TearDown() override { StageController::getInstance()->unbind(); }
    int dispatcherCount() const { return StageController::getInstance()->enterFrameNoClosure()->count(); }
    Ref<LoggingListener> listener(const char* name) { return New<LoggingListener>(&mLog, name); }

    Ref<Stage> mStage = New<Stage>(320, 240);
    std::vector<std::string> mLog;
};

TEST_F(NextFrameTest, OneCallPerPassLatestRequestFirst) {
    auto a = listener("a");
    auto b = listener("b");
    auto front = listener("front");
    NextFrameNoClosure::Execute(a);
    NextFrameNoClosure::Execute(a);
    NextFrameNoClosure::Execute(b);
    // Requests run from the newest to the oldest, and false puts this one at the old end. The
    // queue a, b, front is thus called as b, a, front; the repeated request for a adds no second
    // call.
    NextFrameNoClosure::Execute(front, false);
    mStage->enterFrame();
    EXPECT_EQ(mLog, (std::vector<std::string>{"b", "a", "front"}));
    mStage->enterFrame();
    EXPECT_EQ(mLog.size(), 3u);
}

TEST_F(NextFrameTest, CancelledCallIsSkippedAndTheIdleInstanceLeavesTheDispatcher) {
    // Other parts may already listen to the dispatcher, so the test compares with this starting
    // count instead of zero.
    const int idle = dispatcherCount();
    auto a = listener("a");
    NextFrameNoClosure::Execute(a);
    EXPECT_EQ(dispatcherCount(), idle + 1);
    NextFrameNoClosure::Unregister(a);
    mStage->enterFrame();
    EXPECT_TRUE(mLog.empty());
    EXPECT_EQ(dispatcherCount(), idle);
    NextFrameNoClosure::Execute(a);
    EXPECT_EQ(dispatcherCount(), idle + 1);
    mStage->enterFrame();
    EXPECT_EQ(mLog, (std::vector<std::string>{"a"}));
}

TEST_F(NextFrameTest, AskingAgainFromInsideRunsOnTheNextPassOnly) {
    auto a = listener("a");
    a->pAskAgain = true;
    NextFrameNoClosure::Execute(a);
    mStage->enterFrame();
    EXPECT_EQ(mLog.size(), 1u);
    mStage->enterFrame();
    EXPECT_EQ(mLog.size(), 2u);
    // The second pass has already made a request for the third. The third pass therefore still
    // logs a call but asks for no more, and the fourth adds nothing: 3 in all.
    a->pAskAgain = false;
    mStage->enterFrame();
    mStage->enterFrame();
    EXPECT_EQ(mLog.size(), 3u);
}

TEST_F(NextFrameTest, ListenerCancelsOneStillToComeInTheSamePass) {
    auto early = listener("early");
    auto late = listener("late");
    NextFrameNoClosure::Execute(early);  // called last
    NextFrameNoClosure::Execute(late);   // called first, and cancels early
    // The cancelled listener is already part of the running pass, so the pass must look at each
    // entry again just before calling it.
    late->pCancel = early;
    mStage->enterFrame();
    EXPECT_EQ(mLog, (std::vector<std::string>{"late"}));
}

TEST_F(NextFrameTest, FunctionsAreCalledOnceAndCanBeCancelled) {
    int calls = 0;
    int cancelled = 0;
    Callback<void()> count([&] { ++calls; });
    Callback<void()> cancel([&] { ++cancelled; });
    NextFrame::Execute(count);
    // The same callback requested twice is recognised as one, so calls ends at 1 and not 2.
    NextFrame::Execute(count);
    NextFrame::Execute(cancel);
    NextFrame::Unregister(cancel);
    mStage->enterFrame();
    mStage->enterFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cancelled, 0);
}

}  // namespace
}  // namespace tl
