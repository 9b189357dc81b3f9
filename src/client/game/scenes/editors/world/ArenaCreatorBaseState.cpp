/*
 * Runs the world editor's main state: a nested state manager switches between easy editing,
 * advanced editing, testing and snapshots, while tools, HUD, item connections and saving are
 * handled here for whichever mode runs. OnConstructed builds the tools and registers the modes,
 * Initialize starts the first one, and OnDispose ends them. Chosen items become steps that are
 * executed first and then reported to OnActionExecuted, which redraws connections and closes
 * widgets where the step calls for it. Saving writes the live arena into the world record, sends
 * it, and copies the stored result back into the scene's record.
 */
#include "client/game/scenes/editors/world/ArenaCreatorBaseState.h"

#include <cmath>
#include <utility>

#include "base/Log.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayEditorOptions.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayEditorShops.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/popups/BaseInformationPopup.h"
#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"
#include "client/commonui/ui/picker/GenericPickerSmall.h"
#include "client/config/VoxelConfig.h"
#include "client/game/arena/renderers/ArenaWorldItemConnectionRenderer.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraLockPoint.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/editor/ChunkBaseEditor.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/game/components/voxel/editor/tools/BaseEditorTool.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/components/voxel/editor/tools/EditorToolTables.h"
#include "client/game/components/voxel/editor/tools/addmesh/ArenaMeshEditorActions.h"
#include "client/game/components/voxel/editor/tools/deleteall/DeleteAllEditorAction.h"
#include "client/game/components/voxel/editor/tools/fillall/FillAllEditorAction.h"
#include "client/game/components/voxel/editor/tools/simplechange/BaseChangeMeshRotationAction.h"
#include "client/game/components/voxel/editor/tools/terrain/ArenaChangeTerrainEditorAction.h"
#include "client/game/components/voxel/editor/tools/worldsettings/ArenaSettingsEditorActions.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/game/scenes/editors/world/ArenaCreatorEditStates.h"
#include "client/game/scenes/editors/world/ArenaCreatorTestState.h"
#include "client/input/InputScheme.h"
#include "client/input/InputSchemeView.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameEditorToolsCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/online/services/LevelService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserService.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/voxel/IntVector.h"
#include "client/utils/voxel/formats/chunks/ChunkParser.h"
#include "client/utils/voxel/formats/items/MeshParser.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/EditorToolCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {
namespace {

/// The game mode that a world holding a parkour start and end can be played in.
constexpr int32_t PARKOUR_GAME_MODE = 4;
constexpr const char* PARKOUR_WARNING = "KT_WORLD_SAVE_RESET_PARKOUR";
constexpr const char* PARKOUR_WARNING_TITLE = "ARE_YOU_SURE";
constexpr const char* SIMPLE_EDITOR_SETTING = "simpleVehicleCreator";

void SetShown(const Ref<BaseButton>& button, bool shown) {
    if (button) {
        button->setVisible(shown);
    }
}

}  // namespace

// A null scene is tolerated and gives the base null parts. The scene is kept by a weak reference
// that has to be locked before use, the arena by a strong one that OnDispose drops.
ArenaCreatorBaseState::ArenaCreatorBaseState(const Ref<UserArenaValueObject>& world,
                                             const Ref<ArenaCreatorScene>& scene)
    : BaseEditorState(world, scene, scene ? scene->pCameraLockPoint : nullptr,
                      scene ? scene->pCombinedMovementConfig : nullptr),
      mScene(scene), mArena(scene ? scene->pArena : nullptr) {}

