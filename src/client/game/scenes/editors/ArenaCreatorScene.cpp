/*
 * Opens, builds and runs the world editor. The static openers leave a world in the shared editor
 * session and change the scene; preparation queues the player's robot, the room and the snapshot,
 * and OnInitialized reads the world back. The player's own world without a layout goes through the
 * theme picker first, others go straight to OnLayoutSelected, which builds the arena, the camera
 * and the editing states in a fixed order. The room is entered last, since a successful entry
 * makes the owner send the finished world. From then on checkRoom looks at intervals whether
 * anybody else is still there.
 */
#include "client/game/scenes/editors/ArenaCreatorScene.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayEditorLayouts.h"
#include "client/commonui/notifications/GameNotification.h"
#include "client/commonui/ui/RotationMeshDisplayer.h"
#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"
#include "client/commonui/ui/editor/RotationBlockForeground.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"
#include "client/commonui/ui/themes/ThemesListPicker.h"
#include "client/config/OSConfig.h"
#include "client/config/VoxelConfig.h"
#include "client/game/arena/renderers/ArenaWorldItemConnectionRenderer.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraLockPoint.h"
#include "client/game/components/camera/CameraShowEasyArenaBehavior.h"
#include "client/game/components/camera/CameraTweenToBehavior.h"
#include "client/game/components/camera/CombinedMovementBehaviorConfiguration.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/particles/BaseMeshParticleSpawner.h"
#include "client/game/components/particles/VoxelGibMesh.h"
#include "client/game/components/rosters/ArenaCreatorRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/editor/ChunkBaseEditor.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/game/components/voxel/editor/VoxelEditorAnimationManager.h"
#include "client/game/components/voxel/editor/tools/worldsettings/ArenaSettingsEditorActions.h"
#include "client/game/components/worlditems/editor/EditorItemNameTooltip.h"
#include "client/game/scenes/editors/ArenaCreatorSceneContext.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/game/scenes/editors/world/ArenaCommandHandler.h"
#include "client/game/scenes/editors/world/ArenaCreatorBaseState.h"
#include "client/game/scenes/editors/world/ArenaCreatorEditStates.h"
#include "client/game/scenes/editors/world/ArenaCreatorItemSelector.h"
#include "client/input/mobile/InputSchemeViewBaseJoystickMobile.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/transitions/NonePopupTransition.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/managers/sound/DistanceBasedMusicPlayer.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/managers/usercontent/UserContentBackupRecovery.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/VoxelsLayoutsCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/process/LoadingMessageConstants.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessCallback.h"
#include "client/utils/process/specific/ProcessFetchLevelData.h"
#include "client/utils/process/specific/ProcessJoinGame.h"
#include "client/utils/process/specific/ProcessTryToLoadContentViewer.h"
#include "client/utils/process/specific/snapshot/ProcessSnapshotBitmapdataLoading.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/voxel/formats/blobs/ContentBlobParser.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/CameraConfigCatalogItemValueObject.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {
namespace {

using Messages = LoadingMessageConstants;

/// The participant state of a robot placed in the world by its owner's editor.
constexpr int32_t OWN_ROBOT_STATE = 6;
/// The health of a player without a robot.
constexpr double DEFAULT_MAX_HEALTH = 2000;
constexpr const char* HEALTH_STAT = "Health";
/// The camera catalogue's behaviour types of the overview flights.
constexpr int32_t CAMERA_TWEEN_BEHAVIOR = 508;
constexpr int32_t CAMERA_EASY_SHOW_BEHAVIOR = 509;
/// The overview flight of the advanced mode, in ms.
constexpr double SHOW_TWEEN_MS = 2000;
/// Cells above the highest block of the camera's column that the lock point starts at.
constexpr int32_t LOCK_POINT_LIFT_CELLS = 3;
/// The overview height above the first chunk's highest block, in chunk heights.
constexpr double SHOW_HEIGHT_CHUNKS = 0.7;
constexpr const char* HEAVY_DEBRIS_VIEW_ID = "mesh.small_plane";
/// The popup layer of the world editor's size overlay, above the editor's own.
constexpr int32_t SIZE_OVERLAY_LAYER = 1;

// The list is built on the first call and shared by later ones, so the returned reference stays
// valid.
const std::vector<std::string>& PreloadIds() {
    static const std::vector<std::string> ids = {
        "chat_room_text_bubble_json_sprite",
        "chat_room_username_json_sprite",
        "mesh.selector",
        "mesh.selector_triangle",
        "mesh.lightning_bolt",
        "mesh.gradient_circle",
        "mesh.line_mesh",
        "mesh.cube_white",
        "editor_base_hud_json_sprite",
        ArenaCreatorHUD::LAYOUT,
        EditorBaseItemSelector::LAYOUT,
        ArenaCreatorItemSelector::LAYOUT,
        ArenaCreatorItemSelector::MOBILE_LAYOUT,
        EditorItemNameTooltip::LAYOUT,
        "effect.editor_explosion_tool_effect_01",
        RotationBlockForeground::TEXTURE_ID,
    };
    return ids;
}

}  // namespace

