#include "fingrelcustom/gestures/TransformGesture.h"

#include "fingrelcustom/core/Touch.h"
#include "fingrelcustom/gestures/TransformPair.h"

namespace tl {

namespace {
constexpr uint32_t TRANSFORM_MAX_TOUCHES = 2;
}  // namespace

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

void TransformGesture::onTouchBegin(Touch& touch) {
    if (touchesCount() > TRANSFORM_MAX_TOUCHES) {
        failOrIgnoreTouch(touch);
        return;
    }
    if (touchesCount() == 1) {
        mTouch1 = Ref<Touch>(&touch);
    } else {
        mTouch2 = Ref<Touch>(&touch);
        takeReferenceVector();
    }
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
        if (moved.x * moved.x + moved.y * moved.y < _slop) {
            if (mTouch2) {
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
        mReferenceX = currentX;
        mReferenceY = currentY;
    }
    setState(&state() == &GestureState::POSSIBLE ? GestureState::BEGAN : GestureState::CHANGED);
}

void TransformGesture::onTouchEnd(Touch& touch) {
    if (touchesCount() == 0) {
        if (isTransforming()) {
            setState(GestureState::ENDED);
        } else if (&state() == &GestureState::POSSIBLE) {
            setState(GestureState::FAILED);
        }
        return;
    }
    if (mTouch1.get() == &touch) {
        mTouch1 = mTouch2;
    }
    mTouch2 = nullptr;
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
