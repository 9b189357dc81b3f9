/*
 * Checks the delay that counts frame time on the stage's dispatcher, beside one that needs its
 * queue to be updated. Each tick moves the process clock, then DeltaTime, then dispatches a frame;
 * a bare enterFrame leaves the time where it was. Listener counts on the controller's dispatcher
 * show whether a delay has taken itself off.
 */
#include <gtest/gtest.h>

#include "client/app/DeltaTime.h"
#include "client/utils/process/ProcessDelay.h"
#include "client/utils/process/ProcessDelayWithEnterFrame.h"
#include "client/utils/process/ProcessQueue.h"
#include "platform/Clock.h"
#include "platform/frame/StageController.h"
#include "platform/stage/Stage.h"

namespace tl {
namespace {

class FrameDelayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::SetProcessMs(0);
        DeltaTime::Init();
        StageController::getInstance()->init(mStage, &DeltaTime::GetTime);
    }
    void TearDown() override {
        StageController::getInstance()->unbind();
        Clock::UseRealClocks();
    }
    void tick(double ms) {
        Clock::AdvanceProcessMs(ms);
        DeltaTime::Update();
        mStage->enterFrame();
    }
    Ref<Stage> mStage = New<Stage>(320, 240);
};

TEST_F(FrameDelayTest, RunsDownOnTheDispatcherOnlyOnceTheClockMoves) {
    auto queue = New<ProcessQueue>();
    auto delay = New<ProcessDelayWithEnterFrame>(250);
    auto updatedOnly = New<ProcessDelay>(250);
    queue->Register(delay);
    queue->Register(updatedOnly);
    bool completed = false;
    queue->Start([&] { completed = true; });
    for (int frame = 0; frame < 30; ++frame) {
        mStage->enterFrame();  // the 3D scene has not ticked: 0 ms a frame
    }
    EXPECT_TRUE(delay->waiting());
    // 16 frames of 16.667 ms make about 267 ms, just past the delay of 250.
    for (int frame = 0; frame < 16; ++frame) {
        tick(16.667);
    }
    EXPECT_TRUE(delay->done());
    // The next node needs its queue's updates, which nobody gives: it never ends.
    for (int frame = 0; frame < 30; ++frame) {
        tick(16.667);
    }
    EXPECT_FALSE(completed);
    // The finished delay has removed its listener even though the queue is still running.
    EXPECT_EQ(StageController::getInstance()->enterFrameNoClosure()->count(), 1);  // the controller alone
    queue->Dispose();
}

TEST_F(FrameDelayTest, ZeroFinishesAtOnceAndDisposalLeavesTheDispatcher) {
    bool finished = false;
    // A delay of zero calls back inside execute, so no frame is dispatched before the check.
    New<ProcessDelayWithEnterFrame>(0)->execute([&](const Ref<IProcess>&) { finished = true; });
    EXPECT_TRUE(finished);
    auto waiting = New<ProcessDelayWithEnterFrame>(100);
    waiting->execute(nullptr);
    // The controller's own listener and the waiting delay's make two.
    EXPECT_EQ(StageController::getInstance()->enterFrameNoClosure()->count(), 2);
    // Disposal before the time is up must remove the listener as well, or the dispatcher would go
    // on holding it.
    waiting->dispose();
    EXPECT_EQ(StageController::getInstance()->enterFrameNoClosure()->count(), 1);
}

}  // namespace
}  // namespace tl
