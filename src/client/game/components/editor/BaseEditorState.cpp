/*
 * Runs the common part of an editor session: it joins the HUD, item bar, camera, current tool and
 * undo queue that it takes from the editor scene. A picked item or tool button leads to
 * ChangeTool, the new tool is entered on the next frame, and its signals come back to
 * OnActionExecuted, OnActionRejected or DoUndo, which update the queue and the buttons that depend
 * on it. Enter and Exit bracket the time on screen and have to mirror each other's bindings.
 * Dispose ends the state for good and cancels the work still waiting for the next frame.
 */
#include "client/game/components/editor/BaseEditorState.h"

#include <algorithm>
#include <utility>

#include "client/game/components/voxel/editor/tools/prefab/BaseAddPrefabEditorTool.h"
#include "client/game/components/voxel/editor/tools/simpleadd/AddWrapperBaseEditorTool.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"

#include "base/Log.h"
#include "client/app/GlobalData.h"
#include "client/app/NextFrame.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/effects/FullScreenEffects.h"
#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"
#include "client/commonui/jsonsprite/plovette/buttons/ComposedButton.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/popups/NotEnoughLevelPopup.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/commonui/ui/RotationMeshDisplayer.h"
#include "client/commonui/ui/editor/EditorQuitConfirmationPopup.h"
#include "client/commonui/ui/editor/EditorToolDescriptionPopup.h"
#include "client/commonui/ui/editor/EditorToolsPopup.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemRenderer.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"
#include "client/commonui/ui/picker/GenericPickerSmall.h"
#include "client/config/OSConfig.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraLockPoint.h"
#include "client/game/components/camera/CombinedMovementBehaviorConfiguration.h"
#include "client/game/components/camera/CombinedMovementCameraBehavior.h"
#include "client/game/components/camera/SphereClampCameraBehavior.h"
#include "client/game/components/editor/ProcessEditorPictureUpdate.h"
#include "client/game/components/editor/ProcessSaveContent.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/editor/ChunkBaseEditor.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/game/components/voxel/editor/VoxelEditorAnimationManager.h"
#include "client/game/components/voxel/editor/tools/BaseChangeBackgroundColorsEditorAction.h"
#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"
#include "client/game/components/voxel/editor/tools/BaseEditorTool.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/game/scenes/editors/VehicleCreatorScene.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/game/scenes/editors/ui/EditorChangeActionsDisplayer.h"
#include "client/input/KorvaneHolderGestureController.h"
#include "client/input/mobile/VirtualJoystickDisplayer.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/managers/usercontent/UserContentBackupRecovery.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/BaseSkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/GameEditorToolsCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/CreateRateModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/utils/ItemTransactionData.h"
#include "client/utils/Utils.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/EditorToolCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {
namespace {

// The layers of the selected-tool button: wide for a tool with a brush, narrow otherwise.
constexpr const char* BRUSH_FILL = "flat_composite_button_fill_a_4";
constexpr const char* BRUSH_INNER = "flat_composite_button_inner_a_4";
constexpr const char* BRUSH_OUTER = "flat_composite_button_outer_a_4";
constexpr const char* PLAIN_FILL = "flat_composite_button_fill_a_2";
constexpr const char* PLAIN_INNER = "flat_composite_button_inner_a_2";
constexpr const char* PLAIN_OUTER = "flat_composite_button_outer_a_2";

void SetShown(const Ref<BaseButton>& button, bool shown) {
    if (button) {
        button->setVisible(shown);
    }
}

}  // namespace

// The scene's parts are copied into fields, while the scene itself has to be locked before use, as
// OnBackgroundColorsChanged does. A null scene is accepted and leaves those fields unset, which is
// why the methods below test them. POSSIBLE_CONFIGS must hold at least one entry, since its front
// is taken at once as the brush.
BaseEditorState::BaseEditorState(const Ref<UserContentValueObject>& vo, const Ref<EditorScene>& editorScene,
                                 const Ref<CameraLockPoint>& cameraLockPoint,
                                 const Ref<CombinedMovementBehaviorConfiguration>& combinedMovementConfig)
    : pVo(vo), pToolChanged(CustomSignal<>::getSignal()), pToolsDefined(CustomSignal<>::getSignal()),
      pSaveContentDone(CustomSignal<>::getSignal()), pEditorModeChanged(CustomSignal<>::getSignal()),
      mEditorScene(editorScene), mCurrentEditorConfig(EditorToolConfig::POSSIBLE_CONFIGS().front()),
      mMaxPossibleChoices(static_cast<int32_t>(EditorToolConfig::POSSIBLE_CONFIGS().size())),
      mCameraLockPoint(cameraLockPoint ? cameraLockPoint : New<CameraLockPoint>()),
      mCombinedMovementConfig(combinedMovementConfig) {
    if (editorScene) {
        mView3D = editorScene->pKorvaneView;
        mView2D = editorScene->pPlovetteView;
        pActionsQueue = editorScene->pActionsQueue;
        mHud = editorScene->pHud;
        mItemSelector = editorScene->pItemSelector;
        mCameraController = editorScene->pCameraController;
        pCamera = editorScene->pCamera;
        mStateManager = editorScene->pStateManager;
        mAnimationManager = editorScene->pVoxelAnimationManager;
        pChunkEditor = editorScene->pChunkBaseEditor;
        mChunkManager = editorScene->chunkManager();
    }
}

