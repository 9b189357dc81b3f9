#pragma once

#include "base/GenericPool.h"

namespace tl {

/// A real that glides to its latest target: each new target is reached, along a straight line from where the
/// value stood when the target came, `GLIDE_TIME` milliseconds later, the time between two position packets of
/// another player. A target that arrives early starts a new glide from the current value, so the motion never
/// jumps.
class NumberInterpolator final : public IDisposable {
public:
    static constexpr double GLIDE_TIME = 100;

    NumberInterpolator() = default;

    /// Sets the value and its target at once.
    void Initialize(double value);
    void InterpolateTo(double value);
    /// Advances the glide by one frame of `deltaTime` milliseconds.
    void Update(double time, double deltaTime);
    void Dispose() override {}

    double pCurrent = 0;

private:
    double mStart = 0;
    double mTarget = 0;
    double mElapsed = GLIDE_TIME;
};

}  // namespace tl
