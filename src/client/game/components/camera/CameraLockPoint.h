#pragma once

#include "base/Ref.h"
#include "base/math/Vec3.h"

namespace tl {

/// The point that the editor camera orbits and pans with, shared by the editor state, the movement and the clamp:
/// each of them moves it.
class CameraLockPoint final : public virtual Object {
public:
    CameraLockPoint() = default;
    CameraLockPoint(double x, double y, double z) : point(x, y, z) {}

    Vec3 point;
};

}  // namespace tl
