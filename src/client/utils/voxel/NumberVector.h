#pragma once

namespace tl {

/// A triple of reals: a position, an offset or the channels of a colour in 0..1.
struct NumberVector {
    NumberVector(double x = 0, double y = 0, double z = 0) : x(x), y(y), z(z) {}

    double x;
    double y;
    double z;
};

}  // namespace tl
