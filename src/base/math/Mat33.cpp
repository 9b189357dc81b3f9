/*
 * Does 3×3 matrix arithmetic for the transforms built on it. Every operation that writes a matrix
 * ends in `init`, which takes its nine numbers by value, so all results are worked out from the
 * inputs before the receiver changes. That is what lets an input be the receiver itself, as the
 * in-place forms do by passing `*this`; assigning elements one at a time in an operation would
 * break it.
 */
#include "base/math/Mat33.h"

#include <fmt/format.h>

#include <cmath>

#include "base/math/Mat44.h"
#include "base/math/Quat.h"

namespace tl {

// The declared defaults are those of the identity, so one number sets e00 alone: Mat33(5) is
// diag(5, 1, 1), not a uniform scale.
Mat33::Mat33(double n00, double n01, double n02, double n10, double n11, double n12, double n20, double n21,
             double n22) {
    init(n00, n01, n02, n10, n11, n12, n20, n21, n22);
}

Mat33& Mat33::init(double n00, double n01, double n02, double n10, double n11, double n12, double n20, double n21,
                   double n22) {
    e00 = n00;
    e01 = n01;
    e02 = n02;
    e10 = n10;
    e11 = n11;
    e12 = n12;
    e20 = n20;
    e21 = n21;
    e22 = n22;
    return *this;
}

Mat33& Mat33::add(const Mat33& a, const Mat33& b) {
    return init(a.e00 + b.e00, a.e01 + b.e01, a.e02 + b.e02, a.e10 + b.e10, a.e11 + b.e11, a.e12 + b.e12, a.e20 + b.e20,
                a.e21 + b.e21, a.e22 + b.e22);
}

Mat33& Mat33::sub(const Mat33& a, const Mat33& b) {
    return init(a.e00 - b.e00, a.e01 - b.e01, a.e02 - b.e02, a.e10 - b.e10, a.e11 - b.e11, a.e12 - b.e12, a.e20 - b.e20,
                a.e21 - b.e21, a.e22 - b.e22);
}

Mat33& Mat33::addEqual(const Mat33& m) {
    return add(*this, m);
}

Mat33& Mat33::subEqual(const Mat33& m) {
    return sub(*this, m);
}

Mat33& Mat33::scale(const Mat33& m, double f) {
    return init(m.e00 * f, m.e01 * f, m.e02 * f, m.e10 * f, m.e11 * f, m.e12 * f, m.e20 * f, m.e21 * f, m.e22 * f);
}

Mat33& Mat33::scaleEqual(double factor) {
    return scale(*this, factor);
}

// Element eRC is row R of a times column C of b, so swapping the arguments generally gives another
// matrix.
Mat33& Mat33::mul(const Mat33& a, const Mat33& b) {
    return init(a.e00 * b.e00 + a.e01 * b.e10 + a.e02 * b.e20, a.e00 * b.e01 + a.e01 * b.e11 + a.e02 * b.e21,
                a.e00 * b.e02 + a.e01 * b.e12 + a.e02 * b.e22, a.e10 * b.e00 + a.e11 * b.e10 + a.e12 * b.e20,
                a.e10 * b.e01 + a.e11 * b.e11 + a.e12 * b.e21, a.e10 * b.e02 + a.e11 * b.e12 + a.e12 * b.e22,
                a.e20 * b.e00 + a.e21 * b.e10 + a.e22 * b.e20, a.e20 * b.e01 + a.e21 * b.e11 + a.e22 * b.e21,
                a.e20 * b.e02 + a.e21 * b.e12 + a.e22 * b.e22);
}

Mat33& Mat33::mulScale(const Mat33& m, double sx, double sy, double sz, bool prepend) {
    // Prepending scales rows, appending scales columns: sx = 2 doubles e00, e01 and e02 in the
    // first case, but e00, e10 and e20 in the second.
    if (prepend) {
        return init(m.e00 * sx, m.e01 * sx, m.e02 * sx, m.e10 * sy, m.e11 * sy, m.e12 * sy, m.e20 * sz, m.e21 * sz,
                    m.e22 * sz);
    }
    return init(m.e00 * sx, m.e01 * sy, m.e02 * sz, m.e10 * sx, m.e11 * sy, m.e12 * sz, m.e20 * sx, m.e21 * sy,
                m.e22 * sz);
}

Mat33& Mat33::mulRotate(const Mat33& m, double rad, double ax, double ay, double az, bool prepend) {
    const double sn = std::sin(rad);
    const double cs = std::cos(rad);
    const double t = 1 - cs;
    // The axis-angle formula, a pure rotation only for an axis of unit length. A quarter turn
    // about (0, 0, 1) has sn = 1, cs = 0 and t = 1, so e01 = −1 and e10 = 1, and the column (1, 0,
    // 0) turns to (0, 1, 0).
    const Mat33 rotation(ax * ax * t + cs, ax * ay * t - az * sn, ax * az * t + ay * sn, ay * ax * t + az * sn,
                         ay * ay * t + cs, ay * az * t - ax * sn, az * ax * t - ay * sn, az * ay * t + ax * sn,
                         az * az * t + cs);
    return prepend ? mul(rotation, m) : mul(m, rotation);
}

Mat33& Mat33::transpose(const Mat33& m) {
    return init(m.e00, m.e10, m.e20, m.e01, m.e11, m.e21, m.e02, m.e12, m.e22);
}

// Nothing divides by the length of q, so only a unit quaternion gives a pure rotation. With s = 0
// and z = 1 the result is diag(−1, −1, 1), a half turn about z; an all-zero q gives the identity.
Mat33& Mat33::setQuat(const Quat& q) {
    return init(1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y - q.s * q.z), 2 * (q.x * q.z + q.s * q.y),
                2 * (q.x * q.y + q.s * q.z), 1 - 2 * (q.x * q.x + q.z * q.z), 2 * (q.y * q.z - q.s * q.x),
                2 * (q.x * q.z - q.s * q.y), 2 * (q.y * q.z + q.s * q.x), 1 - 2 * (q.x * q.x + q.y * q.y));
}

