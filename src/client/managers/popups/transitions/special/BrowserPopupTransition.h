#pragma once

#include "client/managers/popups/transitions/BasePopupTransition.h"

namespace tl {

/// The browser rises from below the stage in 300 ms and drops back below it in 200 ms.
class BrowserPopupTransition final : public BasePopupTransition {
public:
    static constexpr double ENTER_DURATION = 300;
    static constexpr double EXIT_DURATION = 200;

protected:
    void OnEnter() override;
    void OnEnterUpdate() override;
    void OnExit() override;
    void OnExitUpdate() override;

private:
    double mStartTime = 0;
    double mStartY = 0;
    double mEndY = 0;
};

}  // namespace tl
