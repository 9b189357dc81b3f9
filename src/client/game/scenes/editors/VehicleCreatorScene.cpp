/*
 * Runs the robot editor from hand-over to teardown. The static openers leave a robot record in the
 * editor session and change scene; the preparation steps read that record back, ask for its stored
 * item bar where needed and start the robot on it. The HUD, stage and camera are then set up
 * around that robot, and OnInitialized registers the states, enters one of them and applies a
 * waiting autosave. The robot reports that it is ready through a callback, so OnRobotReady and
 * AlignPlatform check what exists before they touch it.
 */
#include "client/game/scenes/editors/VehicleCreatorScene.h"

#include <cmath>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "client/app/GlobalData.h"
#include "client/commonui/ui/RotationMeshDisplayer.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/FloatingWeaponAnchorBehaviour.h"
#include "client/game/components/camera/CameraLockPoint.h"
#include "client/game/components/camera/CombinedMovementBehaviorConfiguration.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/meshes/TransparentMesh.h"
#include "client/game/components/voxel/editor/ChunkBaseEditor.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/game/components/voxel/editor/VoxelEditorAnimationManager.h"
#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"
#include "client/game/scenes/editors/VehicleCreatorSceneContext.h"
#include "client/game/scenes/editors/robot/VehicleCreatorEditorState.h"
#include "client/game/scenes/editors/robot/VehicleCreatorItemSelector.h"
#include "client/game/scenes/editors/robot/VehicleCreatorPassiveSkillsPopup.h"
#include "client/game/scenes/editors/robot/VehicleCreatorPassiveSkillsSelectorPopup.h"
#include "client/game/scenes/editors/robot/VehicleCreatorSnapshotStates.h"
#include "client/game/scenes/editors/ui/VehicleCreatorHUD.h"
#include "client/game/scenes/editors/ui/VehicleSimpleWeaponEditorDisplayer.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/managers/sound/DistanceBasedMusicPlayer.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/managers/usercontent/UserContentBackupRecovery.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleBodyCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/UserContentCollection.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/VehicleService.h"
#include "client/utils/process/LoadingMessageConstants.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessCallback.h"
#include "client/utils/process/specific/ProcessEnqueueServiceCall.h"
#include "client/utils/process/specific/ProcessTryToLoadContentViewer.h"
#include "client/utils/process/specific/snapshot/ProcessSnapshotBitmapdataLoading.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/voxel/formats/blobs/ContentBlobParser.h"
#include "client/utils/voxel/managers/RobotChunkManager.h"
#include "client/valueobjects/catalog/CameraConfigCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

using RobotMessages = LoadingMessageConstants;

constexpr const char* ROBOT_SHADOW_NAME = "robot_shadow";
constexpr const char* ROBOT_STAGE_NAME = "scenario";
constexpr int32_t ROBOT_MUSIC_PRIORITY = 1;
constexpr double ROBOT_DEGREES_TO_RADIANS = 3.14159265358979323846 / 180;

// The list is built on the first call and kept for the life of the program, so the returned
// reference stays valid.
const std::vector<std::string>& VehiclePreloadIds() {
    static const std::vector<std::string> ids = {
        VehicleCreatorScene::STAGE_MODEL,
        std::string(EditorBackgroundMesh::MODEL_ID),
        "mesh.selector",
        "mesh.selector_triangle",
        "mesh.gradient_circle",
        "mesh.line_mesh",
        "mesh.cube",
        "mesh.grid_center",
        "editor_base_item_selector_item_json_sprite",
        EditorBaseItemSelector::LAYOUT,
        "editor_base_hud_json_sprite",
        "input_virtual_joystick_json_sprite",
        "input_battle_mobile_virtual_joystick_json_sprite",
        VehicleCreatorHUD::LAYOUT,
        "big_asset.battle_weapon_background",
        "texture.dashed_line_texture",
        "sound.editor.add_block",
        "sound.editor.remove_block",
        VehicleCreatorScene::MUSIC_ID,
        "mesh.cube_white",
        "mesh.robot_builder_icon",
        EditorScene::SMALL_CELLS_BLAST_EFFECT,
    };
    return ids;
}

