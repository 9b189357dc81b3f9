/*
 * Checks which gestures a touch reaches, in what order, and what happens to it when a gesture
 * begins, ends or is cleaned away during the dispatch. Recording gestures on nested nodes write to
 * one shared log, so the order of its entries is the order of delivery. Most tests put a finger at
 * (160, 160), inside the button and so inside the panel around it. Gestures kept in the fixture's
 * list are disposed before the base fixture is torn down.
 */
#include <gtest/gtest.h>

#include "GestureTestSupport.h"
#include "fingrelcustom/core/FingrelErrors.h"
#include "fingrelcustom/core/GesturesManager.h"
#include "fingrelcustom/core/Touch.h"
#include "fingrelcustom/core/TouchesManager.h"
#include "fingrelcustom/gestures/LongPressGesture.h"
#include "fingrelcustom/gestures/TapGesture.h"

namespace tl::test {
namespace {

/// Records the touches it is given, by phase, and never changes state by itself.
class TouchLogGesture final : public Gesture {
public:
    TouchLogGesture(const Ref<Object>& target, std::string name, Log* log)
        : Gesture(target), mName(std::move(name)), mLog(log) {}
    std::string_view reflect() const override { return "TouchLogGesture"; }
    // Lets a test set the state by hand, as the touch handlers here only write to the log.
    bool request(const GestureState& state) { return setState(state); }

protected:
    void onTouchBegin(Touch& touch) override { mLog->push_back(mName + ":begin" + std::to_string(touch.id)); }
    void onTouchMove(Touch& touch) override { mLog->push_back(mName + ":move" + std::to_string(touch.id)); }
    void onTouchEnd(Touch& touch) override { mLog->push_back(mName + ":end" + std::to_string(touch.id)); }

private:
    std::string mName;
    // Not owned: it points at the fixture's log, which must outlive the gesture.
    Log* mLog;
};

class TouchDispatchTest : public GestureFixture {
protected:
    void SetUp() override {
        GestureFixture::SetUp();
        panel = root->addChild(New<GestureTestNode>("panel", 100, 100, 400, 300));
        // Lies within the panel, which covers x from 100 to 500 and y from 100 to 400. A point
        // such as (300, 300) therefore hits the panel but misses the button.
        button = panel->addChild(New<GestureTestNode>("button", 150, 150, 100, 50));
    }
    void TearDown() override {
        for (const Ref<Gesture>& gesture : mMade) {
            gesture->dispose();
        }
        GestureFixture::TearDown();
    }
    // Keeps the gesture in the list that TearDown disposes, so a test may ignore the returned
    // reference.
    Ref<TouchLogGesture> logOn(const Ref<Object>& target, const std::string& name) {
        auto gesture = New<TouchLogGesture>(target, name, &log);
        mMade.push_back(gesture);
        return gesture;
    }