void ArenaCreatorBaseState::OnConstructed() {
    BaseEditorState::OnConstructed();
    Ref<ArenaCreatorBaseState> self(this);
    const Ref<ArenaCreatorScene> scene = mScene.lock();
    pToolsInstancesPerUniqueId = EditorToolTables::ForWorld(scene, self);
    mDefaultAddTool = pToolsInstancesPerUniqueId[TOOL_ADD];
    mCurrentEditorConfig = EditorToolConfig::POSSIBLE_CONFIGS().front();
    if (mHud) {
        SetShown(mHud->pUndoButton, !isGameConnectionReady());
        const auto addTool =
            As<EditorToolCatalogItemValueObject>(CatalogsModel::pGameEditorToolsCatalog->GetByUniqueId(TOOL_ADD));
        if (addTool && mHud->pSelectedToolIcon) {
            mHud->pSelectedToolIcon->Load(addTool->ViewId());
        }
        SetShown(mHud->pBrushButton, addTool && addTool->UseBrushSize);
        if (mHud->pBrushIcon) {
            mHud->pBrushIcon->Load(mCurrentEditorConfig->pIcon);
        }
    }
    // Listeners find the tool table and the default add tool filled in, but no mode manager yet:
    // it is made on the next line, and without it subStateId answers NO_EDIT_STATE.
    pToolsDefined->dispatch();
    pSubStateManager = New<SceneStateManager>();
    if (scene) {
        pSubStateManager->RegisterState(New<ArenaCreatorEditStateEasy>(scene, self), STATE_EDIT_EASY);
        pSubStateManager->RegisterState(New<ArenaCreatorEditStateAdvanced>(scene, self), STATE_EDIT_ADVANCED);
        pSubStateManager->RegisterState(New<ArenaCreatorTestState>(scene, self), STATE_TEST_ARENA);
        pSubStateManager->RegisterState(New<ArenaCreatorSnapshotState>(scene, self), STATE_SNAPSHOT);
    }
    RefreshItemSelector();
}

Ref<UserArenaValueObject> ArenaCreatorBaseState::world() const {
    return As<UserArenaValueObject>(pVo);
}

// The modes.

int32_t ArenaCreatorBaseState::subStateId() const {
    return pSubStateManager ? pSubStateManager->pCurrentStateId : NO_EDIT_STATE;
}

// Needs OnConstructed to have run, since it uses the mode manager without a check. The first mode
// is remembered as it is; if it isn't an editing mode, EnterPreviousEditState does nothing until
// rememberEditState has stored one.
void ArenaCreatorBaseState::Initialize(int32_t firstSubState) {
    pSubStateManager->ChangeState(firstSubState);
    mPreviousEditState = firstSubState;
}

// Must run before ChangeState, as it reads the mode still running. Testing and snapshots leave the
// stored mode alone: going from advanced editing to a test and on to a snapshot still returns to
// advanced editing.
void ArenaCreatorBaseState::rememberEditState() {
    const int32_t running = subStateId();
    if (running == STATE_EDIT_EASY || running == STATE_EDIT_ADVANCED) {
        mPreviousEditState = running;
    }
}

void ArenaCreatorBaseState::OnAdvanceMode() {
    // Read before the change of mode, after which the answer would be no.
    const bool fromEasy = IsOnEasyMode();
    rememberEditState();
    pSubStateManager->ChangeState(STATE_EDIT_ADVANCED);
    mDefaultAddTool = pToolsInstancesPerUniqueId[TOOL_ADD];
    if (mCameraController) {
        mCameraController->RemoveAllBehaviors();
    }
    // The robot's camera looked at what the robot faced; the editor camera starts from where it sees the world.
    if (const Ref<ArenaCreatorScene> scene = mScene.lock(); scene && fromEasy) {
        scene->MoveCameraToShowPosition(false);
    }
    ConfigureCamera();
    SetShown(mHud ? mHud->pOptionsButton : nullptr, HasAnyOptionsToShow());
}

void ArenaCreatorBaseState::OnEasyMode() {
    rememberEditState();
    // Hidden before the change of mode, because entering a mode may change the current tool, and
    // HideWidgets reaches no tool but the current one.
    HideWidgets();
    pSubStateManager->ChangeState(STATE_EDIT_EASY);
    SetShown(mHud ? mHud->pOptionsButton : nullptr, HasAnyOptionsToShow());
}

bool ArenaCreatorBaseState::HasAnyOptionsToShow() const {
    return BaseEditorState::HasAnyOptionsToShow() && pVo->ContentId != UserContentValueObject::UNSAVED_CONTENT_ID;
}