// Binds the HUD's tool buttons, which stay bound until Dispose, unlike the exit, save, options and
// item bar handlers that come and go with Enter and Exit. Both save processes receive a Ref to
// this state and report to the same OnSavingProcessDone; they differ just in the snapshot flag.
void BaseEditorState::OnConstructed() {
    SceneState::OnConstructed();
    hookHud();
    if (mCameraController) {
        mCameraController->RemoveAllBehaviors();
    }
    Ref<BaseEditorState> self(this);
    mSaveWithSnapshots = New<ProcessSaveContent>(self, true, Bind(this, &BaseEditorState::OnSavingProcessDone));
    mSaveWithoutSnapshots = New<ProcessSaveContent>(self, false, Bind(this, &BaseEditorState::OnSavingProcessDone));
}

// The HUD's tool buttons.

void BaseEditorState::hookHud() {
    if (!mHud) {
        return;
    }
    if (mHud->pSelectedToolButton) {
        mHud->pSelectedToolButton->triggeredSignal()->add(Bind(this, &BaseEditorState::onSelectedToolButton));
    }
    if (mHud->pBrushButton) {
        mHud->pBrushButton->triggeredSignal()->add(Bind(this, &BaseEditorState::onBrushButton));
    }
    if (mHud->pUndoButton) {
        mHud->pUndoButton->triggeredSignal()->add(Bind(this, &BaseEditorState::onUndoButton));
        mHud->pUndoButton->setEnabled(CanUndo());
    }
}

// Removal builds each binding afresh and relies on it matching the one added, so object and method
// here must be the same as in hookHud. A button added there needs its counterpart here, or its
// signal keeps a binding to a disposed state. It works through mHud, so Dispose has to call it
// before clearing that field.
void BaseEditorState::unhookHud() {
    if (!mHud) {
        return;
    }
    if (mHud->pSelectedToolButton) {
        mHud->pSelectedToolButton->triggeredSignal()->remove(Bind(this, &BaseEditorState::onSelectedToolButton));
    }
    if (mHud->pBrushButton) {
        mHud->pBrushButton->triggeredSignal()->remove(Bind(this, &BaseEditorState::onBrushButton));
    }
    if (mHud->pUndoButton) {
        mHud->pUndoButton->triggeredSignal()->remove(Bind(this, &BaseEditorState::onUndoButton));
    }
}

void BaseEditorState::onSelectedToolButton(const Ref<BaseButton>& /*button*/) {
    GameAction::OPEN_TOOLS_POPUP->Dispatch();
    EditorToolsPopup::OpenWith(Bind(this, &BaseEditorState::OnToolFromPopup));
}

// Steps to the next brush and wraps to the first at the end of the allowed range. With three
// choices, index 0 leads to 1, and index 2 gives 3, which is out of range and becomes 0. The
// second bound guards the array access when mMaxPossibleChoices was set higher than the number of
// configs.
void BaseEditorState::onBrushButton(const Ref<BaseButton>& /*button*/) {
    const auto& configs = EditorToolConfig::POSSIBLE_CONFIGS();
    int32_t index = mCurrentEditorConfig ? EditorToolConfig::IndexOf(mCurrentEditorConfig) + 1 : 0;
    if (index >= mMaxPossibleChoices || index >= static_cast<int32_t>(configs.size())) {
        index = 0;
    }
    ChangeConfig(configs[static_cast<size_t>(index)]);
}

void BaseEditorState::onUndoButton(const Ref<BaseButton>& /*button*/) {
    DoUndo();
}

void BaseEditorState::hideColorPicker() {
    if (mHud && mHud->pColorPickerSmallDisplayer) {
        mHud->pColorPickerSmallDisplayer->Hide();
    }
}

// Tools.

