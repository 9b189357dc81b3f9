/*
 * Shared groundwork of the tools that add things: it subscribes to the chunk editor's pick signal
 * and turns each pick into an executed step, a rejection or nothing. ProcessResult runs the checks
 * in order, leaving the tool's own rules to Validate and the making of the step to
 * OnActionAccepted. Separate flags record whether the pick signal, the change buttons and the
 * alpha pass are in use, so repeated calls do not register twice.
 */
#include "client/game/components/voxel/editor/tools/simpleadd/BaseAddEditorTool.h"

#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/game/scenes/editors/ui/EditorChangeActionsDisplayer.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "engine3d/Pivot3D.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {

BaseAddEditorTool::BaseAddEditorTool(const Ref<EditorScene>& scene) : BaseEditorTool(scene) {}

// Subscribing and unsubscribing both ask here, so the answer has to stay the same signal while
// mListening is set; otherwise the handler would stay on the old one.
Ref<ChunkBaseEditor::VoxelSignal> BaseAddEditorTool::GetVoxelSignal() const {
    return mChunkEditor ? mChunkEditor->pContinuousVoxelSignal : nullptr;
}

void BaseAddEditorTool::OnAddListeners() {
    if (mListening || !mChunkEditor || mChunkEditor->pDisposed) {
        return;
    }
    if (const Ref<ChunkBaseEditor::VoxelSignal> signal = GetVoxelSignal()) {
        signal->add(Bind(this, &BaseAddEditorTool::ProcessResult));
        // Set only once a signal was found, so a call made too early can simply be repeated.
        mListening = true;
    }
}

void BaseAddEditorTool::OnRemoveListeners() {
    if (!mListening) {
        return;
    }
    // Cleared before the editor is checked, so that a disposed editor does not leave the flag set
    // and block a later subscription.
    mListening = false;
    if (!mChunkEditor || mChunkEditor->pDisposed) {
        return;
    }
    if (const Ref<ChunkBaseEditor::VoxelSignal> signal = GetVoxelSignal()) {
        signal->remove(Bind(this, &BaseAddEditorTool::ProcessResult));
    }
}

void BaseAddEditorTool::OnDispose() {
    OnRemoveListeners();
}

Ref<EditorChangeActionsDisplayer> BaseAddEditorTool::changeButtons() const {
    const Ref<EditorScene> scene = mEditorScene.lock();
    return scene && scene->pHud && !scene->pHud->hasBeenDisposed ? scene->pHud->pChangeDisplayer : nullptr;
}

void BaseAddEditorTool::HearChangeButtons(bool listen) {
    const Ref<EditorChangeActionsDisplayer> buttons = changeButtons();
    // Without the displayer the flag stays as it was, so a later call can still take effect.
    if (!buttons || listen == mHearingChangeButtons) {
        return;
    }
    mHearingChangeButtons = listen;
    for (const Ref<BaseButton>& button : {buttons->pConfirmButton, buttons->pCancelButton, buttons->pRotateXButton}) {
        if (!button) {
            continue;
        }
        if (listen) {
            button->triggeredSignal()->add(Bind(this, &BaseAddEditorTool::onChangeButton));
        } else {
            button->triggeredSignal()->remove(Bind(this, &BaseAddEditorTool::onChangeButton));
        }
    }
}

void BaseAddEditorTool::onChangeButton(const Ref<BaseButton>& button) {
    const Ref<EditorChangeActionsDisplayer> buttons = changeButtons();
    if (!buttons || !button) {
        return;
    }
    // Keeps the tool alive until the handler returns, even if the handler makes its other owners
    // let go of it.
    Ref<BaseAddEditorTool> self(this);
    if (button == buttons->pConfirmButton) {
        OnConfirmButton();
    } else if (button == buttons->pCancelButton) {
        OnCancelButton();
    } else if (button == buttons->pRotateXButton) {
        OnRotateButton();
    }
}

// The flag belongs to the tool, not to the preview: while one preview is in the list, a second is
// not added. Take the old one out before showing another.
void BaseAddEditorTool::SetPreviewInAlphaPass(const Ref<Pivot3D>& preview, bool shown) {
    if (!preview || shown == mPreviewInAlphaPass) {
        return;
    }
    mPreviewInAlphaPass = shown;
    if (shown) {
        KorvaneRendererAlphaList::GetInstance()->Add(preview);
    } else {
        KorvaneRendererAlphaList::GetInstance()->Remove(preview);
    }
}

// Prefabs count as owned without a look at the inventory. Other items need a loaded user with an
// inventory, or the answer is false.
bool BaseAddEditorTool::IsOwned(const Ref<Object>& item) {
    if (As<UserPrefabValueObject>(item)) {
        return true;
    }
    const auto catalogItem = As<BaseCatalogItemValueObject>(item);
    const Ref<UserModel>& user = GameModels::pUser;
    if (!catalogItem || !user || !user->Inventory) {
        return false;
    }
    // A default skin is looked up under its parent item's Id, so owning the item is enough to use
    // its default look.
    if (const auto skin = As<MeshSkinCatalogItemValueObject>(item);
        skin && skin->IsDefault && skin->ParentSkinneableItem) {
        return user->Inventory->HasKey(skin->ParentSkinneableItem->Id);
    }
    return user->Inventory->HasKey(catalogItem->Id);
}

// A missing item or result, or an item of a kind that cannot be added, ends the pick silently; a
// lack of ownership or a failed Validate is reported through pActionRejected.
void BaseAddEditorTool::ProcessResult(const Ref<VoxelRayCastResult>& result, const GestureState& state) {
    const Ref<Object> item = selectedItem();
    if (!item || !result) {
        return;
    }
    Ref<BaseAddEditorTool> self(this);
    const bool addable = As<BaseBlockCatalogItemValueObject>(item) || As<UserPrefabValueObject>(item) ||
                         As<WeaponSkinCatalogItemValueObject>(item) || As<WorldItemCatalogItemValueObject>(item);
    if (!addable) {
        return;
    }
    if (!IsOwned(item)) {
        Rejection()->pReason = EditorToolRejectionReason::NOT_OWNED;
        pActionRejected->dispatch(Rejection());
        return;
    }
    if (const Ref<EditorToolRejectionReason> rejection = Validate(item, result, state)) {
        // The tool's own reaction comes before the listeners hear of the rejection. The ownership
        // rejection above does not pass through it.
        OnRejection(rejection, item, result);
        pActionRejected->dispatch(rejection);
        return;
    }
    // A null step means that the pick was accepted but there is nothing to report.
    if (const Ref<BaseEditorAction> step = OnActionAccepted(item, result, state)) {
        pActionExecuted->dispatch(step);
    }
}

}  // namespace tl
