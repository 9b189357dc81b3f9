#pragma once

namespace tl {

/// A 4×4 matrix for column vectors, `eRC` being row R and column C: the form in which 3D transforms reach the
/// core maths. Identity by default.
struct Mat44 {
    double e00 = 1, e01 = 0, e02 = 0, e03 = 0;
    double e10 = 0, e11 = 1, e12 = 0, e13 = 0;
    double e20 = 0, e21 = 0, e22 = 1, e23 = 0;
    double e30 = 0, e31 = 0, e32 = 0, e33 = 1;

    bool operator==(const Mat44&) const = default;
};

}  // namespace tl
