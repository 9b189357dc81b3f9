/*
 * Writes a block into the empty cells of a brush cube and carries that edit to and from bytes. The
 * constructor keeps the block's properties and the starting cell, OnExecute applies them and
 * reports success through pReady, and Merge joins the old cell data of two placements.
 * FromByteArray rebuilds a step from what InnerToBytearray wrote, so both must keep the same field
 * order.
 */
#include "client/game/components/voxel/editor/tools/simpleadd/BaseAddVoxelEditorAction.h"

#include "base/ByteArray.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/editor/tools/EditorActionReader.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"

namespace tl {

BaseAddVoxelEditorAction::BaseAddVoxelEditorAction(Ref<EditorToolConfig> config, int32_t tileId, int32_t color,
                                                   int32_t rotation, int32_t shape, int32_t x, int32_t y, int32_t z)
    : BaseVoxelEditorAction(std::move(config)), mTileId(tileId), mColor(color), mRotation(rotation), mShape(shape) {
    pGridX = x;
    pGridY = y;
    pGridZ = z;
}

Ref<BaseEditorAction> BaseAddVoxelEditorAction::FromByteArray(ByteArray& bytes,
                                                              const EditorActionReadContext& context) {
    // All eight integers are read before any is checked, so a refused record still leaves the
    // stream past its fields.
    const int32_t size = bytes.readInt();
    const int32_t tile = bytes.readInt();
    const int32_t color = bytes.readInt();
    const int32_t rotation = bytes.readInt();
    const int32_t shape = bytes.readInt();
    const int32_t x = bytes.readInt();
    const int32_t y = bytes.readInt();
    const int32_t z = bytes.readInt();
    const Ref<EditorToolConfig> brush = EditorToolConfig::GetBySize(size);
    // One bad field refuses the whole step, and the caller gets null.
    if (!brush || !context.IsBlock(tile) || !context.IsRotation(rotation) || !context.IsShape(shape) ||
        !context.IsCell(x, y, z) || !context.IsColor(color)) {
        return nullptr;
    }
    return New<BaseAddVoxelEditorAction>(brush, tile, color, rotation, shape, x, y, z);
}

std::optional<std::string> BaseAddVoxelEditorAction::itemId() const {
    const Ref<BaseBlockCatalogItemValueObject> block =
        CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(mTileId);
    return block ? std::optional<std::string>(block->Id) : std::nullopt;
}

void BaseAddVoxelEditorAction::OnExecute() {
    if (!mChunkManager) {
        pReady = false;
        return;
    }
    // The order of the tests matters: the layer and the grid bounds are checked before the cell is
    // read, and only a cell holding 0 is written, so existing blocks stay as they are.
    pReady = ForEachBrushCell([this](int32_t x, int32_t y, int32_t z) {
        return IsValidVoxelY(y) && mChunkManager->IsInsideGrid(x, y, z) &&
               mChunkManager->GetVoxelInTile(x, y, z) == 0 && WriteCell(x, y, z, mTileId, mColor, mRotation, mShape);
    });
    // Rebuilding once after the loop spares a rebuild for every cell of the brush.
    RebuildMarked();
}

void BaseAddVoxelEditorAction::Merge(BaseAddVoxelEditorAction& other) {
    MergeCompositionData(&mOldData, &other.mOldData);
}

void BaseAddVoxelEditorAction::InnerToBytearray(ByteArray& bytes) const {
    // A step without a brush is written as size 1, a single cell.
    bytes.writeInt(mConfig ? mConfig->pSize : 1);
    bytes.writeInt(mTileId);
    bytes.writeInt(mColor);
    bytes.writeInt(mRotation);
    bytes.writeInt(mShape);
    bytes.writeInt(pGridX);
    bytes.writeInt(pGridY);
    bytes.writeInt(pGridZ);
}

}  // namespace tl
