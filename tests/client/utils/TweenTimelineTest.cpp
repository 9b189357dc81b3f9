/*
 * Checks how a timeline schedules its children, both together and one after another, using
 * hand-picked frame times. The timeline is what gets started, and it passes each update on to its
 * children, which write to a recording target or add to a journal. Appending can already write
 * start values to the target, so several tests look at the writes before a first frame. A test
 * must complete or dispose its timeline, because the manager is shared and checked after each
 * test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TweenFixtures.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenManager.h"
#include "client/utils/tween/TweenSteps.h"
#include "client/utils/tween/TweenTimeline.h"
#include "support/CountedAllocations.h"

namespace tl {
namespace {

using test::RecordingTarget;

class TweenTimelineTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(TweenManager::GetInstance()->activeCount(), 0); }
    void frame(double time) { TweenManager::GetInstance()->Update(time, 16.667); }
    // Linear curves make the expected values plain fractions of the elapsed time.
    Ref<ITweenable> linear(const std::string& property, double start, double end, double duration, double delay = 0) {
        return TweenProperty::Create()->SetProperty(property)->Tween(mTarget, start, end, duration, Easing::Linear.Lerp,
                                                                     delay);
    }
    Ref<ITweenable> note(const std::string& text) {
        return TweenCallback::Create()->Call([this, text] { mJournal.push_back(text); });
    }

    Ref<RecordingTarget> mTarget = New<RecordingTarget>();
    std::vector<std::string> mJournal;
};

TEST_F(TweenTimelineTest, ParallelChildrenRunTogetherAndTheTimelineEndsOneFrameLater) {
    auto shortTween = linear("a", 0, 1, 250);
    auto longTween = linear("b", 0, 1, 500);
    // Without SetType the children run in parallel.
    auto timeline = TweenTimeline::Create()->AppendTwo(shortTween, longTween);
    timeline->OnComplete([this] { mJournal.push_back("timeline"); });
    timeline->Start();
    frame(1000);
    frame(1250);
    EXPECT_TRUE(shortTween->IsComplete());
    frame(1400);
    // 400 of 500 ms have passed, which gives 0.8.
    EXPECT_DOUBLE_EQ(mTarget->value("b"), 0.8);
    frame(1500);
    EXPECT_TRUE(longTween->IsComplete());
    // The last child ended in this frame, but the timeline reports its own end in the next one.
    EXPECT_TRUE(mJournal.empty());
    frame(1516);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"timeline"}));
}

TEST_F(TweenTimelineTest, SequenceStartsEachChildOneFrameAfterItsPredecessor) {
    auto timeline = TweenTimeline::Create()
                        ->SetType(TweenTimeline::TYPE_SEQUENTIAL)
                        ->AppendThree(TweenDelay::Create()->Wait(500), note("call"), linear("x", 0, 100, 250));
    timeline->Start();
    frame(0);
    frame(500);
    EXPECT_TRUE(mJournal.empty());
    // Each child gets its first update in the frame after its predecessor ended: the wait ends at
    // 500, the call comes at 516 and the movement begins at 532.
    frame(516);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"call"}));
    // Appending to a sequence does not write start values by itself, so x is still untouched.
    EXPECT_TRUE(std::isnan(mTarget->value("x")));
    frame(532);
    EXPECT_EQ(mTarget->value("x"), 0);
    // 532 + 250 = 782. The sequence completes in the same frame as its last child, unlike the
    // parallel timeline above.
    frame(782);
    EXPECT_EQ(mTarget->value("x"), 100);
    EXPECT_TRUE(timeline->IsComplete());
}

TEST_F(TweenTimelineTest, ParallelParentPreparesANestedSequenceOnAppend) {
    auto sequence = TweenTimeline::Create()
                        ->SetType(TweenTimeline::TYPE_SEQUENTIAL)
                        ->AppendTwo(linear("alpha", 0.2, 1, 100), linear("alpha", 0.7, 0, 100));
    EXPECT_TRUE(mTarget->pWrites.empty());
    auto parallel = TweenTimeline::Create()->AppendOne(sequence);
    // Both start values are written in child order, so the target is left at 0.7, the start of the
    // later tween.
    EXPECT_EQ(mTarget->pWrites, (std::vector<double>{0.2, 0.7}));
    // SetPrepare has to come before the append, since the append is what writes the start values.
    auto untouched = TweenTimeline::Create()->SetPrepare(false)->AppendOne(linear("beta", 5, 6, 100));
    EXPECT_TRUE(std::isnan(mTarget->value("beta")));
    parallel->Dispose();
    untouched->Dispose();
}

TEST_F(TweenTimelineTest, WaitHoldsChildrenAndUpdateCallback) {
    int updates = 0;
    auto timeline = TweenTimeline::Create()->Wait(1000)->AppendOne(linear("x", 0, 1, 100));
    timeline->OnUpdate([&updates] { ++updates; });
    timeline->Start();
    frame(0);
    frame(999);
    // The frames at 0 and 999 fall within the wait, during which the update callback stays silent
    // too.
    EXPECT_EQ(updates, 0);
    frame(1000);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(mTarget->value("x"), 0);
    frame(1100);
    // The child runs from 1000 to 1100, and the timeline needs one more frame to end.
    frame(1116);
    EXPECT_TRUE(timeline->IsComplete());
}

TEST_F(TweenTimelineTest, DisposingARunningSequenceDisposesEveryChild) {
    auto done = note("first");
    auto running = linear("x", 0, 1, 1000);
    auto waiting = linear("y", 0, 1, 1000);
    auto timeline =
        TweenTimeline::Create()->SetType(TweenTimeline::TYPE_SEQUENTIAL)->AppendThree(done, running, waiting);
    bool completed = false;
    timeline->OnComplete([&completed] { completed = true; });
    timeline->Start();
    frame(0);
    frame(16);
    frame(500);
    timeline->Dispose();
    // Disposing is not completing, so the completion callback stays silent.
    EXPECT_FALSE(completed);
    for (const auto& child : {running, waiting}) {
        EXPECT_TRUE(As<TweenBase>(child)->isDisposed());
    }
    frame(2000);
    // The running tween began at 16 ms and stands where the disposal left it.
    EXPECT_DOUBLE_EQ(mTarget->value("x"), 0.484);
    EXPECT_TRUE(std::isnan(mTarget->value("y")));
}

TEST_F(TweenTimelineTest, DurationCountsADelayOnlyUntilItHasElapsed) {
    auto timeline = TweenTimeline::Create()
                        ->SetType(TweenTimeline::TYPE_SEQUENTIAL)
                        ->AppendTwo(TweenDelay::Create()->Wait(500), linear("x", 0, 1, 250, 100));
    // 500 for the wait, 250 for the movement and 100 for its delay.
    EXPECT_DOUBLE_EQ(timeline->duration(), 850);
    timeline->Start();
    frame(0);
    frame(500);
    frame(516);
    // The movement had its first update in this frame, so its delay has only begun and still
    // counts.
    EXPECT_DOUBLE_EQ(timeline->duration(), 850);
    frame(616);
    // 100 ms after 516 the tween's own delay drops out, leaving 500 + 250. The finished wait step
    // keeps its share.
    EXPECT_DOUBLE_EQ(timeline->duration(), 750);
    timeline->Dispose();
    // A parallel timeline adds up its children as well, 250 + 500, although they run at the same
    // time.
    EXPECT_DOUBLE_EQ(TweenTimeline::Create()->AppendTwo(linear("a", 0, 1, 250), linear("b", 0, 1, 500))->duration(),
                     750);
}

TEST_F(TweenTimelineTest, EmptyTimelineCompletesInItsFirstUpdateAndAChildMayDisposeIt) {
    auto empty = TweenTimeline::Create();
    empty->Start();
    frame(0);
    EXPECT_TRUE(empty->IsComplete());

    Ref<TweenTimeline> timeline = TweenTimeline::Create();
    // The callback holds a weak reference because the timeline owns the step that owns the
    // callback; a strong one would form a cycle and keep all three alive.
    Weak<TweenTimeline> weak(timeline);
    timeline->AppendTwo(TweenCallback::Create()->Call([weak] { weak.lock()->Dispose(); }), linear("x", 0, 1, 10));
    timeline->Start();
    frame(100);
    // The first child disposes the timeline during its own update, which must stop the pass before
    // x is updated and must not count as completion.
    EXPECT_FALSE(timeline->IsComplete());
    // Only the preparation on append wrote; the disposed timeline updated nothing after the call.
    EXPECT_EQ(mTarget->pWrites, (std::vector<double>{0}));
}

TEST_F(TweenTimelineTest, ASteadyTimelinePassAllocatesNothing) {
    // Reserved in advance so that the record does not grow, and allocate, inside the measured
    // loop.
    mTarget->pWrites.reserve(2000);
    auto timeline = TweenTimeline::Create()->AppendTwo(
        linear("a", 0, 1, 100000), TweenTimeline::Create()
                                       ->SetType(TweenTimeline::TYPE_SEQUENTIAL)
                                       ->AppendTwo(linear("b", 0, 1, 100000), linear("c", 0, 1, 100000)));
    timeline->Start();
    // The first frame is left out of the measurement, so one-time setup is not counted. With
    // durations of 100000 no child ends before the last measured frame at 992.
    frame(0);
    const int64_t before = test::CountedAllocations();
    for (double time = 16; time < 1000; time += 16) {
        frame(time);
    }
    EXPECT_EQ(test::CountedAllocations(), before);
    timeline->Dispose();
}

}  // namespace
}  // namespace tl