/// The skin of the player's first robot, else the default skin of the starter robot's chassis.
Ref<BodySkinCatalogItemValueObject> DefaultChassisSkin() {
    const Ref<UserModel>& user = GameModels::pUser;
    // Any gap on this path, such as no user, an empty robot list, a first entry of another type or
    // a skin that is not found, falls through to the starter chassis below instead of failing.
    if (user && user->Content && user->Content->Vehicles && !user->Content->Vehicles->list().empty()) {
        if (const auto first = As<UserVehicleValueObject>(user->Content->Vehicles->list().front())) {
            if (auto skin = As<BodySkinCatalogItemValueObject>(CatalogsModel::pBodySkinsCatalog->GetSkinForItem(
                    first->ChassisCatalogId, first->ChassisSkinUniqueId))) {
                return skin;
            }
        }
    }
    // The first entry of the starter inventory is looked up as a chassis id. With an empty
    // inventory or an id the body catalog does not know, the result is null, so callers have to
    // expect no skin at all.
    const std::vector<std::string>& starter = CatalogsModel::pGameParameters->pInitialVehicleInventory;
    const Ref<BaseCatalogItemValueObject> chassis =
        starter.empty() ? nullptr : CatalogsModel::pVehicleBodyCatalog->GetValueObject(starter.front());
    return chassis ? As<BodySkinCatalogItemValueObject>(CatalogsModel::pBodySkinsCatalog->GetDefaultSkin(*chassis))
                   : nullptr;
}

// The session fields are the only way the content reaches the new scene, which takes no robot as a
// parameter here. They have to be set before ChangeScene, because the scene's preparation reads
// pCurrentContent to choose its loading steps.
void OpenRobotEditorOn(const Ref<UserContentValueObject>& content, bool isClone) {
    const Ref<EditorSessionHelper>& editor = UserSessionHelper::pEditor;
    editor->pCurrentContent = content;
    editor->pIsClone = isClone;
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_VEHICLE_CREATOR);
}

}  // namespace

VehicleCreatorScene::VehicleCreatorScene(Value params) : EditorScene(std::move(params)) {}

void VehicleCreatorScene::OnConstructed() {
    mSceneContext = New<VehicleCreatorSceneContext>(Ref<VehicleCreatorScene>(this));
    pCameraLockPoint = New<CameraLockPoint>(0, LOCK_POINT_Y, 0);
    EditorScene::OnConstructed();
}

Ref<VehicleCreatorScene> VehicleCreatorScene::current() {
    return As<VehicleCreatorScene>(BaseScene::current());
}

// An argument that is null or is not a body skin counts as no choice and gives way to the default
// chassis skin. Without a signed-in user the new robot gets NO_ACTOR as its owner.
void VehicleCreatorScene::OpenWithNewRobot(const Ref<BaseCatalogItemValueObject>& specificChassis) {
    Ref<BodySkinCatalogItemValueObject> skin = As<BodySkinCatalogItemValueObject>(specificChassis);
    if (!skin) {
        skin = DefaultChassisSkin();
    }
    auto robot = New<UserVehicleValueObject>();
    const Ref<UserModel>& user = GameModels::pUser;
    robot->CreateFrom(user ? user->ActorId : UserModel::NO_ACTOR, skin);
    OpenRobotEditorOn(robot, false);
}

void VehicleCreatorScene::OpenWithRobot(const Ref<UserVehicleValueObject>& vo, bool isClone) {
    if (!vo) {
        return;
    }
    // The editor works on a clone of the record, so that changes such as a preselected chassis are
    // written to the copy and not to the object the caller passed in.
    Ref<UserContentValueObject> copy = vo->Clone();
    if (isClone) {
        copy->CleanForCloning();
    }
    OpenRobotEditorOn(copy, isClone);
}

Ref<UserVehicleValueObject> VehicleCreatorScene::robotRecord() const {
    return pMainUserRobot ? pMainUserRobot->pRobotVO : nullptr;
}

Ref<ChunkManager> VehicleCreatorScene::chunkManager() const {
    return pMainUserRobot ? Ref<ChunkManager>(pMainUserRobot->pChunkManager) : nullptr;
}

// Empty means that a chunk manager exists and counts zero active voxels. While the robot or its
// chunk manager is missing the answer is false, so a robot that is still loading is not taken for
// an empty one.
bool VehicleCreatorScene::IsContentEmpty() const {
    return pMainUserRobot && pMainUserRobot->pChunkManager && pMainUserRobot->pChunkManager->pTotalActiveVoxels == 0;
}

