/*
 * Lets the player try out a prefab's place before any voxel is written. A tap reaches
 * OnActionAccepted, which turns it into a cell for Try; Try stores the prefab and the cell and
 * brings up the box and the change buttons. The vertical control and the rotate button alter the
 * stored cell and rotation and have placeBox move the box. OnConfirmButton builds a
 * PrefabAddEditorAction from the stored values, runs it and dispatches it. The mShowing flag gates
 * these handlers, so that they do nothing before an offer or after OnHide.
 */
#include "client/game/components/voxel/editor/tools/prefab/BaseAddPrefabEditorTool.h"

#include <algorithm>
#include <climits>

#include "client/config/VoxelConfig.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/tools/prefab/PrefabAddEditorAction.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/game/scenes/editors/ui/EditorChangeActionsDisplayer.h"
#include "client/utils/voxel/prefabs/PrefabComposition.h"
#include "client/utils/voxel/prefabs/PrefabCompositionData.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"

namespace tl {

BaseAddPrefabEditorTool::BaseAddPrefabEditorTool(const Ref<EditorScene>& scene, bool useOffset)
    : BaseAddMovementEditorTool(scene), mUseOffset(useOffset) {}

bool BaseAddPrefabEditorTool::isCompatible(const Ref<Object>& item) const {
    return static_cast<bool>(As<UserPrefabValueObject>(item));
}

Ref<ChunkBaseEditor::VoxelSignal> BaseAddPrefabEditorTool::GetVoxelSignal() const {
    return mChunkEditor ? mChunkEditor->pSingleVoxelSignal : nullptr;
}

void BaseAddPrefabEditorTool::OnAddListeners() {
    BaseAddMovementEditorTool::OnAddListeners();
    HearChangeButtons(true);
}

void BaseAddPrefabEditorTool::OnRemoveListeners() {
    BaseAddMovementEditorTool::OnRemoveListeners();
    HearChangeButtons(false);
}

// The tap itself yields no step, hence the null result: the step is made later, in
// OnConfirmButton, which dispatches it on its own.
Ref<BaseEditorAction> BaseAddPrefabEditorTool::OnActionAccepted(const Ref<Object>& item,
                                                                const Ref<VoxelRayCastResult>& result,
                                                                const GestureState& /*state*/) {
    if (const auto prefab = As<UserPrefabValueObject>(item)) {
        VoxelRayCastResult& cell = *HelperResult();
        // The camera offset is applied to the tool's helper copy, so the result that came with the
        // signal stays as it was for others who hold it.
        cell.Copy(*result);
        if (mUseOffset) {
            OffsetResultBasedOnCamera(cell);
        }
        Try(prefab, cell.toAddTileX(), cell.toAddTileY(), cell.toAddTileZ());
    }
    return nullptr;
}

void BaseAddPrefabEditorTool::Try(const Ref<UserPrefabValueObject>& prefab, int32_t x, int32_t y, int32_t z) {
    // A prefab without a composition is refused before any field changes, so an earlier offer
    // stays up.
    if (!prefab || !prefab->PrefabVoxelComposition) {
        return;
    }
    // Moving the same prefab keeps its turns, while another prefab starts unturned. The comparison
    // has to come before mPrefab is overwritten.
    if (prefab != mPrefab) {
        mRotation = 0;
    }
    mPrefab = prefab;
    mX = x;
    mY = y;
    mZ = z;
    mShowing = true;
    // Set for as long as the offer is open; the confirm and cancel buttons clear it.
    mBlocksUndo = true;
    placeBox();
    if (const Ref<EditorChangeActionsDisplayer> buttons = changeButtons()) {
        buttons->ShowForPrefab();
        buttons->Follow(mBox);
    }
}

void BaseAddPrefabEditorTool::placeBox() {
    const std::shared_ptr<PrefabComposition> composition = mPrefab ? mPrefab->PrefabVoxelComposition : nullptr;
    const Ref<EditorScene> scene = mEditorScene.lock();
    if (!composition || !mChunkManager || !mChunkManager->pVoxelsConfig || !scene || !scene->pKorvaneView) {
        return;
    }
    // The turned variant may not be built yet; FinishCreation gets a chance to build it before the
    // second lookup decides.
    if (!composition->variant(mRotation)) {
        composition->FinishCreation();
    }
    const Ref<PrefabCompositionData> variant = composition->variant(mRotation);
    if (!variant) {
        return;
    }
    // The box spans the cells that the prefab's blocks take from the offered cell.
    int32_t low[3] = {INT_MAX, INT_MAX, INT_MAX};
    int32_t high[3] = {INT_MIN, INT_MIN, INT_MIN};
    // Offsets are relative to the corrected base. With a base of 2 and entries from 1 to 4 on an
    // axis, the cells run from -1 to 2; offered at cell 10, the prefab spans cells 9 to 12.
    for (const CompositionDataEntry& entry : variant->pEntries) {
        const int32_t cell[3] = {entry.pX - variant->pCorrectedBaseX, entry.pY - variant->pCorrectedBaseY,
                                 entry.pZ - variant->pCorrectedBaseZ};
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], cell[axis]);
            high[axis] = std::max(high[axis], cell[axis]);
        }
    }
    // Without entries the start values remain, low above high, and there is no box to size.
    if (low[0] > high[0]) {
        return;
    }
    if (!mBox) {
        mBox = New<DynamicMesh>(PREVIEW_NAME, PREVIEW_LAYER);
        mBox->Load(PREVIEW_MESH);
    }
    // OnHide detaches the box but keeps it, so a later offer hangs the same mesh in the view
    // again.
    if (!mBox->parent()) {
        scene->pKorvaneView->addChild(mBox);
    }
    SetPreviewInAlphaPass(mBox, true);
    const double grid = mChunkManager->pVoxelsConfig->pGridSize;
    Vec3 corner;
    mChunkManager->ToWorldPosition(mX + low[0], mY + low[1], mZ + low[2], &corner);
    // Both ends are inclusive, hence the + 1: offsets -1 to 2 are four cells.
    const double sizeX = (high[0] - low[0] + 1) * grid;
    const double sizeY = (high[1] - low[1] + 1) * grid;
    const double sizeZ = (high[2] - low[2] + 1) * grid;
    mBox->setPosition(corner.x + sizeX * 0.5, corner.y + sizeY * 0.5, corner.z + sizeZ * 0.5);
    // The extra 0.1 makes the box stand out by 0.05 on either side, so its faces do not coincide
    // with those of the blocks.
    mBox->setScale(sizeX + 0.1, sizeY + 0.1, sizeZ + 0.1);
}

