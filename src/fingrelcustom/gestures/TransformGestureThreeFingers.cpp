#include "fingrelcustom/gestures/TransformGestureThreeFingers.h"

#include "fingrelcustom/core/Touch.h"
#include "fingrelcustom/gestures/TransformPair.h"

namespace tl {

namespace {

constexpr uint32_t THREE_FINGERS = 3;

// Closes the slots up over a lifted finger: the later fingers move down one place.
void CloseUpThreeSlots(Ref<Touch>& first, Ref<Touch>& second, Ref<Touch>& third, const Touch& lifted) {
    if (first.get() == &lifted) {
        first = second;
        second = third;
    } else if (second.get() == &lifted) {
        second = third;
    }
    third = nullptr;
}

}  // namespace

// --- TransformGestureThreeFingers ---

bool TransformGestureThreeFingers::isTransforming() const {
    return &state() == &GestureState::BEGAN || &state() == &GestureState::CHANGED;
}

void TransformGestureThreeFingers::takeReferenceVector() {
    mReferenceX = mTouch2->locationX - mTouch1->locationX;
    mReferenceY = mTouch2->locationY - mTouch1->locationY;
}

void TransformGestureThreeFingers::reset() {
    mTouch1 = nullptr;
    mTouch2 = nullptr;
    mTouch3 = nullptr;
    Gesture::reset();
}

void TransformGestureThreeFingers::onTouchBegin(Touch& touch) {
    if (touchesCount() > THREE_FINGERS) {
        ignoreTouch(touch);
        return;
    }
    if (touchesCount() == 1) {
        mTouch1 = Ref<Touch>(&touch);
    } else if (touchesCount() == 2) {
        mTouch2 = Ref<Touch>(&touch);
        takeReferenceVector();
    } else {
        mTouch3 = Ref<Touch>(&touch);
    }
    updateLocation();
    if (isTransforming()) {
        setState(GestureState::CHANGED);
    }
}

void TransformGestureThreeFingers::onTouchMove(Touch& touch) {
    const double previousX = locationX;
    const double previousY = locationY;
    updateLocation();
    if (&state() == &GestureState::POSSIBLE && _slop > 0) {
        const Touch::Offset& moved = touch.locationOffset();
        if (moved.x * moved.x + moved.y * moved.y < _slop) {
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
        mReferenceX = currentX;
        mReferenceY = currentY;
    }
    setState(&state() == &GestureState::POSSIBLE ? GestureState::BEGAN : GestureState::CHANGED);
}

void TransformGestureThreeFingers::onTouchEnd(Touch& touch) {
    if (touchesCount() == 0) {
        if (isTransforming()) {
            setState(GestureState::ENDED);
        } else if (&state() == &GestureState::POSSIBLE) {
            setState(GestureState::FAILED);
        }
        return;
    }
    CloseUpThreeSlots(mTouch1, mTouch2, mTouch3, touch);
    if (isTransforming()) {
        updateLocation();
        setState(GestureState::CHANGED);
    }
}

void TransformGestureThreeFingers::resetNotificationProperties() {
    mOffsetX = 0;
    mOffsetY = 0;
    mRotation = 0;
    mScale = 1;
}

// --- ImmediateGestureThreeFingers ---

void ImmediateGestureThreeFingers::reset() {
    mTouch1 = nullptr;
    mTouch2 = nullptr;
    mTouch3 = nullptr;
    Gesture::reset();
}

void ImmediateGestureThreeFingers::setEnabled(bool value) {
    const bool disabling = enabled() && !value;
    setEnabledFlag(value);
    if (!disabling) {
        return;
    }
    const Ref<Gesture> self(this);
    reset();
    notifyChanged();
}

void ImmediateGestureThreeFingers::notifyChanged() {
    setState(GestureState::CHANGED);
}

void ImmediateGestureThreeFingers::updateLocation() {
    double sumX = 0;
    double sumY = 0;
    for (const Ref<Touch>& touch : touches()) {
        sumX += touch->locationX;
        sumY += touch->locationY;
        for (Ref<Touch>* slot : {&mTouch1, &mTouch2, &mTouch3}) {
            if (!*slot || (*slot)->id == touch->id) {
                *slot = touch;
                break;
            }
        }
    }
    if (!touches().empty()) {
        const auto count = static_cast<double>(touches().size());
        locationX = sumX / count;
        locationY = sumY / count;
    }
}

void ImmediateGestureThreeFingers::onTouchBegin(Touch& touch) {
    if (touchesCount() > THREE_FINGERS) {
        ignoreTouch(touch);
        return;
    }
    Ref<Touch>* slots[] = {&mTouch1, &mTouch2, &mTouch3};
    *slots[touchesCount() - 1] = Ref<Touch>(&touch);
    updateLocation();
    if (&state() == &GestureState::BEGAN || &state() == &GestureState::CHANGED) {
        notifyChanged();
    }
}

void ImmediateGestureThreeFingers::onTouchMove(Touch&) {
    updateLocation();
    notifyChanged();
}

void ImmediateGestureThreeFingers::closeUpSlots(const Touch& lifted) {
    if (touchesCount() == 0) {
        mTouch1 = nullptr;
        mTouch2 = nullptr;
        mTouch3 = nullptr;
        return;
    }
    CloseUpThreeSlots(mTouch1, mTouch2, mTouch3, lifted);
}

void ImmediateGestureThreeFingers::onTouchEnd(Touch& touch) {
    closeUpSlots(touch);
    notifyChanged();
}

void ImmediateGestureThreeFingers::onTouchCancel(Touch& touch) {
    closeUpSlots(touch);
    notifyChanged();
}

}  // namespace tl