ArenaCreatorScene::ArenaCreatorScene(Value params) : EditorScene(std::move(params)) {}

void ArenaCreatorScene::OnConstructed() {
    Ref<ArenaCreatorScene> self(this);
    // The context, the remote robot controller and the lock point are in place before the base
    // class runs its own construction, so whatever it calls from there can find them. The command
    // handler is made after that, and enterRoom starts its listening.
    mSceneContext = New<ArenaCreatorSceneContext>(self);
    pRemoteRobotController = New<ArenaCreatorRemoteRobotController>(Ref<GameScene>(self));
    pHeavyEmitter = New<BaseMeshParticleSpawner>(ClassOf<Object>::Of<HeavyVoxelGibMesh>(), HEAVY_DEBRIS_VIEW_ID);
    pCameraLockPoint = New<CameraLockPoint>();
    EditorScene::OnConstructed();
    InitCommandHandlers();
}

void ArenaCreatorScene::InitCommandHandlers() {
    pCommandHandler = New<ArenaCommandHandler>(Ref<GameScene>(this), Ref<EditorScene>(this));
}

Ref<ArenaCreatorScene> ArenaCreatorScene::current() {
    return As<ArenaCreatorScene>(BaseScene::current());
}

void ArenaCreatorScene::OpenWithNewArena(int32_t relatedGameMode) {
    Ref<UserArenaValueObject> world = UserArenaValueObject::GetEmpty();
    world->RelatedGameMode = relatedGameMode;
    // The scene takes no world as a parameter: OnInitialized reads pCurrentContent, so the session
    // has to be filled before ChangeScene is called.
    const Ref<EditorSessionHelper>& editor = UserSessionHelper::pEditor;
    editor->pCurrentContent = world;
    editor->pIsClone = false;
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_ARENA_CREATOR);
}

// The scene is handed a clone rather than the caller's object, and a null world opens nothing.
// CleanForCloning runs on that copy only for isClone. The wish to limit the placed items waits in
// the session until OnLayoutSelected takes it.
void ArenaCreatorScene::OpenWithArena(const Ref<UserContentValueObject>& world, bool isClone, bool limitMeshItems) {
    if (!world) {
        return;
    }
    Ref<UserContentValueObject> copy = world->Clone();
    if (isClone) {
        copy->CleanForCloning();
    }
    const Ref<EditorSessionHelper>& editor = UserSessionHelper::pEditor;
    editor->pCurrentContent = copy;
    editor->pIsClone = isClone;
    editor->pLimitMeshItemsOnInit = limitMeshItems;
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_ARENA_CREATOR);
}

Ref<ChunkManager> ArenaCreatorScene::chunkManager() const {
    return pArena ? Ref<ChunkManager>(pArena->pChunkManager) : nullptr;
}

int32_t ArenaCreatorScene::GetThemeId() const {
    return mSelectedTheme ? mSelectedTheme->UniqueId : DEFAULT_THEME_ID;
}

// A world counts as empty when it has no placed items and its active blocks number exactly one
// floor layer: 32 by 32 cells make 1024, and at 1025 it is no longer empty. Before the chunks are
// built the answer is false, so an unfinished world does not pass for an empty one.
bool ArenaCreatorScene::IsContentEmpty() const {
    const Ref<WorldChunkManager> chunks = pArena ? pArena->pChunkManager : nullptr;
    if (!chunks || !chunks->pVoxelsConfig) {
        return false;
    }
    const VoxelConfig& config = *chunks->pVoxelsConfig;
    // Placed items are content too: a world of nothing but its floor and a few items is not empty.
    const bool hasItems = pArenaVO && pArenaVO->ParsedMeshesData && !pArenaVO->ParsedMeshesData->empty();
    return !hasItems && chunks->pTotalActiveVoxels == config.pVoxelsPerWidth * config.pVoxelsPerDepth;
}

// Gives the editing state by its id even while the viewer is the current state, so callers that
// mean "being edited now" also compare pCurrentStateId. Null covers a missing state manager too,
// which is why they may use pStateManager unchecked once the state is there.
Ref<ArenaCreatorBaseState> ArenaCreatorScene::editingState() const {
    return pStateManager ? As<ArenaCreatorBaseState>(pStateManager->GetState(STATE_EDITOR)) : nullptr;
}

bool ArenaCreatorScene::IsOnEasyMode() const {
    const Ref<ArenaCreatorBaseState> state = editingState();
    return state && pStateManager->pCurrentStateId == STATE_EDITOR && state->IsOnEasyMode();
}

Ref<BaseEditorTool> ArenaCreatorScene::GetDefaultAddTool() const {
    const Ref<ArenaCreatorBaseState> state = editingState();
    if (!state || pStateManager->pCurrentStateId != STATE_EDITOR) {
        return nullptr;
    }
    return state->GetDefaultAddTool(nullptr);
}

