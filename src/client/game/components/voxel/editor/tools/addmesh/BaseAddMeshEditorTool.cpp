/*
 * Turns a picked cell into a model preview, and a confirmed preview into an executed step.
 * Validate looks for a footprint and keeps it in mComposition; showPreview then remembers the pick
 * in mLastVoxelRayResult and loads, places and turns the model by that footprint. The rotate
 * button runs the same test on the remembered pick with the next mCurrentRotation, and the confirm
 * button runs it once more together with the limit test. Hiding comes last in a confirmation,
 * because OnHide resets the rotation that Validate reads.
 */
#include "client/game/components/voxel/editor/tools/addmesh/BaseAddMeshEditorTool.h"

#include "client/commonui/ui/picker/GenericPickerSmall.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/meshes/TransparentMesh.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/components/voxel/editor/tools/addmesh/MeshEditorValidation.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/game/scenes/editors/ui/EditorChangeActionsDisplayer.h"
#include "client/utils/Utils.h"
#include "client/utils/voxel/VoxelComposition.h"
#include "client/utils/voxel/VoxelCompositionPlacement.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "fingrelcustom/core/GestureState.h"

namespace tl {

BaseAddMeshEditorTool::BaseAddMeshEditorTool(const Ref<EditorScene>& scene, bool checkBounds, bool allowMirroring)
    : BaseAddEditorTool(scene), mCheckBounds(checkBounds), mLastVoxelRayResult(New<VoxelRayCastResult>()),
      mMesh(New<TransparentMesh>(PREVIEW_NAME, true, allowMirroring)) {}

// Continuous picks suit the preview, since a pick here only moves it and places nothing.
// EasyPlacement swaps in the single signal because there each accepted pick confirms at once. Null
// without a chunk editor.
Ref<ChunkBaseEditor::VoxelSignal> BaseAddMeshEditorTool::GetVoxelSignal() const {
    return mChunkEditor ? mChunkEditor->pContinuousVoxelSignal : nullptr;
}

void BaseAddMeshEditorTool::OnAddListeners() {
    BaseAddEditorTool::OnAddListeners();
    HearChangeButtons(true);
}

void BaseAddMeshEditorTool::OnRemoveListeners() {
    BaseAddEditorTool::OnRemoveListeners();
    HearChangeButtons(false);
}

void BaseAddMeshEditorTool::OnEnter() {
    Hide();
}

// Null means the item may stand there; it is also the answer when no scene runs or there is no
// chunk manager to ask. An item that is no mesh item becomes null in the cast, and ValidateMesh
// refuses it. The call has a side effect that the preview relies on: it stores the footprint that
// fits.
Ref<EditorToolRejectionReason> BaseAddMeshEditorTool::Validate(const Ref<Object>& item,
                                                               const Ref<VoxelRayCastResult>& result,
                                                               const GestureState& /*state*/) {
    const auto meshItem = As<BaseVoxelMeshCatalogItemValueObject>(item);
    if (!GameScene::current() || !mChunkManager) {
        return nullptr;
    }
    const Ref<EditorScene> scene = mEditorScene.lock();
    const Ref<EditorToolRejectionReason>& rejection = Rejection();
    const Ref<VoxelCompositionPlacement> placement = MeshEditorValidation::ValidateMesh(
        meshItem, *mChunkManager, scene ? scene->pArena.get() : nullptr, mCheckBounds, result->toAddTileX(),
        result->toAddTileY(), result->toAddTileZ(), result->face, *rejection, mCurrentRotation);
    // When nothing fits, the former footprint stays, so placePreview and OnMeshLoaded go on using
    // its offsets and turn.
    if (placement && placement->pComposition) {
        mComposition = placement->pComposition;
        mCompositionIndex = placement->pCompositionIndex;
    }
    return rejection->pReason == EditorToolRejectionReason::NONE ? nullptr : rejection;
}

// Returns null because an accepted pick makes no step yet; the step comes from GetAction in
// OnConfirmButton. Undo stays blocked until the confirm or cancel button clears the flag.
Ref<BaseEditorAction> BaseAddMeshEditorTool::OnActionAccepted(const Ref<Object>& item,
                                                              const Ref<VoxelRayCastResult>& result,
                                                              const GestureState& /*state*/) {
    mBlocksUndo = true;
    showPreview(As<BaseVoxelMeshCatalogItemValueObject>(item), result, true);
    return nullptr;
}

void BaseAddMeshEditorTool::OnRejection(const Ref<EditorToolRejectionReason>& reason, const Ref<Object>& item,
                                        const Ref<VoxelRayCastResult>& result) {
    // These two reasons concern the place, so the darkened preview shows the user where the item
    // was refused. For other reasons, such as a reached limit, there is nothing to show.
    if (reason->pReason == EditorToolRejectionReason::NOT_ALLOWED_HERE ||
        reason->pReason == EditorToolRejectionReason::NOT_ALLOWED_SPOT) {
        showPreview(As<BaseVoxelMeshCatalogItemValueObject>(item), result, false);
    } else {
        Hide();
    }
}

void BaseAddMeshEditorTool::showPreview(const Ref<BaseVoxelMeshCatalogItemValueObject>& item,
                                        const Ref<VoxelRayCastResult>& pick, bool placeable) {
    if (!item) {
        return;
    }
    mShowing = true;
    // The pick is copied, so the later rotate and confirm buttons work on this cell and face
    // whatever happens to the caller's object. The copy also overwrites rotationCase, so the
    // current rotation is written after it.
    mLastVoxelRayResult->Copy(*pick);
    mLastVoxelRayResult->rotationCase = mCurrentRotation;
    // The model is loaded only when the item changes; moving the preview of the same item reuses
    // the loaded one.
    if (item != mLastCatalogItem) {
        mLastCatalogItem = item;
        mMesh->Clean();
        if (!item->SkeletonId.empty()) {
            mMesh->LoadWithSkeleton(item->Get3DPreviewViewId(), item->SkeletonId);
        } else {
            mMesh->Load(item->Get3DPreviewViewId());
        }
        mMesh->loaded()->add(Bind(this, &BaseAddMeshEditorTool::OnMeshLoaded));
    }
    mMesh->setMultiply(!placeable);
    if (const Ref<EditorScene> scene = mEditorScene.lock(); scene && scene->pKorvaneView && !mMesh->parent()) {
        scene->pKorvaneView->addChild(mMesh);
    }
    placePreview();
    // A model that was loaded for an earlier pick needs its turn applied here, because the
    // footprint may have changed with the new cell or face.
    if (mMesh->pIsLoaded) {
        OnMeshLoaded();
    }
    const Ref<EditorScene> scene = mEditorScene.lock();
    if (scene && scene->pHud && scene->pHud->pColorPickerSmallDisplayer) {
        scene->pHud->pColorPickerSmallDisplayer->Hide();
    }
    if (const Ref<EditorChangeActionsDisplayer> buttons = changeButtons()) {
        buttons->ShowForWorldItem(item->Rotate, placeable);
        buttons->Follow(mMesh);
    }
    SetPreviewInAlphaPass(mMesh, true);
}

// Puts the model at the picked cell's world position, shifted by the footprint's offsets, which
// count in cells. With a grid size of 2, a cell at x 10 and an offset of 0.5, the model stands at
// x 11. Without a footprint the offsets are 0.
void BaseAddMeshEditorTool::placePreview() {
    if (!mChunkManager || !mChunkManager->pVoxelsConfig) {
        return;
    }
    const double grid = mChunkManager->pVoxelsConfig->pGridSize;
    Vec3 corner;
    mChunkManager->ToWorldPosition(mLastVoxelRayResult->toAddTileX(), mLastVoxelRayResult->toAddTileY(),
                                   mLastVoxelRayResult->toAddTileZ(), &corner);
    const double offsetX = mComposition ? mComposition->pOffsetX : 0;
    const double offsetY = mComposition ? mComposition->pOffsetY : 0;
    const double offsetZ = mComposition ? mComposition->pOffsetZ : 0;
    mMeshPosition.init(corner.x + offsetX * grid, corner.y + offsetY * grid, corner.z + offsetZ * grid);
    mMesh->setPosition(mMeshPosition.x, mMeshPosition.y, mMeshPosition.z);
}

// Serves both as the load listener and as a direct call after a pick or a rotation. The listener
// takes itself off, so one load turns the model once through the signal.
void BaseAddMeshEditorTool::OnMeshLoaded() {
    if (mMesh->hasLoadedSignal()) {
        mMesh->loaded()->remove(Bind(this, &BaseAddMeshEditorTool::OnMeshLoaded));
    }
    // Starting from no turn keeps the previous footprint's rotation from remaining when there is
    // no footprint now.
    mMesh->setRotation(0, 0, 0);
    // The footprint already holds the turn that the rotate button chose.
    if (mComposition) {
        Utils::RotateMeshByOrder(mMesh, mComposition->pRotationOrder, mComposition->pRotX, mComposition->pRotY,
                                 mComposition->pRotZ);
    }
}

void BaseAddMeshEditorTool::Update(double /*time*/, double /*deltaTime*/) {
    if (!mShowing) {
        return;
    }
    if (const Ref<EditorChangeActionsDisplayer> buttons = changeButtons()) {
        buttons->Follow(mMesh);
    }
}

void BaseAddMeshEditorTool::OnRotateButton() {
    if (!mShowing) {
        return;
    }
    Ref<BaseAddMeshEditorTool> self(this);
    // Steps 0, 1, 2, 3 and back to 0. This is only the preferred orientation: ValidateMesh may
    // answer another one that fits.
    mCurrentRotation = (mCurrentRotation + 1) % ROTATIONS;
    mLastVoxelRayResult->rotationCase = mCurrentRotation;
    // The preview takes the orientation that a confirmation would place, where one fits.
    const Ref<EditorToolRejectionReason> refusal =
        Validate(mLastCatalogItem, mLastVoxelRayResult, GestureState::POSSIBLE);
    placePreview();
    OnMeshLoaded();
    mMesh->setMultiply(static_cast<bool>(refusal));
}

// The limit test runs only when the spot is fine, so a listener hears about one refusal at a time.
bool BaseAddMeshEditorTool::HandleValidation(const Ref<Object>& item, const Ref<VoxelRayCastResult>& pick) {
    Ref<EditorToolRejectionReason> refusal = Validate(item, pick, GestureState::POSSIBLE);
    if (!refusal) {
        refusal = InnerValidation(item, pick);
    }
    if (refusal) {
        pActionRejected->dispatch(refusal);
        return false;
    }
    return true;
}

Ref<EditorToolRejectionReason> BaseAddMeshEditorTool::InnerValidation(const Ref<Object>& item,
                                                                      const Ref<VoxelRayCastResult>& /*pick*/) {
    // Only the world editor edits a world of its own; the other editors place no world items.
    const auto worldItem = As<WorldItemCatalogItemValueObject>(item);
    const Ref<EditorScene> scene = mEditorScene.lock();
    if (!worldItem || !scene || !scene->pArena) {
        return nullptr;
    }
    int32_t limit = -1;
    int32_t count = 0;
    // A limit of -1 means none. The item's own limit comes first, and the type's limit is looked
    // at only when the item has none of its own.
    if (worldItem->Limit != -1) {
        limit = worldItem->Limit;
        count = scene->pArena->CountChildMeshesWithCatalogId(worldItem->Id);
    } else if (worldItem->TypeLimit != -1) {
        limit = worldItem->TypeLimit;
        count = scene->pArena->CountChildMeshesWithCatalogType(worldItem->Type);
    }
    // The count covers items already placed, so with a limit of 2 a count of 1 still allows
    // another and a count of 2 refuses it.
    if (limit == -1 || count < limit) {
        return nullptr;
    }
    Rejection()->pReason = EditorToolRejectionReason::LIMIT_REACHED;
    return Rejection();
}

void BaseAddMeshEditorTool::OnConfirmButton() {
    if (!mShowing || !mLastCatalogItem) {
        return;
    }
    // Holds the tool alive while the step and the signals' listeners run, since members are still
    // used afterwards.
    Ref<BaseAddMeshEditorTool> self(this);
    if (HandleValidation(mLastCatalogItem, mLastVoxelRayResult)) {
        if (const Ref<BaseEditorAction> step = GetAction(mLastCatalogItem, mLastVoxelRayResult)) {
            ExecuteAndDispatch(step);
        }
    }
    // Reached after a refusal as well: a confirmation ends the preview whether or not an item was
    // placed.
    mBlocksUndo = false;
    Hide();
}

// A step can fail to do its work; unless it is ready after Execute, it is neither reported nor
// passed to OnPlaced.
void BaseAddMeshEditorTool::ExecuteAndDispatch(const Ref<BaseEditorAction>& step) {
    step->Execute();
    if (step->pReady && pActionExecuted) {
        pActionExecuted->dispatch(step);
        OnPlaced(step);
    }
}

void BaseAddMeshEditorTool::OnCancelButton() {
    mBlocksUndo = false;
    Hide();
}

// Takes the model out of the view but keeps it and mLastCatalogItem, so showing the same item
// again needs no new load. The rotation goes back to 0 for the next preview.
void BaseAddMeshEditorTool::OnHide() {
    if (const Ref<EditorChangeActionsDisplayer> buttons = changeButtons()) {
        buttons->Hide();
    }
    if (const Ref<Pivot3D> parent = mMesh ? mMesh->parent() : nullptr) {
        parent->removeChild(mMesh);
    }
    SetPreviewInAlphaPass(mMesh, false);
    mCurrentRotation = 0;
    mShowing = false;
}

void BaseAddMeshEditorTool::OnDispose() {
    BaseAddEditorTool::OnDispose();
    // Must run before the model is disposed and cleared, since it detaches the model from its
    // parent.
    OnHide();
    if (mMesh) {
        mMesh->Dispose();
        mMesh = nullptr;
    }
}

}  // namespace tl
