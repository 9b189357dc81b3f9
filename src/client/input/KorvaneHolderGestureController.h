#pragma once

#include <vector>

#include "base/CustomSignal.h"
#include "base/Ref.h"
#include "fingrelcustom/gestures/Gesture.h"

namespace tl {

class ImmediateGestureThreeFingers;
class LongPressGesture;
class TapGesture;
class TransformGesture;
class TransformGestureThreeFingers;

/// One gesture of the 3D view with the callbacks of its users, told (gesture, new state, old state) on the states
/// the holder forwards. Adding a callback twice has no further effect.
template <class G>
class KorvaneGestureCallbacks final : public virtual Object {
public:
    using Slot = Gesture::Signal::Slot;

    KorvaneGestureCallbacks(Ref<G> gesture, bool everyState);

    void Add(const Slot& callback) { mCallbacks->add(callback); }
    void Remove(const Slot& callback) { mCallbacks->remove(callback); }
    /// Drops a press or drag in progress.
    void Reset() { pGesture->reset(); }

    const Ref<G> pGesture;

private:
    void onStateChange(const Ref<Gesture>& gesture, const GestureState& newState, const GestureState& oldState);

    Ref<Gesture::Signal> mCallbacks = New<Gesture::Signal>();
    bool mEveryState;
};

/// The shared holder of the gestures of the 3D view: they sit on the runtime's stage, so they get every touch that
/// falls on no 2D node, and they recognise side by side. Input schemes, editors, login scenes and camera behaviours
/// observe the 3D view through it.
class KorvaneHolderGestureController final : public virtual Object {
public:
    static const Ref<KorvaneHolderGestureController>& GetInstance();

    KorvaneHolderGestureController();

    bool enabled() const { return mEnabled; }
    /// False turns every gesture of the 3D view off.
    void setEnabled(bool value);

    /// Forwards BEGAN and CHANGED: one finger dragged over the view.
    const Ref<KorvaneGestureCallbacks<TransformGesture>> pTransformGesture;
    const Ref<KorvaneGestureCallbacks<TransformGesture>> pTransformGestureByStateChange;
    const Ref<KorvaneGestureCallbacks<TransformGestureThreeFingers>> pTransformGestureThreeFingersByState;
    const Ref<KorvaneGestureCallbacks<ImmediateGestureThreeFingers>> pImmediateGestureThreeFingers;
    /// Forwards RECOGNIZED only.
    const Ref<KorvaneGestureCallbacks<TapGesture>> pTapGesture;
    const Ref<KorvaneGestureCallbacks<TapGesture>> pTapGestureByState;
    const Ref<KorvaneGestureCallbacks<LongPressGesture>> pLongPressGestureByStateChange;

    /// Disposes the gestures; the program never does, tests do, to leave nothing behind.
    static void DisposeForTests();

private:
    std::vector<Ref<Gesture>> allGestures() const;
    bool mEnabled = true;
};

}  // namespace tl
