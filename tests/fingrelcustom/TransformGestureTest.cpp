/*
 * Checks the offsets, turns and stretches that one, two or three fingers produce, and how the
 * gestures take on and let go of fingers. Each test makes its gestures on one view that covers the
 * whole stage, moves simulated fingers and compares the recorded values. Those values are steps
 * since the previous notification, not totals since the start. A slop of 0 in many tests makes the
 * first move count, so the expected numbers follow directly from the finger positions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <fmt/format.h>

#include "GestureTestSupport.h"
#include "fingrelcustom/core/Touch.h"
#include "fingrelcustom/core/TouchesManager.h"
#include "fingrelcustom/gestures/TapGesture.h"
#include "fingrelcustom/gestures/TransformGesture.h"
#include "fingrelcustom/gestures/TransformGestureThreeFingers.h"

namespace tl::test {
namespace {

class TransformGestureTest : public GestureFixture {
protected:
    void SetUp() override {
        GestureFixture::SetUp();
        view = root->addChild(New<GestureTestNode>("view", 0, 0, 1024, 768));
    }
    void TearDown() override {
        for (const Ref<Gesture>& gesture : made) {
            gesture->dispose();
        }
        GestureFixture::TearDown();
    }
    template <class T>
    Ref<T> make() {
        // Gestures made here share one view, and the newest is served first, so the order of the
        // calls matters where a test makes two.
        auto gesture = New<T>(view);
        made.push_back(gesture);
        return gesture;
    }
    /// Records "STATE dx,dy r s" at every notification of a transform.
    template <class T>
    void recordValues(const Ref<T>& gesture) {
        gesture->gestureStateChangeSignal()->add(
            [this, weak = Weak<T>(gesture)](const Ref<Gesture>&, const GestureState& state, const GestureState&) {
                const Ref<T> g = weak.lock();
                values.push_back(fmt::format("{} {},{} {:.4f} {:.4f}",
                                             state.toString().substr(std::string("GestureState.").size()), g->offsetX(),
                                             g->offsetY(), g->rotation(), g->scale()));
            });
    }

    Ref<GestureTestNode> view;
    std::vector<Ref<Gesture>> made;
    Log values;
};

TEST_F(TransformGestureTest, OneFingerBeginsPastTheSlopWithThatMoveAlone) {
    auto transform = make<TransformGesture>();
    recordValues(transform);
    down(1, 100, 100);
    move(1, 110, 100);
    EXPECT_TRUE(values.empty());
    // At 110 the finger is still within the slop; at 114 it is past it. The offset is 4, the step
    // from 110, and not the 14 from the touch-down, so the view does not jump when the drag
    // begins.
    move(1, 114, 100);
    move(1, 120, 103);
    up(1, 120, 103);
    EXPECT_EQ(values, (Log{"BEGAN 4,0 0.0000 1.0000", "CHANGED 6,3 0.0000 1.0000", "ENDED 0,0 0.0000 1.0000"}));
    EXPECT_EQ(transform->offsetX(), 0);
}

TEST_F(TransformGestureTest, TwoFingersTurnAndStretch) {
    auto transform = make<TransformGesture>();
    transform->setSlop(0);
    recordValues(transform);
    down(1, 100, 100);
    down(2, 200, 100);
    move(2, 100, 200);  // the vector (100, 0) becomes (0, 100)
    move(2, 100, 300);  // twice as long
    ASSERT_EQ(values.size(), 2u);
    // The middle goes from (150, 100) to (100, 150), hence -50,50. The vector turns by a quarter,
    // 1.5708 radians, and keeps its length of 100.
    EXPECT_EQ(values[0], "BEGAN -50,50 1.5708 1.0000");
    // The middle moves 50 further down, and the length goes from 100 to 200. The rotation is 0
    // because the quarter turn was already reported.
    EXPECT_EQ(values[1], "CHANGED 0,50 0.0000 2.0000");
}

TEST_F(TransformGestureTest, ATurnAcrossTheNegativeAxisIsNotWrapped) {
    auto transform = make<TransformGesture>();
    transform->setSlop(0);
    recordValues(transform);
    down(1, 500, 500);
    down(2, 400, 499);
    // The vector goes from (-100, -1) to (-100, 1), so its angle jumps from about -3.13 to 3.13.
    // The difference of 6.26 is reported as it is, not folded into the small turn of 0.02.
    move(2, 400, 501);
    ASSERT_EQ(values.size(), 1u);
    // The search starts at index 6, just after "BEGAN ", and so finds the space between the
    // offsets and the rotation.
    EXPECT_NEAR(std::abs(std::stod(values[0].substr(values[0].find(' ', 6)))), 6.26, 0.03);
}

TEST_F(TransformGestureTest, FingersThatMeetReportNoTurnAndNoStretch) {
    auto transform = make<TransformGesture>();
    transform->setSlop(0);
    recordValues(transform);
    down(1, 100, 100);
    down(2, 200, 100);
    // Both fingers are now on one point, and the vector between them has no length or direction.
    // Neither this step nor the next, which starts from it, can give a ratio, so both report
    // rotation 0 and scale 1 while the offset still follows the middle.
    move(2, 100, 100);
    move(2, 150, 120);
    EXPECT_EQ(values, (Log{"BEGAN -50,0 0.0000 1.0000", "CHANGED 25,10 0.0000 1.0000"}));
}

TEST_F(TransformGestureTest, AThirdFingerFailsAPossibleTransformButNotABeganOne) {
    auto transform = make<TransformGesture>();
    down(1, 100, 100);
    down(2, 200, 100);
    down(3, 300, 100);
    EXPECT_EQ(&transform->state(), &GestureState::FAILED);
    Fingrel::cleanActiveGestures();
    frame();
    down(1, 100, 100);
    // A move of 50 begins the transform with one finger. The second still joins it, but the third
    // is left out and the count stays at 2.
    move(1, 150, 100);
    down(2, 200, 100);
    down(3, 300, 100);
    EXPECT_EQ(&transform->state(), &GestureState::CHANGED);
    EXPECT_EQ(transform->touchesCount(), 2u);
    up(1, 150, 100);
    // When the first finger lifts, the second moves up into its slot and the other slot is empty.
    EXPECT_EQ(transform->touch_1()->id, 2u);
    EXPECT_EQ(transform->touch_2(), nullptr);
}

TEST_F(TransformGestureTest, ADragThatBeginsFailsATapUnderIt) {
    auto tap = make<TapGesture>();
    auto transform = make<TransformGesture>();
    down(1, 100, 100);
    // A move of 30 begins the drag but is within the 52 that a tap may move, so it is the
    // transform's start that fails the tap.
    move(1, 130, 100);
    EXPECT_EQ(&transform->state(), &GestureState::BEGAN);
    EXPECT_EQ(&tap->state(), &GestureState::FAILED);
}

TEST_F(TransformGestureTest, ThreeFingersShareTheCentralPointAndIgnoreAFourth) {
    auto transform = make<TransformGestureThreeFingers>();
    transform->setSlop(0);
    recordValues(transform);
    down(1, 0, 0);
    down(2, 30, 0);
    down(3, 60, 0);
    down(4, 90, 0);
    EXPECT_EQ(transform->touchesCount(), 3u);
    move(3, 90, 30);
    // The middle of the three goes from (30, 0) to (40, 10). There is no turn or stretch, as these
    // are measured between the first two fingers, and neither of them moved.
    EXPECT_EQ(values, (Log{"BEGAN 10,10 0.0000 1.0000"}));
    EXPECT_DOUBLE_EQ(transform->locationX, 40);
    up(1, 0, 0);
    EXPECT_EQ(transform->touch_1()->id, 2u);
    EXPECT_EQ(transform->touch_2()->id, 3u);
    EXPECT_EQ(transform->touch_3(), nullptr);

    // The pair is now the second and third fingers, (60, 30) apart: it turns and stretches from there.
    move(3, 92, 31);
    ASSERT_FALSE(values.empty());
    // The vector goes from (60, 30) to (62, 31): the same direction, and longer by 62 / 60 =
    // 1.0333.
    EXPECT_TRUE(values.back().ends_with(" 0.0000 1.0333")) << values.back();
}

TEST_F(TransformGestureTest, TheImmediateGestureNotifiesEveryFingerAndTwiceWhenDisabled) {
    auto immediate = make<ImmediateGestureThreeFingers>();
    auto tap = make<TapGesture>();
    EXPECT_EQ(&immediate->state(), &GestureState::CHANGED);
    Log slots;
    // Writes down which finger is in each slot at every notification, with "-" for an empty one.
    immediate->gestureChangedSignal()->add([&slots, weak = Weak<ImmediateGestureThreeFingers>(immediate)] {
        const auto g = weak.lock();
        std::string line;
        for (const Ref<Touch>& touch : {g->touch_1(), g->touch_2(), g->touch_3()}) {
            line += touch ? std::to_string(touch->id) : "-";
        }
        slots.push_back(line);
    });
    down(1, 0, 0);
    down(2, 30, 0);
    down(3, 60, 0);
    down(4, 90, 0);
    move(2, 30, 10);
    up(1, 0, 0);
    up(2, 30, 10);
    up(3, 60, 0);
    // Seven entries for eight calls: the fourth finger brings none. The second "123" is the move,
    // and each lift shifts the remaining fingers down a slot.
    EXPECT_EQ(slots, (Log{"1--", "12-", "123", "123", "23-", "3--", "---"}));
    slots.clear();
    immediate->setEnabled(false);
    EXPECT_EQ(slots, (Log{"---", "---"}));
    // The listener writes to a local log that is gone by the time TearDown disposes the gesture,
    // so it has to be removed here.
    immediate->gestureChangedSignal()->clean();
}

TEST_F(TransformGestureTest, TheImmediateGestureComesBackToChangedAfterACancel) {
    auto immediate = make<ImmediateGestureThreeFingers>();
    down(1, 0, 0);
    Fingrel::touchesManager()->onTouchCancel(1, 0, 0);
    EXPECT_EQ(&immediate->state(), &GestureState::CANCELLED);
    // The frame's reset leads this gesture to CHANGED, the state it also has when newly made,
    // where the others go back to POSSIBLE.
    frame();
    EXPECT_EQ(&immediate->state(), &GestureState::CHANGED);
}

}  // namespace
}  // namespace tl::test
