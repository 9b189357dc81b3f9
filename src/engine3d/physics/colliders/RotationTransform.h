#pragma once

#include <array>
#include <cstdint>

#include "base/math/Mat44.h"

namespace tl {

/// The twelve placements of a slope voxel: every rotation code maps to the cube edge that its slope cuts away (its
/// simplified rotation, 0 to 11), and each placement has the rotation matrix that turns the slope of code 0 into it.
class RotationTransform final {
public:
    static constexpr int32_t PLACEMENTS = 12;
    static constexpr int32_t ROTATION_CODES = 64;
    /// The placements whose sloped face looks up: ramps a robot walks up.
    static constexpr int32_t UPWARD_SLOPE_1 = 0;
    static constexpr int32_t UPWARD_SLOPE_2 = 4;
    static constexpr int32_t UPWARD_SLOPE_3 = 8;
    static constexpr int32_t UPWARD_SLOPE_4 = 5;
    /// The codes that turn a voxel about the vertical axis alone: 0, 90, 270 and 180 degrees.
    static constexpr int32_t BASIC_ROTATION_1 = 0;
    static constexpr int32_t BASIC_ROTATION_2 = 4;
    static constexpr int32_t BASIC_ROTATION_3 = 31;
    static constexpr int32_t BASIC_ROTATION_4 = 34;

    static std::array<Mat44, PLACEMENTS> ROTATION_VECTOR;
    static std::array<int32_t, ROTATION_CODES> ROTATION_CASE_CONVERT_VECTOR;

    /// Fills both tables; again later, the same contents.
    static void InitializeCases();
    /// Writes the placement matrix of a code over the whole transform, translation zero.
    static void LoadTransform(Mat44& transform, int32_t rotation);
    static int32_t GetSimplifiedRotation(int32_t rotation) { return ROTATION_CASE_CONVERT_VECTOR[rotation]; }
    static bool IsUpwardSlope(int32_t rotation);
    static bool IsBasicRotationY(int32_t rotation);
};

}  // namespace tl