    Ref<GestureTestNode> panel;
    Ref<GestureTestNode> button;
    Log log;
    std::vector<Ref<Gesture>> mMade;
};

TEST_F(TouchDispatchTest, ATouchGoesToTheTargetsGesturesNewestFirstThenOutwardButNotToNativeOnes) {
    logOn(panel, "panel");
    logOn(button, "button1");
    logOn(button, "button2");
    logOn(root, "stage2d");
    logOn(stage, "native");
    down(1, 160, 160);
    // The button's newer gesture comes before its older one, then the parents follow from the
    // inside out. The gesture on the runtime's stage hears nothing, as the touch hit a node.
    EXPECT_EQ(log, (Log{"button2:begin1", "button1:begin1", "panel:begin1", "stage2d:begin1"}));
    log.clear();
    // Off every node both testers answer a stage; the last answer, the runtime's stage, is the target.
    down(2, 600, 600);
    EXPECT_EQ(log, (Log{"native:begin2"}));
}

TEST_F(TouchDispatchTest, ASecondTouchTooCloseToAnActiveOneIsIgnoredWithItsMovesAndEnd) {
    logOn(button, "button");
    down(1, 160, 160);
    // One unit away on each axis, about 1.4 in all, is too close to the first finger. The second
    // id is never registered, so its later move and lift find no touch to act on, even at a
    // distance.
    down(2, 161, 161);
    move(2, 170, 170);
    up(2, 170, 170);
    EXPECT_EQ(log, (Log{"button:begin1"}));
    EXPECT_EQ(Fingrel::touchesManager()->activeTouchesCount(), 1u);
}

TEST_F(TouchDispatchTest, MovesToTheSameLocationAndTheEndDispatchNoMove) {
    logOn(button, "button");
    down(1, 160, 160);
    move(1, 160, 160);
    move(1, 165, 160);
    // The lift is 25 units from the last reported place, yet it brings an end alone, with no move
    // before it.
    up(1, 190, 160);
    EXPECT_EQ(log, (Log{"button:begin1", "button:move1", "button:end1"}));
}

TEST_F(TouchDispatchTest, AnEndedGestureGetsNoTouchUntilItsNextFrameReset) {
    auto gesture = logOn(button, "button");
    // The gesture goes through BEGAN to ENDED with no finger down. Until a frame resets it, the
    // whole touch that follows, begin and end, passes it by.
    gesture->request(GestureState::BEGAN);
    gesture->request(GestureState::ENDED);
    down(1, 160, 160);
    up(1, 160, 160);
    EXPECT_TRUE(log.empty());
    frame();
    down(1, 160, 160);
    EXPECT_EQ(log, (Log{"button:begin1"}));
}

TEST_F(TouchDispatchTest, AGestureThatBeginsOnTouchDownFailsPossibleOnesOfRelatedTargets) {
    auto press = New<LongPressGesture>(button);
    // With no time to wait, the press begins inside the touch-down itself, while the dispatch is
    // still on its way out to the panel.
    press->minPressDuration = 0;
    mMade.push_back(press);
    auto outerTap = New<TapGesture>(panel);
    mMade.push_back(outerTap);
    auto unrelated = New<TapGesture>(root->addChild(New<GestureTestNode>("far", 700, 100, 50, 50)));
    mMade.push_back(unrelated);
    auto tapLog = listen(*outerTap, "tap");
    down(1, 160, 160);
    EXPECT_EQ(&press->state(), &GestureState::BEGAN);
    EXPECT_EQ(tapLog->log, (Log{"tap:FAILED"}));
    // The tap failed before the touch reached the panel, so it never took the finger: its log
    // holds FAILED with no start before it.
    EXPECT_EQ(outerTap->touchesCount(), 0u);
    EXPECT_EQ(&unrelated->state(), &GestureState::POSSIBLE);
}

TEST_F(TouchDispatchTest, CleaningDropsFingersAndEveryGestureIsBackOneFrameLater) {
    auto press = New<LongPressGesture>(button);
    press->minPressDuration = 0;
    mMade.push_back(press);
    auto pressLog = listen(*press, "press");
    down(1, 160, 160);
    Fingrel::cleanActiveGestures();
    // The finger was already dropped by the cleaning, so its lift adds nothing to the log.
    up(1, 160, 160);
    EXPECT_EQ(pressLog->log, (Log{"press:BEGAN", "press:CANCELLED"}));
    EXPECT_EQ(Fingrel::touchesManager()->activeTouchesCount(), 0u);
    frame();
    EXPECT_EQ(pressLog->log, (Log{"press:BEGAN", "press:CANCELLED", "press:POSSIBLE"}));
}

TEST_F(TouchDispatchTest, CleaningFromInsideATouchBeginEndsTheDispatchSafely) {
    logOn(panel, "panel");
    auto press = New<LongPressGesture>(button);
    press->minPressDuration = 0;
    mMade.push_back(press);
    // Cleans while the touch is being handed out: the button's press is served first, and the
    // panel's gesture, next in line, must then not receive it.
    press->gestureBeganSignal()->add([] { Fingrel::cleanActiveGestures(); });
    down(1, 160, 160);
    EXPECT_TRUE(log.empty());
    up(1, 160, 160);
    frame();
    // A new finger on the panel, outside the button, shows that dispatch works again after the
    // frame.
    down(2, 300, 300);
    EXPECT_EQ(log, (Log{"panel:begin2"}));
}

TEST_F(TouchDispatchTest, HitTestersRunByPriorityAndANodeBeatsAStage) {
    /// Answers a fixed object.
    class FixedHitTester final : public ITouchHitTester {
    public:
        explicit FixedHitTester(Ref<Object> answer) : mAnswer(std::move(answer)) {}
        Ref<Object> hitTest(const Point&, const Ref<Object>&) override { return mAnswer; }

    private:
        Ref<Object> mAnswer;
    };
    logOn(button, "button");
    // The higher priority answers the root and the lower one the button. The button wins, so an
    // answer that is a stage does not end the search. The point (900, 700) lies off both nodes, so
    // the target can only come from these testers.
    Fingrel::addTouchHitTester(New<FixedHitTester>(root), 5);
    auto late = New<FixedHitTester>(button);
    Fingrel::addTouchHitTester(late, -5);
    down(1, 900, 700);
    EXPECT_EQ(log, (Log{"button:begin1"}));
    Fingrel::removeTouchHitTester(late);
    // The first call already took the tester out, and removing one that is not registered throws.
    EXPECT_THROW(Fingrel::removeTouchHitTester(late), FingrelIllegalOperationError);
}

TEST_F(TouchDispatchTest, TouchRecordsAreReusedAndLoseTheirTarget) {
    logOn(button, "button");
    down(1, 160, 160);
    const auto touches = Fingrel::touchesManager()->getTouches();
    ASSERT_EQ(touches.size(), 1u);
    // Holding a reference to the record does not keep it from being reused: the next finger, with
    // another id, gets the very same object.
    const Ref<Touch> record = touches.front();
    EXPECT_EQ(record->target, button);
    EXPECT_EQ(record->beginTime(), 1000u);
    up(1, 160, 160);
    EXPECT_EQ(record->target, nullptr);
    down(3, 300, 300);
    EXPECT_EQ(Fingrel::touchesManager()->getTouches().front(), record);
    // Finger 3 is on the panel, and the record's earlier target must not make it count as a touch
    // of the button.
    EXPECT_TRUE(Fingrel::touchesManager()->getTouches(button).empty());
}

}  // namespace
}  // namespace tl::test
