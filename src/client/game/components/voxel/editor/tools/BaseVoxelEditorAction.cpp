/*
 * Writes voxels for the editing steps and remembers what they replaced. WriteCell stores the old
 * content of a cell and adds the touched chunks to one list shared by all steps; RebuildMarked
 * then builds that list, unless a hold leaves it to ReleaseRebuilds. Undo goes through the same
 * list and the same rebuild.
 */
#include "client/game/components/voxel/editor/tools/BaseVoxelEditorAction.h"

#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"

namespace tl {

namespace {

// One flag for the whole program and not a counter: after two holds, the first release already
// ends both.
bool& RebuildsHeld() {
    static bool held = false;
    return held;
}

}  // namespace

void BaseVoxelEditorAction::HoldRebuilds() {
    RebuildsHeld() = true;
}

void BaseVoxelEditorAction::ReleaseRebuilds(ChunkManager& chunks) {
    // The flag falls before the rebuild, so steps run from here on build their own chunks again.
    RebuildsHeld() = false;
    chunks.RebuildNow(MarkedChunks());
}

std::vector<Chunk*>& BaseVoxelEditorAction::MarkedChunks() {
    static std::vector<Chunk*> marked = [] {
        std::vector<Chunk*> list;
        list.reserve(64);
        return list;
    }();
    return marked;
}

void BaseVoxelEditorAction::Init() {
    BaseEditorAction::Init();
    // With an arena creator scene open, layer 0 fails IsValidVoxelY and layer 1 passes. WriteCell
    // tests only the grid, so a step must ask for the layer itself.
    mMinimumY = ArenaCreatorScene::current() ? 1 : 0;
}

bool BaseVoxelEditorAction::WriteCell(int32_t x, int32_t y, int32_t z, int32_t tile, int32_t color, int32_t rotation,
                                      int32_t shape) {
    if (!mChunkManager || !mChunkManager->IsInsideGrid(x, y, z)) {
        return false;
    }
    // Both shared records are in use at once here, so they must be two different ones. The old
    // content has to be read before SetVoxelData replaces it.
    CompositionDataEntry& before = HELPER_ENTRY_TWO;
    mChunkManager->GetVoxelData(x, y, z, before, true, true, true, true);
    CompositionDataEntry& after = HELPER_ENTRY;
    after = CompositionDataEntry(x, y, z, tile, color, rotation, shape);
    // A write that changes nothing leaves before the push, so undo holds entries for changed cells
    // only.
    if (!mChunkManager->SetVoxelData(x, y, z, after, true, true, true, true, true, &MarkedChunks())) {
        return false;
    }
    if (pOwn) {
        mOldData.push_back(before);
    }
    return true;
}

// The edge length of the brush's cube: size 2 makes ForEachBrushCell visit 2 x 2 x 2 = 8 cells.
// Without a config it is a single cell.
int32_t BaseVoxelEditorAction::BrushSize() const {
    return mConfig ? mConfig->pSize : 1;
}

void BaseVoxelEditorAction::RebuildMarked() {
    if (RebuildsHeld()) {
        return;
    }
    if (mChunkManager) {
        mChunkManager->RebuildNow(MarkedChunks());
    } else {
        // With no manager to build them, the raw chunk pointers must not stay in the shared list
        // for the next step.
        MarkedChunks().clear();
    }
}

void BaseVoxelEditorAction::OnUndo() {
    if (!mChunkManager) {
        return;
    }
    for (const CompositionDataEntry& entry : mOldData) {
        // Works on a copy, so the write cannot alter the kept entry.
        CompositionDataEntry& cell = HELPER_ENTRY;
        cell = entry;
        mChunkManager->SetVoxelData(cell.pX, cell.pY, cell.pZ, cell, true, true, true, true, true, &MarkedChunks());
    }
    RebuildMarked();
}

void BaseVoxelEditorAction::OnDispose() {
    mOldData.clear();
    mOldData.shrink_to_fit();
}

}  // namespace tl