void BaseEditorState::ChangeTool(Ref<BaseEditorTool> newTool) {
    if (!newTool) {
        return;
    }
    // Holds the state alive for the whole call: the tool methods and signals below run other code,
    // which may drop the last outside reference to it. The other methods that open with such a
    // self do it for the same reason.
    Ref<BaseEditorState> self(this);
    mLastChangeTarget = newTool;
    // A one-shot tool leaves the current tool in place, just hidden, so mCurrentTool and
    // mPreviousTool keep their values and work goes on with the same tool afterwards.
    if (!newTool->selectable()) {
        if (mCurrentTool) {
            mCurrentTool->Hide();
        }
        newTool->Execute();
    } else if (!mCurrentTool || !mCurrentTool->isEquals(newTool)) {
        hideColorPicker();
        // The old tool exits while its signals are still bound, so a step it finishes during Exit
        // still reaches OnActionExecuted and the queue. Unbinding first would lose that step.
        if (mCurrentTool) {
            mCurrentTool->Exit();
            unhookTool(mCurrentTool);
        }
        mPreviousTool = mCurrentTool;
        mCurrentTool = newTool;
        // Entering is put off to the next frame, and the flag lets several changes within one
        // frame share a single callback. Going from A to B to C in one frame enters C alone; B
        // gets its Exit without ever having been entered, so a tool's Exit has to cope with that.
        if (!mToolActivationPending) {
            mToolActivationPending = true;
            NextFrame::Execute(Bind(this, &BaseEditorState::activateToolNextFrame));
        }
        // A tool's position in pToolsInstancesPerUniqueId is its catalogue id: the tool at
        // position 4 is described by the entry with UniqueId 4. A tool that isn't in the list is
        // looked up as -1, and when no entry comes back the icon and brush button stay as they
        // were. Reordering the list would therefore show wrong icons and make ChangeToolById pick
        // wrong tools.
        const auto found = std::find(pToolsInstancesPerUniqueId.begin(), pToolsInstancesPerUniqueId.end(), newTool);
        const int32_t uniqueId = found == pToolsInstancesPerUniqueId.end()
                                     ? -1
                                     : static_cast<int32_t>(found - pToolsInstancesPerUniqueId.begin());
        const auto entry =
            As<EditorToolCatalogItemValueObject>(CatalogsModel::pGameEditorToolsCatalog->GetByUniqueId(uniqueId));
        if (entry && mHud) {
            if (mHud->pSelectedToolIcon) {
                mHud->pSelectedToolIcon->Load(entry->ViewId());
            }
            SetShown(mHud->pBrushButton, entry->UseBrushSize);
            if (const auto composed = As<ComposedScale9Button>(mHud->pSelectedToolButton)) {
                if (entry->UseBrushSize) {
                    composed->LoadCompositions3(BRUSH_FILL, BRUSH_INNER, BRUSH_OUTER);
                } else {
                    composed->LoadCompositions3(PLAIN_FILL, PLAIN_INNER, PLAIN_OUTER);
                }
            }
        }
    } else {
        mCurrentTool->Reselect();
    }
    if (const Ref<GameAction> action = newTool->selectedGameAction()) {
        action->Dispatch();
    }
    if (pToolChanged) {
        pToolChanged->dispatch();
    }
}

// Enters whichever tool is current by now, which need not be the one that scheduled the call. The
// flag is cleared first so that a tool change made from within Enter can schedule another
// activation. After DisableCurrentTool there is no current tool and nothing happens.
void BaseEditorState::activateToolNextFrame() {
    mToolActivationPending = false;
    if (mDisposed || !mCurrentTool) {
        return;
    }
    // The signals are bound after Enter, so anything a tool raises while entering does not reach
    // this state. The tool also receives the brush as it is now, including a change made since
    // ChangeTool was called.
    mCurrentTool->Enter(mCurrentEditorConfig);
    hookTool(mCurrentTool);
    // The item of this change may have been processed before the tool was entered.
    if (mItemSelector && mItemSelector->selectedItem()) {
        OfferPrefabAtArea(mItemSelector->selectedItem());
    }
}

void BaseEditorState::hookTool(const Ref<BaseEditorTool>& tool) {
    if (!tool || tool->isDisposed()) {
        return;
    }
    tool->pActionExecuted->add(Bind(this, &BaseEditorState::OnActionExecuted));
    tool->pActionRejected->add(Bind(this, &BaseEditorState::OnActionRejected));
    tool->pActionUndo->add(Bind(this, &BaseEditorState::DoUndo));
}

// Has to cover the same three signals as hookTool. If one were left out, a tool that was entered
// twice would report each step twice, and a tool no longer current could still add steps to the
// queue.
void BaseEditorState::unhookTool(const Ref<BaseEditorTool>& tool) {
    if (!tool || tool->isDisposed()) {
        return;
    }
    tool->pActionExecuted->remove(Bind(this, &BaseEditorState::OnActionExecuted));
    tool->pActionRejected->remove(Bind(this, &BaseEditorState::OnActionRejected));
    tool->pActionUndo->remove(Bind(this, &BaseEditorState::DoUndo));
}

// The id is used directly as a position in the tool list. Ids from popups and hot keys come
// through here, so negative ones and those past the end are ignored; with 10 tools, 0 to 9 are
// accepted. A null slot in the list is then stopped by ChangeTool.
void BaseEditorState::ChangeToolById(int32_t toolId) {
    if (toolId < 0 || toolId >= static_cast<int32_t>(pToolsInstancesPerUniqueId.size())) {
        return;
    }
    ChangeTool(pToolsInstancesPerUniqueId[static_cast<size_t>(toolId)]);
}

void BaseEditorState::OnToolFromPopup(const Ref<Object>& catalogItem) {
    if (const auto tool = As<BaseCatalogItemValueObject>(catalogItem)) {
        ChangeToolById(tool->UniqueId);
    }
}

// Stores the brush even when no tool is current, since activateToolNextFrame hands it to the next
// tool on entry. Choosing the brush already in use returns early, so neither the tool nor the
// CHANGE_BRUSH_SIZE action is triggered for it.
void BaseEditorState::ChangeConfig(const Ref<EditorToolConfig>& config) {
    if (!config || config == mCurrentEditorConfig) {
        return;
    }
    mCurrentEditorConfig = config;
    if (mCurrentTool) {
        mCurrentTool->setConfig(config);
    }
    if (mHud && mHud->pBrushIcon) {
        mHud->pBrushIcon->Load(config->pIcon);
    }
    GameAction::CHANGE_BRUSH_SIZE->Dispatch();
}

// Narrows the range that the brush button steps through and brings the current brush back into it.
// With choices set to 2, a brush at index 2 falls back to the first one, while one at index 1
// stays.
void BaseEditorState::SetBrushButtonPossibleChoices(int32_t choices) {
    mMaxPossibleChoices = choices;
    if (EditorToolConfig::IndexOf(mCurrentEditorConfig) >= choices) {
        ChangeConfig(EditorToolConfig::POSSIBLE_CONFIGS().front());
    }
}

