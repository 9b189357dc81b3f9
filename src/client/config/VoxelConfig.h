#pragma once

#include <cstdint>

#include "base/Object.h"

namespace tl {

/// The dimensions of a voxel world: its cell size in units and the offsets that centre it in the scene.
class VoxelConfig final : public virtual Object {
public:
    /// The edge length of one cell in scene units.
    double pGridSize = 0;
    int32_t pOffsetTileX = 0;
    int32_t pOffsetTileY = 0;
    int32_t pOffsetTileZ = 0;
    double pOffsetTileXInUnits = 0;
    double pOffsetTileYInUnits = 0;
    double pOffsetTileZInUnits = 0;
};

}  // namespace tl
