#pragma once

#include <string>

namespace tl {

struct Mat33;

/// A mutable 3D vector for scratch maths: every operation writes into the receiver and returns it, so per-frame
/// callers keep one instance instead of allocating. Inputs may alias the receiver.
struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;

    Vec3() = default;
    Vec3(double x, double y = 0, double z = 0) : x(x), y(y), z(z) {}

    Vec3& init(double newX = 0, double newY = 0, double newZ = 0);
    Vec3& add(const Vec3& a, const Vec3& b);
    Vec3& sub(const Vec3& a, const Vec3& b);
    Vec3& addEqual(const Vec3& v);
    Vec3& subEqual(const Vec3& v);
    Vec3& scale(const Vec3& v, double factor);
    Vec3& scaleEqual(double factor);
    double dot(const Vec3& v) const;
    Vec3& cross(const Vec3& a, const Vec3& b);
    /// m·v, v taken as a column.
    Vec3& mulMat(const Mat33& m, const Vec3& v);
    /// v scaled to unit length; a zero vector stays zero.
    Vec3& normalize(const Vec3& v);
    Vec3& invert(const Vec3& v);
    double length() const;
    Vec3& copy(const Vec3& v);
    Vec3 clone() const { return *this; }

    /// "Vec3(x, y, z)" with four decimals, for debugging.
    std::string toString() const;

    bool operator==(const Vec3&) const = default;
};

}  // namespace tl
