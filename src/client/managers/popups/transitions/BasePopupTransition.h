#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "plovettecustom/geom/Geometry.h"

namespace tl {

class BasePopup;
class IPopupTransitionListener;

/// The base of the popup transitions: it places the popup by its dock, runs its entry and exit frame by frame and
/// tells its listener when the popup has entered, starts to exit and has left. A subclass that finishes its
/// animation inside an update has the notice delivered on the following update.
class BasePopupTransition : public virtual Object {
public:
    static constexpr int32_t STATE_NONE = -1;
    static constexpr int32_t STATE_ENTER = 0;
    static constexpr int32_t STATE_ENTERED = 1;
    static constexpr int32_t STATE_EXIT = 2;
    static constexpr int32_t STATE_EXITED = 3;
    /// The margin of the right and left docks, as a fraction of the stage width.
    static constexpr double PADDING_WIDTH_PERCENTAGE = 0.005;

    /// Where the popup's top-left corner goes in its layer, and the rectangle measured for it; rewritten by every
    /// `Enter` and valid only inside the `OnEnter` of the transition that computed them.
    static inline Point EXPECTED_OFFSET;
    static inline Rectangle RECTANGLE_HELPER;

    int32_t pDock = 0;
    /// True once the entered or exited notice has gone out; the manager updates only transitions that are not idle.
    bool pIdle = false;
    Ref<IPopupTransitionListener> listener;
    double pCurrentTime = 0;
    double pDelta = 0;

    void Init(const Ref<BasePopup>& popup);
    void Enter(double time);
    void Exit(double time);
    virtual void Update(double time, double deltaTime);
    void Dispose();

    int32_t state() const { return mState; }

protected:
    virtual void CalculateOffset();
    virtual void OnInit() {}
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnEnterUpdate() {}
    virtual void OnExitUpdate() {}
    virtual void ChangeState(int32_t state) { mState = state; }
    virtual void OnDispose() {}

    /// The popup, or null once it is gone.
    Ref<BasePopup> popup() const { return mPopup.lock(); }
    /// Milliseconds since `startTime`, at most `duration`, so that curves end exactly on their end value.
    double elapsedWithin(double startTime, double duration) const;
    /// Whether `duration` ms have passed since `startTime`. Asked of the clock itself: the start plus the time since,
    /// rebuilt from `elapsedWithin`, can fall a hair short of the end, and a transition that waited for it would
    /// never end.
    bool hasElapsed(double startTime, double duration) const { return pCurrentTime - startTime >= duration; }
    void notifyEntered();
    void notifyExited();

private:
    Weak<BasePopup> mPopup;
    int32_t mState = STATE_NONE;
};

}  // namespace tl
