#include "client/game/components/voxel/editor/tools/mirror/FlipContentEditorAction.h"

#include "client/game/components/voxel/ChunkManager.h"

namespace tl {

Ref<BaseEditorAction> FlipContentEditorAction::FromByteArray(ByteArray& /*bytes*/,
                                                             const EditorActionReadContext& /*context*/) {
    return New<FlipContentEditorAction>();
}

bool FlipContentEditorAction::ApplyToContent(ChunkManager& chunks) {
    chunks.MirrorX();
    return true;
}

}  // namespace tl
