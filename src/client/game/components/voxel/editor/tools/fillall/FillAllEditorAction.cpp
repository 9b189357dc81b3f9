/*
 * Fills the content through the chunk manager and stores the step as two integers, which must be
 * written in the order in which FromByteArray reads them.
 */
#include "client/game/components/voxel/editor/tools/fillall/FillAllEditorAction.h"

#include "base/ByteArray.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/editor/tools/EditorActionReader.h"

namespace tl {

Ref<BaseEditorAction> FillAllEditorAction::FromByteArray(ByteArray& bytes, const EditorActionReadContext& context) {
    const int32_t tile = bytes.readInt();
    const int32_t color = bytes.readInt();
    // Both integers are read before the check, so even a rejected step has consumed its own bytes.
    if (!context.IsBlock(tile) || !context.IsColor(color)) {
        return nullptr;
    }
    return New<FillAllEditorAction>(tile, color);
}

bool FillAllEditorAction::ApplyToContent(ChunkManager& chunks) {
    // An unknown tile is refused before the content is touched.
    if (!ChunkManager::BlockOf(mTileId)) {
        return false;
    }
    chunks.FillAll(mTileId, mColor);
    return true;
}

void FillAllEditorAction::InnerToBytearray(ByteArray& bytes) const {
    bytes.writeInt(mTileId);
    bytes.writeInt(mColor);
}

}  // namespace tl
