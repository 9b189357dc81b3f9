/*
 * Turns a slope's rotation code into one of a few placements and each placement into a matrix. The
 * code table is static data, while the matrices are composed from quarter turns by
 * `InitializeCases`, which has to run before `LoadTransform` gives useful results. Lookups index
 * the table directly, so a code must lie between 0 and 63.
 */
#include "engine3d/physics/colliders/RotationTransform.h"

#include <initializer_list>

namespace tl {

std::array<Mat44, RotationTransform::PLACEMENTS> RotationTransform::ROTATION_VECTOR;
// Indexed by code. Codes 0 to 11 are their own placements and later ones repeat them: 12 and 31
// both give 5.
std::array<int32_t, RotationTransform::ROTATION_CODES> RotationTransform::ROTATION_CASE_CONVERT_VECTOR = {
    0,  1,  2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 5, 6, 7, 4, 2, 3, 0,  1,  7, 4, 5, 6, 10, 11, 8, 9, 6, 7, 4, 5,
    10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 0,  1,  7, 4, 5, 6, 8, 9, 10, 11, 5, 6, 7, 4, 0,  1,  2, 3, 4, 5, 6, 7,
};

namespace {

enum class SlopeAxis { X, Y, Z };

// Turns are counted in the positive direction only, so 3 quarters stand for one turn back.
struct SlopeTurn {
    SlopeAxis axis;
    int32_t quarters;
};

// Which quarter turns, about fixed axes and in order, make each placement from the slope of code 0.
const std::initializer_list<SlopeTurn> SLOPE_PLACEMENT_TURNS[RotationTransform::PLACEMENTS] = {
    {},
    {{SlopeAxis::Z, 1}},
    {{SlopeAxis::X, 1}},
    {{SlopeAxis::Z, 1}, {SlopeAxis::Y, 1}},
    {{SlopeAxis::Y, 1}},
    {{SlopeAxis::Y, 3}},
    {{SlopeAxis::X, 1}, {SlopeAxis::Y, 3}},
    {{SlopeAxis::X, 1}, {SlopeAxis::Y, 1}},
    {{SlopeAxis::Y, 2}},
    {{SlopeAxis::Z, 3}, {SlopeAxis::Y, 2}},
    {{SlopeAxis::X, 1}, {SlopeAxis::Y, 2}},
    {{SlopeAxis::Z, 1}, {SlopeAxis::Y, 2}},
};

using SlopeMatrix = std::array<std::array<int32_t, 3>, 3>;

// One positive quarter turn: +Y to +Z about X, +Z to +X about Y, +X to +Y about Z.
SlopeMatrix QuarterTurnMatrix(SlopeAxis axis) {
    switch (axis) {
    case SlopeAxis::X:
        return {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}};
    case SlopeAxis::Y:
        return {{{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}};
    default:
        return {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}};
    }
}

// Integers keep every entry at exactly -1, 0 or 1, without the rounding that sines and cosines
// would bring.
SlopeMatrix MultiplySlopeMatrices(const SlopeMatrix& a, const SlopeMatrix& b) {
    SlopeMatrix out{};
    for (int32_t r = 0; r < 3; ++r) {
        for (int32_t c = 0; c < 3; ++c) {
            for (int32_t k = 0; k < 3; ++k) {
                out[r][c] += a[r][k] * b[k][c];
            }
        }
    }
    return out;
}

Mat44 SlopeMatrixToMat44(const SlopeMatrix& m) {
    Mat44 out;
    out.e00 = m[0][0];
    out.e01 = m[0][1];
    out.e02 = m[0][2];
    out.e10 = m[1][0];
    out.e11 = m[1][1];
    out.e12 = m[1][2];
    out.e20 = m[2][0];
    out.e21 = m[2][1];
    out.e22 = m[2][2];
    return out;
}

}  // namespace

void RotationTransform::InitializeCases() {
    for (int32_t placement = 0; placement < PLACEMENTS; ++placement) {
        SlopeMatrix matrix = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
        for (const SlopeTurn& turn : SLOPE_PLACEMENT_TURNS[placement]) {
            for (int32_t i = 0; i < turn.quarters; ++i) {
                // The new turn is multiplied on the left, so it acts after the earlier ones and
                // about the fixed axes. For placement 3, Z takes the sloped face's direction (0,
                // 1, 1) to (-1, 0, 1), then Y takes it to (1, 0, 1); the other order would end at
                // (-1, 1, 0).
                matrix = MultiplySlopeMatrices(QuarterTurnMatrix(turn.axis), matrix);
            }
        }
        ROTATION_VECTOR[placement] = SlopeMatrixToMat44(matrix);
    }
}

void RotationTransform::LoadTransform(Mat44& transform, int32_t rotation) {
    transform = ROTATION_VECTOR[GetSimplifiedRotation(rotation)];
}

bool RotationTransform::IsUpwardSlope(int32_t rotation) {
    const int32_t simplified = GetSimplifiedRotation(rotation);
    return simplified == UPWARD_SLOPE_1 || simplified == UPWARD_SLOPE_2 || simplified == UPWARD_SLOPE_3 ||
           simplified == UPWARD_SLOPE_4;
}

bool RotationTransform::IsBasicRotationY(int32_t rotation) {
    // Compares the code itself, not its placement: 12 and 31 place a slope alike, but only 31
    // turns a voxel about Y alone.
    return rotation == BASIC_ROTATION_1 || rotation == BASIC_ROTATION_2 || rotation == BASIC_ROTATION_3 ||
           rotation == BASIC_ROTATION_4;
}

}  // namespace tl
