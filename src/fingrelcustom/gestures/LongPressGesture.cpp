/*
 * Drives a press from a one-shot timer: the landing of the last required finger starts it, onTimer
 * asks for BEGAN, and later moves and lifts report CHANGED or ENDED. Moving too far or lifting
 * before that fails the gesture. The timer is made in preinit and dropped in dispose.
 */
#include "fingrelcustom/gestures/LongPressGesture.h"

#include "fingrelcustom/core/Touch.h"

namespace tl {

void LongPressGesture::preinit() {
    mTimer = New<CustomTimer>(static_cast<int32_t>(minPressDuration), 1, "LongPressGesture");
    mTimer->listener = Ref<ICustomTimerListener>(this);
}

bool LongPressGesture::isPressing() const {
    return &state() == &GestureState::BEGAN || &state() == &GestureState::CHANGED;
}

void LongPressGesture::reset() {
    if (mTimer) {
        mTimer->stop();
    }
    Gesture::reset();
}

bool LongPressGesture::canPreventGesture(Gesture& preventedGesture) {
    return dynamic_cast<AbstractContinuousGesture*>(&preventedGesture) == nullptr &&
           Gesture::canPreventGesture(preventedGesture);
}

void LongPressGesture::dispose() {
    const Ref<Gesture> self(this);
    // The base dispose calls reset, which stops the timer, so the timer is destroyed only
    // afterwards.
    Gesture::dispose();
    if (mTimer) {
        mTimer->destroy();
        mTimer = nullptr;
    }
}

void LongPressGesture::onTimer() {
    mTimer->stop();
    if (&state() == &GestureState::POSSIBLE && touchesCount() == numTouchesRequired) {
        setState(GestureState::BEGAN);
    }
}

void LongPressGesture::onTouchBegin(Touch& touch) {
    if (touchesCount() > numTouchesRequired) {
        failOrIgnoreTouch(touch);
        return;
    }
    if (touchesCount() != numTouchesRequired) {
        return;
    }
    updateLocation();
    if (&state() != &GestureState::POSSIBLE) {
        return;
    }
    if (minPressDuration == 0) {
        setState(GestureState::BEGAN);
        return;
    }
    mTimer->reset();
    // Set at each start because preinit ran before a caller could change minPressDuration.
    mTimer->delay = minPressDuration;
    mTimer->repeatCount = 1;
    mTimer->start();
}

void LongPressGesture::onTouchMove(Touch& touch) {
    if (&state() == &GestureState::POSSIBLE) {
        const Touch::Offset& moved = touch.locationOffset();
        // Squared lengths are compared: with a slop of 13, an offset of (12, 5) gives 169 and
        // stays, while (12, 6) gives 180 and fails.
        if (moved.x * moved.x + moved.y * moved.y > slop * slop) {
            setState(GestureState::FAILED);
        }
        return;
    }
    if (isPressing()) {
        updateLocation();
        setState(GestureState::CHANGED);
    }
}

void LongPressGesture::onTouchEnd(Touch& touch) {
    mTimer->stop();
    if (!isPressing()) {
        if (&state() == &GestureState::POSSIBLE) {
            setState(GestureState::FAILED);
        }
        return;
    }
    // The lifted touch is already untracked, so with none left updateLocation would keep the old
    // centre.
    if (touchesCount() == 0) {
        // The lift location, which callers test against their bounds.
        locationX = touch.locationX;
        locationY = touch.locationY;
        setState(GestureState::ENDED);
        return;
    }
    updateLocation();
    setState(GestureState::CHANGED);
}

}  // namespace tl
