/*
 * Floods outward from one free cell and writes a block into each cell found. A tap and a stored
 * step end in the same constructor, which keeps the start cell in the inherited grid fields, so
 * both run through the same OnExecute. The six integers of the byte form must keep the same order
 * in the reader and the writer.
 */
#include "client/game/components/voxel/editor/tools/filllayer/BaseFillLayerAction.h"

#include "base/ByteArray.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/tools/EditorActionReader.h"
#include "client/game/components/voxel/editor/tools/VoxelFloodFill.h"

namespace tl {

BaseFillLayerAction::BaseFillLayerAction(const VoxelRayCastResult& result, int32_t tileId, int32_t color)
    : BaseFillLayerAction(result.toAddTileX(), result.toAddTileY(), result.toAddTileZ(), result.face, tileId, color) {}

BaseFillLayerAction::BaseFillLayerAction(int32_t x, int32_t y, int32_t z, int32_t face, int32_t tileId, int32_t color)
    : mFace(face), mTileId(tileId), mColor(color) {
    pGridX = x;
    pGridY = y;
    pGridZ = z;
}

Ref<BaseEditorAction> BaseFillLayerAction::FromByteArray(ByteArray& bytes, const EditorActionReadContext& context) {
    const int32_t x = bytes.readInt();
    const int32_t y = bytes.readInt();
    const int32_t z = bytes.readInt();
    const int32_t face = bytes.readInt();
    const int32_t tile = bytes.readInt();
    const int32_t color = bytes.readInt();
    // The face is taken as read, without a check; the fill itself does not use it.
    if (!context.IsCell(x, y, z) || !context.IsBlock(tile) || !context.IsColor(color)) {
        return nullptr;
    }
    return New<BaseFillLayerAction>(x, y, z, face, tile, color);
}

void BaseFillLayerAction::OnExecute() {
    // Cleared first, so that an early return or a fill that writes nothing leaves the step not
    // ready.
    pReady = false;
    if (!mChunkManager || !IsValidVoxelY(pGridY)) {
        return;
    }
    const ChunkManager& chunks = *mChunkManager;
    // The cells are collected in full before the first write, since a written cell would no longer
    // pass this test for emptiness.
    const std::vector<FloodCell>& cells = VoxelFloodFill::Collect(
        chunks, {pGridX, pGridY, pGridZ}, true, MAX_CELLS, [&](int32_t x, int32_t y, int32_t z) {
            return chunks.GetVoxelInTile(x, y, z) == ChunkConstants::VOXEL_TYPE_NOT_VISIBLE;
        });
    for (const FloodCell& cell : cells) {
        // WriteCell stands to the left of the or so that it runs for each cell; the other way
        // round, writing would stop after the first success. One successful write is enough:
        // results of false, true, false leave pReady true.
        pReady = WriteCell(cell.x, cell.y, cell.z, mTileId, mColor, 0, ChunkConstants::VOXEL_SHAPE_TYPE_CUBE) || pReady;
    }
    RebuildMarked();
}

void BaseFillLayerAction::InnerToBytearray(ByteArray& bytes) const {
    bytes.writeInt(pGridX);
    bytes.writeInt(pGridY);
    bytes.writeInt(pGridZ);
    bytes.writeInt(mFace);
    bytes.writeInt(mTileId);
    bytes.writeInt(mColor);
}

}  // namespace tl
