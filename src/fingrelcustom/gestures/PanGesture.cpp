/*
 * Turns finger moves into a pan: it asks to begin once a touch passes the slop, reports later
 * moves, and ends when fewer fingers than the minimum remain. The location is the centre of the
 * fingers, and the offsets last for one notification.
 */
#include "fingrelcustom/gestures/PanGesture.h"

#include <cmath>

#include "fingrelcustom/core/Touch.h"

namespace tl {

bool PanGesture::isPanning() const {
    return &state() == &GestureState::BEGAN || &state() == &GestureState::CHANGED;
}

bool PanGesture::passedSlop(const Touch& touch) const {
    const Touch::Offset& moved = touch.locationOffset();
    switch (direction) {
    case VERTICAL:
        return std::abs(moved.y) > slop;
    case HORIZONTAL:
        return std::abs(moved.x) > slop;
    default:
        return moved.x * moved.x + moved.y * moved.y > slop * slop;
    }
}

void PanGesture::moveLocation() {
    const double previousX = locationX;
    const double previousY = locationY;
    updateLocation();
    mOffsetX = locationX - previousX;
    mOffsetY = locationY - previousY;
}

void PanGesture::onTouchBegin(Touch& touch) {
    if (touchesCount() > maxNumTouchesRequired) {
        failOrIgnoreTouch(touch);
        return;
    }
    if (touchesCount() >= minNumTouchesRequired) {
        // Not moveLocation: a second finger landing 100 units away shifts the centre by 50, which
        // must not be reported as movement.
        updateLocation();
        if (isPanning()) {
            setState(GestureState::CHANGED);
        }
    }
}

void PanGesture::onTouchMove(Touch& touch) {
    if (touchesCount() < minNumTouchesRequired) {
        return;
    }
    if (&state() == &GestureState::POSSIBLE) {
        if (passedSlop(touch)) {
            // The location was last set as the fingers landed, so the first offset includes the
            // slop: landing at x 100 and passing it at 120 gives 20.
            moveLocation();
            setState(GestureState::BEGAN);
        }
        return;
    }
    if (isPanning()) {
        moveLocation();
        setState(GestureState::CHANGED);
    }
}

void PanGesture::onTouchEnd(Touch&) {
    // The lifted finger is already out of the count.
    if (touchesCount() < minNumTouchesRequired) {
        if (isPanning()) {
            setState(GestureState::ENDED);
        } else if (&state() == &GestureState::POSSIBLE) {
            setState(GestureState::FAILED);
        }
        return;
    }
    if (isPanning()) {
        updateLocation();
        setState(GestureState::CHANGED);
    }
}

void PanGesture::resetNotificationProperties() {
    mOffsetX = 0;
    mOffsetY = 0;
}

}  // namespace tl
