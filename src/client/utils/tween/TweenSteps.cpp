/*
 * Implements steps that act on time instead of moving a value, each replacing the base update with
 * its own. A step takes its start time from its first update, so the time spent queued in a
 * sequence doesn't count towards its wait. When its time is up it does its work, marks itself
 * complete, calls the completion callback with a null value and disposes itself.
 */
#include "client/utils/tween/TweenSteps.h"

#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"

namespace tl {

Ref<TweenDelay> TweenDelay::Wait(double delay) {
    mWait = delay;
    mStartTime = -1;
    mIsComplete = false;
    return Ref<TweenDelay>(this);
}

void TweenDelay::Update(double time, double /*deltaTime*/) {
    if (mHasBeenDisposed || mIsComplete) {
        return;
    }
    Ref<TweenDelay> keepAlive(this);
    if (mStartTime < 0) {
        mStartTime = time;
    }
    // With a wait of 100 and a first update at 1000, an update at 1090 returns here and one at
    // 1106 completes.
    if (time - mStartTime < mWait) {
        return;
    }
    // The hook has to run before Dispose, which drops the sound that a derived step still needs.
    OnCompleteHook();
    mIsComplete = true;
    if (mOnComplete) {
        CompleteCallback callback = mOnComplete;
        callback(Value());
    }
    Dispose();
}

Ref<TweenPlayDelayedSound> TweenPlayDelayedSound::Play(const Ref<SoundConfig>& soundConfig) {
    mSoundConfig = soundConfig;
    return Ref<TweenPlayDelayedSound>(this);
}

void TweenPlayDelayedSound::OnCompleteHook() {
    // Taking the sound out of the field leaves nothing for a second run to play.
    Ref<SoundConfig> config = std::move(mSoundConfig);
    if (config) {
        Soma::GetInstance()->PlaySound(config);
    }
}

void TweenPlayDelayedSound::Dispose() {
    mSoundConfig = nullptr;
    TweenDelay::Dispose();
}

Ref<TweenCallback> TweenCallback::Call(const Function& callback) {
    mCallback = callback;
    return Ref<TweenCallback>(this);
}

Ref<TweenCallback> TweenCallback::WithParameters(const Value& params) {
    mParams = params;
    return Ref<TweenCallback>(this);
}

Ref<TweenCallback> TweenCallback::Wait(double delay) {
    mWait = delay;
    return Ref<TweenCallback>(this);
}

void TweenCallback::Update(double time, double /*deltaTime*/) {
    if (mHasBeenDisposed || mIsComplete) {
        return;
    }
    if (mWait == 0) {
        fire();
        return;
    }
    if (mStartTime < 0) {
        mStartTime = time;
    }
    if (time - mStartTime >= mWait) {
        fire();
    }
}

void TweenCallback::fire() {
    Ref<TweenCallback> keepAlive(this);
    if (mCallback) {
        // The copy stays callable if the function disposes this step, which clears mCallback.
        Function callback = mCallback;
        callback(mParams);
    }
    mIsComplete = true;
    if (mOnComplete) {
        CompleteCallback callback = mOnComplete;
        callback(Value());
    }
    Dispose();
}

void TweenCallback::Dispose() {
    mCallback = nullptr;
    mParams = Value();
    TweenBase::Dispose();
}

Ref<TweenCallbackWhile> TweenCallbackWhile::Call(const Function& callback) {
    mCallback = callback;
    return Ref<TweenCallbackWhile>(this);
}

Ref<TweenCallbackWhile> TweenCallbackWhile::During(double span, double interval) {
    mSpan = span;
    mInterval = interval;
    return Ref<TweenCallbackWhile>(this);
}

void TweenCallbackWhile::Update(double time, double /*deltaTime*/) {
    if (mHasBeenDisposed || mIsComplete) {
        return;
    }
    Ref<TweenCallbackWhile> keepAlive(this);
    const bool first = mStartTime < 0;
    if (first) {
        mStartTime = time;
    }
    // The span is tested before the call, so a span of 0 finishes without calling the function at
    // all.
    if (time - mStartTime >= mSpan) {
        finish();
        return;
    }
    // With a span of 100, an interval of 30 and updates every 16 ms from 0, calls fall at 0, 32,
    // 64 and 96, and the step finishes at 112. The first update needs its own test because
    // mLastCallTime holds no real call time yet.
    if (first || time - mLastCallTime >= mInterval) {
        mLastCallTime = time;
        if (mCallback) {
            Function callback = mCallback;
            callback();
        }
    }
}

void TweenCallbackWhile::finish() {
    mIsComplete = true;
    if (mOnComplete) {
        CompleteCallback callback = mOnComplete;
        callback(Value());
    }
    Dispose();
}

void TweenCallbackWhile::Dispose() {
    mCallback = nullptr;
    TweenBase::Dispose();
}

}  // namespace tl