// In the advanced and snapshot modes the player moves the camera itself; in the other modes, in
// the viewer and before editing starts, it is the robot. NO_EDIT_STATE stands in while the editor
// is not the current state, so that a sub-state left from earlier is not consulted.
Ref<GameObject> ArenaCreatorScene::GetUserControlledGameObject() {
    const Ref<ArenaCreatorBaseState> state = editingState();
    const bool editing = state && pStateManager->pCurrentStateId == STATE_EDITOR;
    const int32_t mode = editing ? state->subStateId() : ArenaCreatorBaseState::NO_EDIT_STATE;
    if (mode == ArenaCreatorBaseState::STATE_EDIT_ADVANCED || mode == ArenaCreatorBaseState::STATE_SNAPSHOT) {
        return pCameraController;
    }
    return pMainUserRobot;
}

// True only for somebody else's world; the player's own world, or none at all yet, gives false.
bool ArenaCreatorScene::CanReconnect() const {
    return pArenaVO && !pArenaVO->isOwn();
}

// Preparation.

void ArenaCreatorScene::OnPreInitialization() {
    EditorScene::OnPreInitialization();
    PreloadResources(PreloadIds());
    PreloadResources(GameNotification::DEPENDENCIES());
    PreloadResources(ChatLogDisplayer::DEPENDENCIES());
    if (OSConfig::IsMobile()) {
        PreloadResources(InputSchemeViewBattleJoystickMobile::RESOURCES_DEPENDENCIES());
    }
    PreloadParticle("mesh_loading_effect");
    PreloadSceneMusic();
    registerPreparation();
}

void ArenaCreatorScene::registerPreparation() {
    Ref<ArenaCreatorScene> self(this);
    const Ref<ProcessQueue>& queue = pInitializationProcessQueue;
    queue->Register(New<ProcessTryToLoadContentViewer>());
    // The user and the vehicle are read when the step runs, not when it is queued. The lambda
    // holds its own reference to the scene, so the scene lives at least as long as the callback.
    queue->Register(New<ProcessCallback>(Callback<void()>([self] { self->prepareOwnRobot(); }),
                                         Messages::KT_LOADING_STEP_GETTING_BATTLE_LEVEL_DATA));
    const Ref<GameInstanceAggregate> room = As<GameInstanceAggregate>(pParams.get(PARAM_AGGREGATE).asObject());
    // Assigned even when no room was passed, so a room left from an earlier scene is cleared and
    // enterRoom stays out of it.
    UserSessionHelper::pGame->pLevel->pAggregate = room;
    if (room && room->HasRoomInformation()) {
        // The mode is set before the join step is made, and the level data is queued behind the
        // join because it concerns the same room.
        room->setGameMode(gameMode());
        queue->Register(New<ProcessJoinGame>(room, Messages::KT_LOADING_STEP_CONNECTING_REMOTLY_TO_DLV));
        queue->Register(New<ProcessFetchLevelData>(room, Messages::KT_LOADING_STEP_GETTING_BATTLE_LEVEL_DATA));
    }
    const Ref<UserContentValueObject>& content = UserSessionHelper::pEditor->pCurrentContent;
    // A snapshot is loaded only for own content that has been saved: a new world still carries
    // UNSAVED_CONTENT_ID.
    if (content && content->isOwn() && content->ContentId != UserContentValueObject::UNSAVED_CONTENT_ID) {
        queue->Register(
            New<ProcessSnapshotBitmapdataLoading>(content, Messages::KT_LOADING_STEP_GETTING_CONTENT_SNAPSHOT));
    }
}

// Fills the robot's record by hand, so that it has one even when no room is joined. Each source
// may be missing: without a user the name, level and ids keep the record's defaults, and without a
// vehicle the robot is not initialised but still gets its record.
void ArenaCreatorScene::prepareOwnRobot() {
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<UserVehicleValueObject> vehicle = user ? user->Session->Vehicle->selectedVehicle() : nullptr;
    if (vehicle) {
        pMainUserRobot->Init(vehicle);
    }
    auto record = New<GameModeUserData>();
    record->SmartfoxUserId = -1;
    if (user) {
        record->SocialRegion = user->Country;
        record->setName(user->UserName);
        record->Level = user->Progression->Level;
        record->ActorId = user->ActorId;
        record->ProfileId = user->Halvane->ProfileId;
    }
    record->State = OWN_ROBOT_STATE;
    // Health starts full. A vehicle whose stats say 3500 gives 3500 for both values; no vehicle,
    // or one without stats, gives 2000.
    record->MaxHealth =
        vehicle && vehicle->CurrentStats ? vehicle->CurrentStats->GetValue(HEALTH_STAT) : DEFAULT_MAX_HEALTH;
    record->Health = record->MaxHealth;
    record->VehicleData = vehicle;
    pMainUserRobot->pGameModeData = record;
}

// The interface and the start.

