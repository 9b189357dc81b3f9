#pragma once

#include <cstdint>
#include <limits>

#include "base/Ref.h"

namespace tl {

/// The voxel tile atlas: its size, the size of one tile and where tiles lie in texture coordinates.
class VoxelTextureConfig final : public virtual Object {
public:
    /// Texels of the atlas edge.
    int32_t pTilesTextureSize = 0;
    /// Texels of one tile's edge.
    int32_t pTilesTextureTileSize = 0;
    /// Edge of one tile in texture coordinates.
    double pTilesTextureUVRelation = std::numeric_limits<double>::quiet_NaN();
    /// Inset of a tile's rectangle in texture coordinates, against bleeding at tile edges.
    double pTilesTextureUVRelationFix = std::numeric_limits<double>::quiet_NaN();
    /// Tiles per atlas row, a power of two.
    int32_t pTilesTextureColumns = 0;
    /// Base-2 logarithm of the tiles per row.
    double pTilesTextureColumnsPow = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace tl
