#include "client/managers/popups/transitions/BasePopupTransition.h"

#include "base/NotBuiltYet.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/IPopupTransitionListener.h"

namespace tl {

void BasePopupTransition::Init(const Ref<BasePopup>& popup) {
    mPopup = popup;
}

// Until the animated transitions exist, a popup enters and leaves at once, reported as the listener expects.
void BasePopupTransition::Enter(double /*time*/) {
    NotBuiltYet("popup transitions");
    mState = STATE_ENTERED;
    pIdle = false;
}

void BasePopupTransition::Exit(double /*time*/) {
    NotBuiltYet("popup transitions");
    mState = STATE_EXITED;
    pIdle = false;
    if (Ref<BasePopup> popup = mPopup.lock(); popup && listener) {
        Ref<IPopupTransitionListener> reportTo = listener;
        reportTo->onTransitionExit(popup);
    }
}

void BasePopupTransition::Update(double /*time*/, double /*deltaTime*/) {
    if (pIdle) {
        return;
    }
    Ref<BasePopup> popup = mPopup.lock();
    pIdle = true;
    if (!popup || !listener) {
        return;
    }
    Ref<IPopupTransitionListener> reportTo = listener;
    if (mState == STATE_ENTERED) {
        reportTo->onTransitionEntered(popup);
    } else if (mState == STATE_EXITED) {
        reportTo->onTransitionExited(popup);
    }
}

void BasePopupTransition::Dispose() {
    listener = nullptr;
    mPopup = nullptr;
}

}  // namespace tl
