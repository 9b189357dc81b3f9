/*
 * Fades a popup through two phases each way, told apart by one waiting flag. Entry waits and then
 * fades in; exit fades out and then waits, and only the end of that wait changes the state to
 * exited. Both phases measure from the same start time, which is reset between them.
 */
#include "client/managers/popups/transitions/FadePopupTransition.h"

#include "client/managers/popups/BasePopup.h"
#include "client/utils/easing/Easing.h"

namespace tl {

void FadePopupTransition::OnEnter() {
    mStartTime = pCurrentTime;
    mWaiting = true;
    if (Ref<BasePopup> shown = popup()) {
        shown->setX(EXPECTED_OFFSET.x);
        shown->setY(EXPECTED_OFFSET.y);
        shown->setAlpha(0);
    }
}

void FadePopupTransition::OnEnterUpdate() {
    Ref<BasePopup> shown = popup();
    if (!shown) {
        return;
    }
    if (mWaiting) {
        if (pCurrentTime - mStartTime > DELAY) {
            // The fade gets its full length from here: entered at 1000, the wait still holds at
            // 1100, and if it ends at 1116 the fade completes at 1366.
            mStartTime = pCurrentTime;
            mWaiting = false;
        }
        return;
    }
    const double now = mStartTime + elapsedWithin(mStartTime, DURATION);
    const double alpha = hasElapsed(mStartTime, DURATION) ? 1 : Easing::Quintic.InOut(mStartTime, now, 0, 1, DURATION);
    shown->setAlpha(alpha);
    if (alpha == 1) {
        ChangeState(STATE_ENTERED);
    }
}

void FadePopupTransition::OnExit() {
    mStartTime = pCurrentTime;
    mWaiting = false;
    Ref<BasePopup> shown = popup();
    // Starting from the present alpha keeps an exit during the entry from jumping to full opacity.
    mFromAlpha = shown ? shown->alpha() : 0;
}

void FadePopupTransition::OnExitUpdate() {
    Ref<BasePopup> shown = popup();
    if (!shown) {
        return;
    }
    if (mWaiting) {
        if (pCurrentTime - mStartTime > DELAY) {
            ChangeState(STATE_EXITED);
        }
        return;
    }
    const double now = mStartTime + elapsedWithin(mStartTime, DURATION);
    const double alpha =
        hasElapsed(mStartTime, DURATION) ? 0 : Easing::Quad.In(mStartTime, now, mFromAlpha, 0, DURATION);
    shown->setAlpha(alpha);
    if (alpha == 0) {
        mStartTime = pCurrentTime;
        mWaiting = true;
    }
}

}  // namespace tl
