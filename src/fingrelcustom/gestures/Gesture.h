#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/CustomSignal.h"
#include "base/Ref.h"
#include "fingrelcustom/core/GestureState.h"

namespace tl {

class GesturesManager;
class IGestureListener;
class IGestureTargetAdapter;
class Touch;

/// The base of every recogniser: a state machine on one target that is fed the touches beginning on or inside that
/// target, notifies its listener and its signals of each change, and waits for or gives way to other gestures.
class Gesture : public virtual Object {
public:
    /// Callbacks get (gesture, new state, old state).
    using Signal = CustomSignal<const Ref<Gesture>&, const GestureState&, const GestureState&>;

    static constexpr std::string_view GESTURE_POSSIBLE = "gesturePossible";
    static constexpr std::string_view GESTURE_RECOGNIZED = "gestureRecognized";
    static constexpr std::string_view GESTURE_BEGAN = "gestureBegan";
    static constexpr std::string_view GESTURE_CHANGED = "gestureChanged";
    static constexpr std::string_view GESTURE_ENDED = "gestureEnded";
    static constexpr std::string_view GESTURE_CANCELLED = "gestureCancelled";
    static constexpr std::string_view GESTURE_FAILED = "gestureFailed";
    static constexpr std::string_view GESTURE_STATE_CHANGE = "gestureStateChange";

    /// The default movement tolerance in stage units: the screen's dots per inch × 5/63, rounded, taken once.
    static uint32_t DEFAULT_SLOP();

    explicit Gesture(const Ref<Object>& target = nullptr);
    void OnConstructed() override;

    const Ref<Signal>& gestureStateChangeSignal();
    const Ref<Signal>& gesturePossibleSignal();
    const Ref<Signal>& gestureRecognizedSignal();
    const Ref<Signal>& gestureBeganSignal();
    const Ref<Signal>& gestureChangedSignal();
    const Ref<Signal>& gestureEndedSignal();
    const Ref<Signal>& gestureCancelledSignal();
    const Ref<Signal>& gestureFailedSignal();

    Ref<IGestureListener> listener;

    std::function<bool(Gesture&, Touch&)> gestureShouldReceiveTouchCallback;
    std::function<bool(Gesture&)> gestureShouldBeginCallback;
    std::function<bool(Gesture&, Gesture&)> gesturesShouldRecognizeSimultaneouslyCallback;
    std::function<bool(Gesture&, Gesture&)> gestureCanBePreventedBy;
    std::function<bool(Gesture&, Gesture&)> gestureCanPrevent;

    /// The location that the gesture reports, in stage coordinates.
    double locationX = 0;
    double locationY = 0;

    Ref<Object> target() const;
    void setTarget(const Ref<Object>& value);
    bool enabled() const { return mEnabled; }
    virtual void setEnabled(bool value);
    const GestureState& state() const { return *mState; }
    uint32_t touchesCount() const { return mTouchesCount; }

    /// Empties the signal table, gives the signals back to their pool and drops the listener.
    void removeAllEventListeners();
    /// The gesture's own class name; the base has none.
    virtual std::string_view reflect() const;
    bool isTrackingTouch(uint32_t touchID) const;
    virtual void reset();
    virtual void dispose();
    /// Holds this gesture back from BEGAN or RECOGNIZED until the other has failed.
    void requireGestureToFail(const Ref<Gesture>& gesture);

    // Internal: the library's own classes call these.
    bool idle() const { return mIdle; }
    const Ref<IGestureTargetAdapter>& targetAdapter() const { return mTargetAdapter; }
    virtual bool canBePreventedByGesture(Gesture& preventingGesture);
    virtual bool canPreventGesture(Gesture& preventedGesture);
    void setState_internal(const GestureState& state) { setState(state); }
    void touchBeginHandler(Touch& touch);
    void touchMoveHandler(Touch& touch);
    void touchEndHandler(Touch& touch);
    void touchCancelHandler(Touch& touch);

protected:
    virtual const GestureState& defaultState() const { return GestureState::POSSIBLE; }
    /// Sets the enabled flag alone, for overrides of `setEnabled` that change state in their own way.
    void setEnabledFlag(bool value) { mEnabled = value; }
    /// Runs once the object is made, before the target is set.
    virtual void preinit() {}
    virtual void installTarget(const Ref<Object>& target);
    virtual void uninstallTarget(const Ref<Object>& target);
    void ignoreTouch(Touch& touch);
    void failOrIgnoreTouch(Touch& touch);
    virtual void onTouchBegin(Touch&) {}
    virtual void onTouchMove(Touch&) {}
    virtual void onTouchEnd(Touch&) {}
    virtual void onTouchCancel(Touch&) {}
    /// Returns false when the change was refused or replaced (by FAILED, or by waiting for other gestures).
    virtual bool setState(const GestureState& newState);
    void updateCentralPoint();
    virtual void updateLocation();
    /// Clears the values that are valid only while one notification runs.
    virtual void resetNotificationProperties() {}

    /// The tracked touches, oldest first.
    const std::vector<Ref<Touch>>& touches() const { return mTouches; }
    double centralPointX() const { return mCentralPointX; }
    double centralPointY() const { return mCentralPointY; }

private:
    const Ref<Signal>& signalSlot(Ref<Signal>& slot, std::string_view eventType);
    void notifyRepeatedChange();
    void notify(const GestureState& newState, const GestureState& oldState);
    static void DispatchIfHeard(const Ref<Signal>& signal, const Ref<Gesture>& self, const GestureState& newState,
                                const GestureState& oldState);
    void callListenerFor(const GestureState& newState, const GestureState& oldState);
    bool holdForGesturesToFail(const GestureState& newState);
    void onGestureToFailStateChange(const Ref<Gesture>& gesture, const GestureState& newState,
                                    const GestureState& oldState);
    void unsubscribeFromGesturesToFail();
    bool removeTrackedTouch(const Touch& touch);

    Ref<Signal> mStateChangeSignal;
    Ref<Signal> mPossibleSignal;
    Ref<Signal> mRecognizedSignal;
    Ref<Signal> mBeganSignal;
    Ref<Signal> mChangedSignal;
    Ref<Signal> mEndedSignal;
    Ref<Signal> mCancelledSignal;
    Ref<Signal> mFailedSignal;
    std::unordered_map<std::string, Ref<Signal>> mSignalsByType;

    std::vector<Ref<Touch>> mTouches;
    double mCentralPointX = 0;
    double mCentralPointY = 0;
    std::vector<Weak<Gesture>> mGesturesToFail;
    bool mSubscribedToGesturesToFail = false;
    const GestureState* mPendingRecognizedState = nullptr;
    Ref<IGestureTargetAdapter> mTargetAdapter;
    Ref<Object> mInitialTarget;
    bool mEnabled = true;
    const GestureState* mState = &GestureState::POSSIBLE;
    bool mIdle = true;
    uint32_t mTouchesCount = 0;
    Ref<GesturesManager> mGesturesManager;
};

/// A gesture that ends in RECOGNIZED (tap, swipe).
class AbstractDiscreteGesture : public Gesture {
public:
    using Gesture::Gesture;
};

/// A gesture that reports BEGAN, CHANGED and ENDED (transform, long press, pan).
class AbstractContinuousGesture : public Gesture {
public:
    using Gesture::Gesture;
};

}  // namespace tl
