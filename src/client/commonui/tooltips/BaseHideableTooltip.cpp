#include "client/commonui/tooltips/BaseHideableTooltip.h"

#include <algorithm>
#include <utility>

#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl {

BaseHideableTooltip::BaseHideableTooltip(const Ref<Pivot3D>& anchor) : BaseTooltip(anchor) {}

void BaseHideableTooltip::OnComponentsCreated() {
    BaseTooltip::OnComponentsCreated();
    mContainer = GetComponentByName<DisplayObject>(CONTENT);
    mButton = As<BaseButton>(mContainer);
    if (mButton) {
        mButton->triggeredSignal()->add(Bind(this, &BaseHideableTooltip::onButtonTriggered));
    }
    if (mContainer) {
        mContainer->setScale(0);
    }
}

double BaseHideableTooltip::ContainerScale() const {
    return mContainer ? mContainer->scaleX() : 0;
}

void BaseHideableTooltip::OnClick(const Ref<Object>& /*ref*/) {}

void BaseHideableTooltip::onButtonTriggered() {
    OnClick(nullptr);
}

void BaseHideableTooltip::OnEnabled() {
    stopScaling();
    if (mContainer) {
        scaleTo(1, std::max(0.0, mPopInDelay), false);
    }
}

void BaseHideableTooltip::Disable() {
    if (!enabled()) {
        return;
    }
    // The base no longer places a disabled tooltip: it stays where it was while it collapses.
    mShow = false;
    stopScaling();
    if (mContainer) {
        scaleTo(0, 0, true);
    }
}

void BaseHideableTooltip::HideNow() {
    stopScaling();
    mShow = false;
    hide();
    if (mContainer) {
        mContainer->setScale(0);
    }
}

void BaseHideableTooltip::scaleTo(double target, double delay, bool hideAtEnd) {
    Ref<TweenScale> tween = TweenScale::Create();
    tween->Tween(Ref<Object>(mContainer), mContainer->scaleX(), target, SCALE_MS, EasingFunctionQuintic::Out, delay);
    tween->OnComplete([self = Ref<BaseHideableTooltip>(this), target, hideAtEnd](const Value&) {
        self->mScaleTween = nullptr;
        if (self->mContainer) {
            self->mContainer->setScale(target);
        }
        if (hideAtEnd) {
            self->hide();
        }
    });
    mScaleTween = tween;
    tween->Start();
}

void BaseHideableTooltip::stopScaling() {
    if (Ref<ITweenable> running = std::exchange(mScaleTween, nullptr)) {
        running->Dispose();
    }
}

void BaseHideableTooltip::OnDispose() {
    stopScaling();
    if (mButton) {
        mButton->triggeredSignal()->remove(Bind(this, &BaseHideableTooltip::onButtonTriggered));
    }
    mContainer = nullptr;
    mButton = nullptr;
    BaseTooltip::OnDispose();
}

}  // namespace tl
