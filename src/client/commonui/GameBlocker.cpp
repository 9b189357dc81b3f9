/*
 * Dims the stage and blocks input as a state machine: hidden, fading in, shown, fading out. Show
 * and Hide switch touch and the gesture controller at once, and only the alpha takes time. Each
 * stops the running fade before it starts another, and a fade's completion moves the state on to
 * shown or hidden.
 */
#include "client/commonui/GameBlocker.h"

#include <utility>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/input/KorvaneHolderGestureController.h"
#include "client/utils/tween/PropertyTweens.h"
#include "fingrelcustom/gestures/LongPressGesture.h"

namespace tl {

GameBlocker::GameBlocker() {
    setColor(0x000000);
    setAlpha(0);
    setVisible(false);
}

void GameBlocker::Show(bool force) {
    if (!mSized) {
        // The stage keeps its start-up size, so the size taken at the first show holds for good.
        mSized = true;
        if (const Ref<ScreenState>& screen = ApplicationStateHandler::screen) {
            setWidth(screen->stageWidth);
            setHeight(screen->stageHeight);
        }
    }
    if (isShowing()) {
        return;
    }
    // A fade-out may still be running. The new tween starts from the alpha it had reached, say
    // 0.2, so the picture does not jump.
    stopFade();
    touchable = true;
    setVisible(true);
    KorvaneHolderGestureController::GetInstance()->setEnabled(false);
    if (force) {
        mState = STATE_SHOWN;
        setAlpha(SHOWN_ALPHA);
        return;
    }
    mState = STATE_IN;
    mFade = TweenAlpha::Create();
    mFade->Tween(Ref<Object>(this), alpha(), SHOWN_ALPHA, IN_DURATION);
    // The blocker owns the tween and the tween its handler, so a strong reference here would form
    // a cycle.
    mFade->OnComplete([self = Weak<GameBlocker>(this)](const Value&) {
        if (Ref<GameBlocker> blocker = self.lock()) {
            blocker->onFadedIn();
        }
    });
    mFade->Start();
}

void GameBlocker::Hide(bool force) {
    // A blocker that is not showing returns before it touches the gesture controller.
    if (mState == STATE_OUT || mState == STATE_HIDDEN) {
        return;
    }
    const Ref<KorvaneHolderGestureController>& view = KorvaneHolderGestureController::GetInstance();
    view->pLongPressGestureByStateChange->Reset();
    view->setEnabled(true);
    touchable = false;
    stopFade();
    if (force) {
        mState = STATE_HIDDEN;
        setAlpha(0);
        setVisible(false);
        return;
    }
    mState = STATE_OUT;
    mFade = TweenAlpha::Create();
    mFade->Tween(Ref<Object>(this), alpha(), 0, OUT_DURATION);
    mFade->OnComplete([self = Weak<GameBlocker>(this)](const Value&) {
        if (Ref<GameBlocker> blocker = self.lock()) {
            blocker->onFadedOut();
        }
    });
    mFade->Start();
}

void GameBlocker::onFadedIn() {
    mFade = nullptr;
    mState = STATE_SHOWN;
}

void GameBlocker::onFadedOut() {
    mFade = nullptr;
    mState = STATE_HIDDEN;
    setVisible(false);
}

void GameBlocker::stopFade() {
    if (Ref<TweenAlpha> fade = std::exchange(mFade, nullptr)) {
        fade->Dispose();
    }
}

void GameBlocker::Update(double /*time*/, double /*deltaTime*/) {}

void GameBlocker::dispose() {
    // The fade ends before the base class is torn down, as the tween targets this quad.
    stopFade();
    ResizableQuad::dispose();
}

}  // namespace tl
