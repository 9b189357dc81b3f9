#pragma once

#include "client/managers/popups/transitions/BasePopupTransition.h"

namespace tl {

/// No animation: the popup appears and disappears at once, and each notice arrives inside `Enter` or `Exit`.
class NonePopupTransition : public BasePopupTransition {
protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
};

}  // namespace tl
