#pragma once

#include "client/utils/tween/TweenBase.h"

namespace tl {

class SoundConfig;

/// A step that only waits, so that timelines can put pauses in sequences. It completes in the first update that
/// is `Wait` ms or more after its first one, without passing the completion argument.
class TweenDelay : public TweenBase {
public:
    static Ref<TweenDelay> Create() { return New<TweenDelay>(); }

    Ref<TweenDelay> Wait(double delay);

    void Update(double time, double deltaTime) override;
    void Prepare() override {}
    double duration() const override { return mWait; }

protected:
    /// Runs when the wait has passed, just before the step completes.
    virtual void OnCompleteHook() {}
    void Transform(Object& /*target*/, double /*value*/) override {}

private:
    double mWait = 0;
};

/// A wait followed by a sound: `Create()->Play(config)->Wait(delay)`. The sound plays once.
class TweenPlayDelayedSound : public TweenDelay {
public:
    static Ref<TweenPlayDelayedSound> Create() { return New<TweenPlayDelayedSound>(); }

    Ref<TweenPlayDelayedSound> Play(const Ref<SoundConfig>& soundConfig);
    void Dispose() override;

protected:
    void OnCompleteHook() override;

private:
    Ref<SoundConfig> mSoundConfig;
};

/// A step that plays a sound when it runs and completes at once, for sequences.
class TweenPlaySound final : public TweenPlayDelayedSound {
public:
    static Ref<TweenPlaySound> Create() { return New<TweenPlaySound>(); }
};

/// A step that calls a function, at once or after `Wait` ms, with `WithParameters` as its argument (null when
/// none was given), then completes.
class TweenCallback final : public TweenBase {
public:
    using Function = Callback<void(const Value&)>;

    static Ref<TweenCallback> Create() { return New<TweenCallback>(); }

    Ref<TweenCallback> Call(const Function& callback);
    Ref<TweenCallback> WithParameters(const Value& params);
    Ref<TweenCallback> Wait(double delay);

    void Update(double time, double deltaTime) override;
    void Prepare() override {}
    void Dispose() override;
    double duration() const override { return mWait; }

protected:
    void Transform(Object& /*target*/, double /*value*/) override {}

private:
    void fire();

    Function mCallback;
    Value mParams;
    double mWait = 0;
};

/// A step that calls a function again and again, at most once every `interval` ms, until `span` ms have passed
/// since its first update, then completes: `Create()->Call(shake)->During(2000, 30)`.
class TweenCallbackWhile final : public TweenBase {
public:
    using Function = Callback<void()>;

    static Ref<TweenCallbackWhile> Create() { return New<TweenCallbackWhile>(); }

    Ref<TweenCallbackWhile> Call(const Function& callback);
    Ref<TweenCallbackWhile> During(double span, double interval = 0);

    void Update(double time, double deltaTime) override;
    void Prepare() override {}
    void Dispose() override;
    double duration() const override { return mSpan; }

protected:
    void Transform(Object& /*target*/, double /*value*/) override {}

private:
    void finish();

    Function mCallback;
    double mSpan = 0;
    double mInterval = 0;
    double mLastCallTime = 0;
};

}  // namespace tl
