/*
 * Lets a tap or a drag repaint blocks with the selected block and colour. The first pick that
 * would change something runs its step at once and announces it; later picks wait in mPendingStep
 * until a gesture change runs them and merges them into that first step. The last picked cell is
 * remembered so that a resting finger does not make the same step again. Ending or cancelling the
 * gesture clears all of this state and allows undo again.
 */
#include "client/game/components/voxel/editor/tools/simplereplace/BaseReplaceEditorTool.h"

#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/ChunkBaseEditor.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/components/voxel/editor/tools/simplereplace/BaseReplaceVoxelEditorAction.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/managers/sound/SoundPlayer.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "fingrelcustom/core/GestureState.h"

namespace tl {

BaseReplaceEditorTool::BaseReplaceEditorTool(const Ref<EditorScene>& scene)
    : BaseEditorTool(scene), mLoopPlayer(New<SoundPlayer>(true)) {}

// The cast gives null for anything that is not a block, so items such as placed meshes do not fit
// this tool.
bool BaseReplaceEditorTool::isCompatible(const Ref<Object>& item) const {
    return As<BaseBlockCatalogItemValueObject>(item) != nullptr;
}

void BaseReplaceEditorTool::OnAddListeners() {
    if (!mChunkEditor || mChunkEditor->pDisposed) {
        return;
    }
    // Each pair added here is taken off again in OnRemoveListeners; the two lists must stay alike.
    mChunkEditor->pContinuousVoxelSignal->add(Bind(this, &BaseReplaceEditorTool::onVoxelPick));
    mChunkEditor->pGestureBegan->add(Bind(this, &BaseReplaceEditorTool::onGestureBegan));
    mChunkEditor->pGestureChanged->add(Bind(this, &BaseReplaceEditorTool::onGestureChanged));
    mChunkEditor->pGestureEnded->add(Bind(this, &BaseReplaceEditorTool::onGestureEnded));
    mChunkEditor->pGestureCanceled->add(Bind(this, &BaseReplaceEditorTool::onGestureCanceled));
}

void BaseReplaceEditorTool::OnRemoveListeners() {
    if (!mChunkEditor || mChunkEditor->pDisposed) {
        return;
    }
    mChunkEditor->pContinuousVoxelSignal->remove(Bind(this, &BaseReplaceEditorTool::onVoxelPick));
    mChunkEditor->pGestureBegan->remove(Bind(this, &BaseReplaceEditorTool::onGestureBegan));
    mChunkEditor->pGestureChanged->remove(Bind(this, &BaseReplaceEditorTool::onGestureChanged));
    mChunkEditor->pGestureEnded->remove(Bind(this, &BaseReplaceEditorTool::onGestureEnded));
    mChunkEditor->pGestureCanceled->remove(Bind(this, &BaseReplaceEditorTool::onGestureCanceled));
}

// Spares a step that would repaint nothing. The caller must have checked that mChunkManager and
// the selected block exist, as both are used here without a test. A brush of size 2 at cell (4, 5,
// 6) looks at the eight cells from there to (5, 6, 7) and stops at the first difference.
bool BaseReplaceEditorTool::HasAreaChanged(const VoxelRayCastResult& result, int32_t tileId, int32_t color) const {
    const int32_t size = mConfig ? mConfig->pSize : 1;
    const Ref<BaseBlockCatalogItemValueObject> selected = selectedBlock();
    for (int32_t dx = 0; dx < size; ++dx) {
        for (int32_t dy = 0; dy < size; ++dy) {
            for (int32_t dz = 0; dz < size; ++dz) {
                const int32_t x = result.tileX + dx;
                const int32_t y = result.tileY + dy;
                const int32_t z = result.tileZ + dz;
                const int32_t tile = mChunkManager->GetVoxelInTile(x, y, z);
                // Empty and item cells are not repainted, so they do not count as a difference.
                if (tile < ChunkConstants::VOXEL_TYPE_NORMAL) {
                    continue;
                }
                const BaseBlockCatalogItemValueObject* block = ChunkManager::BlockOf(tile);
                // Blocks known to the catalog are compared by catalog id and colour.
                if (block && (block->Id != selected->Id || mChunkManager->GetVoxelColorCaseInTile(x, y, z) != color)) {
                    return true;
                }
                // A tile that the catalog does not know has no id to compare, so its raw tile id
                // decides.
                if (!block && tile != tileId) {
                    return true;
                }
            }
        }
    }
    return false;
}

void BaseReplaceEditorTool::onVoxelPick(const Ref<VoxelRayCastResult>& result, const GestureState& state) {
    // The BEGAN state is told apart by address: GestureState values are compared as shared
    // objects.
    if (&state == &GestureState::BEGAN || !result || !mChunkManager) {
        return;
    }
    if (result->tileX == mLastX && result->tileY == mLastY && result->tileZ == mLastZ) {
        return;
    }
    // The raw cell is stored before the camera shift, because the next pick is also compared
    // unshifted. It is stored even if the tests below end the pick, so an unsuitable cell is not
    // examined again while the finger stays on it.
    mLastX = result->tileX;
    mLastY = result->tileY;
    mLastZ = result->tileZ;
    const Ref<BaseBlockCatalogItemValueObject> block = selectedBlock();
    if (!block || result->type < ChunkConstants::VOXEL_TYPE_NORMAL) {
        return;
    }
    // Shifts the result in place; the area test and the step below both need the shifted corner.
    OffsetResultBasedOnCamera(*result);
    const int32_t color = currentColor();
    if (!HasAreaChanged(*result, block->TileId, color)) {
        return;
    }
    const Ref<BaseReplaceVoxelEditorAction> step =
        New<BaseReplaceVoxelEditorAction>(mConfig, block->TileId, color, *result);
    // The first step runs without waiting for a change. It becomes the one that is announced, and
    // the rest of the drag folds into it.
    if (!mGestureStep) {
        step->Execute();
        mGestureStep = step;
        pActionExecuted->dispatch(step);
    } else {
        // A newer pick replaces one that has not run yet, so at most one step waits.
        mPendingStep = step;
    }
}

void BaseReplaceEditorTool::onGestureBegan() {
    mBlocksUndo = true;
    mHasChanged = false;
}

void BaseReplaceEditorTool::executePending() {
    // Moving the step out empties mPendingStep, so it cannot run twice.
    const Ref<BaseReplaceVoxelEditorAction> step = std::move(mPendingStep);
    if (!step) {
        return;
    }
    step->Execute();
    if (mGestureStep) {
        // Merging needs the old cells that Execute recorded, so it follows the run. The merged
        // step is then disposed and is not announced.
        mGestureStep->Merge(*step);
        step->Dispose();
    } else if (step->pReady) {
        mGestureStep = step;
        pActionExecuted->dispatch(step);
    }
}

void BaseReplaceEditorTool::onGestureChanged() {
    // The first change forgets the last cell, so that a cell picked before it can be examined
    // again. With -1 in all three, the next pick on the grid counts as new.
    if (!mHasChanged) {
        mLastX = -1;
        mLastY = -1;
        mLastZ = -1;
        if (mLoopPlayer) {
            mLoopPlayer->Play(SoundConfig::GetFromId(SOUND_REPLACE_LOOP));
        }
    }
    mHasChanged = true;
    executePending();
}

void BaseReplaceEditorTool::onGestureEnded() {
    // Keeps the tool alive until forgetGesture is done, even if a listener lets go of it when a
    // step is announced.
    Ref<BaseReplaceEditorTool> self(this);
    // Only a tap plays the single sound; a drag has had the loop.
    if (!mHasChanged) {
        executePending();
        PlayEditorSound(SOUND_REPLACE);
    }
    forgetGesture();
}

void BaseReplaceEditorTool::onGestureCanceled() {
    // The next gesture starts a step of its own: this one may be undone before it.
    forgetGesture();
}

// Shared by end, cancel and disposal, so each leaves the same starting state. The announced step
// is let go, not disposed.
void BaseReplaceEditorTool::forgetGesture() {
    mGestureStep = nullptr;
    mPendingStep = nullptr;
    mLastX = -1;
    mLastY = -1;
    mLastZ = -1;
    mHasChanged = false;
    mBlocksUndo = false;
    if (mLoopPlayer) {
        mLoopPlayer->Stop();
    }
}

void BaseReplaceEditorTool::OnDispose() {
    // Needs mLoopPlayer to stop the loop, so the player is cleared afterwards.
    forgetGesture();
    mLoopPlayer = nullptr;
}

}  // namespace tl
