#pragma once

#include "base/math/Vec3.h"

namespace tl {

/// An axis-aligned box with its bounding sphere; empty until a point is added.
struct Bounds3D {
    Vec3 min;
    Vec3 max;
    Vec3 center;
    double radius = 0;
    bool empty = true;

    void reset() { *this = Bounds3D(); }
    /// Grows the box to hold the point; the sphere follows with `finish`.
    void addPoint(double x, double y, double z);
    /// Merges another box.
    void addBounds(const Bounds3D& other);
    /// Sets the centre and the radius from the box.
    void finish();
    Vec3& length(Vec3& out) const { return out.sub(max, min); }
};

}  // namespace tl