void ArenaCreatorScene::OnInitUI() {
    Ref<ArenaCreatorScene> self(this);
    // The HUD and the item bar are made before the base class's OnInitUI, so it finds pHud and
    // pItemSelector set. The bar goes in at index 0, ahead of the HUD's other children, and starts
    // out hidden.
    pHud = New<ArenaCreatorHUD>(Ref<GameScene>(self));
    pPlovetteView->addChild(pHud);
    auto bar = New<ArenaCreatorItemSelector>();
    bar->InitManually();
    bar->setVisible(false);
    pHud->addChildAt(bar, 0);
    pItemSelector = bar;
    EditorScene::OnInitUI();
    createTestModeFrame();
}

// The frame covers the stage below the activity bar: with a stage 800 high and an offset of 50 it
// is 750 high and starts at y 50. Without a root or a screen the missing values count as 0.
// OnInitUI calls this last, so the frame joins the view after the HUD.
void ArenaCreatorScene::createTestModeFrame() {
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    const double top = root ? root->GetActivityBarOffset() : 0;
    const double width = screen ? screen->stageWidth : 0;
    const double height = screen ? screen->stageHeight : 0;
    pTestModeBackground = New<RotationBlockForeground>(width, height - top);
    pTestModeBackground->setY(top);
    pPlovetteView->addChild(pTestModeBackground);
}

void ArenaCreatorScene::OnInitialized() {
    if (const Ref<DistanceBasedMusicPlayer>& music = GlobalData::GetInstance()->pMusicPlayer) {
        music->Stop();
        music->Play(GetMusicForScene());
    }
    // The cast gives null for an empty hand-over as well as for content of another kind, such as a
    // vehicle. The scene then stays without a world, and OnLayoutSelected and SendWorldToRoom
    // return at once.
    pArenaVO = As<UserArenaValueObject>(UserSessionHelper::pEditor->pCurrentContent);
    if (!pArenaVO) {
        LogWarn("world editor: no world was handed over");
        return;
    }
    const auto layoutOf = [this] {
        return pArenaVO->LayoutId ? CatalogsModel::pVoxelsLayoutsCatalog->GetValueObject(*pArenaVO->LayoutId) : nullptr;
    };
    // Somebody else's world is built as it stands, even without a layout: layoutOf then gives null
    // and the record's LayoutId stays untouched. Only the player's own world without a layout
    // still needs a theme, and it waits behind the sky with the HUD hidden until OnLayoutSelected
    // has built it.
    if (!pArenaVO->isOwn() || pArenaVO->LayoutId) {
        OnLayoutSelected(layoutOf(), std::nullopt);
        return;
    }
    if (pHud) {
        pHud->setVisible(false);
    }
    ShowWaitingSky();
    openThemePicker();
}

void ArenaCreatorScene::openThemePicker() {
    ThemesListPicker::Open(Bind(this, &ArenaCreatorScene::onThemeChosen),
                           Bind(this, &ArenaCreatorScene::onThemePickerBack), ContentGroup::CONTENT_GROUP_LEVEL);
}

// The size overlay gets openThemePicker as a callback, so the player can return from the size to
// the theme; stepping back from the picker itself leaves for the lobby.
void ArenaCreatorScene::onThemeChosen(const Ref<WorldThemesCatalogItemValueObject>& theme) {
    auto sizes = New<ChoiceOverlayConfigurationArenaLayout>(
        nullptr, nullptr, Bind(this, &ArenaCreatorScene::openThemePicker), theme, SIZE_OVERLAY_LAYER);
    ChoiceOverlayBasePopup::OpenWith(sizes, ClassOf<BasePopupTransition>::Of<NonePopupTransition>());
}

void ArenaCreatorScene::onThemePickerBack() {
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOBBY);
}

// The world.