void ArenaCreatorBaseState::OnShowOptions(const Ref<BaseButton>& /*button*/) {
    GameAction::EDITOR_OPTIONS->Dispatch();
    ChoiceOverlayBasePopup::OpenWith(New<ChoiceOverlayConfigurationArenaEditorOptions>(nullptr, nullptr, pVo, 1));
}

void ArenaCreatorBaseState::ActivateOptionsButton() {
    if (!IsOnTestMode()) {
        BaseEditorState::ActivateOptionsButton();
    }
}

void ArenaCreatorBaseState::OnSnapshotMode() {
    rememberEditState();
    HideWidgets();
    pSubStateManager->ChangeState(STATE_SNAPSHOT);
}

void ArenaCreatorBaseState::OnTestMode() {
    rememberEditState();
    HideWidgets();
    GameAction::WORLD_TEST->Dispatch();
    pSubStateManager->ChangeState(STATE_TEST_ARENA);
}

// Goes through the full mode methods and not through ChangeState alone, so that the options
// button, and for advanced editing the camera, are set up again. Coming from a test, OnAdvanceMode
// doesn't move the camera to the show position, since easy mode wasn't running.
void ArenaCreatorBaseState::EnterPreviousEditState() {
    if (mPreviousEditState == STATE_EDIT_EASY) {
        OnEasyMode();
    } else if (mPreviousEditState == STATE_EDIT_ADVANCED) {
        OnAdvanceMode();
    }
}

void ArenaCreatorBaseState::onModeToggle(const Ref<BaseButton>& /*button*/) {
    if (IsOnEasyMode()) {
        OnAdvanceMode();
    } else {
        OnEasyMode();
    }
    GameAction::EDITOR_MODE_CHANGED->Dispatch();
}

void ArenaCreatorBaseState::onTestButton(const Ref<BaseButton>& /*button*/) {
    OnTestMode();
}

void ArenaCreatorBaseState::HideWidgets() {
    // Change tools and the plain add tool are hidden here; a current tool of another kind is left
    // as it is. The small colour picker closes in either case.
    if (mCurrentTool && (mCurrentTool->kind() == BaseEditorTool::Kind::CHANGE ||
                         mCurrentTool == pToolsInstancesPerUniqueId[TOOL_ADD])) {
        mCurrentTool->Hide();
    }
    if (mHud && mHud->pColorPickerSmallDisplayer) {
        mHud->pColorPickerSmallDisplayer->Hide();
    }
}

// Entering, frames, disposal.

void ArenaCreatorBaseState::OnEnter() {
    refreshConnections();
    if (mArena) {
        // Single portals go first, so that no collision is registered for an item about to be
        // removed.
        mArena->RemoveSinglePortals();
        if (pChunkEditor) {
            for (const Ref<GameObject>& item : mArena->gameObjects()) {
                if (item) {
                    pChunkEditor->RegisterMeshCollision(item);
                }
            }
        }
    }
    if (mHud && mHud->pModeToggleButton) {
        // Removing first keeps a second OnEnter from connecting the handler twice, which would
        // make one tap switch to advanced editing and straight back. It relies on two Binds of the
        // same object and method comparing equal.
        mHud->pModeToggleButton->triggeredSignal()->remove(Bind(this, &ArenaCreatorBaseState::onModeToggle));
        mHud->pModeToggleButton->triggeredSignal()->add(Bind(this, &ArenaCreatorBaseState::onModeToggle));
        mHud->pModeToggleButton->setVisible(true);
    }
    if (mHud && mHud->pTestButton) {
        mHud->pTestButton->triggeredSignal()->remove(Bind(this, &ArenaCreatorBaseState::onTestButton));
        mHud->pTestButton->triggeredSignal()->add(Bind(this, &ArenaCreatorBaseState::onTestButton));
    }
    if (mHud) {
        mHud->ReAlignRightContainer();
    }
    const Ref<ArenaCreatorScene> scene = mScene.lock();
    if (scene && scene->pInputScheme) {
        scene->pInputScheme->SetHotKeyCallback(Bind(this, &BaseEditorState::OnHotKey));
        scene->HideInputSchemeView(InputSchemeView::VISIBLE_BY_STATE);
    }
}

