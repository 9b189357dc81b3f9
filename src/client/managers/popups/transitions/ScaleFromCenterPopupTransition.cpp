/*
 * Scales and fades a popup about its centre. OnEnter takes the rectangle and offset that the base
 * has just computed, moves the pivot to the middle and makes up for it in the position. The update
 * hooks then derive scale and alpha from the time since the start, and set exact end values before
 * changing the state.
 */
#include "client/managers/popups/transitions/ScaleFromCenterPopupTransition.h"

#include "base/Numbers.h"
#include "client/managers/popups/BasePopup.h"
#include "client/utils/easing/Easing.h"

namespace tl {

void ScaleFromCenterPopupTransition::OnInit() {
    if (Ref<BasePopup> shown = popup()) {
        shown->setScale(HIDDEN_SCALE);
        shown->setPivotX(0);
        shown->setPivotY(0);
    }
}

void ScaleFromCenterPopupTransition::OnEnter() {
    Ref<BasePopup> shown = popup();
    mStartTime = pCurrentTime;
    if (!shown) {
        return;
    }
    const double pivotX = ToInt32(RECTANGLE_HELPER.width * 0.5);
    const double pivotY = ToInt32(RECTANGLE_HELPER.height * 0.5);
    shown->setPivotX(pivotX);
    shown->setPivotY(pivotY);
    shown->setScale(0);
    // Adding the pivot keeps the top-left corner in place at full scale: a 401 by 300 popup with
    // offset 100, 50 gets pivot 200, 150 and position 300, 200.
    shown->setX(EXPECTED_OFFSET.x + pivotX);
    shown->setY(EXPECTED_OFFSET.y + pivotY);
    shown->setVisible(true);
    shown->setAlpha(0);
}

void ScaleFromCenterPopupTransition::OnEnterUpdate() {
    Ref<BasePopup> shown = popup();
    if (!shown) {
        return;
    }
    if (hasElapsed(mStartTime, SCALE_DURATION)) {
        shown->setScale(1);
        shown->setAlpha(1);
        ChangeState(STATE_ENTERED);
        return;
    }
    const double now = mStartTime + elapsedWithin(mStartTime, SCALE_DURATION);
    shown->setScale(Easing::Back.Out(mStartTime, now, HIDDEN_SCALE, 1, SCALE_DURATION));
    // The fade has its own shorter clock: started at 1000, it is complete at 1150, while the scale
    // goes on until 1250, passing 1 on the way because of the Back curve.
    const double fadeNow = mStartTime + elapsedWithin(mStartTime, FADE_IN_DURATION);
    shown->setAlpha(Easing::Expo.In(mStartTime, fadeNow, 0, 1, FADE_IN_DURATION));
}

void ScaleFromCenterPopupTransition::OnExit() {
    mStartTime = pCurrentTime;
    Ref<BasePopup> shown = popup();
    if (shown && shown->parent()) {
        // The exit curves start at 1, so a popup caught while still growing goes to full size
        // first.
        shown->setScale(1);
        shown->setVisible(true);
    }
}

void ScaleFromCenterPopupTransition::OnExitUpdate() {
    Ref<BasePopup> shown = popup();
    if (!shown) {
        return;
    }
    if (hasElapsed(mStartTime, SCALE_DURATION)) {
        shown->setScale(HIDDEN_SCALE);
        shown->setAlpha(0);
        ChangeState(STATE_EXITED);
        return;
    }
    const double now = mStartTime + elapsedWithin(mStartTime, SCALE_DURATION);
    shown->setScale(Easing::Back.In(mStartTime, now, 1, HIDDEN_SCALE, SCALE_DURATION));
    shown->setAlpha(Easing::Expo.In(mStartTime, now, 1, 0, SCALE_DURATION));
}

}  // namespace tl