void ArenaCreatorScene::OnLayoutSelected(const Ref<VoxelsLayoutCatalogItemValueObject>& layout,
                                         const std::optional<Bytes>& template_,
                                         const Ref<WorldThemesCatalogItemValueObject>& theme) {
    // The order below matters: the record is completed first, the arena is built from it, then
    // come the helpers, the camera and the states that need the arena, and the room is entered
    // last. If the arena does not build, the method stops with no state registered and no room
    // entered.
    if (!pArenaVO) {
        return;
    }
    Ref<ArenaCreatorScene> self(this);
    if (layout) {
        pArenaVO->LayoutId = layout->Id;
    }
    fillWorldRecord(template_, theme);
    mSelectedTheme = theme;
    // Has to come before Init, which builds the arena from the record this changes.
    applyPreselectedItem();
    if (!pArena->Init(pArenaVO) || !pArena->pChunkManager) {
        LogWarn("world editor: the world did not build");
        return;
    }
    // The world being edited is the session's level: a room that an invitation opens is made for it.
    UserSessionHelper::pGame->pLevel->pSelectedLevel = pArenaVO;
    // Test mode is on exactly when no game connection is ready; checkRoom turns it on later when
    // it closes the room.
    pArena->setWorldClientTestMode(!isGameConnectionReady());
    pArena->pChunkManager->InitLineChecker();
    repairFloor();
    // The exchange uses the flag up, so a world opened later is not limited by an old request. The
    // limits apply to the arena's contents, hence after Init.
    if (std::exchange(UserSessionHelper::pEditor->pLimitMeshItemsOnInit, false)) {
        pArena->ApplyLimits();
    }
    pKorvaneView->addChild(pArena);
    HideWaitingSky();
    pArena->pChunkManager->OnContext3DReady();
    // These helpers are given the item bar, the arena or its chunk manager, so they cannot be made
    // in OnConstructed, before the world is built.
    pChunkBaseEditor = New<ChunkBaseEditor>(pItemSelector);
    pArenaConnectionsRenderer = New<ArenaWorldItemConnectionRenderer>(pKorvaneView, pArena);
    pVoxelAnimationManager = New<VoxelEditorAnimationManager>(pArena->pChunkManager);
    InitCameraConfig();

    const Ref<UserModel>& user = GameModels::pUser;
    // Easy mode comes first only when the world is the player's own and the setting asks for it;
    // in another's world, or with no user loaded, editing opens in the advanced mode.
    const bool easyFirst = pArenaVO->isOwn() && user && user->Settings->SimpleVehicleCreator;
    auto editing = New<ArenaCreatorBaseState>(pArenaVO, self);
    pStateManager->RegisterState(editing, STATE_EDITOR);
    // Both states are registered before either becomes current, and the viewer is given the
    // editing state to work with.
    pStateManager->RegisterState(New<ArenaCreatorViewerState>(self, editing), STATE_VIEWER);
    if (ProcessTryToLoadContentViewer::ShowsLaunchContent()) {
        pStateManager->ChangeState(STATE_VIEWER);
    } else {
        pStateManager->ChangeState(STATE_EDITOR);
        // The sub-state is chosen after the change, when the editor is already the current state;
        // on the viewer's path this method leaves it unchosen.
        editing->Initialize(easyFirst ? ArenaCreatorBaseState::STATE_EDIT_EASY
                                      : ArenaCreatorBaseState::STATE_EDIT_ADVANCED);
    }

    if (pHud) {
        pHud->setVisible(true);
        if (pHud->pChatLogDisplayer) {
            pHud->pChatLogDisplayer->Enable();
            if (!isGameConnectionReady() && pArenaVO->isOwn()) {
                pHud->pChatLogDisplayer->LogSystemMessage(localize("KT_CHATLOG_INVITE_FRIENDS"), true);
            }
        }
    }
    // applyPreselectedItem has had its turn; if the item were kept, it would be applied to the
    // next own world too.
    UserSessionHelper::pEditor->pPreselectedItem = nullptr;
    UserContentBackupRecovery::StartWith(self);
    // IsOnEasyMode is true only while the editor is the current state, so the viewer takes this
    // branch as well as the advanced mode: the camera jumps to the overview without a flight.
    if (!IsOnEasyMode()) {
        MoveCameraToShowPosition(false);
    }
    LogInfo("world editor: the world stands, blocks: {}", pArena->pChunkManager->pTotalActiveVoxels);
    enterRoom();
}

void ArenaCreatorScene::fillWorldRecord(const std::optional<Bytes>& template_,
                                        const Ref<WorldThemesCatalogItemValueObject>& theme) {
    const Ref<EditorSessionHelper>& editor = UserSessionHelper::pEditor;
    // Recovered data wins over theme and template, and the exchange empties the session's copy so
    // that it is loaded once. The return below then skips the theme's items as well.
    if (!editor->pRecoveryFileData.empty()) {
        const Bytes recovery = std::exchange(editor->pRecoveryFileData, Bytes());
        const Ref<UserContentValueObject> handedOver = editor->pCurrentContent;
        pArena->LoadFromBytearray(recovery, pArenaVO);
        if (handedOver) {
            pArenaVO->OwnerId = handedOver->OwnerId;
            pArenaVO->ContentId = handedOver->ContentId;
            pArenaVO->ContentName = handedOver->ContentName;
            pArenaVO->ContentVersion = handedOver->ContentVersion;
        }
        return;
    }
    // A template counts only together with a theme; without a theme the record stays as it was
    // handed over. An empty template is treated like none.
    if (!theme) {
        return;
    }
    if (template_ && !template_->empty()) {
        pArena->LoadFromBytearray(*template_, pArenaVO);
    }
    if (pItemSelector && theme->Tags) {
        pItemSelector->FillWithTagItems(*theme->Tags);
    }
}