// Gives no payload until the robot has a record, so there is nothing to back up before
// prepareRobot has done its work.
std::optional<Bytes> VehicleCreatorScene::RecoveryPayload() {
    if (!pMainUserRobot || !pMainUserRobot->pRobotVO) {
        return std::nullopt;
    }
    return ContentBlobParser::Vehicle.Export(*pMainUserRobot);
}

// The state is looked up by its id, so the result is null until registerStates has run; callers
// must check it.
Ref<VehicleCreatorEditorState> VehicleCreatorScene::editingState() const {
    return pStateManager ? As<VehicleCreatorEditorState>(pStateManager->GetState(STATE_VEHICLE_IDLE_EDITOR)) : nullptr;
}

Ref<VehicleCreatorHUD> VehicleCreatorScene::vehicleHud() const {
    return As<VehicleCreatorHUD>(pHud);
}

// Hides the stage and the backdrop so that they stay out of the picture. SnapshotTaken shows the
// same two again, so the calls belong in pairs: without the second one the editor would be left
// with neither.
void VehicleCreatorScene::PrepareForSnapshot() {
    if (pEditorStageBase) {
        pEditorStageBase->hide();
    }
    if (pDefaultEditorBackground) {
        pDefaultEditorBackground->hide();
    }
}

void VehicleCreatorScene::SnapshotTaken() {
    if (pEditorStageBase) {
        pEditorStageBase->show();
    }
    if (pDefaultEditorBackground) {
        pDefaultEditorBackground->show();
    }
}

// Chooses the shadow model from the chassis' ShadowViewId. It needs the shadow, the robot and the
// chassis item together, and these arrive at different times, so both OnRobotReady and InitScene3D
// call it; a call that comes too early does nothing.
void VehicleCreatorScene::AlignPlatform() {
    if (!pMainUserRobotShadow || !pMainUserRobot || !pMainUserRobot->pChassisCatalogItem) {
        return;
    }
    pMainUserRobotShadow->Load(std::string(ShadowMesh::SHADOW_PREFIX) +
                               pMainUserRobot->pChassisCatalogItem->ShadowViewId);
}

// Preparation.

void VehicleCreatorScene::OnPreInitialization() {
    EditorScene::OnPreInitialization();
    PreloadResources(VehiclePreloadIds());
    PreloadResources(VehicleCreatorPassiveSkillsPopup::DEPENDENCIES());
    PreloadResources(VehicleCreatorPassiveSkillsSelectorPopup::DEPENDENCIES());
    registerPreparation();
}

// The registration order matters: the item bar request goes in ahead of prepareRobot, so that the
// record can have its bar bytes before the robot is started on it.
void VehicleCreatorScene::registerPreparation() {
    pInitializationProcessQueue->Register(New<ProcessTryToLoadContentViewer>());
    const Ref<UserContentValueObject>& content = UserSessionHelper::pEditor->pCurrentContent;
    // The server is asked only about a robot that has a stored id and carries no bar bytes yet. A
    // robot that still has the unsaved id skips both this request and the snapshot loading below.
    if (content && content->ItemSelectorData.empty() &&
        content->ContentId != UserContentValueObject::UNSAVED_CONTENT_ID) {
        pInitializationProcessQueue->Register(New<ProcessEnqueueServiceCall>(
            RobotMessages::KT_LOADING_STEP_GETTING_USER_VEHICLES,
            ProcessEnqueueServiceCall::ServiceCall(Bind(this, &VehicleCreatorScene::loadItemBarBytes))));
    }
    pInitializationProcessQueue->Register(New<ProcessCallback>(Bind(this, &VehicleCreatorScene::prepareRobot)));
    if (content && content->ContentId != UserContentValueObject::UNSAVED_CONTENT_ID) {
        pInitializationProcessQueue->Register(
            New<ProcessSnapshotBitmapdataLoading>(content, RobotMessages::KT_LOADING_STEP_GETTING_CONTENT_SNAPSHOT));
    }
}

