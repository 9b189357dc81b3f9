/*
 * Approximates an angle with one linear ratio per quadrant and finds powers of two by shifting.
 * Each ratio divides by |x| + |y|, up to sign.
 */
#include "base/math/FastMath.h"

namespace tl {

double FastMath::Atan2(double y, double x) {
    constexpr double A = ATAN_2_X;
    constexpr double B = ATAN_2_Y;
    if (y > 0) {
        return x >= 0 ? A - A * (x - y) / (x + y) : B - A * (x + y) / (y - x);
    }
    if (x >= 0) {
        // (0, 0) would divide zero by zero; a missing direction reads as angle 0.
        if (x == 0 && y == 0) {
            return 0;
        }
        return -A + A * (x + y) / (x - y);
    }
    return -B - A * (x - y) / (y + x);
}

// 5 gives 8, 8 stays 8, and anything up to 1 gives 1; the cap at 2^30 prevents signed overflow.
int32_t getNextPowerOfTwo(int32_t n) {
    int32_t result = 1;
    while (result < n && result < (int32_t{1} << 30)) {
        result <<= 1;
    }
    return result;
}

int32_t getPrevPowerOfTwo(int32_t n) {
    // For 5 and 8 alike this gives 4; for 1 it gives 0.
    return getNextPowerOfTwo(n) >> 1;
}

}  // namespace tl
