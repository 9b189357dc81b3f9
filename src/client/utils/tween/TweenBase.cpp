/*
 * Moves a number from a start to an end value over time and hands it to `Transform` for the
 * targets. `Tween` sets the movement up, `Start` registers it with the manager, and `Update`
 * advances it by the clock time it receives. At the end `Complete` writes the final value, calls
 * back and disposes, which releases targets and callbacks. Callbacks may dispose the tween midway,
 * so `Update` checks for that as it goes.
 */
#include "client/utils/tween/TweenBase.h"

#include <algorithm>

#include "client/utils/tween/TweenManager.h"

namespace tl {

Ref<TweenBase> TweenBase::Tween(const Ref<Object>& target, double start, double end, double duration, EasingCurve ease,
                                double delay) {
    std::vector<Ref<Object>> targets;
    if (target) {
        targets.push_back(target);
    }
    Tween(std::move(targets), start, end, duration, ease, delay);
    // Must follow the list overload, which resets the flag. A null target leaves the list empty,
    // and the tween then completes in its first `Update`.
    mSingle = true;
    return self();
}

Ref<TweenBase> TweenBase::Tween(std::vector<Ref<Object>> targets, double start, double end, double duration,
                                EasingCurve ease, double delay) {
    mTweenables = std::move(targets);
    mStart = start;
    mEnd = end;
    mDuration = duration;
    mEase = ease ? ease : Easing::Quintic.Out;
    mDelay = std::max(delay, 0.0);
    mSingle = false;
    mAmount = 0;
    // A negative start time means "not begun": the clock starts at the first `Update`, not at
    // `Start`.
    mStartTime = -1;
    mIsComplete = false;
    mHasBeenDisposed = false;
    return self();
}

Ref<TweenBase> TweenBase::SetInstant(bool value) {
    mInstant = value;
    return self();
}

Ref<TweenBase> TweenBase::OnStart(const StartCallback& callback) {
    mOnStart = callback;
    return self();
}

Ref<TweenBase> TweenBase::OnStartParams(const Value& params) {
    mOnStartParams = params;
    return self();
}

void TweenBase::Start() {
    if (mRegisteredToManager) {
        return;
    }
    mRegisteredToManager = true;
    TweenManager::GetInstance()->Register(Ref<ITweenable>(this));
}

void TweenBase::Prepare() {
    if (mTweenables.empty()) {
        return;
    }
    mAmount = static_cast<int32_t>(mTweenables.size());
    for (int32_t index = 0; index < mAmount; ++index) {
        Transform(*mTweenables[static_cast<size_t>(index)], mStart);
    }
}

void TweenBase::Update(double time, double /*deltaTime*/) {
    // Completion or a callback may drop the last outside reference; this one keeps the object
    // alive until the method returns.
    Ref<TweenBase> keepAlive = self();
    if (mStartTime < 0) {
        mStartTime = time;
        // A list that no timeline prepared still animates: it counts its elements when it begins.
        if (!mSingle && mAmount == 0) {
            mAmount = static_cast<int32_t>(mTweenables.size());
        }
        if (mOnStart) {
            mOnStart(mOnStartParams);
        }
    }
    if (mHasBeenDisposed) {
        return;
    }
    if (mTweenables.empty()) {
        Complete();
        return;
    }
    if (mDelay != 0) {
        if (time - mStartTime < mDelay) {
            return;
        }
        // The clock restarts once the wait is over, so the delay does not shorten the movement.
        // With a delay of 200 and a duration of 500, first updated at 1000, a frame at 1208
        // restarts it and the end is due at 1708.
        mStartTime = time;
        mDelay = 0;
        Prepare();
        if (mHasBeenDisposed) {
            return;
        }
    }
    // Puts the start a full duration back, so this frame is already the last; a delay is still
    // waited out first.
    if (mInstant) {
        mStartTime = time - mDuration;
    }
    const bool finished = time - mStartTime >= mDuration;
    if (!mEase) {
        mEase = Easing::Quintic.Out;
    }
    // A movement of no length is at its end at once; a curve would divide by its zero duration.
    const double value = mDuration > 0 ? mEase(mStartTime, time, mStart, mEnd, mDuration) : mEnd;
    if (!mPrevValue || *mPrevValue != value) {
        mPrevValue = value;
        if (!mSingle && mAmount == 0) {
            Complete();
            return;
        }
        writeValue(value);
    }
    if (mOnUpdate) {
        mOnUpdate();
    }
    if (finished) {
        Complete();
    }
}

void TweenBase::writeValue(double value) {
    const auto count =
        mSingle ? std::min<size_t>(1, mTweenables.size()) : std::min(static_cast<size_t>(mAmount), mTweenables.size());
    // The size is checked again on every turn because a target's setter may dispose the tween and
    // so empty the list.
    for (size_t index = 0; index < count && index < mTweenables.size(); ++index) {
        Ref<Object> target = mTweenables[index];
        Transform(*target, value);
    }
}

void TweenBase::Complete() {
    if (mIsComplete) {
        return;
    }
    Ref<TweenBase> keepAlive = self();
    mStartTime = -1;
    // Set before the callback runs, so that a nested call to `Complete` returns at once.
    mIsComplete = true;
    if (!mTweenables.empty()) {
        writeValue(mEnd);
    }
    if (mOnComplete) {
        // The copy keeps the function alive while it runs, even if it disposes the tween and
        // thereby clears the member.
        CompleteCallback callback = mOnComplete;
        callback(mOnCompleteParams);
    }
    Dispose();
}

// Called before the end, it stops the tween where it is: the end value is not written and the
// completion callback does not run.
void TweenBase::Dispose() {
    if (mHasBeenDisposed) {
        return;
    }
    if (mRegisteredToManager) {
        TweenManager::GetInstance()->Unregister(this);
    }
    mHasBeenDisposed = true;
    mTweenables.clear();
    mOnComplete = nullptr;
    mOnCompleteParams = Value();
    mOnStart = nullptr;
    mOnUpdate = nullptr;
}

}  // namespace tl
