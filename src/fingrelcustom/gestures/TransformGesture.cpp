/*
 * Turns the movement of one or two fingers into steps of offset, rotation and scale. The location
 * and the vector from the first finger to the second serve as the reference for the next move, and
 * both are taken afresh whenever fingers come or go, so that a change of fingers is not reported
 * as movement. The slots stay filled from the first one up, which the pair calculations and the
 * subclass hooks rely on.
 */
#include "fingrelcustom/gestures/TransformGesture.h"

#include "fingrelcustom/core/Touch.h"
#include "fingrelcustom/gestures/TransformPair.h"

namespace tl {

bool TransformGesture::isTransforming() const {
    return &state() == &GestureState::BEGAN || &state() == &GestureState::CHANGED;
}

void TransformGesture::takeReferenceVector() {
    mReferenceX = mTouch2->locationX - mTouch1->locationX;
    mReferenceY = mTouch2->locationY - mTouch1->locationY;
}

void TransformGesture::reset() {
    mTouch1 = nullptr;
    mTouch2 = nullptr;
    Gesture::reset();
}

void TransformGesture::takeSlot(Touch& touch) {
    (touchesCount() == 1 ? mTouch1 : mTouch2) = Ref<Touch>(&touch);
}

void TransformGesture::releaseSlot(const Touch& lifted) {
    if (mTouch1.get() == &lifted) {
        mTouch1 = mTouch2;
    }
    mTouch2 = nullptr;
}

void TransformGesture::onTouchBegin(Touch& touch) {
    if (touchesCount() > fingerLimit()) {
        refuseTouch(touch);
        return;
    }
    takeSlot(touch);
    if (touchesCount() == 2) {
        takeReferenceVector();
    }
    // A new finger shifts the central point: one at 0 joined by one at 100 moves it to 50. Taking
    // that in now keeps the jump out of the next move's offset.
    updateLocation();
    if (isTransforming()) {
        setState(GestureState::CHANGED);
    }
}

void TransformGesture::onTouchMove(Touch& touch) {
    const double previousX = locationX;
    const double previousY = locationY;
    updateLocation();
    if (&state() == &GestureState::POSSIBLE && _slop > 0) {
        const Touch::Offset& moved = touch.locationOffset();
        // Both sides are squares: a tolerance of 10 is held as 100, and a movement of (6, 8) just
        // reaches it and begins the gesture.
        if (moved.x * moved.x + moved.y * moved.y < _slop) {
            // The reference follows the fingers below the tolerance too, so the first notified
            // turn and stretch cover only the latest move.
            if (mTouch1 && mTouch2) {
                takeReferenceVector();
            }
            return;
        }
    }
    mOffsetX = locationX - previousX;
    mOffsetY = locationY - previousY;
    if (mTouch1 && mTouch2) {
        const double currentX = mTouch2->locationX - mTouch1->locationX;
        const double currentY = mTouch2->locationY - mTouch1->locationY;
        const TransformPair pair = TransformPair::Between(mReferenceX, mReferenceY, currentX, currentY);
        mRotation = pair.rotation;
        mScale = pair.scale;
        // Moving the reference on makes each report relative to the last: a finger distance going
        // 100, 110, 121 yields a scale of 1.1 twice.
        mReferenceX = currentX;
        mReferenceY = currentY;
    }
    setState(&state() == &GestureState::POSSIBLE ? GestureState::BEGAN : GestureState::CHANGED);
}

void TransformGesture::onTouchEnd(Touch& touch) {
    // The last finger's slot is not closed up here, so it is still filled when setState() is
    // called; reset() empties it.
    if (touchesCount() == 0) {
        if (isTransforming()) {
            setState(GestureState::ENDED);
        } else if (&state() == &GestureState::POSSIBLE) {
            setState(GestureState::FAILED);
        }
        return;
    }
    releaseSlot(touch);
    // A new pair turns and stretches from where it stands, not from where the old pair stood.
    if (mTouch1 && mTouch2) {
        takeReferenceVector();
    }
    if (isTransforming()) {
        updateLocation();
        setState(GestureState::CHANGED);
    }
}

void TransformGesture::resetNotificationProperties() {
    mOffsetX = 0;
    mOffsetY = 0;
    mRotation = 0;
    mScale = 1;
}

}  // namespace tl