// Each way out calls onAnswered: missing content or service, a reply, and a refusal. A new branch
// must do the same, or the loading step would stay open.
void VehicleCreatorScene::loadItemBarBytes(const Callback<void()>& onAnswered) {
    const Ref<UserContentValueObject> content = UserSessionHelper::pEditor->pCurrentContent;
    const Ref<VehicleService>& service = ServiceManager::pVehicleService;
    if (!content || !service) {
        onAnswered();
        return;
    }
    // The reply lands in the player's own copy of the robot; the editor edits another copy, which takes the bytes.
    // A refusal leaves the bar to its defaults rather than holding the loading screen until the time-out.
    service->LoadVehicleContentSelector(
        content->ContentId, VehicleService::SuccessCallback([content, onAnswered](const Value& reply) {
            const auto stored = reply.asObjectOf<UserContentValueObject>();
            // The check is repeated when the reply arrives, so bytes that reached the record in
            // the meantime are not overwritten. A reply of another type changes nothing.
            if (stored && content->ItemSelectorData.empty()) {
                content->ItemSelectorData = stored->ItemSelectorData;
            }
            onAnswered();
        }),
        VehicleService::ErrorCallback([onAnswered](const Ref<ServerError>&) {
            LogInfo("robot editor: the robot's stored item bar was refused; the bar starts with its defaults");
            onAnswered();
        }));
}

// Turns the session's record into the robot on the stage. A missing record, or content that is not
// a robot, ends the step early, and then no shadow is made either, which is why later code checks
// for one.
void VehicleCreatorScene::prepareRobot() {
    const auto record = As<UserVehicleValueObject>(UserSessionHelper::pEditor->pCurrentContent);
    if (!record) {
        LogWarn("robot editor: no robot was handed over");
        return;
    }
    const Ref<Object>& preselected = UserSessionHelper::pEditor->pPreselectedItem;
    const auto chassis = As<BodySkinCatalogItemValueObject>(preselected);
    // The preselected item can be a chassis skin or a weapon skin. A chassis is written into the
    // record before Init, so that the robot is started on the new body and not on the stored one.
    if (chassis) {
        record->ChassisCatalogId = chassis->ParentSkinneableItem ? chassis->ParentSkinneableItem->Id : std::string();
        record->ChassisSkinUniqueId = chassis->UniqueId;
    }
    pMainUserRobot->Init(record);
    // The callback holds a counted reference, so the scene object still exists when the robot
    // reports back, even if the player has left the editor by then. OnRobotReady tests disposed()
    // for that case.
    pMainUserRobot->WhenReady(Callback<void(Ref<GameObject>)>(
        [self = Ref<VehicleCreatorScene>(this)](Ref<GameObject>) { self->OnRobotReady(); }));
    const auto weapon = As<WeaponSkinCatalogItemValueObject>(preselected);
    if (weapon) {
        // The weapon is mounted once the chassis stands; the robot puts it where the record's first weapon was,
        // else on top of the body.
        mPreselectedWeapon = weapon;
    }
    // A preselected part already makes the robot differ from the record that was handed over, so
    // an empty action is queued although the player has not edited anything yet.
    if ((chassis || weapon) && pActionsQueue) {
        pActionsQueue->Enqueue(EmptyEditorAction::Get());
    }
    pMainUserRobotShadow = New<ShadowMesh>(ROBOT_SHADOW_NAME);
}

// Runs when the robot first becomes ready and again whenever the HUD's weapon displayer signals a
// loaded chassis, so everything in it must bear being repeated.
void VehicleCreatorScene::OnRobotReady() {
    if (!pMainUserRobot || disposed()) {
        return;
    }
    // The exchange clears the field as it reads it. The preselected weapon is therefore mounted
    // once, and a later chassis change does not put it back over a weapon the player has picked
    // since.
    if (const Ref<WeaponSkinCatalogItemValueObject> weapon = std::exchange(mPreselectedWeapon, nullptr)) {
        pMainUserRobot->ChangeWeapon(weapon);
    }
    AlignPlatform();
    if (pMainUserRobot->pChunkManager && pMainUserRobot->pChunkManager->gridVisible()) {
        pMainUserRobot->pChunkManager->setGridVisible(true);
    }
}

// Building the scene.

void VehicleCreatorScene::OnInitUI() {
    auto hud = New<VehicleCreatorHUD>(Ref<GameScene>(this));
    pHud = hud;
    // A chassis loaded through the weapon displayer needs the same follow-up as the first one,
    // above all a shadow that matches the new body.
    if (hud->pSimpleWeaponEditorDisplayer) {
        hud->pSimpleWeaponEditorDisplayer->pChassisLoadedSignal->add(Bind(this, &VehicleCreatorScene::OnRobotReady));
    }
    pPlovetteView->addChild(hud);
    auto bar = New<VehicleCreatorItemSelector>(pMainUserRobot);
    bar->InitManually();
    // Index 0 places the bar before the HUD's other children.
    pHud->addChildAt(bar, 0);
    pItemSelector = bar;
    EditorScene::OnInitUI();
}

