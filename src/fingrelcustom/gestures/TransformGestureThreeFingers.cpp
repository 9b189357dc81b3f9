/*
 * Extends finger tracking to three slots in two ways. The first class only adds a third slot to
 * the inherited transform through its hooks, so limits, offsets and state changes stay with the
 * base. The second keeps its own slots and measures no movement: it updates them and the average
 * location, then notifies CHANGED. Both keep the slots free of gaps, in the order the fingers
 * came.
 */
#include "fingrelcustom/gestures/TransformGestureThreeFingers.h"

#include "fingrelcustom/core/Touch.h"

namespace tl {

namespace {

constexpr uint32_t THREE_FINGERS = 3;

// Closes the slots up over a lifted finger: the later fingers move down one place.
void CloseUpThreeSlots(Ref<Touch>& first, Ref<Touch>& second, Ref<Touch>& third, const Touch& lifted) {
    // The order of the copies matters: with A, B, C and A lifted, the slots become B, C and empty.
    // A lifted third finger matches neither branch and is only cleared below.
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

void TransformGestureThreeFingers::reset() {
    mTouch3 = nullptr;
    TransformGesture::reset();
}

void TransformGestureThreeFingers::takeSlot(Touch& touch) {
    if (touchesCount() < THREE_FINGERS) {
        TransformGesture::takeSlot(touch);
    } else {
        mTouch3 = Ref<Touch>(&touch);
    }
}

void TransformGestureThreeFingers::releaseSlot(const Touch& lifted) {
    CloseUpThreeSlots(mTouch1, mTouch2, mTouch3, lifted);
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
    // Listeners run inside notifyChanged() and may drop the last other reference to the gesture.
    const Ref<Gesture> self(this);
    // The slots are emptied before the notification, so that listeners find no fingers left once
    // the gesture is disabled.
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
        // A finger goes to the slot that already holds its id, or else to the first empty one.
        // This works because an empty slot never precedes a filled one.
        for (Ref<Touch>* slot : {&mTouch1, &mTouch2, &mTouch3}) {
            if (!*slot || (*slot)->id == touch->id) {
                *slot = touch;
                break;
            }
        }
    }
    // Without fingers the last location is kept, which also avoids a division by zero.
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
    // The check above keeps the index at 2 or below, and the count already includes the new
    // finger.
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
    // Closing up comes first, so that listeners see only the fingers still down, the first of them
    // in slot one.
    closeUpSlots(touch);
    notifyChanged();
}

void ImmediateGestureThreeFingers::onTouchCancel(Touch& touch) {
    closeUpSlots(touch);
    notifyChanged();
}

}  // namespace tl
