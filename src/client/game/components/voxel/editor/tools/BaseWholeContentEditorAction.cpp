/*
 * Wraps a change of the whole world in a snapshot: the world is exported before ApplyToContent
 * runs, and undo imports that export into a cleaned world.
 */
#include "client/game/components/voxel/editor/tools/BaseWholeContentEditorAction.h"

#include "client/game/components/voxel/ChunkManager.h"
#include "client/utils/voxel/formats/chunks/ChunkParser.h"

namespace tl {

void BaseWholeContentEditorAction::OnExecute() {
    if (!mChunkManager) {
        pReady = false;
        return;
    }
    // A co-editor's step is never undone here: it keeps nothing.
    if (pOwn && !mKept) {
        mBefore = ChunkParser::Export(*mChunkManager);
        mKept = true;
    }
    pReady = ApplyToContent(*mChunkManager);
    mChunkManager->ProcessAllNow();
}

void BaseWholeContentEditorAction::OnUndo() {
    if (!mChunkManager || !mKept) {
        return;
    }
    // The world is emptied first, so cells that the edit added do not survive among the imported
    // ones.
    mChunkManager->Clean();
    ChunkParser::Import(*mChunkManager, ChunkParser::CurrentVersion(), mBefore);
    mChunkManager->RefreshAll();
    mChunkManager->ProcessAllNow();
}

void BaseWholeContentEditorAction::OnDispose() {
    mBefore.clear();
    mBefore.shrink_to_fit();
    mKept = false;
}

}  // namespace tl