// Leaves the state without a tool. In contrast to ChangeTool, the signals are unbound before Exit,
// so whatever the tool raises while exiting is not recorded here. Because mCurrentTool ends up
// null, choosing the same tool later counts as a full change and enters it again.
void BaseEditorState::DisableCurrentTool() {
    if (!mCurrentTool) {
        return;
    }
    Ref<BaseEditorTool> tool = mCurrentTool;
    unhookTool(tool);
    tool->Exit();
    mCurrentTool = nullptr;
}

// Steps.

void BaseEditorState::OnActionExecuted(const Ref<BaseEditorAction>& action) {
    if (!pActionsQueue) {
        return;
    }
    Ref<BaseEditorState> self(this);
    if (action) {
        // A step that isn't the player's own is represented in the queue by the shared empty
        // action. The queue still registers that something happened, but the step itself isn't
        // kept there, so undoing here can't take back another person's work.
        if (action->pOwn) {
            pActionsQueue->Enqueue(action);
        } else {
            pActionsQueue->Enqueue(EmptyEditorAction::Get());
        }
        // Item counts are refreshed for foreign steps too, as they can also use up or give back
        // items shown in the bar.
        if (action->changesItemCounts() && mItemSelector) {
            mItemSelector->Refresh();
        }
        // The reactions below belong to the player's own input. A foreign step must not close the
        // colour picker or hide the tool that the player is using at that moment, nor mark the
        // selected item as recently used.
        if (action->pOwn) {
            if (action->ShouldCloseColorPicker()) {
                hideColorPicker();
            }
            if (mCurrentTool && mCurrentTool->kind() == BaseEditorTool::Kind::CHANGE && action->hidesChangeTool()) {
                mCurrentTool->Hide();
            }
            const Ref<BaseItemSelectorItemData> selected = mItemSelector ? mItemSelector->selectedItem() : nullptr;
            const auto item = selected ? As<BaseCatalogItemValueObject>(selected->pData) : nullptr;
            if (item && GameModels::pUser && GameModels::pUser->Inventory) {
                GameModels::pUser->Inventory->UpdateUsedOnTime(item);
            }
        }
    }
    if (mHud && mHud->pSaveButton) {
        mHud->pSaveButton->setEnabled(IsSaveAvailable());
    }
    RefreshTools();
}

// Only a reached limit is explained with a popup; other reasons, and a null rejection, just close
// the colour picker.
void BaseEditorState::OnActionRejected(const Ref<EditorToolRejectionReason>& rejection) {
    if (rejection && rejection->pReason == EditorToolRejectionReason::LIMIT_REACHED) {
        ShowLimitReachedPopup();
    }
    hideColorPicker();
}

// The text depends on which creator scene is running. When neither the arena nor the vehicle
// creator is current, the limit is not announced at all.
void BaseEditorState::ShowLimitReachedPopup() {
    if (ArenaCreatorScene::current()) {
        SimpleTextPopup::OpenWith("KT_MAX_WORLD_ITEM_LIMIT_REACHED");
    } else if (VehicleCreatorScene::current()) {
        SimpleTextPopup::OpenWith("KT_ONE_WEAPON");
    }
}

// Shared by the undo button, the undo key and the tools' own pActionUndo signal. The item bar,
// save button and undo button are refreshed after the queue has undone its step, since they would
// otherwise show the counts and availability from before it.
void BaseEditorState::DoUndo() {
    if (!pActionsQueue) {
        return;
    }
    Ref<BaseEditorState> self(this);
    // An animation that ends after the undo would write its block over the cell that the undo gave back.
    if (mAnimationManager) {
        mAnimationManager->FinishAll();
    }
    pActionsQueue->Undo();
    RefreshItemSelector();
    hideColorPicker();
    if (mHud && mHud->pSaveButton) {
        mHud->pSaveButton->setEnabled(IsSaveAvailable());
    }
    RefreshTools();
    if (mCurrentTool) {
        mCurrentTool->Hide();
        mCurrentTool->Reselect();
    }
}

// The undo key is compared before the catalogue is asked, so it is never taken for a tool id. Any
// other id is looked up as a tool's UniqueId, and unknown ones are ignored.
void BaseEditorState::OnHotKey(int32_t id) {
    if (id == GameEditorToolsCatalogItemCollection::UNDO_KEY) {
        if ((mCurrentTool && mCurrentTool->BlocksUndo()) || isGameConnectionReady()) {
            return;
        }
        // The key follows the button: where the undo button is absent or disabled, the key does
        // nothing either, and the click sound is played here because no button was pressed.
        if (mHud && mHud->pUndoButton && mHud->pUndoButton->enabled()) {
            Soma::GetInstance()->PlaySound(SoundConfig::DEFAULT_BUTTON_CLICK());
            DoUndo();
        }
        return;
    }
    const auto tool = As<EditorToolCatalogItemValueObject>(CatalogsModel::pGameEditorToolsCatalog->GetByUniqueId(id));
    if (!tool) {
        return;
    }
    // A locked tool opens a popup that explains the lock instead of being selected. This check
    // exists only on the hot key path; ChangeToolById does not repeat it, so a new caller of that
    // method has to deal with locks itself.
    const int32_t subType = tool->GetTransactionData()->pSubType;
    if (subType == ItemTransactionData::SUB_TYPE_LOCKED_BY_LEVEL) {
        NotEnoughLevelPopup::OpenWithLevelLock(tool);
    } else if (subType == ItemTransactionData::SUB_TYPE_LOCKED_BY_VIP) {
        EditorToolDescriptionPopup::OpenWith(tool);
    } else {
        OnToolFromPopup(tool);
    }
}