void VehicleCreatorScene::InitScene3D() {
    pEditorStageBase = New<DynamicMesh>(ROBOT_STAGE_NAME, STAGE_LAYER);
    pEditorStageBase->Load(STAGE_MODEL);
    // The stage is opaque, and in the far-to-near pass, which writes no depth, its rim showed through its top.
    pKorvaneView->addChild(pEditorStageBase);
    // The backdrop is only created here; OnInitialized places it behind the stage and adds it to
    // the view.
    pDefaultEditorBackground = New<EditorBackgroundMesh>();
    pKorvaneView->addChild(pMainUserRobot);
    if (pMainUserRobot) {
        pMainUserRobot->AddBehavior(New<FloatingWeaponAnchorBehaviour>());
    }
    // There is no shadow if prepareRobot found no record. The list joined here is shared through a
    // singleton and is not tied to this scene, so OnDispose3D has to take the shadow out again.
    if (pMainUserRobotShadow) {
        pKorvaneView->addChild(pMainUserRobotShadow);
        AlignPlatform();
        KorvaneRendererAlphaList::GetInstance()->Add(pMainUserRobotShadow);
    }
    InitCameraConfig();
}

void VehicleCreatorScene::OnInitCameraConfig() {
    if (!pCameraConfig) {
        return;
    }
    MakeCombinedMovementConfig(false, true);
    // The turn starts from wherever the camera stands at this moment, so calling this again
    // without resetting the position would add a second turn to the first.
    turnCameraAboutLockPoint(INITIAL_CAMERA_TURN);
}

// Swings the camera round the lock point, keeping its height and its distance. For example, with
// the lock point at x 0, z 0 and the camera at x 0, z -10, a turn of 90 degrees has cosine 0 and
// sine 1, which gives x = -10 and z = 0.
void VehicleCreatorScene::turnCameraAboutLockPoint(double degrees) {
    if (!pCamera) {
        return;
    }
    const Vec3 lock = pCameraLockPoint->point;
    Vec3 at;
    pCamera->getPosition(at, false);
    const double angle = degrees * ROBOT_DEGREES_TO_RADIANS;
    const double dx = at.x - lock.x;
    const double dz = at.z - lock.z;
    // A turn about the vertical axis through the lock point, left-handed as the scene is.
    const double x = lock.x + dx * std::cos(angle) + dz * std::sin(angle);
    const double z = lock.z - dx * std::sin(angle) + dz * std::cos(angle);
    pCamera->setPosition(x, at.y, z, false);
    // The camera is aimed after the move, because the direction to the lock point depends on the
    // new position.
    pCamera->lookAt(lock.x, lock.y, lock.z);
}

// The order counts here. The states must be registered before one is entered, and the autosave
// comes last because it looks up the editing state to tell it about the rebuilt robot.
void VehicleCreatorScene::OnInitialized() {
    playMusic();
    const Ref<UserVehicleValueObject> record = robotRecord();
    if (pDefaultEditorBackground) {
        pDefaultEditorBackground->PlaceBehindStage();
        pKorvaneView->addChild(pDefaultEditorBackground);
        // A record without colours of its own leaves the backdrop as it was created.
        if (record && record->EditorBackgroundColors()) {
            pDefaultEditorBackground->setColors(record->EditorBackgroundColors());
        }
    }
    if (pMainUserRobot && pMainUserRobot->pChunkManager) {
        pVoxelAnimationManager = New<VoxelEditorAnimationManager>(pMainUserRobot->pChunkManager);
    }
    pChunkBaseEditor = New<ChunkBaseEditor>(pItemSelector);
    registerStates();
    // Content shown at launch opens in the viewer state; otherwise the scene starts in the editing
    // state.
    const bool viewing = ProcessTryToLoadContentViewer::ShowsLaunchContent();
    pStateManager->ChangeState(viewing ? STATE_VEHICLE_VIEWER : STATE_VEHICLE_IDLE_EDITOR);
    if (pHud) {
        pHud->StartInitAnim();
    }
    // prepareRobot has used the item by now. The openers do not reset this field, so an item left
    // here would be applied to the next robot opened as well.
    UserSessionHelper::pEditor->pPreselectedItem = nullptr;
    UserContentBackupRecovery::StartWith(Ref<EditorScene>(this));
    applyRecovery();
}