void ArenaCreatorBaseState::OnUpdate(double time, double deltaTime) {
    if (pSubStateManager) {
        pSubStateManager->Update(time, deltaTime);
    }
}

void ArenaCreatorBaseState::OnDispose() {
    if (mHud && mHud->pModeToggleButton) {
        mHud->pModeToggleButton->triggeredSignal()->remove(Bind(this, &ArenaCreatorBaseState::onModeToggle));
    }
    if (mHud && mHud->pTestButton) {
        mHud->pTestButton->triggeredSignal()->remove(Bind(this, &ArenaCreatorBaseState::onTestButton));
    }
    // The manager is moved out of the member first, so that whatever the modes call back while
    // closing gets NO_EDIT_STATE from subStateId and not a half-closed manager.
    if (Ref<SceneStateManager> modes = std::move(pSubStateManager)) {
        modes->Dispose();
    }
    mArena = nullptr;
}

// Tools, steps and items.

void ArenaCreatorBaseState::ChangeTool(Ref<BaseEditorTool> newTool) {
    BaseEditorState::ChangeTool(newTool);
    // Comes after the base call, so that easy mode has the last word: the brush goes back to the
    // first configuration and the button to change it is hidden, whichever tool was taken.
    if (IsOnEasyMode()) {
        SetShown(mHud ? mHud->pBrushButton : nullptr, false);
        ChangeConfig(EditorToolConfig::POSSIBLE_CONFIGS().front());
    }
}

// As gives null for another type, so the chain of casts tells whether the step added, removed or
// turned an item or changed the terrain, which may leave the drawn connections out of place. A new
// kind of step that moves items has to be added here.
bool ArenaCreatorBaseState::refreshesConnections(const Ref<BaseEditorAction>& action) {
    return As<ArenaAddMeshEditorAction>(action) || As<ArenaRemoveMeshEditorAction>(action) ||
           As<BaseChangeMeshRotationAction>(action) || As<ArenaChangeTerrainEditorAction>(action);
}

// These steps change the world on a large scale, so an open tool display could refer to something
// that is gone.
bool ArenaCreatorBaseState::hidesWidgets(const Ref<BaseEditorAction>& action) {
    return As<ArenaChangeTerrainEditorAction>(action) || As<FillAllEditorAction>(action) ||
           As<DeleteAllEditorAction>(action);
}

// Expects a step that has already been executed. Co-editors' steps come here too, through
// ArenaCommandHandler::runStep, so another builder's terrain change also closes the widgets open
// here.
void ArenaCreatorBaseState::OnActionExecuted(const Ref<BaseEditorAction>& action) {
    BaseEditorState::OnActionExecuted(action);
    if (refreshesConnections(action)) {
        refreshConnections();
    }
    if (hidesWidgets(action)) {
        HideWidgets();
    }
}

void ArenaCreatorBaseState::DoUndo() {
    BaseEditorState::DoUndo();
    // Which step was undone isn't known here, so the connections are refreshed after every undo.
    refreshConnections();
}

void ArenaCreatorBaseState::refreshConnections() {
    const Ref<ArenaCreatorScene> scene = mScene.lock();
    if (scene && scene->pArenaConnectionsRenderer) {
        scene->pArenaConnectionsRenderer->Refresh();
    }
}

// Fog, water level and floor colours have tools of their own; other items get the default add
// tool.
Ref<BaseEditorTool> ArenaCreatorBaseState::GetDefaultAddTool(const Ref<Object>& item) {
    if (As<FakeFogCatalogItemValueObject>(item)) {
        return pToolsInstancesPerUniqueId[TOOL_FOG];
    }
    if (As<FakeWaterCatalogItemValueObject>(item)) {
        return pToolsInstancesPerUniqueId[TOOL_WATER_LEVEL];
    }
    if (As<FakeFloorColorsCatalogItemValueObject>(item)) {
        return pToolsInstancesPerUniqueId[TOOL_FLOOR_COLORS];
    }
    return mDefaultAddTool;
}