void BaseEditorState::RefreshSaveButton() {
    if (mHud && mHud->pSaveButton) {
        mHud->pSaveButton->setEnabled(IsSaveAvailable());
    }
}

void BaseEditorState::RefreshTools() {
    if (mHud && mHud->pUndoButton) {
        mHud->pUndoButton->setEnabled(CanUndo());
    }
}

bool BaseEditorState::CanUndo() const {
    return pActionsQueue && !pActionsQueue->IsEmpty();
}

bool BaseEditorState::IsSaveAvailable() const {
    return pActionsQueue && !pActionsQueue->IsContentUpdated();
}

// Differs from ContentNeedsCreation when there is no content object: this one answers false, the
// other true. The other also accepts any id below 1, so an id of 0 needs creation whatever the
// unsaved marker is.
bool BaseEditorState::ContentIsNew() const {
    return pVo && pVo->ContentId == UserContentValueObject::UNSAVED_CONTENT_ID;
}

bool BaseEditorState::ContentNeedsCreation() const {
    return !pVo || pVo->ContentId < 1;
}

// Folds a run of colour changes into one undo step. If the last queued step is already a
// background change, it just receives the new colours: dragging through ten colours leaves one
// step, and a single undo goes back past all of them. Any other step in between starts a new one.
void BaseEditorState::OnBackgroundColorsChanged(const std::vector<uint32_t>& newColors) {
    const Ref<EditorScene> scene = mEditorScene.lock();
    if (!scene || !scene->pDefaultEditorBackground || !pActionsQueue) {
        return;
    }
    Ref<BaseChangeBackgroundColorsEditorAction> step =
        As<BaseChangeBackgroundColorsEditorAction>(pActionsQueue->GetLast());
    if (step) {
        step->UpdateNewColors(newColors);
    } else {
        // A new step is queued before it is executed, and the Execute below serves both branches.
        // OnActionExecuted only does the booking, so without that call the colours would be
        // recorded but not applied.
        step = New<BaseChangeBackgroundColorsEditorAction>(mCurrentEditorConfig, newColors);
        OnActionExecuted(step);
    }
    step->Execute();
}

// The item bar.

void BaseEditorState::OnItemFromShop(const Ref<Object>& item, const std::optional<PrefabAreaConfig>& config) {
    if (!item) {
        return;
    }
    Ref<BaseEditorState> self(this);
    // From here on data is the thing to be placed: the content of an entry, the default skin of a
    // bare item that has skins, or the item itself. Tools are matched against data and not against
    // the wrapper, which they would not recognise.
    Ref<Object> data = item;
    const auto entry = As<BaseItemSelectorItemData>(item);
    if (entry) {
        data = entry->pData;
    } else if (const auto skinnable = As<ISkinneableCatalogItemValueObject>(item)) {
        const auto part = As<BaseCatalogItemValueObject>(item);
        if (BaseSkinsCatalogItemCollection* skins = skinnable->skinsCatalog(); skins && part) {
            if (Ref<BaseCatalogItemValueObject> skin = skins->GetDefaultSkin(*part)) {
                data = skin;
            }
        }
    }
    if (mItemSelector) {
        if (ValidForItemSelector(item) && entry) {
            mItemSelector->AddOrSelect(entry);
        } else {
            mItemSelector->AddOrSelect(New<BaseItemSelectorItemData>(data));
        }
        // The tool chosen next may select another entry as it enters (the block tools take a block in place of a
        // sky dome or a tune): the item chosen is the one processed.
        mItemToProcess = mItemSelector->selectedItem();
    }
    // Assigned even when no area was given, so that an area left over from an earlier pick can't
    // attract the prefab chosen now.
    mAreaConfig = config;
    if (mCurrentTool && mCurrentTool->kind() != BaseEditorTool::Kind::OTHER &&
        mCurrentTool->kind() != BaseEditorTool::Kind::EYE_DROP) {
        mCurrentTool->Hide();
    }
    // The eye dropper is a detour: once it has picked something, the tool used before it comes
    // back if it can handle the item. Otherwise the default add tool for the item takes over.
    if (mCurrentTool && mCurrentTool->kind() == BaseEditorTool::Kind::EYE_DROP) {
        if (mPreviousTool && mPreviousTool->isCompatible(data)) {
            ChangeTool(mPreviousTool);
        } else {
            ChangeTool(GetDefaultAddTool(data));
        }
    } else if (!IsCompatibleTool(data)) {
        ChangeTool(GetDefaultAddTool(data));
    } else {
        // Passing the current tool again leads ChangeTool to its reselect branch, which also
        // repeats the tool's action and pToolChanged. With no current tool IsCompatibleTool
        // answers true, and the null passed here is ignored.
        ChangeTool(mCurrentTool);
    }
    // Several picks in one frame share one callback. Since mItemToProcess is overwritten by each
    // pick, only the last item is processed.
    if (!mItemProcessingPending) {
        mItemProcessingPending = true;
        NextFrame::Execute(Bind(this, &BaseEditorState::processItemNextFrame));
    }
}

