/*
 * Empties the block cells of a brush cube and keeps their old contents in mOldData for undo.
 * Running visits the cube through RemoveVoxelAt and then rebuilds what was marked. A later removal
 * can be folded in with Merge, and the byte functions carry the size and corner from which an
 * equal step can be made.
 */
#include "client/game/components/voxel/editor/tools/simpleremove/BaseRemoveVoxelEditorAction.h"

#include "base/ByteArray.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/tools/EditorActionReader.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"

namespace tl {

BaseRemoveVoxelEditorAction::BaseRemoveVoxelEditorAction(Ref<EditorToolConfig> config, const VoxelRayCastResult& result)
    : BaseRemoveVoxelEditorAction(std::move(config), result.tileX, result.tileY, result.tileZ) {}

BaseRemoveVoxelEditorAction::BaseRemoveVoxelEditorAction(Ref<EditorToolConfig> config, int32_t x, int32_t y, int32_t z)
    : BaseVoxelEditorAction(std::move(config)) {
    pGridX = x;
    pGridY = y;
    pGridZ = z;
}

// Reads the fields in the order in which InnerToBytearray writes them. All four are read before
// the check, so the reader stands behind them even when an unknown size or a bad cell gives null.
// The returned step has not run yet.
Ref<BaseEditorAction> BaseRemoveVoxelEditorAction::FromByteArray(ByteArray& bytes,
                                                                 const EditorActionReadContext& context) {
    const int32_t size = bytes.readInt();
    const int32_t x = bytes.readInt();
    const int32_t y = bytes.readInt();
    const int32_t z = bytes.readInt();
    const Ref<EditorToolConfig> brush = EditorToolConfig::GetBySize(size);
    if (!brush || !context.IsCell(x, y, z)) {
        return nullptr;
    }
    return New<BaseRemoveVoxelEditorAction>(brush, x, y, z);
}

bool BaseRemoveVoxelEditorAction::RemoveVoxelAt(int32_t x, int32_t y, int32_t z) {
    // The range tests come before the read, so GetVoxelInTile is not asked about a cell outside
    // the grid.
    if (!IsValidVoxelY(y) || !mChunkManager || !mChunkManager->IsInsideGrid(x, y, z) ||
        mChunkManager->GetVoxelInTile(x, y, z) < ChunkConstants::VOXEL_TYPE_NORMAL) {
        return false;
    }
    // Must be read before WriteCell empties the cell. Only the first block counts: removing tile 7
    // and then tile 9 leaves 7 here.
    if (pRemovedTileType == 0) {
        pRemovedTileType = mChunkManager->GetVoxelInTile(x, y, z);
    }
    return WriteCell(x, y, z, ChunkConstants::VOXEL_TYPE_NOT_VISIBLE, ChunkConstants::VOXEL_COLOR_NONE, 0, 0);
}

void BaseRemoveVoxelEditorAction::OnExecute() {
    pReady = ForEachBrushCell([this](int32_t x, int32_t y, int32_t z) { return RemoveVoxelAt(x, y, z); });
    // Runs once after the whole cube rather than after each cell.
    RebuildMarked();
}

// Only the old cells are folded in. The size and corner stay those of this step, and so does its
// byte form.
void BaseRemoveVoxelEditorAction::Merge(BaseRemoveVoxelEditorAction& other) {
    MergeCompositionData(&mOldData, &other.mOldData);
}

void BaseRemoveVoxelEditorAction::InnerToBytearray(ByteArray& bytes) const {
    // A step without a config is written as a brush of one cell.
    bytes.writeInt(mConfig ? mConfig->pSize : 1);
    bytes.writeInt(pGridX);
    bytes.writeInt(pGridY);
    bytes.writeInt(pGridZ);
}

}  // namespace tl