void BaseAddPrefabEditorTool::AddYAndShowItem(int32_t difY) {
    if (!mShowing) {
        return;
    }
    mY += difY;
    placeBox();
}

void BaseAddPrefabEditorTool::OnRotateButton() {
    if (!mShowing) {
        return;
    }
    // After the last case the turn wraps around: 3 becomes 0.
    mRotation = (mRotation + 1) % TURNS;
    placeBox();
}

void BaseAddPrefabEditorTool::OnConfirmButton() {
    if (!mShowing || !mPrefab) {
        return;
    }
    // Keeps the tool alive to the end of the method, whatever the listeners of the dispatched step
    // release.
    Ref<BaseAddPrefabEditorTool> self(this);
    const Ref<BaseEditorAction> step = New<PrefabAddEditorAction>(mPrefab, mX, mY, mZ, mRotation);
    step->Execute();
    // A step that wrote no cell is not ready and is not dispatched; the offer closes all the same.
    if (step->pReady && pActionExecuted) {
        pActionExecuted->dispatch(step);
    }
    mBlocksUndo = false;
    Hide();
}

void BaseAddPrefabEditorTool::OnCancelButton() {
    mBlocksUndo = false;
    Hide();
}

void BaseAddPrefabEditorTool::Update(double /*time*/, double /*deltaTime*/) {
    if (!mShowing || !mBox) {
        return;
    }
    if (const Ref<EditorChangeActionsDisplayer> buttons = changeButtons()) {
        buttons->Follow(mBox);
    }
}

void BaseAddPrefabEditorTool::OnHide() {
    mShowing = false;
    if (const Ref<EditorChangeActionsDisplayer> buttons = changeButtons()) {
        buttons->Hide();
    }
    // The box leaves the alpha pass as well as the view; Try and placeBox bring it back to both.
    SetPreviewInAlphaPass(mBox, false);
    if (mBox && mBox->parent()) {
        mBox->parent()->removeChild(mBox);
    }
}

void BaseAddPrefabEditorTool::OnDispose() {
    BaseAddMovementEditorTool::OnDispose();
    OnHide();
    if (mBox) {
        mBox->Dispose();
        mBox = nullptr;
    }
    mPrefab = nullptr;
}

// OnConfirmButton checks mShowing itself, so a prefab that the base Try refuses is not stamped. On
// success the box is taken down again within the same call.
void EasyAddPrefabEditorTool::Try(const Ref<UserPrefabValueObject>& prefab, int32_t x, int32_t y, int32_t z) {
    BaseAddPrefabEditorTool::Try(prefab, x, y, z);
    OnConfirmButton();
}

}  // namespace tl