void BaseEditorState::processItemNextFrame() {
    mItemProcessingPending = false;
    if (mDisposed || !mItemSelector) {
        return;
    }
    // The remembered item is taken out in the same step, so it can't be processed again by a later
    // callback. The bar's selection serves as a substitute when nothing was remembered.
    Ref<BaseItemSelectorItemData> chosen = std::exchange(mItemToProcess, nullptr);
    if (!chosen) {
        chosen = mItemSelector->selectedItem();
    }
    if (chosen) {
        ProcessItem(chosen);
        OfferPrefabAtArea(chosen);
    }
}

// Called from both next-frame callbacks, as either may run first. It needs three things at once: a
// prefab, an area and a current add tool that wraps a prefab placer. While one is missing the area
// is kept for the next call. The caller has to pass a non-null entry.
void BaseEditorState::OfferPrefabAtArea(const Ref<BaseItemSelectorItemData>& selected) {
    // Whichever comes last of the item's processing and the add tool's entry makes the offer.
    const auto prefab = As<UserPrefabValueObject>(selected->pData);
    const auto wrapper = As<AddWrapperBaseEditorTool>(mCurrentTool);
    const auto placer = wrapper ? As<BaseAddPrefabEditorTool>(wrapper->tool()) : nullptr;
    if (!prefab || !mAreaConfig || !placer) {
        return;
    }
    // The area is copied and cleared before Try, so the second of the two callbacks finds none and
    // the prefab is offered once per pick.
    const PrefabAreaConfig area = *mAreaConfig;
    mAreaConfig.reset();
    placer->Try(prefab, area.pX, area.pY, area.pZ);
}

// Only changes the selection in the bar. Unlike OnItemFromShop it neither switches the tool nor
// schedules any processing.
void BaseEditorState::SelectItem(const Ref<Object>& item) {
    if (!item || !mItemSelector) {
        return;
    }
    if (const auto entry = As<BaseItemSelectorItemData>(item)) {
        mItemSelector->AddOrSelect(entry);
    } else {
        mItemSelector->AddOrSelect(New<BaseItemSelectorItemData>(item));
    }
}

void BaseEditorState::RefreshItemSelector() {
    if (mItemSelector) {
        mItemSelector->Refresh();
    }
}

void BaseEditorState::onItemClick(const Ref<BaseItemSelectorItemRenderer>& renderer) {
    if (renderer && renderer->entry()) {
        OnItemFromShop(renderer->entry());
    }
}

void BaseEditorState::onShopButton(const Ref<BaseButton>& /*button*/) {
    hideColorPicker();
    GameAction::ITEM_SELECTOR_BUTTON->Dispatch();
    OpenShop();
}

Ref<BaseEditorTool> BaseEditorState::GetDefaultAddTool(const Ref<Object>& /*item*/) {
    return mDefaultAddTool;
}

// Without a current tool every item counts as compatible, so callers can't read true as a sign
// that a tool is ready.
bool BaseEditorState::IsCompatibleTool(const Ref<Object>& item) const {
    return !mCurrentTool || mCurrentTool->isCompatible(item);
}

bool BaseEditorState::HasAnyOptionsToShow() const {
    return pVo && pVo->isOwn();
}

void BaseEditorState::StartEditor() {
    if (pChunkEditor) {
        pChunkEditor->Start(mChunkManager, pCamera, mView3D);
    }
}

// Input is switched in three places together: touches on the 2D view, the camera controller and
// the shared gesture controller. The last is a singleton and not owned by this state, so a caller
// that turns gestures off also has to turn them on again.
void BaseEditorState::setGesturesEnabled(bool value) {
    if (mView2D) {
        mView2D->touchable = value;
    }
    if (mCameraController) {
        mCameraController->setActive(value);
    }
    KorvaneHolderGestureController::GetInstance()->setEnabled(value);
}

// The camera.

Ref<CameraLockPoint> BaseEditorState::GetFloorCenter() const {
    return New<CameraLockPoint>();
}

