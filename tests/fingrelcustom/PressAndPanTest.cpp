/*
 * Tests a long press and a pan, alone and together, on a button that lies inside a list. The
 * fixture creates the press for every test, with no waiting time and a wide slop, and each pan
 * test adds its own pan on the list. Fingers are moved by hand and the recorded states are
 * compared, including the case where a starting drag has to cancel the press underneath it.
 */
#include <gtest/gtest.h>

#include "GestureTestSupport.h"
#include "fingrelcustom/gestures/LongPressGesture.h"
#include "fingrelcustom/gestures/PanGesture.h"

namespace tl::test {
namespace {

class PressAndPanTest : public GestureFixture {
protected:
    void SetUp() override {
        GestureFixture::SetUp();
        list = root->addChild(New<GestureTestNode>("list", 100, 100, 400, 400));
        button = list->addChild(New<GestureTestNode>("button", 150, 150, 100, 40));
        press = New<LongPressGesture>(button);
        press->minPressDuration = 0;
        press->slop = 50;
        pressLog = listen(*press, "press");
    }
    void TearDown() override {
        press->dispose();
        // The pan exists just in the tests that create one.
        if (pan) {
            pan->dispose();
        }
        GestureFixture::TearDown();
    }

    Ref<GestureTestNode> list;
    Ref<GestureTestNode> button;
    Ref<LongPressGesture> press;
    Ref<GestureRecorder> pressLog;
    Ref<PanGesture> pan;
    Log offsets;
};

TEST_F(PressAndPanTest, APressBeginsAtOnceFollowsTheFingerAndEndsWithTheLiftLocation) {
    down(1, 160, 160);
    EXPECT_EQ(pressLog->log, (Log{"press:BEGAN"}));
    // This move goes far beyond the slop of 50, yet the press carries on: the slop limits the
    // finger only until the press has begun.
    move(1, 400, 300);
    EXPECT_DOUBLE_EQ(press->locationX, 400);
    up(1, 420, 310);
    EXPECT_EQ(pressLog->log, (Log{"press:BEGAN", "press:CHANGED", "press:ENDED"}));
    EXPECT_DOUBLE_EQ(press->locationX, 420);
    EXPECT_DOUBLE_EQ(press->locationY, 310);
}

TEST_F(PressAndPanTest, ALongPressWaitsItsDurationAndFailsWhenMovedOrLiftedEarly) {
    press->minPressDuration = 500;
    down(1, 160, 160);
    frames(400);
    EXPECT_TRUE(pressLog->log.empty());
    // After 400 ms nothing has happened; these frames take the total past the required 500 ms.
    frames(150);
    EXPECT_EQ(pressLog->log, (Log{"press:BEGAN"}));
    up(1, 160, 160);
    // A finished gesture needs a frame to return to POSSIBLE before it can take the next finger.
    frame();
    pressLog->log.clear();
    down(1, 160, 160);
    // One unit past the slop of 50 while the press is still waiting, so it fails at once.
    move(1, 160 + 51, 160);
    EXPECT_EQ(pressLog->log, (Log{"press:FAILED"}));
    up(1, 160 + 51, 160);
    frame();
    pressLog->log.clear();
    down(1, 160, 160);
    up(1, 160, 160);
    EXPECT_EQ(pressLog->log, (Log{"press:FAILED"}));
}

TEST_F(PressAndPanTest, AfterResetTheFingerThatWasDownEndsNothing) {
    down(1, 160, 160);
    // Cancels the running press and lets go of its finger, so the lift that follows adds neither
    // ENDED nor FAILED.
    press->reset();
    up(1, 160, 160);
    EXPECT_EQ(pressLog->log, (Log{"press:BEGAN", "press:CANCELLED"}));
}

TEST_F(PressAndPanTest, APanBeginsOnlyPastTheSlopAlongItsDirection) {
    pan = New<PanGesture>(list);
    pan->direction = PanGesture::VERTICAL;
    pan->slop = 10;
    auto panLog = listen(*pan, "pan");
    pan->gestureStateChangeSignal()->add([&](const Ref<Gesture>&, const GestureState&, const GestureState&) {
        offsets.push_back(std::to_string(static_cast<int>(pan->offsetY())));
    });
    down(1, 300, 300);
    // Moves 40 sideways but just 5 down. Only the vertical part counts against the slop of 10, so
    // the pan does not begin.
    move(1, 340, 305);
    EXPECT_TRUE(panLog->log.empty());
    move(1, 340, 312);
    move(1, 340, 330);
    up(1, 340, 330);
    EXPECT_EQ(panLog->log, (Log{"pan:BEGAN", "pan:CHANGED", "pan:ENDED"}));
    // The first offset is measured from the touch point, 312 - 300 = 12, and the next from the
    // previous move, 330 - 312 = 18. Ending the pan reports 0.
    EXPECT_EQ(offsets, (Log{"12", "18", "0"}));
    EXPECT_DOUBLE_EQ(pan->offsetY(), 0);
    frame();
    panLog->log.clear();
    // A finger that lifts without having moved makes the pan fail.
    down(1, 300, 300);
    up(1, 300, 300);
    EXPECT_EQ(panLog->log, (Log{"pan:FAILED"}));
}

// The list cancels the press of the button under the finger when it starts scrolling, so the lift that ends the
// drag does not trigger the button.
TEST_F(PressAndPanTest, ADragBegunOnAButtonDoesNotFireIt) {
    pan = New<PanGesture>(list);
    pan->direction = PanGesture::VERTICAL;
    pan->slop = 10;
    pan->gestureBeganSignal()->add([this] { press->reset(); });
    down(1, 160, 160);
    // The 40 units are within the press's slop and beyond the pan's. The press handles the move
    // first and reports CHANGED; then the pan begins and its signal resets the press.
    move(1, 160, 200);
    move(1, 160, 260);
    up(1, 160, 260);
    EXPECT_EQ(pressLog->log, (Log{"press:BEGAN", "press:CHANGED", "press:CANCELLED"}));
    EXPECT_EQ(&pan->state(), &GestureState::ENDED);
}

}  // namespace
}  // namespace tl::test