void ArenaCreatorScene::applyPreselectedItem() {
    const Ref<Object>& item = UserSessionHelper::pEditor->pPreselectedItem;
    // Nothing is applied to somebody else's world, nor when there is no queue to hold the step for
    // an undo.
    if (!item || !pArenaVO->isOwn() || !pActionsQueue) {
        return;
    }
    // The step is queued without being run: the world is then built with the item, and one undo takes it back.
    if (const auto landscape = As<WorldLandscapeCatalogItemValueObject>(item)) {
        auto step = New<ArenaChangeLandscapeEditorAction>(pArena, landscape);
        // The old value goes into the step before the record is overwritten; in the other order an
        // undo would bring back the new landscape.
        step->setOldLandscape(pArenaVO->LandscapeUniqueId);
        pActionsQueue->Enqueue(step);
        pArenaVO->LandscapeUniqueId = landscape->UniqueId;
    } else if (const auto sky = As<WorldSkydomeCatalogItemValueObject>(item)) {
        auto step = New<ArenaChangeSkydomeEditorAction>(pArena, sky, sky->DefaultColors(), true);
        // As with the landscape, the old values are read before the record changes. The step
        // carries the old fog too, though the record's fog is left as it is here.
        step->setOldSkydome(pArenaVO->SkydomeUniqueId);
        step->setOldSkydomeColors(pArenaVO->SkydomeColors());
        step->setOldFogIntensity(pArenaVO->FogIntensity);
        pActionsQueue->Enqueue(step);
        pArenaVO->SkydomeUniqueId = sky->UniqueId;
        pArenaVO->setSkydomeColors(sky->DefaultColors());
    }
}

void ArenaCreatorScene::repairFloor() {
    // LayoutId is optional, so a world without one compares unequal and is repaired too.
    if (pArenaVO->LayoutId != LAYOUT_WITHOUT_FLOOR_REPAIR) {
        RepairFloor(*pArena->pChunkManager);
    }
}

// Tests only the four corners of the lowest layer, which for 32 by 32 cells are (0, 0), (31, 0),
// (31, 31) and (0, 31). One corner without a block is enough to go through the whole layer; with
// blocks at all four the floor is left as it is and the result is false. The result is also false
// without a config, as there are no sizes to go by.
bool ArenaCreatorScene::RepairFloor(ChunkManager& chunks) {
    if (!chunks.pVoxelsConfig) {
        return false;
    }
    const int32_t w = chunks.pVoxelsConfig->pVoxelsPerWidth;
    const int32_t d = chunks.pVoxelsConfig->pVoxelsPerDepth;
    const int32_t corners[4][2] = {{0, 0}, {w - 1, 0}, {w - 1, d - 1}, {0, d - 1}};
    const bool holed = std::any_of(std::begin(corners), std::end(corners), [&](const int32_t(&corner)[2]) {
        return chunks.GetVoxelInTile(corner[0], 0, corner[1]) < FIRST_BLOCK_TILE;
    });
    if (!holed) {
        return false;
    }
    // Only the holes are filled: the floor's blocks keep their look, and the cells of placed items stay theirs.
    for (int32_t x = 0; x < w; ++x) {
        for (int32_t z = 0; z < d; ++z) {
            const int32_t tile = chunks.GetVoxelInTile(x, 0, z);
            if (tile != EMPTY_TILE && tile != PLACEHOLDER_TILE) {
                continue;
            }
            CompositionDataEntry floor(x, 0, z, FLOOR_REPAIR_TILE, FLOOR_REPAIR_COLOR, 0, 0);
            chunks.SetVoxelData(x, 0, z, floor, true, true, true, true, false);
        }
    }
    return true;
}

// The camera.

void ArenaCreatorScene::OnInitCameraConfig() {
    // Nothing is set until the arena has its chunks, since the height is taken from the blocks in
    // the camera's column.
    if (!pCameraConfig || !pArena || !pArena->pChunkManager || !pCamera) {
        return;
    }
    const CameraConfigCatalogItemValueObject& preset = *pCameraConfig;
    const Ref<WorldChunkManager>& chunks = pArena->pChunkManager;
    const double grid = chunks->pVoxelsConfig->pGridSize;
    Vec3 cameraAt;
    pCamera->getPosition(cameraAt, false);
    // World coordinates become cells by taking off the world's offset: with a grid of 10, an
    // offset of -160 and the camera at x 55, 215 / 10 is cut to column 21.
    const int32_t column = ToInt32((cameraAt.x - chunks->pOffsetInWorldX) / grid);
    const int32_t row = ToInt32((cameraAt.z - chunks->pOffsetInWorldZ) / grid);
    // With a grid of 10 and a highest tile of 5 the lift is (5 + 3) * 10 = 80. The look point and
    // the camera are raised by the same amount, so the camera clears the ground while the height
    // between the two stays as it was.
    const double lift = (chunks->GetHighestTile(column, row) + LOCK_POINT_LIFT_CELLS) * grid;
    pCameraLockPoint->point = Vec3(preset.pLookX, preset.pLookY + lift, preset.pLookZ);
    pCamera->setPosition(cameraAt.x, cameraAt.y + lift, cameraAt.z, false);
    MakeCombinedMovementConfig(true, false);
    // The wheel raises the world editor's camera at the keyboard's speed too.
    if (pHud && pHud->pLeftScrollBallRender && !OSConfig::IsMobile()) {
        pHud->pLeftScrollBallRender->pPanSpeedY = preset.pPanSpeedYKeyboard;
    }
}

