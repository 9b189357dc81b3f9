#include "client/config/VoxelConfig.h"

namespace tl {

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
    copy->UpdateDerivedSizes();
    return copy;
}

void VoxelConfig::UpdateDerivedSizes() {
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
