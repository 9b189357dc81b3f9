/*
 * Does the 3D vector arithmetic, with results written through `init`. Its arguments are computed
 * before any field changes, so `cross` or `mulMat` can take the receiver as an input without
 * reading a half-written vector.
 */
#include "base/math/Vec3.h"

#include <fmt/format.h>

#include <cmath>

#include "base/math/Mat33.h"

namespace tl {

Vec3& Vec3::init(double newX, double newY, double newZ) {
    x = newX;
    y = newY;
    z = newZ;
    return *this;
}

Vec3& Vec3::add(const Vec3& a, const Vec3& b) {
    return init(a.x + b.x, a.y + b.y, a.z + b.z);
}

Vec3& Vec3::sub(const Vec3& a, const Vec3& b) {
    return init(a.x - b.x, a.y - b.y, a.z - b.z);
}

Vec3& Vec3::addEqual(const Vec3& v) {
    return add(*this, v);
}

Vec3& Vec3::subEqual(const Vec3& v) {
    return sub(*this, v);
}

Vec3& Vec3::scale(const Vec3& v, double factor) {
    return init(v.x * factor, v.y * factor, v.z * factor);
}

Vec3& Vec3::scaleEqual(double factor) {
    return scale(*this, factor);
}

double Vec3::dot(const Vec3& v) const {
    return x * v.x + y * v.y + z * v.z;
}

// The order of the inputs sets the sign: (1, 0, 0) × (0, 1, 0) is (0, 0, 1), and swapping them
// gives (0, 0, −1).
Vec3& Vec3::cross(const Vec3& a, const Vec3& b) {
    return init(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

Vec3& Vec3::mulMat(const Mat33& m, const Vec3& v) {
    return init(m.e00 * v.x + m.e01 * v.y + m.e02 * v.z, m.e10 * v.x + m.e11 * v.y + m.e12 * v.z,
                m.e20 * v.x + m.e21 * v.y + m.e22 * v.z);
}

Vec3& Vec3::normalize(const Vec3& v) {
    const double size = v.length();
    // The factor 0 avoids dividing by a zero length. For (3, 0, 4) the size is 5, giving (0.6, 0,
    // 0.8).
    return scale(v, size > 0 ? 1 / size : 0);
}

// Reverses the direction; these are not reciprocals.
Vec3& Vec3::invert(const Vec3& v) {
    return init(-v.x, -v.y, -v.z);
}

double Vec3::length() const {
    return std::sqrt(x * x + y * y + z * z);
}

Vec3& Vec3::copy(const Vec3& v) {
    return init(v.x, v.y, v.z);
}

std::string Vec3::toString() const {
    return fmt::format("Vec3({:.4f}, {:.4f}, {:.4f})", x, y, z);
}

}  // namespace tl
