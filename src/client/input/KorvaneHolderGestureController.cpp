/*
 * Keeps one shared set of seven gestures on the stage for the 3D view's input. Each gesture sits
 * in a wrapper that listens to its state changes, filters them if asked to, and passes them on to
 * the wrapper's own callbacks. The set is built at the first GetInstance and is enabled or
 * disabled as a whole.
 */
#include "client/input/KorvaneHolderGestureController.h"

#include "fingrelcustom/gestures/LongPressGesture.h"
#include "fingrelcustom/gestures/TapGesture.h"
#include "fingrelcustom/gestures/TransformGesture.h"
#include "fingrelcustom/gestures/TransformGestureThreeFingers.h"
#include "platform/frame/StageController.h"
#include "platform/stage/Stage.h"

namespace tl {

namespace {

// The holder is allocated once and not deleted, so it is not destroyed among the other statics
// when the program ends.
Ref<KorvaneHolderGestureController>& HolderInstance() {
    static auto* instance = new Ref<KorvaneHolderGestureController>();
    return *instance;
}

template <class G>
Ref<KorvaneGestureCallbacks<G>> MakeHolderMember(bool everyState) {
    Ref<G> gesture = New<G>(StageController::getInstance()->stage());
    // The view's gestures answer different questions about the same fingers: none of them stops another.
    gesture->gesturesShouldRecognizeSimultaneouslyCallback = [](Gesture&, Gesture& other) {
        // Only gestures that also target the stage may run alongside; one on another target gets
        // false from this callback.
        return other.target() == StageController::getInstance()->stage();
    };
    return New<KorvaneGestureCallbacks<G>>(std::move(gesture), everyState);
}

Ref<KorvaneGestureCallbacks<LongPressGesture>> MakeHolderPress() {
    auto member = MakeHolderMember<LongPressGesture>(true);
    // With no minimum duration the press can begin as soon as the finger lands, and every later
    // state is passed on as well.
    member->pGesture->minPressDuration = 0;
    return member;
}

}  // namespace

template <class G>
KorvaneGestureCallbacks<G>::KorvaneGestureCallbacks(Ref<G> gesture, bool everyState)
    : pGesture(std::move(gesture)), mEveryState(everyState) {
    pGesture->gestureStateChangeSignal()->add(Bind(this, &KorvaneGestureCallbacks::onStateChange));
}

template <class G>
void KorvaneGestureCallbacks<G>::onStateChange(const Ref<Gesture>& gesture, const GestureState& newState,
                                               const GestureState& oldState) {
    if (!mEveryState) {
        // States are compared by address, so they must be the shared GestureState instances and
        // not copies. A filtered tap passes on only RECOGNIZED; the other filtered gestures pass
        // on BEGAN and CHANGED, so their listeners are not told of the end.
        const bool forwarded = std::is_same_v<G, TapGesture>
                                   ? &newState == &GestureState::RECOGNIZED
                                   : &newState == &GestureState::BEGAN || &newState == &GestureState::CHANGED;
        if (!forwarded) {
            return;
        }
    }
    if (mCallbacks->count() > 0) {
        // The local reference keeps the signal alive if a callback releases this wrapper during
        // the dispatch.
        const Ref<Gesture::Signal> callbacks = mCallbacks;
        callbacks->dispatch(gesture, newState, oldState);
    }
}

// The template's members are defined in this source file, so other files can link only against the
// types instantiated here. A new gesture type needs its own line.
template class KorvaneGestureCallbacks<TransformGesture>;
template class KorvaneGestureCallbacks<TransformGestureThreeFingers>;
template class KorvaneGestureCallbacks<ImmediateGestureThreeFingers>;
template class KorvaneGestureCallbacks<TapGesture>;
template class KorvaneGestureCallbacks<LongPressGesture>;

const Ref<KorvaneHolderGestureController>& KorvaneHolderGestureController::GetInstance() {
    Ref<KorvaneHolderGestureController>& instance = HolderInstance();
    if (!instance) {
        instance = New<KorvaneHolderGestureController>();
    }
    return instance;
}

// Transform and tap gestures exist twice, once filtered and once with every state, so listeners
// choose by the member they subscribe to.
KorvaneHolderGestureController::KorvaneHolderGestureController()
    : pTransformGesture(MakeHolderMember<TransformGesture>(false)),
      pTransformGestureByStateChange(MakeHolderMember<TransformGesture>(true)),
      pTransformGestureThreeFingersByState(MakeHolderMember<TransformGestureThreeFingers>(true)),
      pImmediateGestureThreeFingers(MakeHolderMember<ImmediateGestureThreeFingers>(true)),
      pTapGesture(MakeHolderMember<TapGesture>(false)), pTapGestureByState(MakeHolderMember<TapGesture>(true)),
      pLongPressGestureByStateChange(MakeHolderPress()) {}

// The list is kept by hand: a gesture left out would be missed by both setEnabled and
// DisposeForTests.
std::vector<Ref<Gesture>> KorvaneHolderGestureController::allGestures() const {
    return {pTransformGesture->pGesture,
            pTransformGestureByStateChange->pGesture,
            pTransformGestureThreeFingersByState->pGesture,
            pImmediateGestureThreeFingers->pGesture,
            pTapGesture->pGesture,
            pTapGestureByState->pGesture,
            pLongPressGestureByStateChange->pGesture};
}

void KorvaneHolderGestureController::setEnabled(bool value) {
    if (value == mEnabled) {
        return;
    }
    mEnabled = value;
    for (const Ref<Gesture>& gesture : allGestures()) {
        gesture->setEnabled(value);
    }
}

void KorvaneHolderGestureController::DisposeForTests() {
    Ref<KorvaneHolderGestureController>& instance = HolderInstance();
    if (!instance) {
        return;
    }
    for (const Ref<Gesture>& gesture : instance->allGestures()) {
        gesture->dispose();
    }
    // Emptying the holder makes the next GetInstance build a new set. References returned earlier
    // by GetInstance refer to this same holder and so read null until then.
    instance = nullptr;
}

}  // namespace tl
