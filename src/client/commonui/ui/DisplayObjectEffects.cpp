/*
 * Runs the animations of one display object, with a slot for each kind: starting a kind disposes
 * what its slot holds, and completion empties the slot before any signal goes out. Jumps work from
 * the place and scale recorded at construction, the shake comes to rest at rotation 0, and the
 * shrink starts from the current scale. The completion callbacks hold this object strongly, so it
 * lives at least as long as they are kept.
 */
#include "client/commonui/ui/DisplayObjectEffects.h"

#include <utility>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/ui/FadeOutEffect.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenSteps.h"
#include "client/utils/tween/TweenTimeline.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/filters/ShineFilter.h"

namespace tl {

namespace {

// Builds one linear turn; the shake chains four of these.
Ref<ITweenable> RotationStep(const Ref<DisplayObject>& target, double from, double to) {
    return TweenRotation::Create()->Tween(Ref<Object>(target), from, to, DisplayObjectEffects::SHAKE_STEP_MS,
                                          EasingFunctionLinear::Lerp);
}

}  // namespace

// The resting place is read once, here: a target that its owner moves later still jumps from, and
// returns to, the old place. Without a target the defaults stay and most animations do nothing.
DisplayObjectEffects::DisplayObjectEffects(const Ref<DisplayObject>& target, const Ref<DisplayObject>& shakeTarget)
    : mTarget(target), mShakeTarget(shakeTarget ? shakeTarget : target) {
    if (mTarget) {
        mHomeX = mTarget->x();
        mHomeY = mTarget->y();
        mHomeScale = mTarget->scaleX();
        mForceWidth = mTarget->forceWidth();
        mForceHeight = mTarget->forceHeight();
    }
    // At a minimum screen scale of 1.5 the jump rises 30 instead of 20. The value is not read
    // again if the screen changes.
    mJumpHeight = JUMP_HEIGHT * ApplicationStateHandler::ScreenMinScale();
}

// ---- Shine ----------------------------------------------------------------------------------------------------

void DisplayObjectEffects::Shine() {
    if (!mTarget) {
        return;
    }
    // Made on the first shine and reused by later ones; Dispose frees it.
    if (!mShineFilter) {
        mShineFilter = New<ShineFilter>();
        mShineFilter->setIntensity(SHINE_INTENSITY);
        mShineFilter->setColor(SHINE_COLOR);
    }
    mShineFilter->setPosition(0);
    mTarget->setFilter(mShineFilter);
    DisposeTween(mShine);
    // The tween drives the filter rather than the target, reaching its position by property name,
    // from 0 to -2.
    Ref<TweenProperty> sweep = TweenProperty::Create()->SetProperty("position");
    sweep->Tween(Ref<Object>(mShineFilter), 0, SHINE_END_POSITION, SHINE_DURATION_MS, EasingFunctionQuintic::Out);
    sweep->OnComplete([self = Ref<DisplayObjectEffects>(this)](const Value&) { self->onShineComplete(); });
    // Stored before Start, so that a tween which ended inside Start would leave the slot empty
    // rather than have it refilled afterwards.
    mShine = sweep;
    sweep->Start();
}

void DisplayObjectEffects::StopShine() {
    DisposeTween(mShine);
    removeShineFilter();
}

void DisplayObjectEffects::onShineComplete() {
    // Emptied before the signal, so a shine started by a listener is what the check below finds.
    mShine = nullptr;
    DispatchIfHeard(pShineDone);
    // A listener may have started the next shine, which keeps the filter.
    if (!mShine) {
        removeShineFilter();
    }
}

void DisplayObjectEffects::removeShineFilter() {
    // Takes off only this object's own filter; one that other code has set on the target since
    // then stays.
    if (mTarget && mShineFilter && mTarget->filter() == mShineFilter) {
        mTarget->setFilter(nullptr);
    }
}

// ---- Shake ----------------------------------------------------------------------------------------------------

void DisplayObjectEffects::Shake() {
    if (!mShakeTarget) {
        return;
    }
    DisposeTween(mShake);
    const double angle = SHAKE_ANGLE * mShakeMultiplier;
    Ref<TweenTimeline> shake = TweenTimeline::Create()->SetType(TweenTimeline::TYPE_SEQUENTIAL)->SetPrepare(false);
    // With a multiplier of 1 the rotation goes 0, 0.3, -0.3, 0.3, 0 in 400 ms. Each step begins
    // where the last one ended, so the turn has no visible breaks.
    shake->AppendFour(RotationStep(mShakeTarget, 0, angle), RotationStep(mShakeTarget, angle, -angle),
                      RotationStep(mShakeTarget, -angle, angle), RotationStep(mShakeTarget, angle, 0));
    shake->OnComplete([self = Ref<DisplayObjectEffects>(this)](const Value&) { self->onShakeComplete(); });
    mShake = shake;
    shake->Start();
}

void DisplayObjectEffects::StopShake() {
    // Sends no done signal, unlike StopAll, which ends a running shake through onShakeComplete.
    DisposeTween(mShake);
    if (mShakeTarget) {
        mShakeTarget->setRotation(0);
    }
}

void DisplayObjectEffects::onShakeComplete() {
    // The slot and the rotation are both settled before the signal, so a listener sees IsShaking()
    // as false and can start a new shake that nothing here then resets.
    mShake = nullptr;
    if (mShakeTarget) {
        mShakeTarget->setRotation(0);
    }
    DispatchIfHeard(pShakeDone);
}

// ---- Shrink ---------------------------------------------------------------------------------------------------

void DisplayObjectEffects::Shrink() {
    if (!mTarget) {
        return;
    }
    DisposeTween(mShrink);
    Ref<TweenScale> shrink = TweenScale::Create();
    shrink->Tween(Ref<Object>(mTarget), mTarget->scaleX(), mShrinkScale, SHRINK_DURATION_MS,
                  EasingFunctionLinear::Lerp);
    shrink->OnUpdate([self = Ref<DisplayObjectEffects>(this)] { self->onShrinkStep(); });
    shrink->OnComplete([self = Ref<DisplayObjectEffects>(this)](const Value&) {
        self->mShrink = nullptr;
        if (self->mTarget) {
            // The exact final scale goes in first, because onShrinkStep derives the position from
            // the scale it reads back.
            self->mTarget->setScale(self->mShrinkScale);
        }
        self->onShrinkStep();
    });
    mShrink = shrink;
    shrink->Start();
}

void DisplayObjectEffects::StopShrink() {
    DisposeTween(mShrink);
}

void DisplayObjectEffects::onShrinkStep() {
    if (!mTarget) {
        return;
    }
    // The target sits at the origin of its parent, so this keeps it centred on its forced box.
    const double scale = mTarget->scaleX();
    // At scale 0.9 and a forced width of 100, x becomes 5, which leaves 5 free on each side of the
    // remaining 90.
    mTarget->setX((1 - scale) * 0.5 * mForceWidth);
    mTarget->setY((1 - scale) * 0.5 * mForceHeight);
}

// ---- Jump -----------------------------------------------------------------------------------------------------

void DisplayObjectEffects::Jump(double delay, bool skip) {
    if (!mTarget) {
        return;
    }
    DisposeTween(mJump);
    Ref<TweenTimeline> jump = TweenTimeline::Create()->SetType(TweenTimeline::TYPE_SEQUENTIAL)->SetPrepare(false);
    if (skip) {
        // A skipped jump uses the same slot and done signal but does not move the target: the
        // signal comes after 5000 ms, and `delay` is ignored.
        jump->Append(Ref<ITweenable>(TweenDelay::Create()->Wait(SKIPPED_JUMP_WAIT_MS)));
    } else {
        const Ref<Object> target(mTarget);
        // y grows downwards, so the top is the smaller value: home 50 with a jump height of 20
        // gives 30, while a home scale of 1 grows to 1.2.
        const double top = mHomeY - mJumpHeight;
        const double grown = mHomeScale + JUMP_GROWTH;
        Ref<TweenTimeline> rise = TweenTimeline::Create()->SetPrepare(false);
        // Both tweens carry the delay, so they start together; the landing has none and follows at
        // once. A delay of 100 makes the whole jump last 600 ms.
        rise->AppendTwo(
            TweenY::Create()->Tween(target, mHomeY, top, JUMP_HALF_MS, EasingFunctionQuintic::Out, delay),
            TweenScale::Create()->Tween(target, mHomeScale, grown, JUMP_HALF_MS, EasingFunctionQuintic::Out, delay));
        Ref<TweenTimeline> land = TweenTimeline::Create()->SetPrepare(false);
        land->AppendTwo(
            TweenY::Create()->Tween(target, top, mHomeY, JUMP_HALF_MS, EasingFunctionBounce::Out),
            TweenScale::Create()->Tween(target, grown, mHomeScale, JUMP_HALF_MS, EasingFunctionBounce::Out));
        jump->AppendTwo(rise, land);
    }
    jump->OnComplete([self = Ref<DisplayObjectEffects>(this)](const Value&) { self->onJumpComplete(); });
    mJump = jump;
    // Put home before the start, as a jump cut off midway would otherwise leave the target hanging
    // there through the new delay.
    mTarget->setX(mHomeX);
    mTarget->setY(mHomeY);
    mTarget->setScale(mHomeScale);
    jump->Start();
}

void DisplayObjectEffects::StopJump() {
    DisposeTween(mJump);
    onJumpComplete();
}

void DisplayObjectEffects::onJumpComplete() {
    mJump = nullptr;
    if (mTarget) {
        mTarget->setX(mHomeX);
        mTarget->setY(mHomeY);
    }
    DispatchIfHeard(pJumpDone);
}

// ---- Fade-out, all, lifetime ----------------------------------------------------------------------------------

void DisplayObjectEffects::FadeOutElement(const Ref<DisplayObject>& element, double brightnessTime, double alphaTime,
                                          double delay, const Callback<void()>& onBrightnessDone) {
    // The earlier element keeps the alpha it had reached, and its brightness callback is dropped
    // if it has not run yet.
    if (mFadeOut) {
        mFadeOut->Dispose();
    }
    mFadeOut = New<FadeOutEffect>(element, brightnessTime, alphaTime, delay, onBrightnessDone);
}

void DisplayObjectEffects::StopAll() {
    // Each slot is tested first, so an animation that is not running sends no signal, in contrast
    // to StopJump. The shrink and the fade-out carry on.
    if (mShake) {
        DisposeTween(mShake);
        onShakeComplete();
    }
    if (mShine) {
        DisposeTween(mShine);
        onShineComplete();
    }
    if (mJump) {
        DisposeTween(mJump);
        onJumpComplete();
    }
    removeShineFilter();
}

void DisplayObjectEffects::Update(double /*time*/, double /*deltaTime*/) {}

void DisplayObjectEffects::Dispose() {
    // With the signals released first, nothing later in this method can reach a listener.
    ReleaseSignal(pShineDone);
    ReleaseSignal(pShakeDone);
    ReleaseSignal(pJumpDone);
    DisposeTween(mShine);
    DisposeTween(mShake);
    DisposeTween(mShrink);
    DisposeTween(mJump);
    // Has to come before the filter is given up, since it compares the target's filter with the
    // member.
    removeShineFilter();
    if (Ref<ShineFilter> filter = std::exchange(mShineFilter, nullptr)) {
        filter->dispose();
    }
    if (Ref<FadeOutEffect> fade = std::exchange(mFadeOut, nullptr)) {
        fade->Dispose();
    }
    // From here on Shine, Shake, Shrink and Jump return without doing anything.
    mTarget = nullptr;
    mShakeTarget = nullptr;
}

void DisplayObjectEffects::DispatchIfHeard(const Ref<CustomSignal<>>& signal) {
    if (signal && !signal->isEmpty()) {
        // The parameter refers to the member itself, which a listener may clear by calling
        // Dispose; this copy keeps the signal alive until the dispatch returns.
        Ref<CustomSignal<>> keepAlive = signal;
        keepAlive->dispatchNone();
    }
}

void DisplayObjectEffects::DisposeTween(Ref<ITweenable>& tween) {
    // Empties the caller's slot before disposing, so code that runs during the disposal finds no
    // running tween. An empty slot is left as it is.
    if (Ref<ITweenable> running = std::exchange(tween, nullptr)) {
        running->Dispose();
    }
}

void DisplayObjectEffects::ReleaseSignal(Ref<CustomSignal<>>& signal) {
    if (Ref<CustomSignal<>> released = std::exchange(signal, nullptr)) {
        CustomSignal<>::releaseSignal(released);
    }
}

}  // namespace tl
