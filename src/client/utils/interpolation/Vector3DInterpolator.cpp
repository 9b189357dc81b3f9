/*
 * Moves a 3D point by running one `NumberInterpolator` per axis and copying their results into
 * `pCurrent`. `InterpolateTo` only passes on the targets; `pCurrent` follows at the next `Update`,
 * while `Initialize` sets it at once.
 */
#include "client/utils/interpolation/Vector3DInterpolator.h"

#include <cmath>

namespace tl {

Vector3DInterpolator::Vector3DInterpolator(double x, double y, double z) {
    Initialize(x, y, z);
}

void Vector3DInterpolator::Initialize(double x, double y, double z) {
    mX.Initialize(x);
    mY.Initialize(y);
    mZ.Initialize(z);
    pCurrent.init(x, y, z);
}

void Vector3DInterpolator::InterpolateTo(double x, double y, double z) {
    mX.InterpolateTo(x);
    mY.InterpolateTo(y);
    mZ.InterpolateTo(z);
}

void Vector3DInterpolator::Update(double time, double deltaTime) {
    mX.Update(time, deltaTime);
    mY.Update(time, deltaTime);
    mZ.Update(time, deltaTime);
    pCurrent.init(mX.pCurrent, mY.pCurrent, mZ.pCurrent);
}

bool Vector3DInterpolator::IsValid() const {
    // One NaN or infinite axis makes the whole point invalid.
    return !mDisposed && std::isfinite(pCurrent.x) && std::isfinite(pCurrent.y) && std::isfinite(pCurrent.z);
}

}  // namespace tl
