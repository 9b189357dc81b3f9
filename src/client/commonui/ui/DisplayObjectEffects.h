#pragma once

#include "base/CustomSignal.h"
#include "base/Ref.h"
#include "client/game/components/objects/IUpdateable.h"

namespace tl {

class DisplayObject;
class FadeOutEffect;
class ITweenable;
class ShineFilter;

/// Short animations on one 2D object (shine band, shake, press shrink, jump, fade-out); every layout button and list
/// cell owns one. Each animation runs at most once at a time; shine, shake and jump tell their end through the done
/// signals, which their users create from the signal pool and the effects give back when disposed.
class DisplayObjectEffects final : public virtual Object, public IUpdateable {
public:
    static constexpr double SHINE_INTENSITY = 0.005;
    static constexpr uint32_t SHINE_COLOR = 0xFFFFFF;
    static constexpr double SHINE_END_POSITION = -2;
    static constexpr double SHINE_DURATION_MS = 2000;
    static constexpr double SHAKE_ANGLE = 0.3;
    static constexpr double SHAKE_STEP_MS = 100;
    static constexpr double SHRINK_DURATION_MS = 50;
    static constexpr double JUMP_HEIGHT = 20;
    static constexpr double JUMP_GROWTH = 0.2;
    static constexpr double JUMP_HALF_MS = 250;
    static constexpr double SKIPPED_JUMP_WAIT_MS = 5000;

    /// The shake turns `shakeTarget` when given, else the target.
    explicit DisplayObjectEffects(const Ref<DisplayObject>& target, const Ref<DisplayObject>& shakeTarget = nullptr);

    void setShakeMultiplier(double value) { mShakeMultiplier = value; }
    void setShrinkScale(double value) { mShrinkScale = value; }
    /// The target's forced size, about whose centre the shrink runs.
    void setForceWidth(double value) { mForceWidth = value; }
    void setForceHeight(double value) { mForceHeight = value; }

    void Shine();
    void StopShine();
    void Shake();
    void StopShake();
    bool IsShaking() const { return static_cast<bool>(mShake); }
    void Shrink();
    /// Only stops: the owner puts scale and place back itself.
    void StopShrink();
    /// After `delay` ms the target rises and grows, then bounces back; `skip` only waits.
    void Jump(double delay = 0, bool skip = false);
    /// Ends a jump at home, with its signal, even when none runs.
    void StopJump();
    /// Brightens the element, then fades it out, after `delay` ms.
    void FadeOutElement(const Ref<DisplayObject>& element, double brightnessTime, double alphaTime, double delay = 0,
                        const Callback<void()>& onBrightnessDone = nullptr);
    /// Ends the running shake, shine and jump as if they had completed, signals included.
    void StopAll();
    void Update(double time, double deltaTime) override;
    void Dispose();

    Ref<CustomSignal<>> pShineDone;
    Ref<CustomSignal<>> pShakeDone;
    Ref<CustomSignal<>> pJumpDone;

private:
    void onShineComplete();
    void onShakeComplete();
    void onJumpComplete();
    void onShrinkStep();
    void removeShineFilter();
    static void DispatchIfHeard(const Ref<CustomSignal<>>& signal);
    static void DisposeTween(Ref<ITweenable>& tween);
    static void ReleaseSignal(Ref<CustomSignal<>>& signal);

    Ref<DisplayObject> mTarget;
    Ref<DisplayObject> mShakeTarget;
    double mHomeX = 0;
    double mHomeY = 0;
    double mHomeScale = 1;
    double mJumpHeight = JUMP_HEIGHT;
    double mForceWidth = -1;
    double mForceHeight = -1;
    double mShrinkScale = 1;
    double mShakeMultiplier = 1;
    Ref<ITweenable> mShine;
    Ref<ITweenable> mShake;
    Ref<ITweenable> mShrink;
    Ref<ITweenable> mJump;
    Ref<FadeOutEffect> mFadeOut;
    Ref<ShineFilter> mShineFilter;
};

}  // namespace tl
