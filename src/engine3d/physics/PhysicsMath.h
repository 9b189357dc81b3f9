#pragma once

#include <cmath>

#include "base/math/Vec3.h"

namespace tl {

/// Below this a component of a unit normal is rounding noise, so that a wall's normal has a y of exactly 0.
inline constexpr double PHYSICS_NORMAL_NOISE = 1e-12;

/// Sets the components of a unit vector that are rounding noise to exactly 0 and scales it back to unit length.
inline void SnapNearZero(Vec3& unit) {
    bool snapped = false;
    for (double* component : {&unit.x, &unit.y, &unit.z}) {
        if (*component != 0 && std::abs(*component) < PHYSICS_NORMAL_NOISE) {
            *component = 0;
            snapped = true;
        }
    }
    if (snapped) {
        unit.normalize(unit);
    }
}

/// The component of a vector on world axis 0 (X), 1 (Y) or 2 (Z).
inline double AxisComponent(const Vec3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

}  // namespace tl
