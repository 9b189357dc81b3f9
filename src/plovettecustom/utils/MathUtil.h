#pragma once

#include <cstdint>

#include "plovettecustom/geom/Geometry.h"

namespace tl {

/// Angle and plane helpers of the 2D layer.
class MathUtil final {
public:
    MathUtil();

    /// The angle brought into -π..π (π itself stays π).
    static double normalizeAngle(double angle);
    /// Where the line through two 3D points meets the plane z = 0.
    static Point intersectLineWithXYPlane(const Vector3D& pointA, const Vector3D& pointB);
};

/// The number itself when it is a positive power of two, else the smallest power of two above it; 1 for 0 and less.
int32_t getNextPowerOfTwo(double number);

}  // namespace tl
