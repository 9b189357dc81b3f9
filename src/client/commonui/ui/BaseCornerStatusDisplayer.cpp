/*
 * Slides a banner in and out at the top right, with one tween slot serving both directions:
 * starting either move stops the tween in the slot, and completion empties it. A hidden banner is
 * invisible and parked one height above the top edge.
 */
#include "client/commonui/ui/BaseCornerStatusDisplayer.h"

#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"

namespace tl {

void BaseCornerStatusDisplayer::OnComponentsCreated() {
    const double stageWidth = ApplicationStateHandler::screen ? ApplicationStateHandler::screen->stageWidth : 0;
    setX(stageWidth - width());
    setY(0);
    // Show returns early for a visible banner, so a new one has to start out invisible.
    Hide(true);
}

void BaseCornerStatusDisplayer::Show() {
    if (!hasBeenCreated()) {
        InitManually();
    }
    if (visible()) {
        return;
    }
    setVisible(true);
    stopTween();
    PrepareForShowing();
    mTween = GetShowTween();
    if (mTween) {
        // Held weakly because the banner owns the tween: a strong capture would close a loop of
        // banner, tween and callback.
        const Weak<BaseCornerStatusDisplayer> banner(Ref<BaseCornerStatusDisplayer>(this));
        mTween->OnComplete([banner](const Value&) {
            if (Ref<BaseCornerStatusDisplayer> shown = banner.lock()) {
                shown->OnShownComplete();
            }
        });
        mTween->Start();
    }
}

void BaseCornerStatusDisplayer::Hide(bool force) {
    stopTween();
    if (force) {
        setY(-height());
        setVisible(false);
        return;
    }
    auto tween = TweenY::Create();
    // Starts from the current y, so a slide-in cut off at -30 with a height of 80 runs from -30 to
    // -80.
    tween->Tween(Ref<Object>(this), y(), -height(), HIDE_MS, &Easing::Linear.Lerp);
    const Weak<BaseCornerStatusDisplayer> banner(Ref<BaseCornerStatusDisplayer>(this));
    tween->OnComplete([banner](const Value&) {
        if (Ref<BaseCornerStatusDisplayer> hidden = banner.lock()) {
            hidden->OnHiddenComplete();
        }
    });
    mTween = tween;
    mTween->Start();
}

void BaseCornerStatusDisplayer::OnShownComplete() {
    mTween = nullptr;
}

void BaseCornerStatusDisplayer::OnHiddenComplete() {
    mTween = nullptr;
    setY(-height());
    setVisible(false);
}

void BaseCornerStatusDisplayer::stopTween() {
    // The slot is emptied first, so moving() is already false while the tween is being disposed.
    if (Ref<TweenBase> tween = std::exchange(mTween, nullptr)) {
        tween->Dispose();
    }
}

void BaseCornerStatusDisplayer::OnDispose() {
    stopTween();
    DynamicSprite::OnDispose();
}

}  // namespace tl