// Leaves out the three entry types that GetDefaultAddTool sends to tools of their own, so the two
// lists have to change together.
bool ArenaCreatorBaseState::ValidForItemSelector(const Ref<Object>& item) const {
    return !As<FakeFogCatalogItemValueObject>(item) && !As<FakeWaterCatalogItemValueObject>(item) &&
           !As<FakeFloorColorsCatalogItemValueObject>(item);
}

void ArenaCreatorBaseState::changeMusic(const Ref<WorldMusicCatalogItemValueObject>& music) {
    // The music plays as its entry is chosen and reaches the co-editors; it is not taken back by undo, but the
    // placeholder keeps the change unsaved until the next save, so that leaving asks.
    const auto step = New<ArenaChangeMusicEditorAction>(music);
    step->Execute();
    OnActionExecuted(EmptyEditorAction::Get());
}

// Choosing a landscape, sky or music the world already has normally makes no step, so nothing is
// added for undo. Landscape and sky end in the shared execution at the bottom; music, water and
// prefabs take their own way and leave step null.
void ArenaCreatorBaseState::ProcessItem(const Ref<BaseItemSelectorItemData>& data) {
    const Ref<UserArenaValueObject> record = world();
    if (!data || !record || !mArena) {
        return;
    }
    Ref<BaseEditorAction> step;
    if (const auto landscape = As<WorldLandscapeCatalogItemValueObject>(data->pData)) {
        if (landscape->UniqueId != record->LandscapeUniqueId) {
            step = New<ArenaChangeLandscapeEditorAction>(mArena, landscape);
        }
    } else if (const auto sky = As<WorldSkydomeCatalogItemValueObject>(data->pData)) {
        // The same sky chosen again still counts while the world has fog: with the sky unchanged
        // and a fog intensity of 0 nothing happens, with another intensity a step is made.
        if (sky->UniqueId != record->SkydomeUniqueId || record->FogIntensity != 0) {
            step = New<ArenaChangeSkydomeEditorAction>(mArena, sky, data->pColors, true);
        }
    } else if (const auto music = As<WorldMusicCatalogItemValueObject>(data->pData)) {
        if (music->UniqueId != record->WorldMusicId) {
            changeMusic(music);
        }
    } else if (As<FakeWaterCatalogItemValueObject>(data->pData)) {
        ChangeTool(pToolsInstancesPerUniqueId[TOOL_WATER_LEVEL]);
    } else if (As<UserPrefabValueObject>(data->pData)) {
        OfferPrefabAtArea(data);
    }
    if (step) {
        step->Execute();
        OnActionExecuted(step);
    }
}

// On false the three outputs keep their old values, so a caller has to look at the result first.
bool ArenaCreatorBaseState::GetValidEmptyTile(int32_t& x, int32_t& y, int32_t& z) const {
    if (!mChunkManager || !pCamera) {
        return false;
    }
    const Ref<IntVector> cell = mChunkManager->GetFirstEmptyTileInCamera(pCamera);
    if (!cell) {
        return false;
    }
    x = cell->pX;
    y = cell->pY;
    z = cell->pZ;
    return true;
}

// The shop.

void ArenaCreatorBaseState::OpenShop() {
    HideWidgets();
    ChoiceOverlayBasePopup::OpenWith(New<ChoiceOverlayConfigurationArenaShop>(nullptr, nullptr, 0, world()));
}

// The camera and snapshots.

Ref<CameraLockPoint> ArenaCreatorBaseState::GetFloorCenter() const {
    if (!mChunkManager || !mChunkManager->pVoxelsConfig) {
        return BaseEditorState::GetFloorCenter();
    }
    const VoxelConfig& config = *mChunkManager->pVoxelsConfig;
    // The centre is the offset plus half the size on each ground axis: an offset of 10 and a width
    // of 64 give x = 10 + 32 = 42. The height is 0.
    return New<CameraLockPoint>(mChunkManager->pOffsetInWorldX + config.pWidthInUnits * 0.5, 0,
                                mChunkManager->pOffsetInWorldZ + config.pDepthInUnits * 0.5);
}

