#pragma once

#include <string>

namespace tl {

struct Vec3;

/// A mutable quaternion, scalar part `s` first: the orientation record of robots, shadows, billboards and world
/// items. Operations write into the receiver and return it; inputs may alias the receiver; nothing normalises.
struct Quat {
    double s = 1;
    double x = 0;
    double y = 0;
    double z = 0;

    Quat() = default;
    Quat(double s, double x = 0, double y = 0, double z = 0) : s(s), x(x), y(y), z(z) {}

    Quat& init(double newS = 1, double newX = 0, double newY = 0, double newZ = 0);
    Quat& add(const Quat& q1, const Quat& q2);
    Quat& sub(const Quat& q1, const Quat& q2);
    Quat& scale(const Quat& q, double factor);
    /// The Hamilton product q1·q2.
    Quat& mul(const Quat& q1, const Quat& q2);
    /// The shortest rotation that turns unit vector a into unit vector b; opposite vectors give a half turn.
    Quat& arc(const Vec3& a, const Vec3& b);
    /// q scaled to unit length; the zero quaternion stays zero.
    Quat& normalize(const Quat& q);
    /// The conjugate, which is the inverse only of a unit quaternion.
    Quat& invert(const Quat& q);
    double length() const;
    Quat& copy(const Quat& q);
    Quat clone() const { return *this; }

    /// "Quat(s, x, y, z)" with four decimals, for debugging.
    std::string toString() const;

    bool operator==(const Quat&) const = default;
};

}  // namespace tl
