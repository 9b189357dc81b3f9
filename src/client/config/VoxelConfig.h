#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

/// The dimensions of a voxel world: its cell size in units and the offsets that centre it in the scene.
class VoxelConfig final : public virtual Object {
public:
    static constexpr int32_t DEFAULT_CHUNK_SIZE = 16;

    /// A copy with the same chunk counts and grid size; sizes in units are recomputed from the tile offsets.
    Ref<VoxelConfig> Clone() const;
    /// A copy with other chunk counts and, unless it is −1, another grid size. The values inside a chunk (its
    /// size, cells, cells per layer) and the ray length and tile offsets are copied; everything else is
    /// recomputed.
    Ref<VoxelConfig> CloneAndResize(int32_t width, int32_t height, int32_t depth, double gridSize = -1) const;
    /// Recomputes the sizes in cells and units from the chunk counts, the chunk size and the grid size.
    void UpdateDerivedSizes();
    /// Cells of the whole world.
    int64_t totalVoxels() const { return static_cast<int64_t>(pVoxelsPerWidth) * pVoxelsPerHeight * pVoxelsPerDepth; }

    /// The edge length of one cell in scene units.
    double pGridSize = 0;
    double pGridSizeInv = 0;
    /// Cells per chunk edge.
    int32_t pChunkSize = DEFAULT_CHUNK_SIZE;
    double pChunkSizeInv = 0;
    /// Chunks per axis.
    int32_t pWidth = 0;
    int32_t pHeight = 0;
    int32_t pDepth = 0;
    /// Chunks in one slice of constant z, and in all.
    int32_t pBase = 0;
    int32_t pTotalChunks = 0;
    /// The world's extent in units.
    int32_t pWidthInUnits = 0;
    int32_t pHeightInUnits = 0;
    int32_t pDepthInUnits = 0;
    /// The edge of one chunk in units.
    int32_t pChunksSizeInUnits = 0;
    /// Cells in one chunk, and in one slice of constant z of a chunk.
    int32_t pChunkTotalVoxels = 0;
    int32_t pChunkSizeBase = 0;
    /// The longest distance of a ray cast through the chunks.
    int32_t pChunksRayMaxDistance = 0;
    /// Cells per axis.
    int32_t pVoxelsPerWidth = 0;
    int32_t pVoxelsPerHeight = 0;
    int32_t pVoxelsPerDepth = 0;
    /// Offset plus size, in units.
    double pWorldWidthWithOffset = 0;
    double pWorldHeightWithOffset = 0;
    double pWorldDepthWithOffset = 0;
    int32_t pOffsetTileX = 0;
    int32_t pOffsetTileY = 0;
    int32_t pOffsetTileZ = 0;
    double pOffsetTileXInUnits = 0;
    double pOffsetTileYInUnits = 0;
    double pOffsetTileZInUnits = 0;
};

}  // namespace tl
