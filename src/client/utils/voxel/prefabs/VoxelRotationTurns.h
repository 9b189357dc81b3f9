#pragma once

#include <cstdint>

namespace tl {

/// Rotation codes turned by quarter turns about the vertical axis, the turn that maps (x, y, z) to (z, y, -x).
/// The turns are worked out once, in exact integer matrices, and kept as a table: split into angles in floating
/// point, the orientations whose y angle is a quarter turn come out wrong.
class VoxelRotationTurns final {
public:
    static constexpr int32_t ROTATION_CODES = 64;

    /// The code of `code` followed by `quarterTurns` quarter turns (any count; negative turns go the other way).
    static int32_t Turn(int32_t code, int32_t quarterTurns);
};

}  // namespace tl