// Builds a new camera behaviour from the HUD controls that exist; missing ones are passed as null.
// It adds to the controller without clearing it, so the caller removes the old behaviours first,
// as Enter does. Otherwise two movement behaviours would be attached at once.
void BaseEditorState::ConfigureCamera() {
    if (!mCameraController) {
        return;
    }
    const Ref<BaseEditorHUD>& hud = mHud;
    const Ref<RotationMeshDisplayer> ball = hud ? hud->pRightRotationBallRender : nullptr;
    const Ref<RotationMeshDisplayer> wheel = hud ? hud->pLeftScrollBallRender : nullptr;
    // This is a plain pointer into the joystick displayer, not a Ref, so it keeps nothing alive.
    // The joystick has to outlive the camera behaviour, which Exit takes off the controller.
    const VirtualJoystickDisplayer::Result* joystick =
        hud && hud->pLeftVirtualJoystick ? &hud->pLeftVirtualJoystick->pResult : nullptr;
    const double farLimit = mCombinedMovementConfig ? mCombinedMovementConfig->pFarLimitSquared : 0;
    const double nearLimit = mCombinedMovementConfig ? mCombinedMovementConfig->pNearLimitSquared : 0;
    mCameraBehavior = New<CombinedMovementCameraBehavior>(mCameraLockPoint, farLimit, nearLimit, MAX_ANGLE_RADIANS,
                                                          MIN_ANGLE_RADIANS, ball ? ball->pChangeSignal : nullptr,
                                                          wheel ? wheel->pChangeSignal : nullptr, joystick);
    // The controls and the behaviour get to know each other here: the behaviour listens to their
    // change signals, and they hold a reference back to it. Both sides are configured from the
    // same movement configuration, where there is one.
    for (const Ref<RotationMeshDisplayer>& control : {ball, wheel}) {
        if (control) {
            control->pCameraBehavior = mCameraBehavior;
            if (mCombinedMovementConfig) {
                control->ConfigureStateVariables(mCombinedMovementConfig);
            }
        }
    }
    if (mCombinedMovementConfig) {
        mCameraBehavior->ConfigureStateVariables(mCombinedMovementConfig);
    }
    mCameraController->AddBehavior(mCameraBehavior);
    mCameraController->AddBehavior(
        New<SphereClampCameraBehavior>(mCameraLockPoint, GetFloorCenter(), GetSphereClampDistance()));
    if (lockPanning()) {
        mCameraBehavior->LockPanning();
    }
}

// Enter, exit, frames, disposal.

void BaseEditorState::ShowGridFromContext() {
    if (!mChunkManager) {
        return;
    }
    const Ref<BaseScene> scene = BaseScene::current();
    mChunkManager->setGridVisible(scene && scene->sceneContext()->showGrid());
}

// Brings the editor on screen: HUD controls, grid and chunk editor, item bar, buttons, camera,
// then the first tool. Handlers added here are removed in Exit, so the two calls have to
// alternate; a second Enter without Exit could leave handlers bound twice. OnEnter comes last, so
// a subclass finds all of this in place.
void BaseEditorState::Enter() {
    Ref<BaseEditorState> self(this);
    if (mHud) {
        if (mHud->pToolsContainer) {
            mHud->pToolsContainer->setVisible(true);
        }
        if (mHud->pRightRotationBallRender) {
            mHud->pRightRotationBallRender->setVisible(true);
        }
        if (mHud->pLeftScrollBallRender) {
            mHud->pLeftScrollBallRender->setVisible(true);
        }
        if (mHud->pLeftVirtualJoystick) {
            mHud->pLeftVirtualJoystick->setVisible(OSConfig::IsMobile());
        }
    }
    if (mChunkManager) {
        ShowGridFromContext();
        StartEditor();
    }
    if (mItemSelector) {
        mItemSelector->setVisible(true);
        mItemSelector->pItemClick->add(Bind(this, &BaseEditorState::onItemClick));
        if (mItemSelector->pShopButton) {
            mItemSelector->pShopButton->triggeredSignal()->add(Bind(this, &BaseEditorState::onShopButton));
        }
    }
    if (mHud) {
        // Saving is offered for the player's own content only, and inviting friends only if that
        // content is an arena as well. A missing content object counts as not own.
        const bool own = pVo && pVo->isOwn();
        if (mHud->pExitButton) {
            mHud->pExitButton->setEnabled(true);
            mHud->pExitButton->setVisible(true);
            mHud->pExitButton->triggeredSignal()->add(Bind(this, &BaseEditorState::OnExitButton));
        }
        SetShown(mHud->pOptionsButton, HasAnyOptionsToShow());
        SetShown(mHud->pSaveButton, own);
        SetShown(mHud->pInviteFriendsButton, own && As<UserArenaValueObject>(pVo));
        if (mHud->pSaveButton) {
            mHud->pSaveButton->setEnabled(IsSaveAvailable());
            mHud->pSaveButton->triggeredSignal()->add(Bind(this, &BaseEditorState::OnQuickSave));
        }
        if (mHud->pOptionsButton) {
            mHud->pOptionsButton->triggeredSignal()->add(Bind(this, &BaseEditorState::OnShowOptions));
        }
        if (mHud->pTopLeftActionsList) {
            mHud->pTopLeftActionsList->PlaceItems();
        }
    }
    hideColorPicker();
    if (mCameraController) {
        mCameraController->RemoveAllBehaviors();
    }
    ConfigureCamera();
    // The default tool is picked by the selected item. If the bar has no selection, the editor
    // starts without a tool until one is chosen. The tool's own Enter follows on the next frame,
    // after the chunk editor and camera are ready.
    if (mItemSelector && mItemSelector->selectedItem()) {
        ChangeTool(GetDefaultAddTool(mItemSelector->selectedItem()->pData));
    }
    if (mHud) {
        mHud->ReAlignRightContainer();
    }
    OnEnter();
}

