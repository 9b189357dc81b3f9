/*
 * Slides a popup up from the bottom edge of the stage and back down in fixed times, whatever the
 * distance. Both directions store a start and end height when they begin, and the update hooks
 * interpolate between them until the duration has passed.
 */
#include "client/managers/popups/transitions/special/BrowserPopupTransition.h"

#include <cmath>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/managers/popups/BasePopup.h"
#include "client/utils/easing/Easing.h"

namespace tl {
namespace {

double StageHeight() {
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    // Without a screen the height counts as 0.
    return screen ? screen->stageHeight : 0;
}

}  // namespace

void BrowserPopupTransition::OnEnter() {
    mStartTime = pCurrentTime;
    mStartY = StageHeight();
    mEndY = EXPECTED_OFFSET.y;
    if (Ref<BasePopup> shown = popup()) {
        shown->setX(EXPECTED_OFFSET.x);
        shown->setY(mStartY);
    }
}

void BrowserPopupTransition::OnEnterUpdate() {
    Ref<BasePopup> shown = popup();
    if (!shown) {
        return;
    }
    if (hasElapsed(mStartTime, ENTER_DURATION)) {
        // The end value is set unrounded and without the curve, so the popup rests exactly on its
        // computed place.
        shown->setY(mEndY);
        ChangeState(STATE_ENTERED);
        return;
    }
    const double now = mStartTime + elapsedWithin(mStartTime, ENTER_DURATION);
    shown->setY(std::round(Easing::Quintic.Out(mStartTime, now, mStartY, mEndY, ENTER_DURATION)));
}

void BrowserPopupTransition::OnExit() {
    mStartTime = pCurrentTime;
    Ref<BasePopup> shown = popup();
    // An exit during the entry continues from the current height.
    mStartY = shown ? shown->y() : 0;
    // Read afresh, so a stage resized since the entry is still left completely.
    mEndY = StageHeight();
}

void BrowserPopupTransition::OnExitUpdate() {
    Ref<BasePopup> shown = popup();
    if (!shown) {
        return;
    }
    if (hasElapsed(mStartTime, EXIT_DURATION)) {
        shown->setY(mEndY);
        ChangeState(STATE_EXITED);
        return;
    }
    const double now = mStartTime + elapsedWithin(mStartTime, EXIT_DURATION);
    shown->setY(std::round(Easing::Cubic.In(mStartTime, now, mStartY, mEndY, EXIT_DURATION)));
}

}  // namespace tl