void VehicleCreatorScene::playMusic() {
    if (const Ref<DistanceBasedMusicPlayer>& music = GlobalData::GetInstance()->pMusicPlayer) {
        music->Stop();
        music->Play(SoundConfig::GetFrom(MUSIC_ID, ROBOT_MUSIC_PRIORITY, 1, SoundConfig::GROUP_MUSIC));
    }
}

void VehicleCreatorScene::registerStates() {
    const Ref<VehicleCreatorScene> self(this);
    pStateManager->RegisterState(New<VehicleCreatorEditorState>(self), STATE_VEHICLE_IDLE_EDITOR);
    pStateManager->RegisterState(New<VehicleCreatorSnapshotState>(self), STATE_VEHICLE_SNAPSHOT_EDITOR);
    pStateManager->RegisterState(New<VehicleCreatorViewerState>(self), STATE_VEHICLE_VIEWER);
}

// Replaces the robot's content with the autosave left in the session, if there is one and a robot
// to take it.
void VehicleCreatorScene::applyRecovery() {
    const Ref<EditorSessionHelper>& editor = UserSessionHelper::pEditor;
    if (editor->pRecoveryFileData.empty() || !pMainUserRobot) {
        return;
    }
    // Taking the bytes out of the session empties it at once, so the same autosave is not applied
    // again when the editor is next opened, even if reading it fails below.
    const Bytes recovery = std::exchange(editor->pRecoveryFileData, Bytes());
    const Ref<UserContentValueObject> opened = editor->pCurrentContent;
    // If the bytes cannot be read, the identity fields are not rewritten and the editing state is
    // not told of a rebuild.
    if (!pMainUserRobot->InitFromBytearray(recovery)) {
        return;
    }
    // The autosave brings the body, weapon and colours; who owns the robot and which creation it is stay those of
    // the robot that was opened.
    if (const Ref<UserVehicleValueObject> record = pMainUserRobot->pRobotVO; record && opened) {
        // The record is fetched from the robot after the autosave was read, so the ids go to the
        // record the robot holds now. For example, an autosave that carries another ContentId
        // still ends up with the id of the opened robot.
        record->OwnerId = opened->OwnerId;
        record->ContentId = opened->ContentId;
        record->ContentName = opened->ContentName;
        record->ContentVersion = opened->ContentVersion;
    }
    // The editing state was registered before the rebuild, so it has to be told that the robot
    // under it has changed.
    if (const Ref<VehicleCreatorEditorState> editing = editingState()) {
        editing->OnRobotRebuilt();
    }
}

// Each frame.

void VehicleCreatorScene::OnUpdate(double time, double deltaTime) {
    EditorScene::OnUpdate(time, deltaTime);
    // The scene passes each frame on to the robot itself, after the base scene's own update;
    // OnLateUpdate keeps the same order for the late pass.
    if (pMainUserRobot) {
        pMainUserRobot->Update(time, deltaTime);
    }
}

void VehicleCreatorScene::OnLateUpdate(double time, double deltaTime) {
    EditorScene::OnLateUpdate(time, deltaTime);
    if (pMainUserRobot) {
        pMainUserRobot->LateUpdate(time, deltaTime);
    }
}

// Disposal.

void VehicleCreatorScene::OnDispose3D() {
    EditorScene::OnDispose3D();
    // The reference is moved out of the member first, so the scene no longer points at the stage
    // while it is being taken down. The shadow below is handled in the same way.
    if (Ref<DynamicMesh> stage = std::move(pEditorStageBase)) {
        stage->removeFromParent();
        stage->Dispose();
    }
    if (Ref<ShadowMesh> shadow = std::move(pMainUserRobotShadow)) {
        // The shadow leaves the shared alpha list before it is disposed, so the list does not keep
        // an entry for a dead mesh.
        KorvaneRendererAlphaList::GetInstance()->Remove(shadow);
        shadow->removeFromParent();
        shadow->Dispose();
    }
    // With the config cleared, OnInitCameraConfig returns at its first check.
    pCameraConfig = nullptr;
}

}  // namespace tl
