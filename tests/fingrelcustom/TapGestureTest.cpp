/*
 * Drives a tap gesture with simulated fingers and a simulated clock, and compares the signals and
 * states it reports with an expected order. SetUp hangs the gesture on a 300 by 300 node and sends
 * its notifications to one recorder, which the tests read or clear between rounds. A finished or
 * failed gesture needs a frame before it can take the next tap, so the tests run one between
 * attempts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GestureTestSupport.h"
#include "fingrelcustom/gestures/TapGesture.h"

namespace tl::test {
namespace {

class TapGestureTest : public GestureFixture {
protected:
    void SetUp() override {
        GestureFixture::SetUp();
        target = root->addChild(New<GestureTestNode>("cell", 100, 100, 300, 300));
        tap = New<TapGesture>(target);
        log = listen(*tap, "tap");
        // Adds to the recorder that listen() returned, so tapStarted lands in the same list as the
        // other signals and its place among them can be checked.
        tap->tapStarted()->add([this] { log->log.push_back("tap:tapStarted"); });
    }
    void TearDown() override {
        tap->dispose();
        GestureFixture::TearDown();
    }

    Ref<GestureTestNode> target;
    Ref<TapGesture> tap;
    Ref<GestureRecorder> log;
};

TEST_F(TapGestureTest, AQuickStillTapStartsThenIsRecognizedAtTheLift) {
    down(1, 200, 200);
    frame();
    // The finger travels 20 across and 30 down, about 36 units, which stays under the 52 that a
    // tap may move.
    move(1, 220, 230);
    up(1, 220, 230);
    EXPECT_EQ(log->log, (Log{"tap:tapStarted", "tap:started", "tap:RECOGNIZED"}));
    // The location stays where the finger landed: 200, not the 220 of the lift.
    EXPECT_DOUBLE_EQ(tap->locationX, 200);
    frame();
    EXPECT_EQ(log->log.back(), "tap:POSSIBLE");
}

// On a dispatcher whose clock moves after its pass, a finger that lands just after a long frame finds the whole frame
// counted at the next tick: a quick tap still counts from its own touch, and a held one still fails.
TEST_F(TapGestureTest, ATapAfterALongFrameCountsFromItsTouch) {
    const auto afterALongFrame = [this] {
        frame();
        // The clock jumps by two whole tap durations before the finger lands. Were that time
        // charged to the touch, the tap would fail at the very next tick.
        sClock += 2 * TapGesture::DEFAULT_MAX_TAP_DURATION;
        down(1, 200, 200);
        frame(0);
    };
    afterALongFrame();
    frame();
    up(1, 200, 200);
    EXPECT_EQ(log->log, (Log{"tap:tapStarted", "tap:started", "tap:RECOGNIZED"}));

    frame();
    log->log.clear();
    afterALongFrame();
    // Two frames short of the limit the held finger is still a possible tap; the two frames' worth
    // of time that follows takes it over.
    frames(TapGesture::DEFAULT_MAX_TAP_DURATION - 2 * FRAME_MS);
    EXPECT_EQ(&tap->state(), &GestureState::POSSIBLE);
    frames(2 * FRAME_MS);
    EXPECT_EQ(log->log.back(), "tap:FAILED");
}

TEST_F(TapGestureTest, RecordedFailures) {
    struct Case {
        const char* name;
        void (*play)(TapGestureTest&);
    };
    const Case cases[] = {
        {"held longer than the tap duration",
         [](TapGestureTest& t) {
             t.down(1, 200, 200);
             t.frames(1520);
         }},
        {"moved beyond four slops",
         [](TapGestureTest& t) {
             t.down(1, 200, 200);
             // Four slops of 13 make 52, so a move of 53 is the first whole unit beyond the tap
             // distance.
             t.move(1, 200 + 4 * 13 + 1, 200);
         }},
        {"a second finger",
         [](TapGestureTest& t) {
             t.down(1, 200, 200);
             t.down(2, 250, 250);
         }},
    };
    for (const Case& c : cases) {
        // Each case starts with an empty log, as otherwise Contains could find the FAILED of the
        // case before it.
        log->log.clear();
        c.play(*this);
        EXPECT_THAT(log->log, ::testing::Contains("tap:FAILED")) << c.name;
        // The cases leave their fingers down. Cleaning drops them, and the frame brings the
        // gesture back to POSSIBLE for the next case.
        Fingrel::cleanActiveGestures();
        frame();
    }
}

TEST_F(TapGestureTest, TheSlopSetterTakesADistanceAndLeavesTheTapDistance) {
    tap->setSlop(60);
    down(1, 200, 200);
    // A move of exactly 60 is still within the slop and 61 is not, so the limit itself is allowed.
    // The squared tap distance keeps its 52 * 52 throughout.
    move(1, 260, 200);
    EXPECT_EQ(&tap->state(), &GestureState::POSSIBLE);
    move(1, 261, 200);
    EXPECT_EQ(&tap->state(), &GestureState::FAILED);
    EXPECT_DOUBLE_EQ(tap->maxTapDistanceSquared, 52.0 * 52.0);
}

TEST_F(TapGestureTest, TwoFingerTapNeedsBothDownBeforeEitherLifts) {
    tap->numTouchesRequired = 2;
    down(1, 200, 200);
    // Lifting the first finger while the second has not landed fails the gesture at once, without
    // waiting for a time limit.
    up(1, 200, 200);
    EXPECT_EQ(log->log.back(), "tap:FAILED");
    frame();
    log->log.clear();
    down(1, 200, 200);
    down(2, 240, 200);
    up(1, 200, 200);
    up(2, 240, 200);
    EXPECT_EQ(log->log, (Log{"tap:tapStarted", "tap:started", "tap:RECOGNIZED"}));
    // The location is the middle of the two fingers: (200 + 240) / 2.
    EXPECT_DOUBLE_EQ(tap->locationX, 220);
}

TEST_F(TapGestureTest, DoubleTapWithinDelayAndDistanceAndItsFailures) {
    tap->numTapsRequired = 2;
    down(1, 200, 200);
    up(1, 200, 200);
    frames(300);
    // The second tap may come from another finger id. It lands 30 across and 10 down from the
    // first, about 32 units, and 300 ms after it, so it meets both limits.
    down(2, 230, 210);
    up(2, 230, 210);
    EXPECT_EQ(log->log, (Log{"tap:tapStarted", "tap:started", "tap:tapStarted", "tap:started", "tap:RECOGNIZED"}));
    frame();
    down(1, 200, 200);
    up(1, 200, 200);
    // Here only the delay is at fault: 420 ms pass with no second tap. The log was not cleared,
    // but the exact comparison above showed that it held no FAILED until now.
    frames(420);
    EXPECT_THAT(log->log, ::testing::Contains("tap:FAILED"));
    frame();
    down(1, 200, 200);
    up(1, 200, 200);
    // The second tap comes in time but 53 units away, one over the distance, and fails as it lands
    // rather than at its lift.
    down(2, 200 + 53, 200);
    EXPECT_EQ(log->log.back(), "tap:FAILED");
}

TEST_F(TapGestureTest, ASingleTapDoesNotPreventADoubleTapOnARelatedTarget) {
    // The root is the parent of the cell, so the same finger counts for both gestures. The outer
    // one has one tap of its two and must stay POSSIBLE when the inner one is recognized.
    auto outer = New<TapGesture>(root);
    outer->numTapsRequired = 2;
    down(1, 200, 200);
    up(1, 200, 200);
    EXPECT_EQ(&tap->state(), &GestureState::RECOGNIZED);
    EXPECT_EQ(&outer->state(), &GestureState::POSSIBLE);
    outer->dispose();
}

TEST_F(TapGestureTest, AGestureDisposedInItsOwnCallbackIsClean) {
    auto kept = New<TapGesture>(root->addChild(New<GestureTestNode>("kept", 600, 300, 100, 100)));
    Weak<TapGesture> keptWatch(kept);
    // The callback captures the variable itself by reference, so it lets go of the test's own
    // reference while the gesture is still notifying. The expired watch after the lift shows that
    // nothing else kept the gesture alive.
    kept->gestureRecognizedSignal()->add([&kept] {
        kept->dispose();
        kept = nullptr;
    });
    down(1, 650, 350);
    up(1, 650, 350);
    EXPECT_TRUE(keptWatch.expired());
    frame();
    // A second tap on the same node checks that dispatch still runs when the node's gesture is
    // gone.
    down(1, 650, 350);
    up(1, 650, 350);
}

}  // namespace
}  // namespace tl::test
