/*
 * Ties a tool to the chunk editor's single voxel signal and passes each pick that is not null to
 * OnTap, without the gesture state.
 */
#include "client/game/components/voxel/editor/tools/BaseTapEditorTool.h"

#include "client/game/components/voxel/editor/ChunkBaseEditor.h"

namespace tl {

void BaseTapEditorTool::OnAddListeners() {
    if (mChunkEditor && !mChunkEditor->pDisposed) {
        mChunkEditor->pSingleVoxelSignal->add(Bind(this, &BaseTapEditorTool::onSingleVoxel));
    }
}

void BaseTapEditorTool::OnRemoveListeners() {
    if (mChunkEditor && !mChunkEditor->pDisposed) {
        mChunkEditor->pSingleVoxelSignal->remove(Bind(this, &BaseTapEditorTool::onSingleVoxel));
    }
}

void BaseTapEditorTool::onSingleVoxel(const Ref<VoxelRayCastResult>& result, const GestureState& /*state*/) {
    if (result) {
        // Holds the tool until OnTap returns, even if the tap releases it elsewhere.
        Ref<BaseTapEditorTool> self(this);
        OnTap(result);
    }
}

}  // namespace tl
