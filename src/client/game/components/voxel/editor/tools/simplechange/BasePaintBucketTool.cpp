/*
 * Recolours blocks with the current colour, either a joined area per tap or the blocks under a
 * drag. Both tools execute a step themselves, dispose of it if it changed nothing, and otherwise
 * announce it through pActionExecuted. The drag announces only its first effective step and merges
 * later ones into it, so mGestureStep has to be cleared between gestures.
 */
#include "client/game/components/voxel/editor/tools/simplechange/BasePaintBucketTool.h"

#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/ChunkBaseEditor.h"
#include "client/game/components/voxel/editor/tools/simplechange/BaseChangeVoxelActions.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/managers/sound/SoundPlayer.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "fingrelcustom/core/GestureState.h"

namespace tl {

// The paint bucket.

BasePaintBucketTool::BasePaintBucketTool(const Ref<EditorScene>& scene) : BaseTapEditorTool(scene) {}

Ref<GameAction> BasePaintBucketTool::selectedGameAction() const {
    return GameAction::PAINT_TOOL_SELECTED;
}

bool BasePaintBucketTool::isCompatible(const Ref<Object>& item) const {
    return As<BaseBlockCatalogItemValueObject>(item) != nullptr;
}

void BasePaintBucketTool::OnEnter() {
    SelectNextAvailableBlock();
}

void BasePaintBucketTool::OnTap(const Ref<VoxelRayCastResult>& result) {
    // Taps that hit nothing, or a tile type below a normal block, are ignored.
    if (!result || !result->hit || result->type < ChunkConstants::VOXEL_TYPE_NORMAL) {
        return;
    }
    const Ref<BaseEditorAction> step =
        New<BasePaintBucketAction>(result->tileX, result->tileY, result->tileZ, currentColor());
    step->Execute();
    // Nothing was painted, so no one else learns of the step and it is disposed of here, without
    // sound or signal.
    if (!step->pReady) {
        step->Dispose();
        return;
    }
    GameAction::PAINT_TOOL_ACTION->Dispatch();
    PlayEditorSound(SOUND_PAINT);
    pActionExecuted->dispatch(step);
}

// Draw.

DrawTool::DrawTool(const Ref<EditorScene>& scene) : BaseEditorTool(scene), mLoopPlayer(New<SoundPlayer>(true)) {}

Ref<GameAction> DrawTool::selectedGameAction() const {
    return GameAction::DRAW_TOOL_SELECTED;
}

bool DrawTool::isCompatible(const Ref<Object>& item) const {
    return As<BaseBlockCatalogItemValueObject>(item) != nullptr;
}

void DrawTool::OnEnter() {
    SelectNextAvailableBlock();
}

void DrawTool::OnAddListeners() {
    // End and cancel share one handler, so a broken-off drag also releases undo and stops the
    // loop. Each add here needs its matching remove in OnRemoveListeners.
    if (mChunkEditor && !mChunkEditor->pDisposed) {
        mChunkEditor->pContinuousVoxelSignal->add(Bind(this, &DrawTool::onVoxelPick));
        mChunkEditor->pGestureEnded->add(Bind(this, &DrawTool::onGestureEnded));
        mChunkEditor->pGestureCanceled->add(Bind(this, &DrawTool::onGestureEnded));
    }
}

void DrawTool::OnRemoveListeners() {
    if (mChunkEditor && !mChunkEditor->pDisposed) {
        mChunkEditor->pContinuousVoxelSignal->remove(Bind(this, &DrawTool::onVoxelPick));
        mChunkEditor->pGestureEnded->remove(Bind(this, &DrawTool::onGestureEnded));
        mChunkEditor->pGestureCanceled->remove(Bind(this, &DrawTool::onGestureEnded));
    }
}

void DrawTool::onVoxelPick(const Ref<VoxelRayCastResult>& result, const GestureState& state) {
    // The state is compared by address, so it must be the shared BEGAN object and not a copy.
    // Clearing here keeps a new drag apart from the last one even if its end was never reported.
    if (&state == &GestureState::BEGAN) {
        mGestureStep = nullptr;
    }
    if (!result || !result->hit || result->type < ChunkConstants::VOXEL_TYPE_NORMAL) {
        return;
    }
    // Holds from the first block touched until onGestureEnded, because later picks may still add
    // to the step that was already announced.
    mBlocksUndo = true;
    // Changes the result in place, so it has to run before the tile coordinates are read for the
    // step.
    OffsetResultBasedOnCamera(*result);
    const Ref<BaseChangeVoxelColorAction> step =
        New<BaseChangeVoxelColorAction>(result->tileX, result->tileY, result->tileZ, currentColor(), mConfig);
    step->Execute();
    if (!step->pReady) {
        step->Dispose();
        return;
    }
    GameAction::DRAW_TOOL_ACTION->Dispatch();
    // Say three picks recolour 4, 0 and 2 blocks. The first is announced, the second is dropped as
    // not ready, and the third is merged here, leaving one step that holds the old state of 6
    // blocks.
    if (const auto run = As<BaseChangeVoxelColorAction>(mGestureStep)) {
        run->Merge(*step);
        step->Dispose();
        return;
    }
    // Reached only by the first effective pick of a drag, so the loop is started once and not at
    // each pick.
    if (mLoopPlayer) {
        mLoopPlayer->Play(SoundConfig::GetFromId(SOUND_DRAW_LOOP));
    }
    // The reference is kept after the step is announced, so later merges go into the same step
    // that the listeners received.
    mGestureStep = step;
    pActionExecuted->dispatch(step);
}

void DrawTool::onGestureEnded() {
    // Every gesture draws a step of its own, also after a cancelled one.
    mGestureStep = nullptr;
    mBlocksUndo = false;
    if (mLoopPlayer) {
        mLoopPlayer->Stop();
    }
}

void DrawTool::OnDispose() {
    // Ends a drag still under way. It must come before the player is released, or the loop could
    // no longer be stopped.
    onGestureEnded();
    mLoopPlayer = nullptr;
}

}  // namespace tl
