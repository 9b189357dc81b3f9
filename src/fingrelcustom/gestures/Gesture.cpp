/*
 * Runs the state machine that the recognisers share. Touches enter through the touch handlers,
 * which keep the tracked list and call the subclass hook; the hook asks for a new state through
 * setState. A request may be refused, held back until other gestures fail, or turned into FAILED.
 * An accepted one is stored, told to the listener and signals, and, for a start, passed to the
 * gestures manager. States are compared by address, and a local Ref keeps the gesture alive while
 * callbacks run.
 */
#include "fingrelcustom/gestures/Gesture.h"

#include <algorithm>
#include <cmath>

#include "fingrelcustom/core/Fingrel.h"
#include "fingrelcustom/core/FingrelErrors.h"
#include "fingrelcustom/core/GesturesManager.h"
#include "fingrelcustom/core/IGestureTargetAdapter.h"
#include "fingrelcustom/core/Touch.h"
#include "fingrelcustom/gestures/IGestureListener.h"
#include "platform/PlatformDescription.h"

namespace tl {

namespace {
constexpr double SLOP_PER_DPI = 5.0 / 63.0;
}  // namespace

// Adding 0.5 before the floor rounds to the nearest whole unit: 160 dpi gives 12.698, then 13.198,
// so 13. The static keeps the first result, so a later change of screen does not alter it.
uint32_t Gesture::DEFAULT_SLOP() {
    static const auto slop =
        static_cast<uint32_t>(std::floor(PlatformDescription::Current().screenDpi * SLOP_PER_DPI + 0.5));
    return slop;
}

Gesture::Gesture(const Ref<Object>& target) : mInitialTarget(target) {}

// defaultState and preinit are virtual, so they are called here and not in the constructor, where
// overrides would not yet be reached. The target comes last because installing it registers the
// gesture with the manager; by then the state and the subclass's own parts are ready.
void Gesture::OnConstructed() {
    mGesturesManager = Fingrel::gesturesManager();
    mState = &defaultState();
    preinit();
    setTarget(std::exchange(mInitialTarget, nullptr));
}

const Ref<Gesture::Signal>& Gesture::signalSlot(Ref<Signal>& slot, std::string_view eventType) {
    if (!slot) {
        slot = Signal::getSignal();
        mSignalsByType[std::string(eventType)] = slot;
    }
    return slot;
}

const Ref<Gesture::Signal>& Gesture::gestureStateChangeSignal() {
    return signalSlot(mStateChangeSignal, GESTURE_STATE_CHANGE);
}
const Ref<Gesture::Signal>& Gesture::gesturePossibleSignal() {
    return signalSlot(mPossibleSignal, GESTURE_POSSIBLE);
}
const Ref<Gesture::Signal>& Gesture::gestureRecognizedSignal() {
    return signalSlot(mRecognizedSignal, GESTURE_RECOGNIZED);
}
const Ref<Gesture::Signal>& Gesture::gestureBeganSignal() {
    return signalSlot(mBeganSignal, GESTURE_BEGAN);
}
const Ref<Gesture::Signal>& Gesture::gestureChangedSignal() {
    return signalSlot(mChangedSignal, GESTURE_CHANGED);
}
const Ref<Gesture::Signal>& Gesture::gestureEndedSignal() {
    return signalSlot(mEndedSignal, GESTURE_ENDED);
}
const Ref<Gesture::Signal>& Gesture::gestureCancelledSignal() {
    return signalSlot(mCancelledSignal, GESTURE_CANCELLED);
}
const Ref<Gesture::Signal>& Gesture::gestureFailedSignal() {
    return signalSlot(mFailedSignal, GESTURE_FAILED);
}

Ref<Object> Gesture::target() const {
    return mTargetAdapter ? mTargetAdapter->target() : nullptr;
}

void Gesture::setTarget(const Ref<Object>& value) {
    const Ref<Object> old = target();
    // A null value still goes on when there is an adapter whose target has gone, so that the
    // adapter is dropped.
    if (old == value && (value || !mTargetAdapter)) {
        return;
    }
    // The old target is uninstalled while its adapter is still in place, and the new one is
    // installed after its adapter is made, so the manager sees the adapter that belongs to each
    // call.
    uninstallTarget(old);
    mTargetAdapter = value ? Fingrel::createGestureTargetAdapter(value) : nullptr;
    installTarget(value);
}

void Gesture::installTarget(const Ref<Object>& target) {
    if (target) {
        mGesturesManager->addGesture(Ref<Gesture>(this));
    }
}

void Gesture::uninstallTarget(const Ref<Object>& target) {
    if (target) {
        mGesturesManager->removeGesture(Ref<Gesture>(this));
    }
}

void Gesture::setEnabled(bool value) {
    if (value == mEnabled) {
        return;
    }
    mEnabled = value;
    if (!value) {
        if (mState == &GestureState::POSSIBLE) {
            setState(GestureState::FAILED);
        } else if (mState == &GestureState::BEGAN || mState == &GestureState::CHANGED) {
            setState(GestureState::CANCELLED);
        }
    }
}

void Gesture::removeAllEventListeners() {
    mSignalsByType.clear();
    for (Ref<Signal>* slot : {&mStateChangeSignal, &mPossibleSignal, &mRecognizedSignal, &mBeganSignal, &mChangedSignal,
                              &mEndedSignal, &mCancelledSignal, &mFailedSignal}) {
        if (*slot) {
            // The slot is emptied before the signal goes back to the pool, so this gesture keeps
            // no reference to one that may be handed out again; the next accessor call takes
            // another.
            Signal::releaseSignal(std::exchange(*slot, nullptr));
        }
    }
    listener = nullptr;
}

std::string_view Gesture::reflect() const {
    throw FingrelIllegalOperationError("reflect() is abstract method and must be overridden.");
}

bool Gesture::isTrackingTouch(uint32_t touchID) const {
    return std::any_of(mTouches.begin(), mTouches.end(), [touchID](const Ref<Touch>& t) { return t->id == touchID; });
}

// Clears the tracking, then moves towards the default state. With POSSIBLE as the default, a
// gesture still in POSSIBLE goes to FAILED and a running one to CANCELLED, which leaves the return
// to POSSIBLE to a later reset. In those two cases an accepted change turns mIdle off again.
void Gesture::reset() {
    const Ref<Gesture> self(this);
    locationX = 0;
    locationY = 0;
    mTouches.clear();
    mTouchesCount = 0;
    mIdle = true;
    unsubscribeFromGesturesToFail();
    mPendingRecognizedState = nullptr;
    const GestureState& resting = defaultState();
    if (&resting == &GestureState::POSSIBLE) {
        if (mState == &GestureState::POSSIBLE) {
            setState(GestureState::FAILED);
        } else if (mState == &GestureState::BEGAN || mState == &GestureState::CHANGED) {
            setState(GestureState::CANCELLED);
        } else {
            setState(GestureState::POSSIBLE);
        }
    } else {
        setState(resting);
    }
}

void Gesture::dispose() {
    const Ref<Gesture> self(this);
    // reset comes first: it needs mGesturesToFail to unsubscribe, and while the listener and
    // signals are still attached they can hear a final FAILED or CANCELLED.
    reset();
    removeAllEventListeners();
    setTarget(nullptr);
    gestureShouldReceiveTouchCallback = nullptr;
    gestureShouldBeginCallback = nullptr;
    gesturesShouldRecognizeSimultaneouslyCallback = nullptr;
    gestureCanBePreventedBy = nullptr;
    gestureCanPrevent = nullptr;
    mGesturesToFail.clear();
}

void Gesture::requireGestureToFail(const Ref<Gesture>& gesture) {
    if (!gesture) {
        throw FingrelArgumentError("requireGestureToFail: a gesture is required.");
    }
    const bool known = std::any_of(mGesturesToFail.begin(), mGesturesToFail.end(),
                                   [&](const Weak<Gesture>& g) { return g.get() == gesture.get(); });
    if (!known) {
        mGesturesToFail.emplace_back(gesture);
    }
}

bool Gesture::canBePreventedByGesture(Gesture& preventingGesture) {
    return !gestureCanBePreventedBy || gestureCanBePreventedBy(*this, preventingGesture);
}

bool Gesture::canPreventGesture(Gesture& preventedGesture) {
    return !gestureCanPrevent || gestureCanPrevent(*this, preventedGesture);
}

// --- State changes ---

bool Gesture::setState(const GestureState& newState) {
    const Ref<Gesture> self(this);
    if (mState == &GestureState::CHANGED && &newState == &GestureState::CHANGED) {
        notifyRepeatedChange();
        return true;
    }
    if (!mState->canTransitionTo(newState)) {
        return false;
    }
    if (&newState != &GestureState::POSSIBLE) {
        mIdle = false;
    }
    if (&newState == &GestureState::BEGAN || &newState == &GestureState::RECOGNIZED) {
        // The gestures to fail are checked before the begin callback, so a held start does not
        // reach the callback until it is tried again. Both paths return false, even where a nested
        // call has already moved this gesture to FAILED.
        if (holdForGesturesToFail(newState)) {
            return false;
        }
        if (gestureShouldBeginCallback && !gestureShouldBeginCallback(*this)) {
            setState(GestureState::FAILED);
            return false;
        }
    }
    const GestureState& oldState = *mState;
    // Stored before anyone is told: a gesture waiting on this one reads state() during the signal
    // and must already see the new value.
    mState = &newState;
    if (&newState != &oldState && newState.isEndState()) {
        mGesturesManager->scheduleGestureStateReset(self);
    }
    notify(newState, oldState);
    resetNotificationProperties();
    // mState is read again instead of newState because a listener may have cancelled or reset the
    // gesture during notify; the manager is then not told of a recognition that no longer holds.
    if (mState == &GestureState::BEGAN || mState == &GestureState::RECOGNIZED) {
        mGesturesManager->onGestureRecognized(self);
    }
    return true;
}

void Gesture::notifyRepeatedChange() {
    const Ref<Gesture> self(this);
    const GestureState& changed = GestureState::CHANGED;
    if (const Ref<IGestureListener> observer = listener) {
        observer->onGestureStateChange(*this, changed, changed);
        observer->onGestureChanged(*this, changed, changed);
    }
    DispatchIfHeard(mStateChangeSignal, self, changed, changed);
    DispatchIfHeard(mChangedSignal, self, changed, changed);
    resetNotificationProperties();
}

void Gesture::DispatchIfHeard(const Ref<Signal>& signal, const Ref<Gesture>& self, const GestureState& newState,
                              const GestureState& oldState) {
    if (signal && signal->count() > 0) {
        // The parameter refers to a slot or table entry of the gesture, which a callback may empty
        // through removeAllEventListeners; the local Ref keeps the signal alive until dispatch
        // returns.
        const Ref<Signal> held = signal;
        held->dispatch(self, newState, oldState);
    }
}

void Gesture::notify(const GestureState& newState, const GestureState& oldState) {
    const Ref<Gesture> self(this);
    if (const Ref<IGestureListener> observer = listener) {
        observer->onGestureStateChange(*this, newState, oldState);
    }
    DispatchIfHeard(mStateChangeSignal, self, newState, oldState);
    const auto found = mSignalsByType.find(newState.toEventType());
    if (found != mSignalsByType.end()) {
        DispatchIfHeard(found->second, self, newState, oldState);
    }
    // The listener's call for the new state comes after the signals and reads the listener anew,
    // so one dropped by a signal callback hears no more.
    callListenerFor(newState, oldState);
}

void Gesture::callListenerFor(const GestureState& newState, const GestureState& oldState) {
    const Ref<IGestureListener> observer = listener;
    if (!observer) {
        return;
    }
    using Handler = void (IGestureListener::*)(Gesture&, const GestureState&, const GestureState&);
    static const std::pair<const GestureState*, Handler> HANDLERS[] = {
        {&GestureState::POSSIBLE, &IGestureListener::onGesturePossible},
        {&GestureState::RECOGNIZED, &IGestureListener::onGestureRecognized},
        {&GestureState::BEGAN, &IGestureListener::onGestureBegan},
        {&GestureState::CHANGED, &IGestureListener::onGestureChanged},
        {&GestureState::ENDED, &IGestureListener::onGestureEnded},
        {&GestureState::CANCELLED, &IGestureListener::onGestureCancelled},
        {&GestureState::FAILED, &IGestureListener::onGestureFailed},
    };
    for (const auto& [state, handler] : HANDLERS) {
        if (state == &newState) {
            (observer.get()->*handler)(*this, newState, oldState);
            return;
        }
    }
}

// Answers true when the change is held back (or replaced by FAILED) because of the gestures to fail.
bool Gesture::holdForGesturesToFail(const GestureState& newState) {
    if (mGesturesToFail.empty()) {
        return false;
    }
    bool anyPossible = false;
    for (const Weak<Gesture>& weak : mGesturesToFail) {
        const Ref<Gesture> other = weak.lock();
        if (!other) {
            continue;
        }
        const GestureState& otherState = other->state();
        // One required gesture that has started and not failed makes this one fail, wherever it
        // stands in the list. A POSSIBLE one only delays: with one FAILED and one POSSIBLE the
        // change is held, with both FAILED it goes ahead.
        if (!other->idle() && &otherState != &GestureState::POSSIBLE && &otherState != &GestureState::FAILED) {
            setState(GestureState::FAILED);
            return true;
        }
        anyPossible = anyPossible || &otherState == &GestureState::POSSIBLE;
    }
    if (!anyPossible) {
        return false;
    }
    // Keeps the wanted state for onGestureToFailStateChange. The flag below lets the subscription
    // be made once, however often a start is tried while this gesture waits.
    mPendingRecognizedState = &newState;
    if (!mSubscribedToGesturesToFail) {
        mSubscribedToGesturesToFail = true;
        for (const Weak<Gesture>& weak : mGesturesToFail) {
            if (const Ref<Gesture> other = weak.lock()) {
                other->gestureStateChangeSignal()->add(Bind(this, &Gesture::onGestureToFailStateChange));
            }
        }
    }
    return true;
}

void Gesture::onGestureToFailStateChange(const Ref<Gesture>&, const GestureState& newState, const GestureState&) {
    // Acts only while a start is pending and this gesture is still POSSIBLE, so a failure that
    // arrives after it has begun changes nothing.
    if (!mPendingRecognizedState || mState != &GestureState::POSSIBLE) {
        return;
    }
    if (&newState == &GestureState::FAILED) {
        const bool anyPossible =
            std::any_of(mGesturesToFail.begin(), mGesturesToFail.end(), [](const Weak<Gesture>& g) {
                const Ref<Gesture> other = g.lock();
                return other && &other->state() == &GestureState::POSSIBLE;
            });
        if (!anyPossible) {
            setState(*mPendingRecognizedState);
        }
    } else if (&newState != &GestureState::POSSIBLE) {
        setState(GestureState::FAILED);
    }
}

void Gesture::unsubscribeFromGesturesToFail() {
    if (!mSubscribedToGesturesToFail) {
        return;
    }
    mSubscribedToGesturesToFail = false;
    for (const Weak<Gesture>& weak : mGesturesToFail) {
        if (const Ref<Gesture> other = weak.lock()) {
            other->gestureStateChangeSignal()->remove(Bind(this, &Gesture::onGestureToFailStateChange));
        }
    }
}

// --- Touches ---

void Gesture::touchBeginHandler(Touch& touch) {
    const Ref<Gesture> self(this);
    if (!isTrackingTouch(touch.id)) {
        mTouches.emplace_back(&touch);
        ++mTouchesCount;
    }
    // The count already includes the new touch here, and subclasses compare it with the number
    // they require.
    onTouchBegin(touch);
    // If the hook ignored the only touch, the count is 0 again and the gesture stays idle.
    if (mTouchesCount == 1 && mState == &GestureState::POSSIBLE) {
        mIdle = false;
    }
}

void Gesture::touchMoveHandler(Touch& touch) {
    const Ref<Gesture> self(this);
    onTouchMove(touch);
}

bool Gesture::removeTrackedTouch(const Touch& touch) {
    const auto found =
        std::find_if(mTouches.begin(), mTouches.end(), [&](const Ref<Touch>& t) { return t.get() == &touch; });
    if (found == mTouches.end()) {
        return false;
    }
    mTouches.erase(found);
    if (mTouchesCount > 0) {
        --mTouchesCount;
    }
    return true;
}

void Gesture::touchEndHandler(Touch& touch) {
    const Ref<Gesture> self(this);
    // Removed before the hook runs, so with two fingers down the first lift shows a count of 1 and
    // the last a count of 0.
    removeTrackedTouch(touch);
    onTouchEnd(touch);
}

void Gesture::touchCancelHandler(Touch& touch) {
    const Ref<Gesture> self(this);
    removeTrackedTouch(touch);
    onTouchCancel(touch);
    if (!mState->isEndState()) {
        if (mState == &GestureState::BEGAN || mState == &GestureState::CHANGED) {
            setState(GestureState::CANCELLED);
        } else {
            setState(GestureState::FAILED);
        }
    }
}

void Gesture::ignoreTouch(Touch& touch) {
    removeTrackedTouch(touch);
}

void Gesture::failOrIgnoreTouch(Touch& touch) {
    if (mState == &GestureState::POSSIBLE) {
        setState(GestureState::FAILED);
    } else {
        ignoreTouch(touch);
    }
}

// Takes the mean of the tracked touches: (0, 0) and (10, 4) give (5, 2). With none left the last
// centre stays, which also avoids a division by zero.
void Gesture::updateCentralPoint() {
    if (mTouches.empty()) {
        return;
    }
    double x = 0;
    double y = 0;
    for (const Ref<Touch>& touch : mTouches) {
        x += touch->locationX;
        y += touch->locationY;
    }
    const auto count = static_cast<double>(mTouches.size());
    mCentralPointX = x / count;
    mCentralPointY = y / count;
}

void Gesture::updateLocation() {
    updateCentralPoint();
    locationX = mCentralPointX;
    locationY = mCentralPointY;
}

}  // namespace tl
