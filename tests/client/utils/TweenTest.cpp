/*
 * Drives single tweens through the shared manager with hand-picked frame times and checks what
 * they write and when they call back. Starting a tween registers it with the manager; each frame
 * call then passes an absolute time in milliseconds, and finished or disposed tweens leave the
 * manager. Writes land in a recording target, callbacks in a journal. Since the manager outlives
 * each test, a test has to finish or dispose whatever it started.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TweenFixtures.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenManager.h"
#include "client/utils/tween/TweenSteps.h"
#include "engine3d/Pivot3D.h"
#include "support/CountedAllocations.h"

namespace tl {
namespace {

using test::RecordingTarget;

class TweenTest : public testing::Test {
protected:
    void TearDown() override {
        // Nothing a test started may run into the next one.
        EXPECT_EQ(TweenManager::GetInstance()->activeCount(), 0);
    }
    // The second argument stays the same however far apart the times are; the expected values
    // follow from the absolute times alone.
    void frame(double time) { TweenManager::GetInstance()->Update(time, 16.667); }

    Ref<RecordingTarget> mTarget = New<RecordingTarget>();
    std::vector<std::string> mJournal;
};

TEST_F(TweenTest, AlphaTweenWithTheDefaultCurveAndDuration) {
    auto tween = TweenAlpha::Create()->Tween(mTarget, 0, 1);
    tween->OnComplete([this] { mJournal.push_back("complete"); });
    tween->Start();
    // The tween's clock begins at its first update, here at 1000, and not at Start.
    frame(1000);
    EXPECT_EQ(mTarget->value("alpha"), 0);
    frame(1125);
    // 0.96875 is 1 - 1/32, so the default curve has covered nearly the whole way after 125 ms.
    EXPECT_DOUBLE_EQ(mTarget->value("alpha"), 0.96875);
    EXPECT_TRUE(mJournal.empty());
    frame(1251);
    EXPECT_EQ(mTarget->value("alpha"), 1);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"complete"}));
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_TRUE(tween->isDisposed());
    // A later frame must not touch the target once the tween has ended and been disposed.
    const size_t writes = mTarget->pWrites.size();
    frame(1300);
    EXPECT_EQ(mTarget->pWrites.size(), writes);
}

TEST_F(TweenTest, DelayThenMovementOnItsOwnClock) {
    auto tween = TweenX::Create()->Tween(mTarget, 10, 20, 100, Easing::Linear.Lerp, 500);
    tween->Start();
    EXPECT_DOUBLE_EQ(tween->duration(), 600);
    frame(0);
    frame(499);
    EXPECT_TRUE(mTarget->pWrites.empty());
    frame(510);
    // Preparation writes the start value, then the curve's first value is written.
    EXPECT_EQ(mTarget->pWrites, (std::vector<double>{10, 10}));
    EXPECT_DOUBLE_EQ(tween->duration(), 100);
    // The movement counts from 510, the frame that noticed the end of the delay, not from 500. So
    // 560 is halfway, 10 + 10 * 0.5 = 15, and the end falls on 610.
    frame(560);
    EXPECT_DOUBLE_EQ(mTarget->value("x"), 15);
    frame(609);
    EXPECT_FALSE(tween->IsComplete());
    frame(610);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_EQ(mTarget->value("x"), 20);
}

TEST_F(TweenTest, InstantJumpsToTheEndAfterTheDelay) {
    // The duration of 1000 is skipped but the delay of 100 is not.
    auto tween = TweenY::Create()->Tween(mTarget, 0, 5, 1000, nullptr, 100)->SetInstant(true);
    tween->Start();
    frame(0);
    EXPECT_FALSE(tween->IsComplete());
    frame(100);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_EQ(mTarget->value("y"), 5);
}

TEST_F(TweenTest, CompletionArgumentIsPassedOnlyWhenSet) {
    std::vector<Value> received;
    auto withFalse = TweenAlpha::Create()->Tween(mTarget, 0, 1, 0);
    withFalse->OnComplete([&received](const Value& params) { received.push_back(params); });
    // False is a real argument here and must not be mistaken for one that was never set.
    withFalse->OnCompleteParams(false);
    withFalse->Start();
    auto unset = TweenAlpha::Create()->Tween(mTarget, 0, 1, 0);
    unset->OnComplete([&received](const Value& params) { received.push_back(params); });
    unset->Start();
    frame(0);
    // A tween of no duration never writes anything but its end value.
    for (double written : mTarget->pWrites) {
        EXPECT_EQ(written, 1);
    }
    ASSERT_EQ(received.size(), 2u);
    // The tween started last is updated first, so the null from the unset one arrives before the
    // false.
    EXPECT_TRUE(received[0].isNull());
    EXPECT_TRUE(received[1].isBool());
    EXPECT_FALSE(received[1].asBool());
}

TEST_F(TweenTest, StepsFireOnTheirFirstUpdateOrAfterTheirWait) {
    auto now = TweenCallback::Create()->Call([this](const Value& params) { mJournal.push_back(params.asText()); });
    now->WithParameters("now");
    auto later = TweenCallback::Create()->Call([this] { mJournal.push_back("later"); })->Wait(1000);
    auto delay = TweenDelay::Create()->Wait(0);
    delay->OnCompleteParams(7);
    delay->OnComplete([this](const Value& params) { mJournal.push_back("delay " + std::string(params.kindName())); });
    now->Start();
    later->Start();
    delay->Start();
    frame(0);
    // The delay step was started last and so reports first. Its callback sees null although 7 was
    // set as its completion argument.
    EXPECT_EQ(mJournal, (std::vector<std::string>{"delay null", "now"}));
    frame(999);
    // The wait counts from the first update at 0 and is over when exactly 1000 ms have passed.
    frame(1000);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"delay null", "now", "later"}));
}

TEST_F(TweenTest, RegistrationAndDisposalHappenOnce) {
    auto tween = TweenAlpha::Create()->Tween(mTarget, 0, 1);
    // Starting twice must not register the tween twice, or it would be updated twice per frame.
    tween->Start();
    tween->Start();
    EXPECT_EQ(TweenManager::GetInstance()->activeCount(), 1);
    tween->Dispose();
    tween->Dispose();
    EXPECT_EQ(TweenManager::GetInstance()->activeCount(), 0);
    frame(0);
    EXPECT_TRUE(mTarget->pWrites.empty());
}

TEST_F(TweenTest, TweenStartedInACompletionCallbackWaitsForTheNextFrame) {
    auto second = TweenZ::Create()->Tween(mTarget, 100, 200, 1000, Easing::Linear.Lerp);
    auto first = TweenX::Create()->Tween(mTarget, 0, 1, 0);
    // This Start runs while the manager is in the middle of its pass; the new tween must not be
    // updated in that same pass.
    first->OnComplete([second] { second->Start(); });
    first->Start();
    frame(0);
    EXPECT_TRUE(std::isnan(mTarget->value("z")));
    frame(500);
    // The second tween's clock starts at 500, its first update, so at 1000 it is halfway: 100 +
    // 100 * 0.5 = 150.
    EXPECT_EQ(mTarget->value("z"), 100);
    frame(1000);
    EXPECT_EQ(mTarget->value("z"), 150);
    second->Dispose();
}

TEST_F(TweenTest, LatestStartedRunsFirstSoTheEarliestWriteStays) {
    auto early = TweenAlpha::Create()->Tween(mTarget, 0, 0.5, 1000, Easing::Linear.Lerp);
    auto late = TweenAlpha::Create()->Tween(mTarget, 1, 0.5, 1000, Easing::Linear.Lerp);
    early->Start();
    late->Start();
    frame(0);
    // The late tween writes 1, then the early one writes 0, and that value stays on the target.
    // Without a delay each tween writes once in this frame.
    EXPECT_EQ(mTarget->pWrites, (std::vector<double>{1, 0}));
    early->Dispose();
    late->Dispose();
}

TEST_F(TweenTest, BackOutOvershootsAndEndsOnTheEndValue) {
    auto tween = TweenScale::Create()->Tween(mTarget, 0, 1, 1000, Easing::Back.Out);
    tween->Start();
    double highest = 0;
    // The last step falls exactly on 1000, which ends the tween, so it needs no Dispose.
    for (double time = 0; time <= 1000; time += 50) {
        frame(time);
        highest = std::max(highest, mTarget->value("scale"));
    }
    EXPECT_GT(highest, 1.05);
    EXPECT_EQ(mTarget->value("scale"), 1);
}

TEST_F(TweenTest, ListTargetsAndMissingTargets) {
    auto other = New<RecordingTarget>();
    auto list = TweenProperty::Create()->SetProperty("ratio")->Tween({mTarget, other}, 0, 1, 100);
    list->Start();
    bool completed = false;
    // A tween without a target completes in its first frame instead of staying registered forever.
    auto none = TweenAlpha::Create()->Tween(Ref<Object>(), 0, 1);
    none->OnComplete([&completed] { completed = true; });
    none->Start();
    frame(0);
    EXPECT_TRUE(completed);
    frame(100);
    EXPECT_EQ(mTarget->value("ratio"), 1);
    EXPECT_EQ(other->value("ratio"), 1);
}

TEST_F(TweenTest, CallbackWhileRepeatsUntilItsSpanHasPassed) {
    int calls = 0;
    auto shake = TweenCallbackWhile::Create()->Call([&calls] { ++calls; })->During(100, 30);
    shake->Start();
    for (double time = 0; time <= 120; time += 10) {
        frame(time);
    }
    // Four calls fit a 100 ms span with one at its start and one each 30 ms: 0, 30, 60 and 90. The
    // frames go on to 120, so a call after the span would be counted too.
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(shake->IsComplete());
}

TEST_F(TweenTest, NodesOfThe3DSceneMoveAndScale) {
    auto node = New<Pivot3D>("node");
    node->setPosition(1, 2, 3);
    auto move = TweenZ::Create()->Tween(node, 3, 13, 100, Easing::Linear.Lerp);
    auto grow = TweenScale3D::Create()->Tween(node, 1, 2, 100, Easing::Linear.Lerp);
    move->Start();
    grow->Start();
    frame(0);
    frame(50);
    EXPECT_DOUBLE_EQ(node->z(), 8);
    EXPECT_DOUBLE_EQ(node->getNumberProperty("scale"), 1.5);
    frame(100);
    Vec3 scale;
    // The single scale number sets all three axes alike.
    EXPECT_EQ(node->getScale(scale), Vec3(2, 2, 2));
    EXPECT_EQ(node->x(), 1);
    // Unlike the recording target, a node refuses a property it does not have by returning false.
    EXPECT_FALSE(node->setNumberProperty("alpha", 0));
}

TEST_F(TweenTest, ASteadyPassAllocatesNothing) {
    std::vector<Ref<TweenBase>> tweens;
    for (int index = 0; index < 20; ++index) {
        tweens.push_back(TweenAlpha::Create()->Tween(mTarget, 0, 1, 100000));
        tweens.back()->Start();
    }
    frame(0);
    // Room is made beforehand so that growth of the record is not counted: 62 frames with 20
    // tweens make 1240 writes. The first frame has already created the map entry for alpha.
    mTarget->pWrites.reserve(2000);
    const int64_t before = test::CountedAllocations();
    for (double time = 16; time < 1000; time += 16) {
        frame(time);
    }
    EXPECT_EQ(test::CountedAllocations(), before);
    for (auto& tween : tweens) {
        tween->Dispose();
    }
}

}  // namespace
}  // namespace tl
