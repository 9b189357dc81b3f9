#pragma once

#include "base/Callback.h"
#include "base/GenericPool.h"
#include "base/Value.h"

namespace tl {

/// What tweens, steps and timelines share, so that timelines can run any of them together or in sequence.
class ITweenable : public IDisposable {
public:
    /// Called at completion with the completion argument, or with null when none was set.
    using CompleteCallback = Callback<void(const Value&)>;
    using UpdateCallback = Callback<void()>;

    /// One frame: the clock's time and the frame's delta, in milliseconds.
    virtual void Update(double time, double deltaTime) = 0;
    virtual bool IsComplete() const = 0;
    /// Puts the targets at their start values.
    virtual void Prepare() = 0;
    virtual void OnComplete(const CompleteCallback& callback) = 0;
    virtual void OnCompleteParams(const Value& params) = 0;
    virtual void OnUpdate(const UpdateCallback& callback) = 0;
    /// Hands the object to the tween manager, once.
    virtual void Start() = 0;
    /// Milliseconds still to run, as far as they are known.
    virtual double duration() const = 0;
};

}  // namespace tl
