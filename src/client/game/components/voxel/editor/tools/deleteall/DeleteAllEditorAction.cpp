#include "client/game/components/voxel/editor/tools/deleteall/DeleteAllEditorAction.h"

#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/utils/voxel/CompositionDataEntry.h"

namespace tl {

Ref<BaseEditorAction> DeleteAllEditorAction::FromByteArray(ByteArray& /*bytes*/,
                                                           const EditorActionReadContext& /*context*/) {
    return New<DeleteAllEditorAction>();
}

bool DeleteAllEditorAction::ApplyToContent(ChunkManager& chunks) {
    if (!ArenaCreatorScene::current()) {
        const bool any = chunks.pTotalActiveVoxels > 0;
        chunks.Clean();
        return any;
    }
    // Above the floor, only the cells up to each column's top can hold anything.
    const VoxelConfig& config = *chunks.pVoxelsConfig;
    CompositionDataEntry empty;
    bool any = false;
    for (int32_t x = 0; x < config.pVoxelsPerWidth; ++x) {
        for (int32_t z = 0; z < config.pVoxelsPerDepth; ++z) {
            const int32_t top = chunks.GetHeightAt(x, z);
            for (int32_t y = 1; y <= top && y < config.pVoxelsPerHeight; ++y) {
                if (chunks.GetVoxelInTile(x, y, z) >= ChunkConstants::VOXEL_TYPE_NORMAL) {
                    empty = CompositionDataEntry(x, y, z);
                    any = chunks.SetVoxelData(x, y, z, empty, true, true, true, true, true) || any;
                }
            }
        }
    }
    return any;
}

}  // namespace tl
