#pragma once

#include "base/math/Vec3.h"
#include "client/utils/interpolation/NumberInterpolator.h"

namespace tl {

/// A point that glides to its latest target as `NumberInterpolator` does, on each axis in step.
class Vector3DInterpolator final : public IDisposable {
public:
    Vector3DInterpolator(double x, double y, double z);

    void Initialize(double x, double y, double z);
    void InterpolateTo(double x, double y, double z);
    void Update(double time, double deltaTime);
    /// Whether `pCurrent` holds a point that may be applied: false only once disposed or fed a value that is not
    /// a number.
    bool IsValid() const;
    void Dispose() override { mDisposed = true; }

    Vec3 pCurrent;

private:
    NumberInterpolator mX;
    NumberInterpolator mY;
    NumberInterpolator mZ;
    bool mDisposed = false;
};

}  // namespace tl
