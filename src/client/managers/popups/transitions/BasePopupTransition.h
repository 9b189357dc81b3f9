#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class BasePopup;
class IPopupTransitionListener;

/// The base of the popup transitions: it places the popup by its dock, animates its entry and exit and reports
/// each end to its listener on the next update.
class BasePopupTransition : public virtual Object {
public:
    static constexpr int32_t STATE_ENTER = 0;
    static constexpr int32_t STATE_ENTERED = 1;
    static constexpr int32_t STATE_EXIT = 2;
    static constexpr int32_t STATE_EXITED = 3;

    int32_t pDock = 0;
    Ref<IPopupTransitionListener> listener;
    /// False from `Enter` or `Exit` until the finished animation has been reported.
    bool pIdle = true;

    virtual void Init(const Ref<BasePopup>& popup);
    virtual void Enter(double time);
    virtual void Exit(double time);
    virtual void Update(double time, double deltaTime);
    virtual void Dispose();

protected:
    Weak<BasePopup> mPopup;
    int32_t mState = STATE_ENTER;
};

}  // namespace tl
