/*
 * Clears the blocks in a cube of cells, as a step that can be sent to other editors. The area
 * given to the constructor drives everything: OnExecute walks its cells, and InnerToBytearray
 * writes its five numbers in the order in which FromByteArray reads them.
 */
#include "client/game/components/voxel/editor/tools/selectprefab/DeletePrefabAreaAction.h"

#include "base/ByteArray.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/editor/tools/EditorActionReader.h"

namespace tl {

DeletePrefabAreaAction::DeletePrefabAreaAction(const PrefabAreaConfig& area) : mArea(area) {
    pGridX = area.pX;
    pGridY = area.pY;
    pGridZ = area.pZ;
}

Ref<BaseEditorAction> DeletePrefabAreaAction::FromByteArray(ByteArray& bytes, const EditorActionReadContext& context) {
    const int32_t x = bytes.readInt();
    const int32_t y = bytes.readInt();
    const int32_t z = bytes.readInt();
    const int32_t edge = bytes.readInt();
    const int32_t floor = bytes.readInt();
    // The edge limit bounds the work of a received step to 32 * 32 * 32 = 32768 cells. A floor of
    // -1 is valid and leaves layer 0 open to clearing.
    if (!context.IsCell(x, y, z) || edge < 1 || edge > MAX_EDGE || floor < -1 || floor >= context.height) {
        return nullptr;
    }
    return New<DeletePrefabAreaAction>(PrefabAreaConfig(x, y, z, edge, floor));
}

void DeletePrefabAreaAction::OnExecute() {
    pReady = false;
    if (!mChunkManager) {
        return;
    }
    // The upper ends are exclusive: a corner at 4 with an edge of 8 covers cells 4 to 11.
    for (int32_t x = mArea.pX; x < mArea.pX + mArea.pSize; ++x) {
        for (int32_t y = mArea.pY; y < mArea.pY + mArea.pSize; ++y) {
            for (int32_t z = mArea.pZ; z < mArea.pZ + mArea.pSize; ++z) {
                if (y > mArea.pFloor && IsValidVoxelY(y) && mChunkManager->IsInsideGrid(x, y, z) &&
                    mChunkManager->GetVoxelInTile(x, y, z) >= ChunkConstants::VOXEL_TYPE_NORMAL) {
                    // WriteCell has to stay left of the ||, or the clearing would stop after the
                    // first written cell. One success is enough to make the step ready.
                    pReady = WriteCell(x, y, z, ChunkConstants::VOXEL_TYPE_NOT_VISIBLE,
                                       ChunkConstants::VOXEL_COLOR_NONE, 0, 0) ||
                             pReady;
                }
            }
        }
    }
    RebuildMarked();
}

void DeletePrefabAreaAction::InnerToBytearray(ByteArray& bytes) const {
    for (const int32_t value : {mArea.pX, mArea.pY, mArea.pZ, mArea.pSize, mArea.pFloor}) {
        bytes.writeInt(value);
    }
}

}  // namespace tl
