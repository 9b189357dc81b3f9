#pragma once

#include <cstdint>

namespace tl {

/// Cheap approximations for per-frame maths.
class FastMath final {
public:
    static constexpr double ATAN_2_X = 0.7853981633974483;  // π/4
    static constexpr double ATAN_2_Y = 2.356194490192345;   // 3π/4

    /// The angle of the direction (x, y) in radians, −π to π, exact at every multiple of 45 degrees and within
    /// about 0.0711 rad between them. No direction, (0, 0), gives 0.
    static double Atan2(double y, double x);
};

/// n itself when it is a positive power of two, else the smallest power of two above it; 1 for n ≤ 1. Callers
/// pass texture sides and small counts (at most 2^30).
int32_t getNextPowerOfTwo(int32_t n);

/// The largest power of two strictly below n for n ≥ 2; 0 for n ≤ 1.
int32_t getPrevPowerOfTwo(int32_t n);

}  // namespace tl
