/*
 * Shows and hides the popup without any animation, sending the notices synchronously instead of on
 * a later update.
 */
#include "client/managers/popups/transitions/NonePopupTransition.h"

#include "client/managers/popups/BasePopup.h"

namespace tl {

void NonePopupTransition::OnInit() {
    if (Ref<BasePopup> shown = popup()) {
        // Stays hidden until OnEnter has given it its position.
        shown->setVisible(false);
    }
}

void NonePopupTransition::OnEnter() {
    if (Ref<BasePopup> shown = popup()) {
        shown->setX(EXPECTED_OFFSET.x);
        shown->setY(EXPECTED_OFFSET.y);
        shown->setVisible(true);
    }
    ChangeState(STATE_ENTERED);
    // Idle before the notice, so Update does not send it again.
    pIdle = true;
    notifyEntered();
}

void NonePopupTransition::OnExit() {
    if (Ref<BasePopup> shown = popup()) {
        shown->setVisible(false);
    }
    ChangeState(STATE_EXITED);
    pIdle = false;
    notifyExited();
}

}  // namespace tl
