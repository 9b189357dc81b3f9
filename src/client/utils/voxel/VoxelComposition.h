#pragma once

#include <cstdint>

#include "base/Object.h"

namespace tl {

/// One rotation case of a world item's voxel shape: the order and the angles, in degrees, by which its model
/// turns about its own axes.
class VoxelComposition final : public virtual Object {
public:
    static constexpr int32_t ROTATION_ORDER_X_Y_Z = 0;
    static constexpr int32_t ROTATION_ORDER_Z_Y_X = 1;
    static constexpr int32_t ROTATION_ORDER_X_Z_Y = 2;
    static constexpr int32_t ROTATION_ORDER_Z_X_Y = 3;

    int32_t pRotationOrder = ROTATION_ORDER_X_Y_Z;
    double pRotX = 0;
    double pRotY = 0;
    double pRotZ = 0;
};

}  // namespace tl
