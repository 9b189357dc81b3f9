/*
 * Copies a voxel world's dimensions and recomputes the sizes that follow from them. Both copy
 * methods end in UpdateDerivedSizes, which has to run again whenever a chunk count, the chunk
 * size, the grid size or a tile offset changes.
 */
#include "client/config/VoxelConfig.h"

#include "base/Numbers.h"

namespace tl {

Ref<VoxelConfig> VoxelConfig::Clone() const {
    return CloneAndResize(pWidth, pHeight, pDepth, pGridSize);
}

Ref<VoxelConfig> VoxelConfig::CloneAndResize(int32_t width, int32_t height, int32_t depth, double gridSize) const {
    auto copy = New<VoxelConfig>();
    copy->pGridSize = gridSize == -1 ? pGridSize : gridSize;
    copy->pChunkSize = pChunkSize;
    copy->pWidth = width;
    copy->pHeight = height;
    copy->pDepth = depth;
    copy->pOffsetTileX = pOffsetTileX;
    copy->pOffsetTileY = pOffsetTileY;
    copy->pOffsetTileZ = pOffsetTileZ;
    // UpdateDerivedSizes does not work these two out from pChunkSize, so they have to be carried
    // over.
    copy->pChunkTotalVoxels = pChunkTotalVoxels;
    copy->pChunkSizeBase = pChunkSizeBase;
    copy->pChunksRayMaxDistance = pChunksRayMaxDistance;
    copy->UpdateDerivedSizes();
    return copy;
}

// pGridSize and pChunkSize must be non-zero, since both are divided by. With 4 chunks of 16 cells
// at grid size 0.5, the width is 64 cells or 32 units, and a chunk edge is 8 units.
void VoxelConfig::UpdateDerivedSizes() {
    pGridSizeInv = 1.0 / pGridSize;
    pChunkSizeInv = 1.0 / pChunkSize;
    pBase = pWidth * pHeight;
    pTotalChunks = pBase * pDepth;
    pChunksSizeInUnits = ToInt32(pChunkSize * pGridSize);
    pWidthInUnits = ToInt32(pWidth * pGridSize * pChunkSize);
    pHeightInUnits = ToInt32(pHeight * pGridSize * pChunkSize);
    pDepthInUnits = ToInt32(pDepth * pGridSize * pChunkSize);
    pVoxelsPerWidth = pWidth * pChunkSize;
    pVoxelsPerHeight = pHeight * pChunkSize;
    pVoxelsPerDepth = pDepth * pChunkSize;
    pOffsetTileXInUnits = pOffsetTileX * pGridSize;
    pOffsetTileYInUnits = pOffsetTileY * pGridSize;
    pOffsetTileZInUnits = pOffsetTileZ * pGridSize;
    pWorldWidthWithOffset = pOffsetTileXInUnits + pVoxelsPerWidth * pGridSize;
    pWorldHeightWithOffset = pOffsetTileYInUnits + pVoxelsPerHeight * pGridSize;
    pWorldDepthWithOffset = pOffsetTileZInUnits + pVoxelsPerDepth * pGridSize;
}

}  // namespace tl
