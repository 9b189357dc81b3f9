/*
 * Drives a popup's entry and exit as a small state machine. Enter and Exit set the state and call
 * the subclass hooks, and Update then runs the hook of the current state each frame. A subclass
 * ends its animation by changing the state to entered or exited, and the next Update goes idle and
 * notifies the listener. The popup is held weakly, so once it is gone no notice is sent.
 */
#include "client/managers/popups/transitions/BasePopupTransition.h"

#include <algorithm>

#include "base/Numbers.h"
#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/IPopupTransitionListener.h"
#include "client/managers/popups/PopupManager.h"

namespace tl {

void BasePopupTransition::Init(const Ref<BasePopup>& popup) {
    mPopup = popup;
    OnInit();
}

void BasePopupTransition::Enter(double time) {
    pCurrentTime = time;
    pIdle = false;
    mState = STATE_ENTER;
    CalculateOffset();
    OnEnter();
}

void BasePopupTransition::Exit(double time) {
    Ref<BasePopupTransition> keepAlive(this);
    pCurrentTime = time;
    pIdle = false;
    mState = STATE_EXIT;
    OnExit();
    // OnExit may already have sent the exited notice, as NonePopupTransition does, and the
    // listener may have reacted, so listener and popup are looked up only now.
    if (listener) {
        if (Ref<BasePopup> shown = popup()) {
            Ref<IPopupTransitionListener> reportTo = listener;
            reportTo->onTransitionExit(shown);
        }
    }
}

void BasePopupTransition::CalculateOffset() {
    Ref<BasePopup> shown = popup();
    if (!shown) {
        return;
    }
    // The scale is 1 from here on, so a subclass that starts at another size has to set it in
    // OnEnter, which runs afterwards.
    shown->setScaleX(1);
    shown->setScaleY(1);
    if (shown->forceWidth() == -1 && shown->forceHeight() == -1) {
        RECTANGLE_HELPER = shown->getBounds(shown.get());
    } else {
        RECTANGLE_HELPER = Rectangle{0, 0, shown->forceWidth(), shown->forceHeight()};
    }
    const double width = RECTANGLE_HELPER.width;
    const double height = RECTANGLE_HELPER.height;
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    const double stageWidth = screen ? screen->stageWidth : 0;
    const double stageHeight = screen ? screen->stageHeight : 0;
    double barOffset = 0;
    if (!shown->isFullScreen()) {
        if (const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot()) {
            barOffset = root->GetActivityBarOffset();
        }
    }
    const int32_t areaHeight = ToInt32(stageHeight - barOffset);
    const int32_t areaWidth = ToInt32(stageWidth);
    // On a 1000 by 700 stage with a bar offset of 50, a centred 400 by 300 popup gets x = 500 -
    // 200 = 300 and y = 325 - 150 + 50 = 225. The bottom dock ignores the bar: y = 700 - 300 =
    // 400.
    double x = ToInt32(areaWidth * 0.5 - width * 0.5);
    double y = areaHeight * 0.5 - height * 0.5 + barOffset;
    switch (pDock) {
    case PopupManager::DOCK_RIGHT:
        x = ToInt32(areaWidth * (1 - PADDING_WIDTH_PERCENTAGE) - width);
        break;
    case PopupManager::DOCK_LEFT:
        x = ToInt32(areaWidth * PADDING_WIDTH_PERCENTAGE);
        break;
    case PopupManager::DOCK_BOTTOM:
        y = stageHeight - height;
        break;
    default:
        break;
    }
    // Content that starts at -10 in the popup's own space moves the popup 10 to the right, so that
    // its visible edge lands on the computed place.
    x = ToInt32(x - RECTANGLE_HELPER.x);
    y -= RECTANGLE_HELPER.y;
    EXPECTED_OFFSET = Point{x, static_cast<double>(ToInt32(y))};
}

void BasePopupTransition::Update(double time, double deltaTime) {
    if (pIdle) {
        return;
    }
    Ref<BasePopupTransition> keepAlive(this);
    pCurrentTime = time;
    pDelta = deltaTime;
    switch (mState) {
    case STATE_EXIT:
        OnExitUpdate();
        break;
    case STATE_ENTER:
        OnEnterUpdate();
        break;
    case STATE_ENTERED:
        // Set before the notice, because a listener may answer with Exit, which clears the flag
        // again.
        pIdle = true;
        notifyEntered();
        break;
    case STATE_EXITED:
        pIdle = true;
        notifyExited();
        break;
    default:
        break;
    }
}

void BasePopupTransition::notifyEntered() {
    Ref<BasePopup> shown = popup();
    if (listener && shown) {
        // The local reference outlives a Dispose triggered by the notice, which clears the member.
        Ref<IPopupTransitionListener> reportTo = listener;
        reportTo->onTransitionEntered(shown);
    }
}

void BasePopupTransition::notifyExited() {
    Ref<BasePopup> shown = popup();
    if (listener && shown) {
        Ref<IPopupTransitionListener> reportTo = listener;
        reportTo->onTransitionExited(shown);
    }
}

double BasePopupTransition::elapsedWithin(double startTime, double duration) const {
    return std::clamp(pCurrentTime - startTime, 0.0, duration);
}

void BasePopupTransition::Dispose() {
    // The hook runs first, while popup and listener are still reachable.
    OnDispose();
    mPopup = nullptr;
    listener = nullptr;
}

}  // namespace tl
