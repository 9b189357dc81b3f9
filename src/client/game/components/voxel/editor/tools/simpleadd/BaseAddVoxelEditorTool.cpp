/*
 * Places blocks during a press and drag, and gathers the whole drag into one undo step. The first
 * placement that succeeds becomes mGestureStep and is returned to be reported; later ones run at
 * once, are merged into that same object and return null. Release, cancellation, hiding or a new
 * press goes through endGesture, which lets go of the step and unblocks undo.
 */
#include "client/game/components/voxel/editor/tools/simpleadd/BaseAddVoxelEditorTool.h"

#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/components/voxel/editor/tools/simpleadd/BaseAddVoxelEditorAction.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "fingrelcustom/core/GestureState.h"

namespace tl {

BaseAddVoxelEditorTool::BaseAddVoxelEditorTool(const Ref<EditorScene>& scene, bool useOffset)
    : BaseAddEditorTool(scene), mUseOffset(useOffset) {}

bool BaseAddVoxelEditorTool::isCompatible(const Ref<Object>& item) const {
    return As<BaseBlockCatalogItemValueObject>(item) != nullptr;
}

void BaseAddVoxelEditorTool::OnEnter() {
    SelectNextAvailableBlock();
}

void BaseAddVoxelEditorTool::OnAddListeners() {
    BaseAddEditorTool::OnAddListeners();
    if (mChunkEditor && !mChunkEditor->pDisposed) {
        mChunkEditor->pGestureCanceled->add(Bind(this, &BaseAddVoxelEditorTool::onGestureCanceled));
    }
}

void BaseAddVoxelEditorTool::OnRemoveListeners() {
    BaseAddEditorTool::OnRemoveListeners();
    if (mChunkEditor && !mChunkEditor->pDisposed) {
        mChunkEditor->pGestureCanceled->remove(Bind(this, &BaseAddVoxelEditorTool::onGestureCanceled));
    }
}

// Hiding in the middle of a drag must close the gesture too, or undo would stay blocked.
void BaseAddVoxelEditorTool::OnHide() {
    endGesture();
}

int32_t BaseAddVoxelEditorTool::brushSize() const {
    return mConfig ? mConfig->pSize : 1;
}

bool BaseAddVoxelEditorTool::placedThisGesture(int32_t x, int32_t y, int32_t z) const {
    if (!mGestureStep) {
        return false;
    }
    // The old data lists the cells the gesture has changed, including those merged in from later
    // placements.
    for (const CompositionDataEntry& entry : mGestureStep->oldData()) {
        if (entry.pX == x && entry.pY == y && entry.pZ == z) {
            return true;
        }
    }
    return false;
}

Ref<BaseEditorAction> BaseAddVoxelEditorTool::OnActionAccepted(const Ref<Object>& item,
                                                               const Ref<VoxelRayCastResult>& result,
                                                               const GestureState& state) {
    const bool ends = &state == &GestureState::ENDED || &state == &GestureState::RECOGNIZED;
    if (ends) {
        // The press placed the block already; the release only closes the gesture.
        endGesture();
        return nullptr;
    }
    // A new press drops any step left from a gesture whose end did not arrive, so two drags cannot
    // merge.
    if (&state == &GestureState::BEGAN) {
        endGesture();
    }
    const auto block = As<BaseBlockCatalogItemValueObject>(item);
    // The test is on the block that was hit, not on the free cell beside it; without it a held
    // pointer would keep stacking blocks on its own work.
    if (!block || !result->hit || placedThisGesture(result->tileX, result->tileY, result->tileZ)) {
        return nullptr;
    }
    mBlocksUndo = true;
    // The starting cell is the cube's lowest corner, so on the three faces that look down an axis
    // it moves back by the brush size less one. With size 3 and a free cell at x = 9 on the left
    // face, x becomes 7 and the cube spans 7 to 9.
    const int32_t grow = brushSize() - 1;
    int32_t x = result->toAddTileX();
    int32_t y = result->toAddTileY();
    int32_t z = result->toAddTileZ();
    if (mUseOffset) {
        VoxelRayCastResult& cell = *HelperResult();
        cell.tileX = x;
        cell.tileY = y;
        cell.tileZ = z;
        OffsetResultBasedOnCamera(cell);
        x = cell.tileX;
        y = cell.tileY;
        z = cell.tileZ;
    } else if (result->face == ChunkConstants::FACE_LEFT) {
        x -= grow;
    } else if (result->face == ChunkConstants::FACE_BACK) {
        z -= grow;
    } else if (result->face == ChunkConstants::FACE_BOTTOM) {
        y -= grow;
    }
    const int32_t shape = block->ForcedShape == -1 ? ChunkConstants::VOXEL_SHAPE_TYPE_CUBE : block->ForcedShape;
    const Ref<BaseAddVoxelEditorAction> step = New<BaseAddVoxelEditorAction>(
        EditorToolConfig::GetBySize(brushSize()), block->TileId, currentColor(), 0, shape, x, y, z);
    // The step runs before it is reported, and one that is not ready is dropped without a sound or
    // an undo entry.
    step->Execute();
    if (!step->pReady) {
        step->Dispose();
        return nullptr;
    }
    GameAction::ADD_BLOCK->Dispatch();
    PlayEditorSound(SOUND_ADD);
    if (mGestureStep) {
        mGestureStep->Merge(*step);
        step->Dispose();
        return nullptr;
    }
    mGestureStep = step;
    return step;
}

void BaseAddVoxelEditorTool::onGestureCanceled() {
    endGesture();
}

void BaseAddVoxelEditorTool::endGesture() {
    mGestureStep = nullptr;
    mBlocksUndo = false;
}

}  // namespace tl
