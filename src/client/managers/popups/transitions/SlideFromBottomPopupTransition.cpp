/*
 * Slides a popup vertically at a set speed, so the duration follows from the distance. OnEnter and
 * OnExit fix the start and end heights first and then derive the travel time from them. The update
 * hooks move the popup along a curve and change the state once it stands exactly on the end value.
 */
#include "client/managers/popups/transitions/SlideFromBottomPopupTransition.h"

#include <cmath>

#include "base/Numbers.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/managers/popups/BasePopup.h"
#include "client/utils/easing/Easing.h"

namespace tl {

namespace {

constexpr double SLIDE_MS_PER_SECOND = 1000;
constexpr double SLIDE_START_BELOW = 1.5;

}  // namespace

double SlideFromBottomPopupTransition::travelTime(double speed) const {
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    const double heightScale = screen ? screen->scale.height : 1;
    // A distance of 600 at speed 2000 takes 300 ms at a height scale of 1 and 600 ms at 0.5.
    return std::fabs(mStartY - mEndY) / (speed * heightScale) * SLIDE_MS_PER_SECOND;
}

void SlideFromBottomPopupTransition::OnEnter() {
    Ref<BasePopup> shown = popup();
    mStartTime = pCurrentTime;
    if (!shown) {
        return;
    }
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    const double stageHeight = screen ? screen->stageHeight : 0;
    const double popupHeight = shown->forceHeight() != -1 ? shown->forceHeight() : shown->height();
    // On a stage 768 high, a popup 400 high starts at 1152 - 200 = 952. Its top edge lies below
    // the stage as long as the popup is shorter than the stage.
    mStartY = ToInt32(stageHeight * SLIDE_START_BELOW - popupHeight * 0.5);
    mEndY = EXPECTED_OFFSET.y;
    shown->setX(EXPECTED_OFFSET.x);
    shown->setY(mStartY);
    mDuration = travelTime(ENTER_SPEED);
}

void SlideFromBottomPopupTransition::OnEnterUpdate() {
    Ref<BasePopup> shown = popup();
    if (!shown) {
        return;
    }
    const double now = mStartTime + elapsedWithin(mStartTime, mDuration);
    // Once the time is up the end value is taken directly, which also covers a duration of 0 when
    // start and end coincide. Whole pixels may reach the end slightly earlier, and the entry then
    // finishes early.
    const double y = hasElapsed(mStartTime, mDuration)
                         ? mEndY
                         : ToInt32(Easing::Quintic.InOut(mStartTime, now, mStartY, mEndY, mDuration));
    shown->setY(y);
    if (y == mEndY) {
        ChangeState(STATE_ENTERED);
    }
}

void SlideFromBottomPopupTransition::OnExit() {
    Ref<BasePopup> shown = popup();
    mStartTime = pCurrentTime;
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    // Leaves from wherever the popup is now, even halfway through its entry.
    mStartY = shown ? ToInt32(shown->y()) : 0;
    mEndY = ToInt32(screen ? screen->stageHeight : 0);
    mDuration = travelTime(EXIT_SPEED);
}

void SlideFromBottomPopupTransition::OnExitUpdate() {
    Ref<BasePopup> shown = popup();
    if (!shown) {
        return;
    }
    const double now = mStartTime + elapsedWithin(mStartTime, mDuration);
    const double y = hasElapsed(mStartTime, mDuration)
                         ? mEndY
                         : std::round(Easing::Cubic.In(mStartTime, now, mStartY, mEndY, mDuration));
    shown->setY(y);
    if (y == mEndY) {
        ChangeState(STATE_EXITED);
    }
}

}  // namespace tl
