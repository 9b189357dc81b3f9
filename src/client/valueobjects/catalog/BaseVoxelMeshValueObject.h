#pragma once

#include <cstdint>

#include "base/Object.h"

namespace tl {

/// The record of an item placed on the voxel grid: its cell.
class BaseVoxelMeshValueObject : public virtual Object {
public:
    int32_t GridX = 0;
    int32_t GridY = 0;
    int32_t GridZ = 0;
};

}  // namespace tl