void ArenaCreatorScene::MoveCameraToShowPosition(bool animate) {
    if (!pCameraController || !pArena || !pArena->pChunkManager || !pCamera) {
        return;
    }
    // A flight still present is left alone, so a repeated call does not restart it halfway.
    if (pCameraController->GetBehaviorByType(CAMERA_TWEEN_BEHAVIOR)) {
        return;
    }
    const Ref<WorldChunkManager>& chunks = pArena->pChunkManager;
    const VoxelConfig& config = *chunks->pVoxelsConfig;
    const double chunkHeight = config.pChunkSize * config.pGridSize;
    // The camera stands at x and z 0 and looks towards half the world's width and depth. With
    // chunks of 16 cells, a grid of 10 and a highest point of 100, chunkHeight is 160, so the
    // camera is at 100 + 112 = 212 and the target at 160.
    Vec3 position(0, ToInt32(chunks->GetHighestHeightByChunkInWorldCoords(0) + chunkHeight * SHOW_HEIGHT_CHUNKS), 0);
    Vec3 target(config.pWorldWidthWithOffset * 0.5, chunkHeight, config.pWorldDepthWithOffset * 0.5);
    // Over low ground the sum can fall below the target: a highest point of 20 gives 132 against
    // 160. The swap puts the camera at 160 and the target at 132, so the view does not point
    // upwards.
    if (position.y < target.y) {
        std::swap(position.y, target.y);
    }
    if (!animate) {
        pCameraLockPoint->point = target;
        pCamera->setPosition(position.x, position.y, position.z, false);
        pCamera->lookAt(target.x, target.y, target.z);
        return;
    }
    pCameraController->RemoveBehaviorByType(CAMERA_TWEEN_BEHAVIOR);
    pCameraController->RemoveBehaviorByType(CAMERA_EASY_SHOW_BEHAVIOR);
    // The present behaviours are switched off before the flight is added, so that the flight
    // itself is not among them.
    pCameraController->SetActiveAllBehaviors(false);
    if (IsOnEasyMode()) {
        // Easy mode has a flight of its own and returns here, so this method does not move the
        // lock point for it.
        pCameraController->AddBehavior(New<CameraShowEasyArenaBehavior>(position, target));
        return;
    }
    Vec3 from;
    pCameraController->GetCameraPosition(false, from);
    auto tween = New<CameraTweenToBehavior>();
    tween->From(from, pCameraLockPoint->point)
        .To(position, target)
        .SetTime(SHOW_TWEEN_MS)
        .SetEasing(&EasingFunctionQuintic::InOut);
    pCameraController->AddBehavior(tween);
    // Set only now, because the flight starts out looking at the old lock point.
    pCameraLockPoint->point = target;
}

// The room.

void ArenaCreatorScene::enterRoom() {
    // No room information, or no connection for this mode, ends the entry quietly, and the world
    // is then edited alone.
    const Ref<GameInstanceAggregate>& room = UserSessionHelper::pGame->pLevel->pAggregate;
    if (!room || !room->HasRoomInformation()) {
        return;
    }
    const Ref<SFSGameConnection> connection = ConnectionController::GetInstance()->GetConnectionFor(gameMode());
    if (!connection) {
        return;
    }
    // A second entry (after a reconnection) hears each co-editor's step once still.
    if (pCommandHandler) {
        pCommandHandler->StopListening();
        pCommandHandler->StartListening();
    }
    Value params = Value::MakeList();
    // The object depends on the current state, so the state has to be chosen before the entry: the
    // camera in the advanced mode, the robot in the viewer.
    params.push(Value(Ref<Object>(GetUserControlledGameObject())));
    connection->SendExchange(SFSCommand::ENTER_GAME, Bind(this, &ArenaCreatorScene::onEntered),
                             Bind(this, &ArenaCreatorScene::onEnterFailed), params);
}

void ArenaCreatorScene::onEntered(const Value&) {
    SendWorldToRoom();
}

// Keeps the highest number noted, so numbers that arrive out of order do no harm: after 7, a late
// 5 leaves it at 7. SendWorldToRoom sends it along with the world.
void ArenaCreatorScene::NoteRoomStep(int32_t number) {
    mLastRoomStep = std::max(mLastRoomStep, number);
}

// Only the owner sends, so a visitor's entry does not put his own copy in place of the room's
// world. The whole arena is exported on each call, not just what has changed.
void ArenaCreatorScene::SendWorldToRoom() {
    const Ref<SFSGameConnection> connection = ConnectionController::GetInstance()->GetConnectionFor(gameMode());
    if (!connection || !pArena || !pArena->pChunkManager || !pArenaVO || !pArenaVO->isOwn()) {
        return;
    }
    connection->SendOnly(SFSCommand::SET_LEVEL_COOP_DATA,
                         Value::MakeList({Value(ContentBlobParser::Arena.Export(*pArena)), Value(mLastRoomStep)}));
}

