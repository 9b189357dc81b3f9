#include "base/math/Quat.h"

#include <fmt/format.h>

#include <cmath>

#include "base/math/Vec3.h"

namespace tl {
namespace {

// A unit axis perpendicular to the unit vector a. The first choice is the one that players' stored turns were
// made with; it vanishes for a on the diagonals ±(1, 1, −1)/√3, and then a is crossed with the axis along which
// it is shortest, which is never parallel to it.
Vec3 PerpendicularAxisOf(const Vec3& a) {
    Vec3 axis(a.y * a.x - a.z * a.z, -a.z * a.y - a.x * a.x, a.x * a.z + a.y * a.y);
    if (axis.length() <= 0) {
        const double ax = std::abs(a.x);
        const double ay = std::abs(a.y);
        const double az = std::abs(a.z);
        Vec3 shortest = ax <= ay && ax <= az ? Vec3(1, 0, 0) : (ay <= az ? Vec3(0, 1, 0) : Vec3(0, 0, 1));
        axis.cross(a, shortest);
    }
    return axis.normalize(axis);
}

}  // namespace

Quat& Quat::init(double newS, double newX, double newY, double newZ) {
    s = newS;
    x = newX;
    y = newY;
    z = newZ;
    return *this;
}

Quat& Quat::add(const Quat& q1, const Quat& q2) {
    return init(q1.s + q2.s, q1.x + q2.x, q1.y + q2.y, q1.z + q2.z);
}

Quat& Quat::sub(const Quat& q1, const Quat& q2) {
    return init(q1.s - q2.s, q1.x - q2.x, q1.y - q2.y, q1.z - q2.z);
}

Quat& Quat::scale(const Quat& q, double factor) {
    return init(q.s * factor, q.x * factor, q.y * factor, q.z * factor);
}

Quat& Quat::mul(const Quat& q1, const Quat& q2) {
    return init(
        q1.s * q2.s - q1.x * q2.x - q1.y * q2.y - q1.z * q2.z, q1.s * q2.x + q1.x * q2.s + q1.y * q2.z - q1.z * q2.y,
        q1.s * q2.y - q1.x * q2.z + q1.y * q2.s + q1.z * q2.x, q1.s * q2.z + q1.x * q2.y - q1.y * q2.x + q1.z * q2.s);
}

Quat& Quat::arc(const Vec3& a, const Vec3& b) {
    const double d = a.dot(b);
    // Rounding can take the dot product of opposite unit vectors below −1, where the square root below has no
    // value; those are half turns too.
    if (d <= -1) {
        const Vec3 axis = PerpendicularAxisOf(a);
        return init(0, axis.x, axis.y, axis.z);
    }
    Vec3 c;
    c.cross(a, b);
    const double scalar = std::sqrt((1 + d) * 0.5);
    const double factor = 0.5 / scalar;
    return init(scalar, c.x * factor, c.y * factor, c.z * factor);
}

Quat& Quat::normalize(const Quat& q) {
    const double size = q.length();
    return scale(q, size > 0 ? 1 / size : 0);
}

Quat& Quat::invert(const Quat& q) {
    return init(q.s, -q.x, -q.y, -q.z);
}

double Quat::length() const {
    return std::sqrt(s * s + x * x + y * y + z * z);
}

Quat& Quat::copy(const Quat& q) {
    return init(q.s, q.x, q.y, q.z);
}

std::string Quat::toString() const {
    return fmt::format("Quat({:.4f}, {:.4f}, {:.4f}, {:.4f})", s, x, y, z);
}

}  // namespace tl
