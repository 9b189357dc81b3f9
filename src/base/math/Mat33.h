#pragma once

#include <string>

namespace tl {

struct Mat44;
struct Quat;

/// A mutable 3×3 matrix for column vectors, `eRC` being row R and column C. Operations write into the receiver
/// and return it; inputs may alias the receiver. A factor multiplies on the right unless `prepend` is set.
struct Mat33 {
    double e00 = 1, e01 = 0, e02 = 0;
    double e10 = 0, e11 = 1, e12 = 0;
    double e20 = 0, e21 = 0, e22 = 1;

    Mat33() = default;
    Mat33(double e00, double e01 = 0, double e02 = 0, double e10 = 0, double e11 = 1, double e12 = 0, double e20 = 0,
          double e21 = 0, double e22 = 1);

    /// The nine elements row by row.
    Mat33& init(double n00 = 1, double n01 = 0, double n02 = 0, double n10 = 0, double n11 = 1, double n12 = 0,
                double n20 = 0, double n21 = 0, double n22 = 1);
    Mat33& add(const Mat33& m1, const Mat33& m2);
    Mat33& sub(const Mat33& m1, const Mat33& m2);
    Mat33& addEqual(const Mat33& m);
    Mat33& subEqual(const Mat33& m);
    Mat33& scale(const Mat33& m, double factor);
    Mat33& scaleEqual(double factor);
    /// m1·m2: applied to a column, m2 acts first.
    Mat33& mul(const Mat33& m1, const Mat33& m2);
    /// m·diag(sx, sy, sz), or diag(sx, sy, sz)·m with `prepend`.
    Mat33& mulScale(const Mat33& m, double sx, double sy, double sz, bool prepend = false);
    /// m·R, or R·m with `prepend`, R turning by `rad` about (ax, ay, az) by the right-hand rule; the axis is
    /// used as given.
    Mat33& mulRotate(const Mat33& m, double rad, double ax, double ay, double az, bool prepend = false);
    Mat33& transpose(const Mat33& m);
    /// The rotation matrix of q, taken as given.
    Mat33& setQuat(const Quat& q);
    /// The inverse of m; the zero matrix when m is singular.
    Mat33& invert(const Mat33& m);
    Mat33& copy(const Mat33& m);
    /// The upper-left 3×3 block of m.
    Mat33& copyMat44(const Mat44& m);
    Mat33 clone() const { return *this; }

    /// "Mat33(e00, ... e22)" with four decimals, for debugging.
    std::string toString() const;

    bool operator==(const Mat33&) const = default;
};

}  // namespace tl
