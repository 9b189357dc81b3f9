/*
 * Runs the prefab editor's three modes: building with tools, taking pictures, and viewing with
 * most of the interface hidden. The editing state sets up its tools once on construction, then
 * places prefabs handed to it through the current tool. For a save, GetUpdatedVO must run before
 * CreateContent or UpdateContent, as these send the record as it stands. The server's answer is
 * then copied into the scene's record, which the state shares. The states hold the scene weakly
 * and show or hide its arrow as they are entered.
 */
#include "client/game/scenes/editors/prefab/PrefabCreatorStates.h"

#include <cmath>

#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayEditorOptions.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/RotationMeshDisplayer.h"
#include "client/commonui/ui/browser/configuration/specific/BrowserGameContentConfiguration.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"
#include "client/config/OSConfig.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/camera/CombinedMovementBehaviorConfiguration.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/components/voxel/editor/tools/EditorToolTables.h"
#include "client/game/components/voxel/editor/tools/prefab/BaseAddPrefabEditorTool.h"
#include "client/game/components/voxel/editor/tools/simpleadd/AddWrapperBaseEditorTool.h"
#include "client/game/scenes/editors/PrefabCreatorScene.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/input/InputScheme.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameEditorToolsCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/services/PrefabService.h"
#include "client/online/services/ServiceManager.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/voxel/formats/prefabs/PrefabParser.h"
#include "client/utils/voxel/managers/WorldPrefabChunkManager.h"
#include "client/utils/voxel/prefabs/PrefabComposition.h"
#include "client/utils/voxel/prefabs/PrefabCompositionData.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/EditorToolCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {
namespace {

// Accepts a null part, so callers need not check each piece of the HUD, which may be absent.
template <class Part>
void SetShown(const Ref<Part>& part, bool shown) {
    if (part) {
        part->setVisible(shown);
    }
}

/// The square root of the camera's far limit when it has one, else the editors' common clamp.
double ClampOf(const Ref<CombinedMovementBehaviorConfiguration>& config) {
    // The limit is kept squared, so 1600 becomes a distance of 40. A limit of zero or less counts
    // as no limit.
    if (config && config->pFarLimitSquared > 0) {
        return std::sqrt(config->pFarLimitSquared);
    }
    return BaseEditorState::CLAMP_BUFFER_DISTANCE;
}

}  // namespace

// Editing.

PrefabCreatorEditorState::PrefabCreatorEditorState(const Ref<PrefabCreatorScene>& scene)
    : BaseEditorState(scene ? Ref<UserContentValueObject>(scene->pVO) : nullptr, scene,
                      scene ? scene->pCameraLockPoint : nullptr, scene ? scene->pCombinedMovementConfig : nullptr),
      mScene(scene) {}

void PrefabCreatorEditorState::OnConstructed() {
    BaseEditorState::OnConstructed();
    const Ref<PrefabCreatorScene> scene = mScene.lock();
    // The tools are given the scene, this state and the record, so the constructor must have set
    // these before the table is built.
    pToolsInstancesPerUniqueId = EditorToolTables::ForPrefab(scene, Ref<BaseEditorState>(this), prefab());
    mDefaultAddTool = pToolsInstancesPerUniqueId[TOOL_ADD];
    // The first config is the starting brush. The list must not be empty, and this has to be set
    // before the brush icon below reads it.
    mCurrentEditorConfig = EditorToolConfig::POSSIBLE_CONFIGS().front();
    if (mHud) {
        const auto addTool =
            As<EditorToolCatalogItemValueObject>(CatalogsModel::pGameEditorToolsCatalog->GetByUniqueId(TOOL_ADD));
        if (addTool && mHud->pSelectedToolIcon) {
            mHud->pSelectedToolIcon->Load(addTool->ViewId());
        }
        // The brush button appears only if the add tool is in the catalogue and works with a brush
        // size.
        SetShown(mHud->pBrushButton, addTool && addTool->UseBrushSize);
        if (mHud->pBrushIcon) {
            mHud->pBrushIcon->Load(mCurrentEditorConfig->pIcon);
        }
    }
    // Dispatched after the tool table, the default tool and the config are set, so that listeners
    // find them all in place.
    pToolsDefined->dispatch();
    RefreshItemSelector();
}

