#pragma once

#include "base/Object.h"

namespace tl {

class Gesture;
class GestureState;

/// A closure-free observer of one gesture: one call per state, each with (gesture, new state, old state).
class IGestureListener : public virtual Object {
public:
    virtual void onGestureStateChange(Gesture& gesture, const GestureState& newState, const GestureState& oldState) = 0;
    virtual void onGesturePossible(Gesture& gesture, const GestureState& newState, const GestureState& oldState) = 0;
    virtual void onGestureRecognized(Gesture& gesture, const GestureState& newState, const GestureState& oldState) = 0;
    virtual void onGestureBegan(Gesture& gesture, const GestureState& newState, const GestureState& oldState) = 0;
    virtual void onGestureChanged(Gesture& gesture, const GestureState& newState, const GestureState& oldState) = 0;
    virtual void onGestureEnded(Gesture& gesture, const GestureState& newState, const GestureState& oldState) = 0;
    virtual void onGestureCancelled(Gesture& gesture, const GestureState& newState, const GestureState& oldState) = 0;
    virtual void onGestureFailed(Gesture& gesture, const GestureState& newState, const GestureState& oldState) = 0;
    /// The tap gesture's fingers are all down: a pressed look may show before the tap is decided.
    virtual void onGestureStarted() = 0;
};

}  // namespace tl