double ArenaCreatorBaseState::GetSphereClampDistance() const {
    if (!mChunkManager || !mChunkManager->pVoxelsConfig) {
        return CLAMP_BUFFER_DISTANCE;
    }
    const VoxelConfig& config = *mChunkManager->pVoxelsConfig;
    const double width = config.pWidthInUnits;
    const double depth = config.pDepthInUnits;
    // The square root is half the floor's diagonal, the distance from its centre to a corner: 60
    // by 80 units give sqrt(0.25 * 10000) = 50, to which the buffer is added. Half the longer side
    // would give 40 and leave the corners out.
    return CLAMP_BUFFER_DISTANCE + std::sqrt(0.25 * (width * width + depth * depth));
}

// Chunks still waiting for their geometry would be missing or out of date in the picture; without
// a chunk manager there is nothing to wait for.
bool ArenaCreatorBaseState::IsContentReadyForSnapshot() const {
    return !mChunkManager || !mChunkManager->HasAnyGeometryToProcess();
}

void ArenaCreatorBaseState::setOtherRobotsShown(bool shown) {
    const Ref<ArenaCreatorScene> scene = mScene.lock();
    if (!scene || !scene->pRemoteRobotController) {
        return;
    }
    for (const Ref<RobotAvatar>& robot : scene->pRemoteRobotController->pAvatarList) {
        if (robot && robot != scene->pMainUserRobot) {
            robot->setPVisible(shown);
        }
    }
}

// OnSnapshotSaveDone has to follow, or the other robots stay hidden and the connections undrawn.
void ArenaCreatorBaseState::OnPrepareForSnapshot() {
    const Ref<ArenaCreatorScene> scene = mScene.lock();
    if (scene && scene->pArenaConnectionsRenderer) {
        scene->pArenaConnectionsRenderer->Clean();
    }
    setOtherRobotsShown(false);
}

void ArenaCreatorBaseState::OnSnapshotSaveDone() {
    setOtherRobotsShown(true);
    refreshConnections();
}

// Saving.

void ArenaCreatorBaseState::StartSavingProcess(bool withSnapshots) {
    const Ref<UserArenaValueObject> record = world();
    if (mArena) {
        // Worked out anew before the parkour check, which has to judge the arena as it now stands.
        mArena->CalculateGameModeCompatibilities();
    }
    const bool parkour = record && record->GameModeCompatibility &&
                         std::find(record->GameModeCompatibility->begin(), record->GameModeCompatibility->end(),
                                   PARKOUR_GAME_MODE) != record->GameModeCompatibility->end();
    // A new world, or one that can't be saved now, goes straight on to the base. Otherwise this
    // call ends with the popup open, and saving goes on, if at all, in saveAfterParkourWarning;
    // the captured reference keeps this state alive until the answer.
    if (parkour && !ContentIsNew() && IsSaveAvailable()) {
        Ref<ArenaCreatorBaseState> self(this);
        SimpleYesNoPopup::OpenWith(
            PARKOUR_WARNING, PARKOUR_WARNING_TITLE,
            SimpleYesNoPopup::Answered([self](int32_t answer) { self->saveAfterParkourWarning(answer); }),
            BaseInformationPopup::POPUP_WARNING);
        return;
    }
    rememberEditingMode();
    BaseEditorState::StartSavingProcess(withSnapshots);
}

void ArenaCreatorBaseState::saveAfterParkourWarning(int32_t answer) {
    // A world played as a parkour course loses its records when it changes, so a yes saves it with new pictures.
    if (answer != SimpleYesNoPopup::RESPONSE_YES) {
        setGesturesEnabled(true);
        return;
    }
    rememberEditingMode();
    BaseEditorState::StartSavingProcess(true);
}

