#pragma once

#include "client/managers/popups/transitions/BasePopupTransition.h"

namespace tl {

/// The default transition: the popup grows from half its size about its centre at its final place while it fades
/// in, and shrinks back while it fades out.
class ScaleFromCenterPopupTransition : public BasePopupTransition {
public:
    static constexpr double SCALE_DURATION = 250;
    static constexpr double FADE_IN_DURATION = 150;
    static constexpr double HIDDEN_SCALE = 0.5;

protected:
    void OnInit() override;
    void OnEnter() override;
    void OnEnterUpdate() override;
    void OnExit() override;
    void OnExitUpdate() override;

private:
    double mStartTime = 0;
};

}  // namespace tl
