/*
 * Turns the picks and gesture signals of the chunk editor into removal steps. A pick only prepares
 * mPendingStep; a gesture change, or the end of a gesture that had no change, runs it through
 * ExecutePending. mGestureStep holds the step that later block removals fold into, and
 * pActionExecuted announces a step only when it takes that place. Ending or cancelling a gesture
 * drops both steps and stops the loop sound, so nothing carries over to the next one.
 */
#include "client/game/components/voxel/editor/tools/simpleremove/BaseRemoveEditorTool.h"

#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/ChunkBaseEditor.h"
#include "client/game/components/voxel/editor/MeshRayCastResult.h"
#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/components/voxel/editor/tools/simpleremove/BaseRemoveVoxelEditorAction.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/managers/sound/SoundPlayer.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "fingrelcustom/core/GestureState.h"

namespace tl {

BaseRemoveEditorTool::BaseRemoveEditorTool(const Ref<EditorScene>& scene)
    : BaseEditorTool(scene), mLoopPlayer(New<SoundPlayer>(true)) {
    // Without a scene the limit keeps its initial 0.
    if (scene) {
        mMinimumHeight = scene->sceneContext()->GetMinimumHeightVoxel();
    }
}

Ref<GameAction> BaseRemoveEditorTool::selectedGameAction() const {
    return GameAction::ERASE_TOOL_SELECTED;
}

void BaseRemoveEditorTool::OnAddListeners() {
    if (!mChunkEditor || mChunkEditor->pDisposed) {
        return;
    }
    // OnRemoveListeners names the same signal and handler pairs, so a handler added here needs its
    // twin there.
    mChunkEditor->pContinuousMeshSignal->add(Bind(this, &BaseRemoveEditorTool::OnMeshPick));
    mChunkEditor->pContinuousVoxelSignal->add(Bind(this, &BaseRemoveEditorTool::OnVoxelPick));
    mChunkEditor->pGestureBegan->add(Bind(this, &BaseRemoveEditorTool::OnGestureBegan));
    mChunkEditor->pGestureChanged->add(Bind(this, &BaseRemoveEditorTool::OnGestureChanged));
    mChunkEditor->pGestureEnded->add(Bind(this, &BaseRemoveEditorTool::OnGestureEnded));
    mChunkEditor->pGestureCanceled->add(Bind(this, &BaseRemoveEditorTool::OnGestureCanceled));
}

void BaseRemoveEditorTool::OnRemoveListeners() {
    if (!mChunkEditor || mChunkEditor->pDisposed) {
        return;
    }
    mChunkEditor->pContinuousMeshSignal->remove(Bind(this, &BaseRemoveEditorTool::OnMeshPick));
    mChunkEditor->pContinuousVoxelSignal->remove(Bind(this, &BaseRemoveEditorTool::OnVoxelPick));
    mChunkEditor->pGestureBegan->remove(Bind(this, &BaseRemoveEditorTool::OnGestureBegan));
    mChunkEditor->pGestureChanged->remove(Bind(this, &BaseRemoveEditorTool::OnGestureChanged));
    mChunkEditor->pGestureEnded->remove(Bind(this, &BaseRemoveEditorTool::OnGestureEnded));
    mChunkEditor->pGestureCanceled->remove(Bind(this, &BaseRemoveEditorTool::OnGestureCanceled));
}

Ref<BaseEditorAction> BaseRemoveEditorTool::MeshRemoveStepAt(int32_t x, int32_t y, int32_t z,
                                                             const Ref<Object>& mesh) const {
    // The scene is held weakly: once it is gone the lock gives null and no step is made.
    const Ref<EditorScene> scene = mEditorScene.lock();
    if (!scene || !mesh) {
        return nullptr;
    }
    return As<BaseEditorAction>(scene->sceneContext()->GetMeshRemoveAction(x, y, z, mesh, mConfig));
}

// Replaces whatever step was pending, so a miss leaves nothing for the next move to run. Types
// from VOXEL_TYPE_NORMAL up become a cube removal; lower ones, except VOXEL_TYPE_NOT_VISIBLE, are
// looked up as placed items.
void BaseRemoveEditorTool::OnVoxelPick(const Ref<VoxelRayCastResult>& result, const GestureState& /*state*/) {
    mBlocksUndo = true;
    mPendingStep = nullptr;
    if (!result || !result->hit) {
        return;
    }
    if (result->type >= ChunkConstants::VOXEL_TYPE_NORMAL) {
        // The limit layer itself is kept: with a limit of 2, a block at y 2 is rejected and one at
        // y 3 may go. The test uses the picked cell, before the camera shift.
        if (result->tileY > mMinimumHeight) {
            // The shift changes the result in place, so it must come before the step takes its
            // corner cell from it.
            OffsetResultBasedOnCamera(*result);
            mPendingStep = New<BaseRemoveVoxelEditorAction>(mConfig, *result);
        } else {
            Rejection()->pReason = EditorToolRejectionReason::BELOW_MIN_HEIGHT;
            pActionRejected->dispatch(Rejection());
        }
        return;
    }
    if (result->type != ChunkConstants::VOXEL_TYPE_NOT_VISIBLE) {
        const Ref<EditorScene> scene = mEditorScene.lock();
        const Ref<Object> mesh =
            scene ? scene->sceneContext()->GetMeshAtGrid(result->tileX, result->tileY, result->tileZ) : nullptr;
        mPendingStep = MeshRemoveStepAt(result->tileX, result->tileY, result->tileZ, mesh);
    }
}

// The cell comes from the item's own record, not from the hit, so it is the same wherever the ray
// met the item.
void BaseRemoveEditorTool::OnMeshPick(const Ref<MeshRayCastResult>& result, const GestureState& /*state*/) {
    mBlocksUndo = true;
    mPendingStep = nullptr;
    const Ref<VoxelMeshObject> item = result ? As<VoxelMeshObject>(result->pMesh) : nullptr;
    if (item && item->pVO) {
        mPendingStep = MeshRemoveStepAt(item->pVO->GridX, item->pVO->GridY, item->pVO->GridZ, item);
    }
}

void BaseRemoveEditorTool::OnGestureBegan() {
    mHasChanged = false;
}

void BaseRemoveEditorTool::OnGestureChanged() {
    // Only the first change of a gesture starts the loop; later ones find mHasChanged set.
    if (!mHasChanged && mLoopPlayer) {
        mLoopPlayer->Play(SoundConfig::GetFromId(SOUND_REMOVE_LOOP));
    }
    mHasChanged = true;
    ExecutePending();
}

void BaseRemoveEditorTool::ExecutePending() {
    // Moving the step out empties mPendingStep, so a pick runs once even when several changes
    // follow it.
    const Ref<BaseEditorAction> step = std::move(mPendingStep);
    if (!step) {
        return;
    }
    GameAction::ERASE_ACTION->Dispatch();
    step->Execute();
    const auto run = As<BaseRemoveVoxelEditorAction>(mGestureStep);
    const auto removal = As<BaseRemoveVoxelEditorAction>(step);
    // Only two block removals fold together. An item removal takes the run's place, so blocks, an
    // item and blocks again in one drag announce three steps.
    if (run && removal) {
        run->Merge(*removal);
        // Merge does not carry the tile id over, so a run that has none takes it from the later
        // step here.
        if (run->pRemovedTileType == 0) {
            run->pRemovedTileType = removal->pRemovedTileType;
        }
        step->Dispose();
        return;
    }
    if (!step->pReady && removal) {
        // A cube that held no block changes nothing: it is not a step of the run.
        step->Dispose();
        return;
    }
    mGestureStep = step;
    pActionExecuted->dispatch(step);
}

// A tap had no change, so its step is still pending and runs here. A drag has run its steps at the
// changes, and one still pending at its end is dropped.
void BaseRemoveEditorTool::OnGestureEnded() {
    // Listeners of the dispatch below may let go of the tool; this reference keeps it alive until
    // forgetGesture has run.
    Ref<BaseRemoveEditorTool> self(this);
    mBlocksUndo = false;
    if (!mHasChanged) {
        ExecutePending();
        std::string sound = SOUND_REMOVE;
        const auto removal = As<BaseRemoveVoxelEditorAction>(mGestureStep);
        // An item removal fails the cast and keeps the default sound. A block with a remove sound
        // of its own plays that, and clearing the name stops the default from playing as well.
        if (removal && removal->pRemovedTileType != 0) {
            const Ref<BaseBlockCatalogItemValueObject> block =
                CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(removal->pRemovedTileType);
            if (block && block->pRemoveSound) {
                Soma::GetInstance()->PlaySound(block->pRemoveSound);
                sound.clear();
            }
        }
        if (!sound.empty()) {
            PlayEditorSound(sound);
        }
    }
    // An empty report makes the editor state refresh its save and undo buttons.
    pActionExecuted->dispatch(nullptr);
    forgetGesture();
}

void BaseRemoveEditorTool::OnGestureCanceled() {
    // A cancelled gesture must not lend its step to the next one, which may find it undone already.
    mBlocksUndo = false;
    forgetGesture();
}

// The steps are let go but not disposed, since an announced step may still be held by those who
// received it.
void BaseRemoveEditorTool::forgetGesture() {
    mGestureStep = nullptr;
    mPendingStep = nullptr;
    mHasChanged = false;
    if (mLoopPlayer) {
        mLoopPlayer->Stop();
    }
}

void BaseRemoveEditorTool::OnDispose() {
    // Comes first because it stops the loop through mLoopPlayer, which is cleared next.
    forgetGesture();
    mLoopPlayer = nullptr;
}

// Only stores the prefab; picks and gestures are handled as in the base class.
PrefabRemoveEditorTool::PrefabRemoveEditorTool(const Ref<UserPrefabValueObject>& prefab, const Ref<EditorScene>& scene)
    : BaseRemoveEditorTool(scene), mPrefab(prefab) {}

}  // namespace tl
