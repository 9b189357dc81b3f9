#pragma once

#include "client/managers/popups/transitions/BasePopupTransition.h"

namespace tl {

/// The popup slides up from below the stage into place, and drops out of it faster.
class SlideFromBottomPopupTransition : public BasePopupTransition {
public:
    /// Reference pixels a second, the reference screen being 768 pixels high.
    static constexpr double ENTER_SPEED = 2000;
    static constexpr double EXIT_SPEED = 4000;

protected:
    void OnEnter() override;
    void OnEnterUpdate() override;
    void OnExit() override;
    void OnExitUpdate() override;

private:
    /// Milliseconds to travel between the start and the end at a speed.
    double travelTime(double speed) const;

    double mStartTime = 0;
    double mStartY = 0;
    double mEndY = 0;
    double mDuration = 0;
};

}  // namespace tl