Mat33& Mat33::invert(const Mat33& m) {
    const double det = m.e00 * (m.e11 * m.e22 - m.e21 * m.e12) + m.e10 * (m.e21 * m.e02 - m.e01 * m.e22) +
                       m.e20 * (m.e01 * m.e12 - m.e11 * m.e02);
    // Only a determinant of exactly 0 counts as singular; a tiny one still yields very large
    // elements.
    const double f = det != 0 ? 1 / det : 0;
    // The transposed cofactors times 1/det: for diag(2, 4, 5), det is 40 and e00 becomes 20/40 =
    // 0.5.
    return init(
        f * (m.e11 * m.e22 - m.e12 * m.e21), f * (m.e02 * m.e21 - m.e01 * m.e22), f * (m.e01 * m.e12 - m.e02 * m.e11),
        f * (m.e12 * m.e20 - m.e10 * m.e22), f * (m.e00 * m.e22 - m.e02 * m.e20), f * (m.e02 * m.e10 - m.e00 * m.e12),
        f * (m.e10 * m.e21 - m.e11 * m.e20), f * (m.e01 * m.e20 - m.e00 * m.e21), f * (m.e00 * m.e11 - m.e01 * m.e10));
}

Mat33& Mat33::copy(const Mat33& m) {
    return init(m.e00, m.e01, m.e02, m.e10, m.e11, m.e12, m.e20, m.e21, m.e22);
}

// The translation column and the bottom row of m are dropped.
Mat33& Mat33::copyMat44(const Mat44& m) {
    return init(m.e00, m.e01, m.e02, m.e10, m.e11, m.e12, m.e20, m.e21, m.e22);
}

std::string Mat33::toString() const {
    return fmt::format("Mat33({:.4f}, {:.4f}, {:.4f}, {:.4f}, {:.4f}, {:.4f}, {:.4f}, {:.4f}, {:.4f})", e00, e01, e02,
                       e10, e11, e12, e20, e21, e22);
}

}  // namespace tl