Ref<UserPrefabValueObject> PrefabCreatorEditorState::prefab() const {
    return As<UserPrefabValueObject>(pVo);
}

// Also runs on the way back from the photo state, so it shows the arrow again, which that state
// hid on entering. Without a scene the editor is not started.
void PrefabCreatorEditorState::OnEnter() {
    const Ref<PrefabCreatorScene> scene = mScene.lock();
    if (!scene) {
        return;
    }
    scene->setArrowShown(true);
    StartEditor();
    if (scene->pInputScheme) {
        scene->pInputScheme->Activate();
        // Hot keys are bound only off mobile, and OnDispose takes the binding away again.
        if (!OSConfig::IsMobile()) {
            scene->pInputScheme->SetHotKeyCallback(Bind(this, &BaseEditorState::OnHotKey));
        }
    }
    if (scene->pItemSelector) {
        scene->pItemSelector->setVisible(true);
    }
    if (mHud) {
        SetShown(mHud->pToolsContainer, true);
    }
    refreshRightButtons();
}

void PrefabCreatorEditorState::OnDispose() {
    const Ref<PrefabCreatorScene> scene = mScene.lock();
    // The hot-key callback is bound to this state and must not outlive it. It is cleared before
    // the weak scene reference is dropped, because the input scheme is reached through the scene.
    if (scene && scene->pInputScheme) {
        scene->pInputScheme->SetHotKeyCallback(Callback<void(int32_t)>());
    }
    mScene = nullptr;
}

void PrefabCreatorEditorState::refreshRightButtons() {
    if (!mHud) {
        return;
    }
    // Visibility is set before the container is aligned, so that the alignment sees which buttons
    // are shown.
    SetShown(mHud->pOptionsButton, HasAnyOptionsToShow());
    mHud->ReAlignRightContainer();
}

void PrefabCreatorEditorState::OnActionExecuted(const Ref<BaseEditorAction>& action) {
    // The base handles the action first, so that the options button is judged by the state after
    // it. DoUndo keeps the same order.
    BaseEditorState::OnActionExecuted(action);
    refreshRightButtons();
}

void PrefabCreatorEditorState::DoUndo() {
    BaseEditorState::DoUndo();
    refreshRightButtons();
}

bool PrefabCreatorEditorState::IsSaveAvailable() const {
    const Ref<PrefabCreatorScene> scene = mScene.lock();
    // A prefab without a single block cannot be saved, whatever the base state says, and neither
    // can one whose scene is gone.
    return BaseEditorState::IsSaveAvailable() && scene && scene->HasAnyBlock();
}

void PrefabCreatorEditorState::OnShowOptions(const Ref<BaseButton>& /*button*/) {
    ChoiceOverlayBasePopup::OpenWith(New<ChoiceOverlayConfigurationPrefabEditorOptions>(nullptr, nullptr, 0));
}

bool PrefabCreatorEditorState::ValidForItemSelector(const Ref<Object>& item) const {
    return static_cast<bool>(As<BaseBlockCatalogItemValueObject>(item));
}

