/*
 * Clears the blocks in a ball of cells round the centre. Utils::GetCircularArea lists the cells,
 * those inside the grid that hold a block are overwritten as empty, and the marked parts are
 * rebuilt once at the end. pReady tells whether any cell changed.
 */
#include "client/game/components/voxel/editor/tools/explosive/ExplosiveRemoveEditorAction.h"

#include <algorithm>
#include <vector>

#include "base/ByteArray.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/editor/tools/EditorActionReader.h"
#include "client/utils/Utils.h"

namespace tl {

// A radius out of range is pulled in, so 0 becomes 1 and 40 becomes 16.
ExplosiveRemoveEditorAction::ExplosiveRemoveEditorAction(int32_t x, int32_t y, int32_t z, int32_t radius)
    : mRadius(std::clamp(radius, 1, MAX_RADIUS)) {
    pGridX = x;
    pGridY = y;
    pGridZ = z;
}

// Unlike the constructor, this refuses a radius out of range and gives null. The four numbers are
// read in the order in which InnerToBytearray writes them.
Ref<BaseEditorAction> ExplosiveRemoveEditorAction::FromByteArray(ByteArray& bytes,
                                                                 const EditorActionReadContext& context) {
    const int32_t x = bytes.readInt();
    const int32_t y = bytes.readInt();
    const int32_t z = bytes.readInt();
    const int32_t radius = bytes.readInt();
    if (!context.IsCell(x, y, z) || radius < 1 || radius > MAX_RADIUS) {
        return nullptr;
    }
    return New<ExplosiveRemoveEditorAction>(x, y, z, radius);
}

void ExplosiveRemoveEditorAction::OnExecute() {
    pReady = false;
    if (!mChunkManager) {
        return;
    }
    // The list is shared by all runs to reuse its memory, so it must be cleared first, and two
    // runs must not overlap.
    static std::vector<Vec3> cells;
    cells.clear();
    Utils::GetCircularArea(pGridX, pGridY, pGridZ, mRadius, mMinimumY - 1, cells);
    for (const Vec3& cell : cells) {
        const auto x = static_cast<int32_t>(cell.x);
        const auto y = static_cast<int32_t>(cell.y);
        const auto z = static_cast<int32_t>(cell.z);
        if (mChunkManager->IsInsideGrid(x, y, z) &&
            mChunkManager->GetVoxelInTile(x, y, z) >= ChunkConstants::VOXEL_TYPE_NORMAL) {
            pReady =
                WriteCell(x, y, z, ChunkConstants::VOXEL_TYPE_NOT_VISIBLE, ChunkConstants::VOXEL_COLOR_NONE, 0, 0) ||
                pReady;
        }
    }
    RebuildMarked();
}

void ExplosiveRemoveEditorAction::InnerToBytearray(ByteArray& bytes) const {
    bytes.writeInt(pGridX);
    bytes.writeInt(pGridY);
    bytes.writeInt(pGridZ);
    bytes.writeInt(mRadius);
}

}  // namespace tl
