#pragma once

#include "base/math/Vec3.h"

namespace tl {

class Collider;

/// Where a ray from `origin` along the unit `direction` first meets a box, sphere or mesh collider: the distance
/// along the ray (0 when it starts inside) and the normal of the surface met. Other shapes are never met.
bool RayIntoCollider(const Vec3& origin, const Vec3& direction, const Collider& collider, double& distance,
                     Vec3& normal);

}  // namespace tl