// Modes other than easy count as not easy. The service is called just when the value differs, so
// repeated saves in one mode send nothing more.
void ArenaCreatorBaseState::rememberEditingMode() {
    const Ref<UserModel>& user = GameModels::pUser;
    if (!user || !user->Settings) {
        return;
    }
    const bool easy = IsOnEasyMode();
    if (user->Settings->SimpleVehicleCreator != easy) {
        user->Settings->SimpleVehicleCreator = easy;
        if (ServiceManager::pUserService) {
            ServiceManager::pUserService->UpdateSettingValueOnly(SIMPLE_EDITOR_SETTING, Value(easy));
        }
    }
}

// Writes into the record the editor already holds and returns that same object, not a copy. A full
// call raises ContentVersion by one, from 7 to 8 say, so a second call for the same save would
// count it twice. Without an arena or chunk manager the record comes back untouched, and the new
// name is not applied.
Ref<UserContentValueObject> ArenaCreatorBaseState::GetUpdatedVO(const std::string& name) {
    const Ref<UserArenaValueObject> record = world();
    if (!record || !mArena || !mArena->pChunkManager) {
        return record;
    }
    // Done before the export, so that the removed portals aren't written to MeshesData.
    mArena->RemoveSinglePortals();
    record->ChunkData = ChunkParser::Export(*mArena->pChunkManager);
    record->ChunkDataVersion = ChunkParser::HIGHEST_SUPPORTED_VERSION;
    record->MeshesData = MeshParser::Export(&mArena->gameObjects());
    record->MeshesDataVersion = MeshParser::CURRENT_VERSION;
    record->ContentName = name;
    record->ModifiedOn = SFSConnection::GetLocalUtcTime();
    record->ContentVersion += 1;
    if (mItemSelector) {
        record->ItemSelectorData = mItemSelector->ToByteArray(mArena, mArena->pChunkManager);
    }
    return record;
}

void ArenaCreatorBaseState::CreateContent(const Callback<void(const Ref<UserContentValueObject>&)>& callback,
                                          const Callback<void(const Ref<ServerError>&)>& errorCallback) {
    const Ref<ArenaCreatorScene> scene = mScene.lock();
    const Ref<UserArenaValueObject> record = world();
    if (!ServiceManager::pLevelService || !record) {
        return;
    }
    ServiceManager::pLevelService->CreateLevel(record,
                                               scene ? scene->GetThemeId() : ArenaCreatorScene::DEFAULT_THEME_ID,
                                               ContentReply(callback), errorCallback);
    // Dispatched once the request has been handed over, without waiting for the reply, so it
    // doesn't tell that the world was stored.
    GameAction::SAVE_CONTENT->DispatchWithParams(Value(ContentGroup::CONTENT_GROUP_LEVEL->value));
}

void ArenaCreatorBaseState::UpdateContent(const Callback<void(const Ref<UserContentValueObject>&)>& callback,
                                          const Callback<void(const Ref<ServerError>&)>& errorCallback) {
    const Ref<UserArenaValueObject> record = world();
    if (!ServiceManager::pLevelService || !record) {
        return;
    }
    ServiceManager::pLevelService->UpdateLevel(record, ContentReply(callback), errorCallback);
    GameAction::SAVE_CONTENT->DispatchWithParams(Value(ContentGroup::CONTENT_GROUP_LEVEL->value));
}

void ArenaCreatorBaseState::UpdateVOWithNewData(const Ref<UserContentValueObject>& vo) {
    const Ref<ArenaCreatorScene> scene = mScene.lock();
    const auto stored = As<UserArenaValueObject>(vo);
    if (!stored || !scene || !scene->pArenaVO) {
        return;
    }
    // The scene's game mode is put on the stored record first, because CopyFrom could otherwise
    // replace it with the value that came back.
    stored->RelatedGameMode = scene->pArenaVO->RelatedGameMode;
    // The world and the scene go on with the record they hold, now carrying what the server stored.
    scene->pArenaVO->CopyFrom(*stored);
    // From here the state and the scene share one object, so a change through either shows in
    // both.
    pVo = scene->pArenaVO;
}

}  // namespace tl