void ArenaCreatorScene::onEnterFailed(const Ref<ServerError>& error) {
    if (exited()) {
        return;  // the change away from the scene, such as a lost connection's, already chose where the player goes
    }
    // The entry goes out once the world stands, in a ready scene, where a lost connection keeps the scene and
    // reconnects, entering the room again: only a refusal by the room sends the player to the lobby.
    if (error == ServerError::UserNotConnected) {
        LogInfo("world editor: the connection went during the room entry");
        return;
    }
    LogWarn("world editor: the room refused the entry");
    // The error goes into the session before the change, because the change leaves this scene
    // behind.
    UserSessionHelper::pError->pValue = error;
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOBBY);
}

void ArenaCreatorScene::OnUpdate(double time, double deltaTime) {
    EditorScene::OnUpdate(time, deltaTime);
    if (pTestModeBackground) {
        pTestModeBackground->Update(time, deltaTime);
    }
    if (pArenaConnectionsRenderer) {
        pArenaConnectionsRenderer->Update(time, deltaTime);
    }
    checkRoom(deltaTime);
}

void ArenaCreatorScene::checkRoom(double deltaTime) {
    // Frame times add up to the interval and then start again from 0, with the excess dropped:
    // were the interval 1000 and each frame 16, the check would fall on the 63rd frame, at 1008.
    mRoomCheckTime += deltaTime;
    if (mRoomCheckTime < ROOM_STATE_CHECK_TIME) {
        return;
    }
    mRoomCheckTime = 0;
    if (!isGameConnectionReady() || !aloneInRoom()) {
        return;
    }
    // Taking the room out of the session makes a later enterRoom return early. The player then
    // goes on alone, with the undo button shown and the arena in the same test mode as a world
    // opened without a connection.
    UserSessionHelper::pGame->pLevel->pAggregate = nullptr;
    ConnectionController::GetInstance()->DisposeGameConnection(gameMode());
    if (pHud && pHud->pUndoButton) {
        pHud->pUndoButton->setVisible(true);
    }
    if (pArena) {
        pArena->setWorldClientTestMode(true);
    }
}

// Compares actor ids rather than the map's keys, so an entry of the player's own does not count as
// company, and null entries are passed over. With no controller nobody else is known and the
// answer is true. Without a loaded user, an entry whose actor id differs from NO_ACTOR counts as
// somebody else.
bool ArenaCreatorScene::aloneInRoom() const {
    if (!pRemoteRobotController) {
        return true;
    }
    const int32_t own = GameModels::pUser ? GameModels::pUser->ActorId : UserModel::NO_ACTOR;
    for (const auto& [id, user] : pRemoteRobotController->pUserDataMap) {
        if (user && user->ActorId != own) {
            return false;
        }
    }
    return true;
}

void ArenaCreatorScene::OnReconnectedSuccess() {
    // The world is read from the session again and the arena built from it before the base class
    // goes on with the reconnection. As in OnLayoutSelected, InitLineChecker follows a successful
    // Init.
    if (const auto world = As<UserArenaValueObject>(UserSessionHelper::pEditor->pCurrentContent)) {
        pArenaVO = world;
        if (pArena->Init(pArenaVO) && pArena->pChunkManager) {
            pArena->pChunkManager->InitLineChecker();
        }
    }
    EditorScene::OnReconnectedSuccess();
}

// Disposal.

void ArenaCreatorScene::OnDisposeUI() {
    // The frame goes before the base class takes down the interface it was added to.
    if (Ref<RotationBlockForeground> frame = std::move(pTestModeBackground)) {
        frame->Dispose();
    }
    EditorScene::OnDisposeUI();
}

void ArenaCreatorScene::OnDispose3D() {
    // The base class goes first here, then this scene's own renderer and emitter. OnUpdate tests
    // pArenaConnectionsRenderer, so emptying the member also ends its updates.
    EditorScene::OnDispose3D();
    if (Ref<ArenaWorldItemConnectionRenderer> connections = std::move(pArenaConnectionsRenderer)) {
        connections->Dispose();
    }
    if (Ref<BaseMeshParticleSpawner> heavy = std::move(pHeavyEmitter)) {
        heavy->Dispose();
    }
}

void ArenaCreatorScene::OnFullyDisposed() {
    // Closes this mode's connection on the way out even if checkRoom has not done so, as when
    // others are still in the room.
    ConnectionController::GetInstance()->DisposeGameConnection(gameMode());
    if (const auto last = As<UserArenaValueObject>(UserSessionHelper::pEditor->pLastEditedContent)) {
        // Takes back the mode that OpenWithNewArena put on the world, so that it does not outlast
        // this scene.
        last->RelatedGameMode = -1;
    }
    EditorScene::OnFullyDisposed();
}

}  // namespace tl
