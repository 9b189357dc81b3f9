/*
 * Recognises a quick stroke by measuring how far and how fast the fingers' central point travels
 * from the location taken when the required number came down. The first finger starts a timer of
 * maxDuration, whose tick fails the gesture if it is still POSSIBLE. Each later move recomputes
 * the offset and then recognises the stroke, fails it or waits for more travel.
 */
#include "fingrelcustom/gestures/SwipeGesture.h"

#include <cmath>

#include "fingrelcustom/core/Touch.h"
#include "platform/PlatformDescription.h"

namespace tl {

namespace {
constexpr double SWIPE_DPI_PER_MIN_OFFSET = 6;
}  // namespace

// Computed once and then kept: 180 dots per inch give 30 units, from which the default velocity
// becomes 2 * 30 / 500 = 0.12 units per millisecond.
double SwipeGesture::DEFAULT_MIN_OFFSET() {
    static const double offset = PlatformDescription::Current().screenDpi / SWIPE_DPI_PER_MIN_OFFSET;
    return offset;
}

double SwipeGesture::DEFAULT_MIN_VELOCITY() {
    static const double velocity = 2 * DEFAULT_MIN_OFFSET() / DEFAULT_MAX_DURATION;
    return velocity;
}

void SwipeGesture::preinit() {
    mTimer = New<CustomTimer>(static_cast<int32_t>(maxDuration), 1, "SwipeGesture");
    mTimer->listener = Ref<ICustomTimerListener>(this);
}

void SwipeGesture::reset() {
    mStartTime = 0;
    mOffsetX = 0;
    mOffsetY = 0;
    if (mTimer) {
        mTimer->reset();
        mTimer->stop();
    }
    Gesture::reset();
}

void SwipeGesture::dispose() {
    const Ref<Gesture> self(this);
    Gesture::dispose();
    if (mTimer) {
        mTimer->destroy();
        mTimer = nullptr;
    }
}

void SwipeGesture::onTimer() {
    if (&state() == &GestureState::POSSIBLE) {
        setState(GestureState::FAILED);
    }
}

void SwipeGesture::onTouchBegin(Touch& touch) {
    if (touchesCount() > numTouchesRequired) {
        failOrIgnoreTouch(touch);
        return;
    }
    if (touchesCount() == 1) {
        mStartTime = touch.time();
        mTimer->reset();
        // maxDuration is public and may have changed since preinit(), so it is read again for the
        // new stroke.
        mTimer->delay = maxDuration;
        mTimer->repeatCount = 1;
        mTimer->start();
    }
    if (touchesCount() == numTouchesRequired) {
        updateLocation();
        mNoDirection = (direction & DIRECTION_ORTHOGONAL) == 0;
    }
}

bool SwipeGesture::beyondSlop(double distance) const {
    // A comparison with NaN is false, so without the explicit test a NaN slop would block the
    // stroke instead of lifting the limit.
    return std::isnan(slop) || distance > slop;
}

void SwipeGesture::onTouchMove(Touch& touch) {
    // A move with the same time stamp as the start is skipped, because the elapsed time is a
    // divisor below.
    if (touchesCount() < numTouchesRequired || touch.time() == mStartTime) {
        return;
    }
    const double previousX = centralPointX();
    const double previousY = centralPointY();
    updateCentralPoint();
    mOffsetX = centralPointX() - locationX;
    mOffsetY = centralPointY() - locationY;
    const double elapsed = static_cast<double>(touch.time() - mStartTime);
    const double velocityX = mOffsetX / elapsed;
    const double velocityY = mOffsetY / elapsed;
    const double stepX = centralPointX() - previousX;
    const double stepY = centralPointY() - previousY;

    if (mNoDirection) {
        const double length = std::hypot(mOffsetX, mOffsetY);
        const double velocity = std::hypot(velocityX, velocityY);
        if (beyondSlop(length) && (velocity >= minVelocity || length >= minOffset)) {
            setState(GestureState::RECOGNIZED);
        }
        return;
    }
    const double absVelocityX = std::abs(velocityX);
    const double absVelocityY = std::abs(velocityY);
    // Both velocities share one divisor, so this picks the axis with the longer offset. An exact
    // tie lies at 45 degrees, beyond MAX_ANGLE, and so fails once it is past the slop.
    if (absVelocityX > absVelocityY) {
        recognizeAlongAxis(true, stepX, stepY, velocityX, velocityY);
    } else if (absVelocityY > absVelocityX) {
        recognizeAlongAxis(false, stepX, stepY, velocityX, velocityY);
    } else if (beyondSlop(std::hypot(mOffsetX, mOffsetY))) {
        setState(GestureState::FAILED);
    }
}

void SwipeGesture::recognizeAlongAxis(bool horizontal, double stepX, double stepY, double velocityX, double velocityY) {
    const double along = horizontal ? mOffsetX : mOffsetY;
    const double across = horizontal ? mOffsetY : mOffsetX;
    const double step = horizontal ? stepX : stepY;
    const double velocity = horizontal ? velocityX : velocityY;
    if (!beyondSlop(std::abs(along))) {
        return;
    }
    const uint32_t backwardBit = horizontal ? DIRECTION_LEFT : DIRECTION_UP;
    const uint32_t forwardBit = horizontal ? DIRECTION_RIGHT : DIRECTION_DOWN;
    // The caller's strict comparison of the axes keeps `along` from being zero. An offset of 50
    // along and 40 across is about 38.7 degrees and passes; 50 and 43 is about 40.7 and fails.
    const double angle = std::abs(std::atan(across / along));
    // The direction is judged by the latest step, not by the whole offset: with only
    // DIRECTION_RIGHT allowed, a stroke already 40 to the right fails when it steps back by 1.
    if ((step < 0 && (direction & backwardBit) == 0) || (step > 0 && (direction & forwardBit) == 0) ||
        angle > MAX_ANGLE) {
        setState(GestureState::FAILED);
        return;
    }
    if (std::abs(velocity) >= minVelocity || std::abs(along) >= minOffset) {
        // The sideways drift is cleared before setState(), since listeners read the offset while
        // RECOGNIZED is notified.
        if (horizontal) {
            mOffsetY = 0;
        } else {
            mOffsetX = 0;
        }
        setState(GestureState::RECOGNIZED);
    }
}

void SwipeGesture::onTouchEnd(Touch&) {
    if (touchesCount() < numTouchesRequired) {
        setState(GestureState::FAILED);
    }
}

void SwipeGesture::resetNotificationProperties() {
    mOffsetX = 0;
    mOffsetY = 0;
}

}  // namespace tl
