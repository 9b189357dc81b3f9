/*
 * Walks from the origin cell to the end cell and sets a brush cube at each rounded position,
 * writing only cells that are still empty. The same eleven numbers that describe the line are
 * written to bytes and read back, so a line that is read runs through the same constructor and the
 * same walk as one drawn by hand.
 */
#include "client/game/components/voxel/editor/tools/directline/LineEditorAction.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/ByteArray.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/editor/tools/EditorActionReader.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"

namespace tl {

LineEditorAction::LineEditorAction(int32_t originX, int32_t originY, int32_t originZ, int32_t endX, int32_t endY,
                                   int32_t endZ, int32_t tileId, int32_t shape, int32_t rotation, int32_t color,
                                   int32_t brushSize)
    : mEndX(endX), mEndY(endY), mEndZ(endZ), mTileId(tileId), mShape(shape), mRotation(rotation), mColor(color),
      mBrushSize(brushSize) {
    pGridX = originX;
    pGridY = originY;
    pGridZ = originZ;
}

// Gives null when a cell, the block, the shape, the rotation, the colour or the brush size is not
// accepted. All eleven numbers are read before the first check, so a refused line has still
// consumed its whole payload. Their order must match InnerToBytearray.
Ref<BaseEditorAction> LineEditorAction::FromByteArray(ByteArray& bytes, const EditorActionReadContext& context) {
    int32_t values[11];
    for (int32_t& value : values) {
        value = bytes.readInt();
    }
    const auto [ox, oy, oz, ex, ey, ez, tile, shape, rotation, color, size] = values;
    if (!context.IsCell(ox, oy, oz) || !context.IsCell(ex, ey, ez) || !context.IsBlock(tile) ||
        !context.IsShape(shape) || !context.IsRotation(rotation) || !context.IsColor(color) ||
        !EditorToolConfig::GetBySize(size)) {
        return nullptr;
    }
    return New<LineEditorAction>(ox, oy, oz, ex, ey, ez, tile, shape, rotation, color, size);
}

// The given cell is the cube's lowest corner, and the cube grows towards plus on each axis: size 2
// at x 5 covers 5 and 6. Returns whether any cell was written.
bool LineEditorAction::placeCube(int32_t x, int32_t y, int32_t z) {
    bool wrote = false;
    for (int32_t dx = 0; dx < mBrushSize; ++dx) {
        for (int32_t dy = 0; dy < mBrushSize; ++dy) {
            for (int32_t dz = 0; dz < mBrushSize; ++dz) {
                const int32_t cx = x + dx;
                const int32_t cy = y + dy;
                const int32_t cz = z + dz;
                if (IsValidVoxelY(cy) && mChunkManager->IsInsideGrid(cx, cy, cz) &&
                    mChunkManager->GetVoxelInTile(cx, cy, cz) == ChunkConstants::VOXEL_TYPE_NOT_VISIBLE) {
                    wrote = WriteCell(cx, cy, cz, mTileId, mColor, mRotation, mShape) || wrote;
                }
            }
        }
    }
    return wrote;
}

void LineEditorAction::OnExecute() {
    pReady = false;
    if (!mChunkManager) {
        return;
    }
    const int32_t dx = mEndX - pGridX;
    const int32_t dy = mEndY - pGridY;
    const int32_t dz = mEndZ - pGridZ;
    // Stepping along the longest axis moves at most one cell on each axis per step, so the line
    // has no gaps.
    const int32_t steps = std::max({std::abs(dx), std::abs(dy), std::abs(dz)});
    for (int32_t step = 0; step <= steps; ++step) {
        // A line whose ends meet has no steps, and t is set to 0 to avoid dividing by zero; one
        // cube is placed. From (0,0,0) to (4,2,0) there are 4 steps, and rounding halves away from
        // zero gives (0,0,0), (1,1,0), (2,1,0), (3,2,0) and (4,2,0).
        const double t = steps == 0 ? 0.0 : static_cast<double>(step) / steps;
        const auto x = static_cast<int32_t>(std::lround(pGridX + dx * t));
        const auto y = static_cast<int32_t>(std::lround(pGridY + dy * t));
        const auto z = static_cast<int32_t>(std::lround(pGridZ + dz * t));
        // placeCube is called first, so that an earlier success does not cut the line short.
        pReady = placeCube(x, y, z) || pReady;
    }
    RebuildMarked();
}

void LineEditorAction::InnerToBytearray(ByteArray& bytes) const {
    for (const int32_t value :
         {pGridX, pGridY, pGridZ, mEndX, mEndY, mEndZ, mTileId, mShape, mRotation, mColor, mBrushSize}) {
        bytes.writeInt(value);
    }
}

}  // namespace tl
