/*
 * Tests when a swipe is recognised, by direction, distance, speed and time. Each stroke puts a
 * finger down, lets frames pass and moves it, and the recorder shows the outcome. The offsets are
 * captured separately, inside the recognition signal. After a stroke the finger is lifted and a
 * frame is run, so the same gesture can serve the next one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "GestureTestSupport.h"
#include "fingrelcustom/gestures/SwipeGesture.h"

namespace tl::test {
namespace {

class SwipeGestureTest : public GestureFixture {
protected:
    void SetUp() override {
        GestureFixture::SetUp();
        swipe = New<SwipeGesture>(root->addChild(New<GestureTestNode>("pages", 0, 0, 1024, 768)));
        log = listen(*swipe, "swipe");
        // The offsets must be read while the signal is being sent, because they are back at 0 by
        // the time the move returns.
        swipe->gestureRecognizedSignal()->add([this] {
            offsets.push_back(swipe->offsetX());
            offsets.push_back(swipe->offsetY());
        });
    }
    void TearDown() override {
        swipe->dispose();
        GestureFixture::TearDown();
    }
    /// One finger down at (500, 400), then one move by (dx, dy) after `ms`.
    void stroke(double dx, double dy, double ms = 100) {
        // Some frames have to pass between touch and move, since movement in the first frame is
        // ignored.
        down(1, 500, 400);
        frames(ms);
        move(1, 500 + dx, 400 + dy);
    }
    // The stroke is already decided here, so the lift position does not matter. The frame returns
    // the gesture to POSSIBLE before the logs are emptied.
    void liftAndReset() {
        up(1, 0, 0);
        frame();
        log->log.clear();
        offsets.clear();
    }

    Ref<SwipeGesture> swipe;
    Ref<GestureRecorder> log;
    std::vector<double> offsets;
};

TEST_F(SwipeGestureTest, DefaultsFollowTheScreenDensity) {
    EXPECT_NEAR(SwipeGesture::DEFAULT_MIN_OFFSET(), 26.67, 0.01);
    EXPECT_NEAR(SwipeGesture::DEFAULT_MIN_VELOCITY(), 0.1067, 0.0001);
}

TEST_F(SwipeGestureTest, RecordedStrokes) {
    struct Case {
        const char* name;
        uint32_t direction;
        double dx;
        double dy;
        const char* outcome;
        std::vector<double> offsets;
    };
    // The directions are bit masks: 2 is left, 3 both horizontal ways, 12 both vertical ways and
    // 15 all four. A masked swipe reports its main axis only, so (30, 5) gives (30, 0). Value 0
    // sets no axis, so a diagonal passes and keeps both parts.
    const Case cases[] = {
        {"right and slightly down on the horizontal axis", 3, 30, 5, "swipe:RECOGNIZED", {30, 0}},
        {"up and slightly sideways on the vertical axis", 12, 10, -40, "swipe:RECOGNIZED", {0, -40}},
        {"up on the horizontal axis", 3, 10, -40, "swipe:FAILED", {}},
        {"right when only left is allowed", 2, 30, 0, "swipe:FAILED", {}},
        {"at 45 degrees", 15, 30, 30.0001, "swipe:FAILED", {}},
        {"any direction at 45 degrees", 0, 30, 30, "swipe:RECOGNIZED", {30, 30}},
    };
    for (const Case& c : cases) {
        swipe->direction = c.direction;
        stroke(c.dx, c.dy);
        // Stops before back() is called on an empty log.
        ASSERT_FALSE(log->log.empty()) << c.name;
        EXPECT_EQ(log->log.back(), c.outcome) << c.name;
        EXPECT_EQ(offsets, c.offsets) << c.name;
        EXPECT_EQ(swipe->offsetX(), 0) << c.name;
        liftAndReset();
    }
}

TEST_F(SwipeGestureTest, WithAHugeMinimumVelocityOnlyTheOffsetRecognizes) {
    // No stroke here reaches this speed, so distance alone decides: 20 units stay below the
    // default minimum of about 26.67, and 27 exceed it.
    swipe->minVelocity = 100000;
    down(1, 500, 400);
    frame();
    move(1, 520, 400);
    EXPECT_TRUE(log->log.empty());
    frame();
    move(1, 527, 400);
    EXPECT_EQ(log->log, (Log{"swipe:RECOGNIZED"}));
}

TEST_F(SwipeGestureTest, ASlowShortStrokeFailsByTheTimerAndMovesInTheFirstFrameAreIgnored) {
    down(1, 500, 400);
    // 60 units would be plenty, but no frame has passed since the touch, so the move has no
    // effect.
    move(1, 560, 400);
    EXPECT_TRUE(log->log.empty());
    frame();
    // Five units from the start is too short and too slow to recognise, which leaves the decision
    // to the timer.
    move(1, 505, 400);
    frames(520);
    // Frames go on running after the failure and may add further entries, so the check looks for
    // FAILED anywhere in the log.
    EXPECT_THAT(log->log, ::testing::Contains("swipe:FAILED"));
}

TEST_F(SwipeGestureTest, AFingerLiftedEarlyFails) {
    down(1, 500, 400);
    frame();
    // Lifting before the swipe is recognised fails it directly, without waiting for the timer.
    up(1, 505, 400);
    EXPECT_EQ(log->log, (Log{"swipe:FAILED"}));
}

}  // namespace
}  // namespace tl::test
