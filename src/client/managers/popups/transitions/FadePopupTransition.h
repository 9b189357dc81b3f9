#pragma once

#include "client/managers/popups/transitions/BasePopupTransition.h"

namespace tl {

/// The popup fades in at its place after a short wait, and fades out before a short wait; its visibility is never
/// touched.
class FadePopupTransition : public BasePopupTransition {
public:
    static constexpr double DURATION = 250;
    static constexpr double DELAY = 100;

protected:
    void OnEnter() override;
    void OnEnterUpdate() override;
    void OnExit() override;
    void OnExitUpdate() override;

private:
    double mStartTime = 0;
    double mFromAlpha = 1;
    bool mWaiting = false;
};

}  // namespace tl
