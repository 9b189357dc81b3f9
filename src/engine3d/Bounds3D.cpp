/*
 * Grows an axis-aligned box and derives its sphere afterwards, so `finish` must run again after
 * the last addition.
 */
#include "engine3d/Bounds3D.h"

#include <algorithm>

namespace tl {

void Bounds3D::addPoint(double x, double y, double z) {
    if (empty) {
        min.init(x, y, z);
        max.init(x, y, z);
        empty = false;
        return;
    }
    min.init(std::min(min.x, x), std::min(min.y, y), std::min(min.z, z));
    max.init(std::max(max.x, x), std::max(max.y, y), std::max(max.z, z));
}

void Bounds3D::addBounds(const Bounds3D& other) {
    if (other.empty) {
        return;
    }
    // Two opposite corners cover the whole box.
    addPoint(other.min.x, other.min.y, other.min.z);
    addPoint(other.max.x, other.max.y, other.max.z);
}

void Bounds3D::finish() {
    if (empty) {
        center.init();
        radius = 0;
        return;
    }
    // The radius is half the diagonal: (0, 0, 0) to (2, 4, 4) gives centre (1, 2, 2) and radius 3.
    center.add(min, max).scaleEqual(0.5);
    Vec3 half;
    half.sub(max, center);
    radius = half.length();
}

}  // namespace tl