// Takes back what Enter set up, while the HUD, item bar and queue stay available for another
// Enter. Running animations are finished first, so that their blocks are written before the chunk
// editor stops and the tool is dropped. OnExit comes last, when no tool is current any more.
void BaseEditorState::Exit() {
    Ref<BaseEditorState> self(this);
    if (mAnimationManager) {
        mAnimationManager->FinishAll();
    }
    if (mCurrentTool) {
        mCurrentTool->Hide();
    }
    if (mHud && mHud->pToolsContainer) {
        mHud->pToolsContainer->setVisible(false);
    }
    if (mItemSelector) {
        mItemSelector->setVisible(false);
        mItemSelector->pItemClick->remove(Bind(this, &BaseEditorState::onItemClick));
        if (mItemSelector->pShopButton) {
            mItemSelector->pShopButton->triggeredSignal()->remove(Bind(this, &BaseEditorState::onShopButton));
        }
    }
    if (mHud) {
        if (mHud->pExitButton) {
            mHud->pExitButton->setVisible(false);
            mHud->pExitButton->triggeredSignal()->remove(Bind(this, &BaseEditorState::OnExitButton));
        }
        if (mHud->pOptionsButton) {
            mHud->pOptionsButton->setVisible(false);
            mHud->pOptionsButton->triggeredSignal()->remove(Bind(this, &BaseEditorState::OnShowOptions));
        }
        if (mHud->pSaveButton) {
            mHud->pSaveButton->setVisible(false);
            mHud->pSaveButton->triggeredSignal()->remove(Bind(this, &BaseEditorState::OnQuickSave));
        }
    }
    if (mChunkManager) {
        mChunkManager->setGridVisible(false);
    }
    hideColorPicker();
    if (mHud) {
        if (mHud->pChangeDisplayer) {
            mHud->pChangeDisplayer->Hide();
        }
        if (mHud->pRightRotationBallRender) {
            mHud->pRightRotationBallRender->setVisible(false);
        }
        if (mHud->pLeftVirtualJoystick && OSConfig::IsMobile()) {
            mHud->pLeftVirtualJoystick->setVisible(false);
        }
        if (mHud->pLeftScrollBallRender) {
            mHud->pLeftScrollBallRender->setVisible(false);
        }
    }
    if (mCameraController) {
        mCameraController->RemoveAllBehaviors();
    }
    mCameraBehavior = nullptr;
    if (pChunkEditor) {
        pChunkEditor->Stop();
    }
    // With the current tool cleared, an activation still waiting for the next frame finds nothing
    // to enter.
    DisableCurrentTool();
    OnExit();
}

// The tool is updated before the subclass hook, so OnUpdate sees the tool's result of the same
// frame. LateUpdate keeps the same order.
void BaseEditorState::Update(double time, double deltaTime) {
    if (mCurrentTool) {
        mCurrentTool->Update(time, deltaTime);
    }
    OnUpdate(time, deltaTime);
}

void BaseEditorState::LateUpdate(double time, double deltaTime) {
    if (mCurrentTool) {
        mCurrentTool->LateUpdate(time, deltaTime);
    }
    OnLateUpdate(time, deltaTime);
}

// Final teardown; a second call returns at once. OnDispose runs first, while the HUD, tools and
// queue are still set, so a subclass can use them for its own cleanup. mDisposed is what the
// next-frame callbacks test before they touch anything.
void BaseEditorState::Dispose() {
    if (mDisposed) {
        return;
    }
    Ref<BaseEditorState> self(this);
    OnDispose();
    mDisposed = true;
    unhookHud();
    mHud = nullptr;
    mItemSelector = nullptr;
    mCameraLockPoint = nullptr;
    mStateManager = nullptr;
    mChunkManager = nullptr;
    mAnimationManager = nullptr;
    mCameraBehavior = nullptr;
    if (Ref<ChunkBaseEditor> picker = std::move(pChunkEditor)) {
        picker->Dispose();
    }
    if (Ref<EditorActionsQueue> queue = std::move(pActionsQueue)) {
        queue->Dispose();
    }
    // These signals were obtained with getSignal in the constructor and are given back here. The
    // fields are nulled as well, so that a late ChangeTool finds no pToolChanged and doesn't
    // dispatch a signal already released.
    for (Ref<CustomSignal<>>* signal : {&pToolChanged, &pToolsDefined, &pSaveContentDone, &pEditorModeChanged}) {
        if (*signal) {
            CustomSignal<>::releaseSignal(*signal);
            *signal = nullptr;
        }
    }
    // The state disposes the tools in its list. mCurrentTool, mPreviousTool and mDefaultAddTool
    // are merely dropped below, so a tool that is not in the list is not disposed here.
    for (const Ref<BaseEditorTool>& tool : pToolsInstancesPerUniqueId) {
        if (tool) {
            tool->Dispose();
        }
    }
    pToolsInstancesPerUniqueId.clear();
    mCurrentTool = nullptr;
    mPreviousTool = nullptr;
    mLastChangeTarget = nullptr;
    mDefaultAddTool = nullptr;
    for (Ref<ProcessSaveContent>* save : {&mSaveWithSnapshots, &mSaveWithoutSnapshots}) {
        if (*save) {
            (*save)->Dispose();
            *save = nullptr;
        }
    }
    if (Ref<ProcessQueue> queue = std::move(mSuggestionQueue)) {
        queue->Dispose();
    }
    // Both callbacks are bound to this object, so they are withdrawn in case a tool change or item
    // pick happened in the same frame. As with the signals, the binding has to name the same
    // method as the one passed to Execute.
    NextFrame::Unregister(Bind(this, &BaseEditorState::activateToolNextFrame));
    NextFrame::Unregister(Bind(this, &BaseEditorState::processItemNextFrame));
    mToolActivationPending = false;
    mItemProcessingPending = false;
    mItemToProcess = nullptr;
}

}  // namespace tl
