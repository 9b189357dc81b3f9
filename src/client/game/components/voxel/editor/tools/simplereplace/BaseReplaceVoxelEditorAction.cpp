/*
 * Repaints the block cells of a brush cube with one tile id and colour. Running reads each cell,
 * skips those that already match, and writes the others back with their old rotation and shape.
 * The old contents in mOldData serve undo and can take in those of a later step through Merge. The
 * byte form holds the input of the step, not the cells it changed, so a step read from it has to
 * run to find them.
 */
#include "client/game/components/voxel/editor/tools/simplereplace/BaseReplaceVoxelEditorAction.h"

#include "base/ByteArray.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/tools/EditorActionReader.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"

namespace tl {

BaseReplaceVoxelEditorAction::BaseReplaceVoxelEditorAction(Ref<EditorToolConfig> config, int32_t tileId, int32_t color,
                                                           const VoxelRayCastResult& result)
    : BaseReplaceVoxelEditorAction(std::move(config), tileId, color, result.tileX, result.tileY, result.tileZ) {}

BaseReplaceVoxelEditorAction::BaseReplaceVoxelEditorAction(Ref<EditorToolConfig> config, int32_t tileId, int32_t color,
                                                           int32_t x, int32_t y, int32_t z)
    : BaseVoxelEditorAction(std::move(config)), mTileId(tileId), mColor(color) {
    pGridX = x;
    pGridY = y;
    pGridZ = z;
}

// The read order must stay that of InnerToBytearray. All six numbers are read before any is
// judged, so a refused step still leaves the reader behind its fields. The size, tile, colour and
// cell must each pass, or the result is null.
Ref<BaseEditorAction> BaseReplaceVoxelEditorAction::FromByteArray(ByteArray& bytes,
                                                                  const EditorActionReadContext& context) {
    const int32_t size = bytes.readInt();
    const int32_t tile = bytes.readInt();
    const int32_t color = bytes.readInt();
    const int32_t x = bytes.readInt();
    const int32_t y = bytes.readInt();
    const int32_t z = bytes.readInt();
    const Ref<EditorToolConfig> brush = EditorToolConfig::GetBySize(size);
    if (!brush || !context.IsBlock(tile) || !context.IsColor(color) || !context.IsCell(x, y, z)) {
        return nullptr;
    }
    return New<BaseReplaceVoxelEditorAction>(brush, tile, color, x, y, z);
}

// Gives no value when the catalog has no block for the tile id.
std::optional<std::string> BaseReplaceVoxelEditorAction::itemId() const {
    const Ref<BaseBlockCatalogItemValueObject> block =
        CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(mTileId);
    return block ? std::optional<std::string>(block->Id) : std::nullopt;
}

void BaseReplaceVoxelEditorAction::OnExecute() {
    // The cells are read through the chunk manager, so without one the step reports that it is not
    // ready and touches nothing.
    if (!mChunkManager) {
        pReady = false;
        return;
    }
    // One entry serves all the cells: GetVoxelData fills it anew before each use.
    CompositionDataEntry cell;
    pReady = ForEachBrushCell([&](int32_t x, int32_t y, int32_t z) {
        // The grid is checked before the read. Cells below VOXEL_TYPE_NORMAL hold no block and are
        // left alone.
        if (!IsValidVoxelY(y) || !mChunkManager->IsInsideGrid(x, y, z) ||
            mChunkManager->GetVoxelInTile(x, y, z) < ChunkConstants::VOXEL_TYPE_NORMAL) {
            return false;
        }
        mChunkManager->GetVoxelData(x, y, z, cell, true, true, true, true);
        // A cell that already has both is not written. With tile 7 in colour 2 as the target, a
        // cell with tile 7 in colour 3 is still rewritten.
        if (cell.pTileId == mTileId && cell.pColor == mColor) {
            return false;
        }
        return WriteCell(x, y, z, mTileId, mColor, cell.pRotation, cell.pShape);
    });
    // Follows the loop, so that one rebuild covers all the cells written.
    RebuildMarked();
}

// Takes over old cells only; the tile id, colour, size and corner stay those of this step.
void BaseReplaceVoxelEditorAction::Merge(BaseReplaceVoxelEditorAction& other) {
    MergeCompositionData(&mOldData, &other.mOldData);
}

void BaseReplaceVoxelEditorAction::InnerToBytearray(ByteArray& bytes) const {
    bytes.writeInt(mConfig ? mConfig->pSize : 1);
    bytes.writeInt(mTileId);
    bytes.writeInt(mColor);
    bytes.writeInt(pGridX);
    bytes.writeInt(pGridY);
    bytes.writeInt(pGridZ);
}

}  // namespace tl
