#pragma once

#include <optional>
#include <vector>

#include "client/utils/easing/Easing.h"
#include "client/utils/tween/ITweenable.h"

namespace tl {

/// Moves one number of a target, or of each target of a list, from a start to an end value over a duration in ms,
/// through an easing curve, after an optional delay. The timing lives here; each variant says what it writes.
///
/// Configure in one chain, `TweenAlpha::Create()->Tween(sprite, 0, 1)->Start()`, keep the reference, and
/// `Dispose` it before starting another tween on the same property. Completion always ends in disposal.
class TweenBase : public ITweenable {
public:
    using StartCallback = Callback<void(const Value&)>;
    static constexpr double DEFAULT_DURATION = 250;

    /// One target. A missing curve means `Easing::Quintic.Out`, a negative delay 0.
    Ref<TweenBase> Tween(const Ref<Object>& target, double start, double end, double duration = DEFAULT_DURATION,
                         EasingCurve ease = nullptr, double delay = 0);
    /// A list of targets, each written the same value.
    Ref<TweenBase> Tween(std::vector<Ref<Object>> targets, double start, double end, double duration = DEFAULT_DURATION,
                         EasingCurve ease = nullptr, double delay = 0);
    /// Jumps to the end at the next update.
    Ref<TweenBase> SetInstant(bool value);
    Ref<TweenBase> OnStart(const StartCallback& callback);
    Ref<TweenBase> OnStartParams(const Value& params);

    void Start() override;
    void Update(double time, double deltaTime) override;
    bool IsComplete() const override { return mIsComplete; }
    void Prepare() override;
    void OnComplete(const CompleteCallback& callback) override { mOnComplete = callback; }
    void OnCompleteParams(const Value& params) override { mOnCompleteParams = params; }
    void OnUpdate(const UpdateCallback& callback) override { mOnUpdate = callback; }
    void Dispose() override;
    /// The delay while it runs, plus the movement's duration.
    double duration() const override { return mDelay + mDuration; }

    bool isDisposed() const { return mHasBeenDisposed; }

protected:
    /// The variant's write of one value to one target.
    virtual void Transform(Object& target, double value) = 0;

    /// Runs the completion: end value written, callback, disposal. Only the first call acts.
    void Complete();

    bool mIsComplete = false;
    double mStartTime = -1;
    bool mHasBeenDisposed = false;
    CompleteCallback mOnComplete;
    Value mOnCompleteParams;

private:
    Ref<TweenBase> self() { return Ref<TweenBase>(this); }
    void writeValue(double value);

    std::vector<Ref<Object>> mTweenables;
    double mStart = 0;
    double mEnd = 0;
    double mDuration = 0;
    EasingCurve mEase = nullptr;
    double mDelay = 0;
    bool mSingle = false;
    int32_t mAmount = 0;
    bool mInstant = false;
    StartCallback mOnStart;
    Value mOnStartParams;
    UpdateCallback mOnUpdate;
    bool mRegisteredToManager = false;
    std::optional<double> mPrevValue;
};

}  // namespace tl