void PrefabCreatorEditorState::ProcessItem(const Ref<BaseItemSelectorItemData>& data) {
    // Only a prefab is placed here, and only while the current tool is a wrapper around a prefab
    // placer. Other items, including the blocks of the bar, pass through without effect.
    const auto handed = data ? As<UserPrefabValueObject>(data->pData) : nullptr;
    const auto wrapper = As<AddWrapperBaseEditorTool>(mCurrentTool);
    const auto placer = wrapper ? As<BaseAddPrefabEditorTool>(wrapper->tool()) : nullptr;
    if (!handed || !placer || !mChunkManager || !mChunkManager->pVoxelsConfig) {
        return;
    }
    const std::shared_ptr<PrefabComposition>& composition = handed->PrefabVoxelComposition;
    // The offsets come from the unrotated variant. A prefab without a composition, or without that
    // variant, is placed with offsets of zero.
    const Ref<PrefabCompositionData> first =
        composition ? composition->variant(PrefabComposition::ROTATION_CASE_0) : nullptr;
    const int32_t baseX = first ? first->pBaseX : 0;
    const int32_t baseY = first ? first->pBaseY : 0;
    const int32_t baseZ = first ? first->pBaseZ : 0;
    if (mAreaConfig) {
        // The area serves a single placement. It is copied before the reset, which destroys the
        // stored value, and cleared before Try, so that the next prefab does not land in the same
        // area.
        const PrefabAreaConfig area = *mAreaConfig;
        mAreaConfig.reset();
        // With an area at 4, 2, 6 and a base of 1, 1, 0, the prefab goes to 5, 2, 6: the base is
        // added on each axis, and height then loses one.
        placer->Try(handed, area.pX + baseX, area.pY + baseY - 1, area.pZ + baseZ);
        return;
    }
    // A prefab without an area goes on the box's centre column, above what stands there.
    const VoxelConfig& box = *mChunkManager->pVoxelsConfig;
    // Integer division rounds down: a width of 16 gives column 8, and a width of 15 gives column
    // 7. If the highest tile there is 4, the prefab goes to height 5.
    const int32_t x = box.pVoxelsPerWidth / 2;
    const int32_t z = box.pVoxelsPerDepth / 2;
    placer->Try(handed, x, mChunkManager->GetHighestTile(x, z) + 1, z);
}

void PrefabCreatorEditorState::OpenShop() {
    BrowserBasePopup::OpenWith(New<BrowserGameBlocksConfiguration>(nullptr));
}

double PrefabCreatorEditorState::GetSphereClampDistance() const {
    return ClampOf(mCombinedMovementConfig);
}

void PrefabCreatorEditorState::OnSnapshotMode() {
    if (mStateManager) {
        mStateManager->ChangeState(PrefabCreatorScene::STATE_SNAPSHOT);
    }
}

// Hides the arrow and the grid so that neither is in the picture. OnSnapshotSaveDone is the
// counterpart and must bring back whatever is hidden here.
void PrefabCreatorEditorState::OnPrepareForSnapshot() {
    if (const Ref<PrefabCreatorScene> scene = mScene.lock()) {
        scene->setArrowShown(false);
    }
    if (mChunkManager) {
        mChunkManager->setGridVisible(false);
    }
}

void PrefabCreatorEditorState::OnSnapshotSaveDone() {
    if (const Ref<PrefabCreatorScene> scene = mScene.lock()) {
        scene->setArrowShown(true);
    }
    // The grid is not simply made visible again; the scene's context is asked.
    ShowGridFromContext();
}

// Saving.

Ref<UserContentValueObject> PrefabCreatorEditorState::GetUpdatedVO(const std::string& name) {
    const Ref<UserPrefabValueObject> record = prefab();
    const Ref<PrefabCreatorScene> scene = mScene.lock();
    // Without a chunk manager there are no voxels to export, so the record goes back unchanged,
    // with its old name and version.
    if (!record || !mChunkManager) {
        return record;
    }
    Result<Bytes> voxels = PrefabParser::Export(*mChunkManager);
    record->ChunkData = voxels ? voxels.value() : Bytes();
    // The version is stored with the bytes because it tells which format they were written in; the
    // two must change together.
    record->ChunkDataVersion = PrefabParser::CurrentVersion();
    // The composition was built from the earlier voxels and would no longer match the new chunk
    // data, so it is dropped.
    record->PrefabVoxelComposition = nullptr;
    record->ContentName = name;
    record->ModifiedOn = SFSConnection::GetLocalUtcTime();
    // Each call raises the version by one, for example from 3 to 4, before the server has
    // answered.
    record->ContentVersion += 1;
    // When the background has no colours to offer, the record keeps those it had.
    if (scene && scene->pDefaultEditorBackground && scene->pDefaultEditorBackground->colors()) {
        record->setEditorBackgroundColors(*scene->pDefaultEditorBackground->colors());
    }
    if (mItemSelector) {
        record->ItemSelectorData = mItemSelector->ToByteArray(nullptr, mChunkManager);
    }
    return record;
}

