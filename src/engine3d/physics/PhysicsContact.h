#pragma once

#include "base/math/Vec3.h"

namespace tl {

class Collider;

/// A touch between two colliders found during one step: `normal` pushes `first` out of `second` by `depth`.
/// The colliders are held by the world for the whole step.
struct PhysicsContact {
    Collider* first = nullptr;
    Collider* second = nullptr;
    Vec3 point;
    Vec3 normal;
    double depth = 0;
};

}  // namespace tl
