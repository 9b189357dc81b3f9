/*
 * Walks a segment through the voxel grid one cell at a time. Both ends are turned into cell units
 * relative to the scene node, and each axis keeps the segment parameter, from 0 at the start to 1
 * at the end, of its next cell border. The walk crosses the nearest border each time and looks up
 * the new cell in the chunk list. That list is borrowed through a pointer, so it must outlive the
 * checker or `Dispose` must come first.
 */
#include "client/utils/voxel/managers/VoxelLineCheck.h"

#include <cmath>
#include <limits>

#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

using CC = ChunkConstants;

/// The parameter step between cell borders along one axis, and the first border crossed.
struct LineAxis {
    int32_t cell = 0;
    int32_t step = 0;
    // Both stay infinite on an axis along which the segment does not move, so its border never
    // comes before a real one.
    double next = std::numeric_limits<double>::infinity();
    double delta = std::numeric_limits<double>::infinity();
};

LineAxis StartAxis(double from, double to, double grid) {
    LineAxis axis;
    const double cellPosition = from / grid;
    // Rounds down rather than towards zero, so that position -0.5 falls in cell -1 and not in cell
    // 0.
    axis.cell = static_cast<int32_t>(std::floor(cellPosition));
    const double span = (to - from) / grid;
    if (span > 0) {
        axis.step = 1;
        axis.delta = 1 / span;
        // With a grid of 2, a line from 3 to 9 starts at cell position 1.5 and spans 3 cells:
        // `delta` is 1/3 and the first border, at 2, comes at 0.5 / 3 = 1/6.
        axis.next = (axis.cell + 1 - cellPosition) * axis.delta;
    } else if (span < 0) {
        axis.step = -1;
        axis.delta = -1 / span;
        axis.next = (cellPosition - axis.cell) * axis.delta;
    }
    return axis;
}

}  // namespace

VoxelLineCheck::VoxelLineCheck(const std::vector<Ref<Chunk>>* chunks, const Ref<VoxelConfig>& voxelConfig,
                               const Ref<Pivot3D>& sceneRef)
    : mChunks(chunks), mVoxelConfig(voxelConfig), mSceneRef(sceneRef) {}

bool VoxelLineCheck::CheckLine(const Vec3& start, const Vec3& end, bool onlyFullySolid,
                               const Ref<VoxelRayCastResult>& out) {
    if (!mChunks || !mVoxelConfig) {
        return false;
    }
    Vec3 node(0, 0, 0);
    if (const Ref<Pivot3D> scene = mSceneRef.lock()) {
        scene->getPosition(node, false);
    }
    const double grid = mVoxelConfig->pGridSize;
    LineAxis axes[3] = {StartAxis(start.x - node.x, end.x - node.x, grid),
                        StartAxis(start.y - node.y, end.y - node.y, grid),
                        StartAxis(start.z - node.z, end.z - node.z, grid)};
    // A segment crosses at most one border per cell of its length on each axis.
    const int32_t limit =
        3 + static_cast<int32_t>((std::abs(end.x - start.x) + std::abs(end.y - start.y) + std::abs(end.z - start.z)) /
                                 grid);
    for (int32_t visited = 0; visited <= limit; ++visited) {
        if (IsSolid(axes[0].cell, axes[1].cell, axes[2].cell, onlyFullySolid)) {
            if (out) {
                out->Reset();
                out->tileX = axes[0].cell;
                out->tileY = axes[1].cell;
                out->tileZ = axes[2].cell;
                out->face = CC::ALL_FACES;
                out->hit = true;
            }
            return true;
        }
        // On a tie the earlier axis wins, x before y before z, so a line through an exact corner
        // also visits a cell beside it.
        int32_t nearest = 0;
        for (int32_t axis = 1; axis < 3; ++axis) {
            if (axes[axis].next < axes[nearest].next) {
                nearest = axis;
            }
        }
        // A border past 1 lies beyond the end point. A segment of no length has infinite borders
        // only, so just its own cell is tested.
        if (axes[nearest].next > 1) {
            return false;
        }
        axes[nearest].cell += axes[nearest].step;
        axes[nearest].next += axes[nearest].delta;
    }
    return false;
}

void VoxelLineCheck::Dispose() {
    mChunks = nullptr;
    mVoxelConfig = nullptr;
    mSceneRef.reset();
}

bool VoxelLineCheck::IsSolid(int32_t x, int32_t y, int32_t z, bool onlyFullySolid) const {
    const VoxelConfig& config = *mVoxelConfig;
    // Cells outside the world count as empty, so a line may start or end outside it. The test also
    // keeps negative values out of the divisions and remainders below.
    if (x < 0 || y < 0 || z < 0 || x >= config.pVoxelsPerWidth || y >= config.pVoxelsPerHeight ||
        z >= config.pVoxelsPerDepth) {
        return false;
    }
    const int32_t size = config.pChunkSize;
    // Chunks lie x first, then y, then z, and so do the voxels within one. With 4 by 2 chunks
    // across and up and a chunk size of 16, voxel (20, 5, 40) is in chunk (2 * 2 + 0) * 4 + 1 =
    // 17, at local index 8 * 256 + 5 * 16 + 4 = 2132.
    const size_t index =
        (static_cast<size_t>(z / size) * config.pHeight + y / size) * config.pWidth + static_cast<size_t>(x / size);
    if (index >= mChunks->size() || !(*mChunks)[index]) {
        return false;
    }
    const Chunk& chunk = *(*mChunks)[index];
    const int32_t local = (z % size) * size * size + (y % size) * size + x % size;
    const int32_t tile = chunk.GetTile(local);
    if (tile < CC::VOXEL_TYPE_NORMAL) {
        return false;
    }
    const BaseBlockCatalogItemValueObject* block = ChunkManager::BlockOf(tile);
    if (block && !block->Collide) {
        return false;
    }
    return !onlyFullySolid || chunk.GetShape(local) == CC::VOXEL_SHAPE_TYPE_CUBE;
}

}  // namespace tl