void PrefabCreatorEditorState::CreateContent(const Callback<void(const Ref<UserContentValueObject>&)>& callback,
                                             const Callback<void(const Ref<ServerError>&)>& errorCallback) {
    const Ref<UserPrefabValueObject> record = prefab();
    // With no service or no record, nothing is sent and neither callback is called. UpdateContent
    // behaves the same way.
    if (!ServiceManager::pPrefabService || !record) {
        return;
    }
    ServiceManager::pPrefabService->CreatePrefab(record, ContentReply(callback), errorCallback);
    // Follows the request itself, not its reply, so it also happens for a save that the server
    // later refuses.
    GameAction::SAVE_CONTENT->DispatchWithParams(Value(record->ActualContentGroup));
}

void PrefabCreatorEditorState::UpdateContent(const Callback<void(const Ref<UserContentValueObject>&)>& callback,
                                             const Callback<void(const Ref<ServerError>&)>& errorCallback) {
    const Ref<UserPrefabValueObject> record = prefab();
    if (!ServiceManager::pPrefabService || !record) {
        return;
    }
    ServiceManager::pPrefabService->UpdatePrefab(record, ContentReply(callback), errorCallback);
    GameAction::SAVE_CONTENT->DispatchWithParams(Value(record->ActualContentGroup));
}

void PrefabCreatorEditorState::UpdateVOWithNewData(const Ref<UserContentValueObject>& vo) {
    const Ref<PrefabCreatorScene> scene = mScene.lock();
    const auto stored = As<UserPrefabValueObject>(vo);
    if (!stored || !scene || !scene->pVO) {
        return;
    }
    // The scene goes on with the record it holds, now carrying what the server stored.
    scene->pVO->CopyFrom(*stored);
    // Points the state at the scene's record, so that prefab() and the scene agree on one object
    // even if they held different ones before.
    pVo = scene->pVO;
}

// Pictures.

PrefabCreatorSnapshotState::PrefabCreatorSnapshotState(const Ref<PrefabCreatorScene>& scene)
    : BaseSnapshotState(scene->pHud, scene->pCameraController, scene->pCameraLockPoint, scene->pActionsQueue,
                        scene->pCombinedMovementConfig, false),
      mScene(scene) {}

double PrefabCreatorSnapshotState::GetSphereClampDistance() const {
    return ClampOf(mCombinedMovementConfig);
}

void PrefabCreatorSnapshotState::Dispose() {
    BaseSnapshotState::Dispose();
    mScene = nullptr;
}

// Hides the arrow for as long as pictures are taken. The editing state shows it again when it is
// entered.
void PrefabCreatorSnapshotState::OnEnter() {
    if (const Ref<PrefabCreatorScene> scene = mScene.lock()) {
        scene->setArrowShown(false);
    }
}

// The outcome is ignored: a cancelled picture leads back to editing just as a saved one does.
void PrefabCreatorSnapshotState::OnBackFromSaveMode(bool /*success*/) {
    const Ref<PrefabCreatorScene> scene = mScene.lock();
    if (scene && scene->pStateManager) {
        scene->pStateManager->ChangeState(PrefabCreatorScene::STATE_EDITOR);
    }
}

void PrefabCreatorViewerState::OnEnter() {
    // The viewer starts as the photo state does, with the arrow hidden, and then hides more of the
    // interface.
    PrefabCreatorSnapshotState::OnEnter();
    const Ref<PrefabCreatorScene> scene = mScene.lock();
    if (!scene) {
        return;
    }
    if (const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot()) {
        root->HideActivityBar();
    }
    SetShown(scene->pItemSelector, false);
    // Each HUD part is set explicitly, as the photo interface inherited from the base would
    // otherwise decide. Of these parts only the two ball renders stay visible.
    if (const Ref<BaseEditorHUD>& hud = scene->pHud) {
        SetShown(hud->pDefaultBackUIContainer, false);
        SetShown(hud->pSnatshotFinderContainer, false);
        SetShown(hud->pDefaultBackButton, false);
        SetShown(hud->pRightRotationBallRender, true);
        SetShown(hud->pLeftScrollBallRender, true);
    }
}

}  // namespace tl
