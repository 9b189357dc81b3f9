/*
 * Carries an online deathmatch from loading to disposal, with the loading split into steps of
 * pInitializationProcessQueue. OnPreInitialization queues the level and vehicle requests, the
 * robot's skins and OnPrepareChunkData, which builds the roster, input and HUDs and queues the
 * second half: chunks, own robot, its record, server listener and room entry. Steps pass results
 * on through members, chiefly mUserVO, which stays null until a vehicle arrives, so the steps
 * after it check for that. InitScene3D registers the round states, and OnInitialized then enters
 * the one that matches the room state.
 */
#include "client/game/scenes/battle/BattleScene.h"

#include "client/commonui/ui/socialitems/InventoryHud.h"
#include "client/commonui/ui/socialitems/SocialActionsHud.h"

#include <utility>

#include "base/Log.h"
#include "client/app/DeltaTime.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/loading/LoadingScreen.h"
#include "client/commonui/notifications/GameNotification.h"
#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"
#include "client/commonui/ui/progressbar/UnitProgressHealthBar.h"
#include "client/config/OSConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/MeshBatchConfiguration.h"
#include "client/game/components/meshes/MeshBatchesCollection.h"
#include "client/game/components/projectiles/BulletManager.h"
#include "client/game/components/rosters/BattleRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/battle/BattleCommandHandler.h"
#include "client/game/scenes/battle/BattleSceneContext.h"
#include "client/game/scenes/battle/popups/BattlePostRoundPopup.h"
#include "client/game/scenes/battle/popups/BattleRankingPopup.h"
#include "client/game/scenes/battle/states/BattleSceneEndState.h"
#include "client/game/scenes/battle/states/BattleSceneInBattleState.h"
#include "client/game/scenes/battle/states/BattleScenePostBattleState.h"
#include "client/game/scenes/battle/ui/BattleDamageCircleDisplayer.h"
#include "client/game/scenes/battle/ui/BattleHUD.h"
#include "client/game/scenes/battle/ui/BattleReticule.h"
#include "client/game/scenes/battle/ui/KillCamHUD.h"
#include "client/game/scenes/game/popups/GamePostRoundPopup.h"
#include "client/game/scenes/game/states/GameSceneLimboState.h"
#include "client/input/desktop/InputSchemeBaseDesktop.h"
#include "client/input/mobile/InputSchemeBattleJoystickMobile.h"
#include "client/input/mobile/InputSchemeViewBaseJoystickMobile.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/resources/process/ProcessResourcesBundleLoading.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/managers/sound/DistanceBasedMusicPlayer.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/BulletCatalogItemCollection.h"
#include "client/online/catalogs/content/VehiclePassiveSkillsCatalogItemCollection.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/models/progress/UserEffectsModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/services/LevelService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/VehicleService.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/process/LoadingMessageConstants.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessCallback.h"
#include "client/utils/process/specific/ProcessChunksPrepare.h"
#include "client/utils/process/specific/ProcessCommandCall.h"
#include "client/utils/process/specific/ProcessEnqueueServiceCall.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/BulletCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
namespace {

using Messages = LoadingMessageConstants;

constexpr const char* HEALTH_STAT = "Health";
// The shield that the own health bar starts with; the bar's maximum shield comes from the passive
// skills catalogue.
constexpr double NO_SHIELD = 0;

/// The step that builds the own robot from its record and ends once the robot is ready; while its body loads, the
/// loading bar says that it waits for it.
class ProcessPrepareUserVehicle final : public BaseEnqueableProcess {
public:
    explicit ProcessPrepareUserVehicle(const Ref<BattleScene>& scene)
        : BaseEnqueableProcess(Messages::KT_LOADING_STEP_PREPARING_USER_VEHICLE), mScene(scene) {}

    std::string toString() const override { return describe("Prepare User Vehicle Node - "); }

    void dispose() override {
        BaseEnqueableProcess::dispose();
        mScene = nullptr;
    }

protected:
    void onExecute() override {
        // The step holds the scene weakly, so a scene that is already gone gives null here and the
        // step ends the same way as without a robot.
        const Ref<BattleScene> scene = mScene.lock();
        const Ref<RobotAvatar> robot = scene && scene->OnPrepareUserVehicle() ? scene->pMainUserRobot : nullptr;
        if (!robot) {
            LogWarn("battle: the player has no robot to drive");
            // Finishing here as well lets the queue go on; InitAvatarComplete then makes a record
            // without vehicle data and with 0 health.
            Finish();
            return;
        }
        if (!robot->pIsReady) {
            mLoadingId = Messages::KT_LOADING_STEP_WAITING_FOR_USER_VEHICLE_BODY;
        }
        // The robot keeps this callback until its body is ready, which can be after the step was
        // dropped or ended. The weak reference avoids keeping the step alive, and the done() check
        // avoids finishing it twice.
        Weak<ProcessPrepareUserVehicle> weak(Ref<ProcessPrepareUserVehicle>(this));
        robot->WhenReady(Callback<void(Ref<GameObject>)>([weak](Ref<GameObject>) {
            if (Ref<ProcessPrepareUserVehicle> node = weak.lock(); node && !node->done()) {
                node->Finish();
            }
        }));
    }

private:
    Weak<BattleScene> mScene;
};

/// The model of a catalogue skin, after its skeleton when it has one.
void RegisterSkinModel(ProcessResourcesBundleLoading& bundle, const Ref<BaseCatalogItemValueObject>& skin) {
    if (!skin) {
        return;
    }
    // An item without a 3D view has no model to load, so it adds nothing to the bundle.
    const std::string model = skin->Get3DPreviewViewId();
    if (model.empty()) {
        return;
    }
    // The skeleton is declared as a dependency before the model is registered, so that the link is
    // known when the bundle comes to load the model.
    if (!skin->SkeletonId.empty()) {
        const std::string skeleton = std::string(BaseCatalogItemValueObject::SKELETON_PREFIX) + skin->SkeletonId;
        ResourceManager::GetInstance()->AddDepencencyTo(model, skeleton);
    }
    bundle.RegisterResourceId(model);
}

}  // namespace

BattleScene::BattleScene(Value params) : BattleBaseScene(std::move(params)) {}

// Work that needs a reference to the scene sits here, and the constructor only forwards its
// parameters. The scene owns the context while the context refers back weakly, so the two don't
// keep each other alive.
void BattleScene::OnConstructed() {
    Ref<BattleScene> self(this);
    mSceneContext = New<BattleSceneContext>(self);
    BattleBaseScene::OnConstructed();
    mLeaveMessage = "KT_LEAVE_GAME_TEXT";
    mLeaveTitle = "KT_LEAVE_GAME_SURE";
}

// The cast gives null when another kind of scene is running, so callers must test the result; the
// three getters below follow the same rule for their members.
Ref<BattleScene> BattleScene::current() {
    return As<BattleScene>(BaseScene::current());
}

Ref<BattleHUD> BattleScene::battleHud() const {
    return As<BattleHUD>(pHud);
}

Ref<BattleRemoteRobotController> BattleScene::battleRoster() const {
    return As<BattleRemoteRobotController>(pRemoteRobotController);
}

Ref<BattleCommandHandler> BattleScene::battleCommandHandler() const {
    return As<BattleCommandHandler>(pCommandHandler);
}

// Static, so the list can be had without a scene. It joins the scene's own ids with those that the
// input view, the popups and the notification declare, so a new resource of theirs belongs in
// their lists. Ids that occur twice are not removed.
std::vector<std::string> BattleScene::PreloadList() {
    std::vector<std::string> ids = {"battle_user_tooltip_json_sprite",
                                    "battle_hud_json_sprite",
                                    "kill_cam_hud_json_sprite",
                                    "browser_weapons_item_renderer_json_sprite",
                                    "unit_progress_health_bar_json_sprite",
                                    "battle_hud_passive_skill_item_renderer",
                                    "mesh.lightning_bolt",
                                    "level_effect_rings",
                                    "powerup.speed_boost_01",
                                    "powerup.health_boost_01",
                                    "confeti_particle",
                                    "chat_room_text_bubble_json_sprite",
                                    "chat_room_username_json_sprite"};
    for (const std::vector<std::string>* list :
         {&InputSchemeViewBattleJoystickMobile::RESOURCES_DEPENDENCIES(), &BattleRankingPopup::RESOURCE_DEPENDENCIES(),
          &BattlePostRoundPopup::RESOURCES_DEPENDENCIES(), &GameNotification::DEPENDENCIES()}) {
        ids.insert(ids.end(), list->begin(), list->end());
    }
    ids.push_back(GamePostRoundPopup::TitlePictureId());
    ids.push_back(NEMESIS_PICTURE);
    return ids;
}

// Preparation.

void BattleScene::OnPreInitialization() {
    // The queued callbacks capture this strong reference, so the scene stays alive for as long as
    // the queue holds them.
    Ref<BattleScene> self(this);
    pKorvaneView->addChild(pMainUserRobot);
    const Ref<UserModel>& user = GameModels::pUser;
    // Without a user or a selected vehicle the id stays 0, and that is what the vehicle request
    // below then carries.
    if (const Ref<UserContentValueObject> selected = user ? user->Session->Vehicle->selected() : nullptr) {
        mSelectedVehicleId = selected->ContentId;
    }

    OnPrepareResources();

    const Ref<ProcessQueue>& queue = pInitializationProcessQueue;
    // A service that is not there leaves its step out of the queue instead of failing it.
    if (ServiceManager::pLevelService) {
        queue->Register(ProcessEnqueueServiceCall::Of(Messages::KT_LOADING_STEP_GETTING_BATTLE_LEVEL_DATA,
                                                      ServiceManager::pLevelService,
                                                      &LevelService::LoadGameModeLevelData));
    }
    if (ServiceManager::pVehicleService) {
        // The reply reaches OnVehicleLoaded, which fills mUserVO. This step has to stand before
        // the robot's assets, because their ids are read from that record.
        queue->Register(ProcessEnqueueServiceCall::Of(
            Messages::KT_LOADING_STEP_GETTING_VEHICLE, ServiceManager::pVehicleService, &VehicleService::GetVehicle,
            mSelectedVehicleId, true, VehicleService::SuccessCallback(Bind(this, &BattleScene::OnVehicleLoaded))));
    }
    // Registered ahead of the bundle on purpose: the skins are known only once the vehicle is
    // loaded, so this callback adds their ids to mRobotAssets just before the bundle's own step
    // loads them. Swapped, the bundle would start without them.
    queue->Register(New<ProcessCallback>(Callback<void()>([self] { self->OnPrepareRobotAssets(); }),
                                         Messages::KT_LOADING_STEP_PREPARING_RESOURCES));
    mRobotAssets = GetAndRegisterResourcesBundle(Messages::KT_LOADING_STEP_PREPARING_RESOURCES);
    queue->Register(mRobotAssets);
    // Last of the first half. OnPrepareChunkData queues the remaining steps itself when it runs,
    // by which time the level, the vehicle and the skins have had their turn.
    queue->Register(New<ProcessCallback>(Callback<void()>([self] { self->OnPrepareChunkData(); }),
                                         Messages::KT_LOADING_STEP_PROCESSING_VOXELS));
}

// Runs directly from OnPreInitialization, before the scene queues its own steps, and covers what
// doesn't depend on the chosen vehicle; the robot's skins follow through mRobotAssets.
void BattleScene::OnPrepareResources() {
    PreloadResources(PreloadList());
    PreloadResources(ChatLogDisplayer::DEPENDENCIES());
    PreloadParticle(LOADING_PARTICLE);
    for (const Ref<SoundConfig>& sound :
         {SoundConfig::BATTLE_STARTED_FANFARE(), SoundConfig::BATTLE_ENDED_FANFARE(), SoundConfig::VEHICLE_EXPLOSION(),
          SoundConfig::POST_GAME_MUSIC(), SoundConfig::BATTLE_TESLA_AMBIENT()}) {
        PreloadSound(sound);
    }
    PreloadSceneMusic();
    PreloadResources(SocialActionsHud::DEPENDENCIES());
    PreloadResources(InventoryHud::DEPENDENCIES());
}

// Called by ProcessPrepareUserVehicle. True means only that Init was started with the record; the
// body may still be loading, which is why the step goes on to wait with WhenReady.
bool BattleScene::OnPrepareUserVehicle() {
    if (!mUserVO || !pMainUserRobot) {
        return false;
    }
    pMainUserRobot->Init(mUserVO);
    return true;
}

void BattleScene::OnVehicleLoaded(const Value& vehicle) {
    mUserVO = vehicle.asObjectOf<UserVehicleValueObject>();
}

void BattleScene::OnPrepareRobotAssets() {
    // Without a vehicle record there are no skins to look up, and the bundle's step runs with
    // nothing added by this method.
    if (!mUserVO || !mRobotAssets) {
        return;
    }
    // The body skin is looked up by catalogue item and skin id together; a null result is
    // accepted, since RegisterSkinModel ignores it.
    RegisterSkinModel(*mRobotAssets, CatalogsModel::pBodySkinsCatalog->GetSkinForItem(mUserVO->ChassisCatalogId,
                                                                                      mUserVO->ChassisSkinUniqueId));
    if (!mUserVO->ParsedWeaponData) {
        return;
    }
    for (const Ref<BaseVoxelMeshValueObject>& weapon : *mUserVO->ParsedWeaponData) {
        // CatalogId is optional, and a weapon without one can't be looked up, so it is passed over
        // while the others are still registered.
        if (weapon && weapon->CatalogId) {
            RegisterSkinModel(*mRobotAssets, CatalogsModel::pWeaponSkinsCatalog->GetSkinForItem(*weapon->CatalogId,
                                                                                                weapon->MeshSkinId));
        }
    }
}

void BattleScene::OnPrepareChunkData() {
    Ref<BattleScene> self(this);
    // The roster comes first: the HUD and the command handler keep it.
    pRemoteRobotController = New<BattleRemoteRobotController>(self);
    const Ref<UserArenaValueObject> world = UserSessionHelper::pGame->pLevel->pSelectedLevel;
    // A world that is absent or fails to initialise is only logged: the interface is still built
    // and the remaining steps are still queued.
    if (!world || !pArena->Init(world)) {
        LogWarn("battle: the room's world did not load");
    }
    // The chunk manager is tested here and again below, because an arena may have none; its
    // preparation step is then left out.
    if (pArena->pChunkManager) {
        pArena->pChunkManager->InitLineChecker();
    }
    // The scheme is only created here. InitAvatarComplete hands it to the robot, and InitScene3D
    // initialises it and shows its view, so it has to exist before both.
    if (OSConfig::IsMobile()) {
        pInputScheme = New<InputSchemeBattleJoystickMobile>();
    } else {
        pInputScheme = New<InputSchemeBattleDesktop>(true);
    }
    auto hud = New<BattleHUD>(self);
    pHud = hud;
    // The indicator may not exist yet, as the HUD's layout can still be loading;
    // InitAvatarComplete sets the same pivot again for that case.
    if (hud->pDamageNotificationCircle) {
        hud->pDamageNotificationCircle->pReferencePivot = pMainUserRobot;
    }
    pKillCamHud = New<KillCamHUD>();
    // The arena has read the world by now, so its data can be released. This has to stay after
    // pArena->Init, which takes its content from the same object.
    if (world) {
        world->DisposeDataFromMemory();
    }
    InitCommandHandlers();

    // This method is itself a step of the queue, and what it registers now runs after it. The
    // order matters: the robot is built before its record is attached, and the listener starts
    // before the room is entered, so that messages following the entry find a handler.
    const Ref<ProcessQueue>& queue = pInitializationProcessQueue;
    if (pArena->pChunkManager) {
        queue->Register(
            New<ProcessChunksPrepare>(pArena->pChunkManager, Messages::KT_LOADING_STEP_PROCESSING_VOXELS, true));
    }
    queue->Register(New<ProcessPrepareUserVehicle>(self));
    queue->Register(New<ProcessCallback>(Callback<void()>([self] { self->InitAvatarComplete(); }),
                                         Messages::KT_LOADING_STEP_PROCESSING_USER_VEHICLE));
    queue->Register(New<ProcessCallback>(Callback<void()>([self] { self->StartServerListener(); }),
                                         Messages::KT_LOADING_STEP_PREPARING_BATTLE_SERVER_CALLBACKS));
    // Entering comes last, when the arena, the robot and the handlers are in place. A refusal goes
    // to OnEnterFailed.
    queue->Register(New<ProcessCommandCall>(Messages::KT_LOADING_STEP_ENTERING_BATTLE,
                                            ConnectionController::GetInstance()->GetConnectionFor(GAME_MODE),
                                            SFSCommand::ENTER_GAME, Bind(this, &BattleScene::OnEnterFailed)));
}

// Gives the own robot the same kind of record that the roster keeps for a player, filled from the
// local models. Runs after ProcessPrepareUserVehicle, and also when that step found no robot
// record, so the vehicle's parts are guarded one by one.
void BattleScene::InitAvatarComplete() {
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<SFSGameConnection> connection = ConnectionController::GetInstance()->GetConnectionFor(GAME_MODE);
    auto record = New<GameModeUserData>();
    if (user) {
        record->ActorId = user->ActorId;
        record->setName(user->UserName);
        record->Level = user->Progression->Level;
        record->SocialRegion = user->Country;
        record->Effects = user->UserEffects->Values;
        record->ProfileId = user->Halvane->ProfileId;
    }
    // The loaded record's id wins; the id selected at the start stands in when no vehicle came.
    record->VehicleId = mUserVO ? mUserVO->ContentId : mSelectedVehicleId;
    record->VehicleData = mUserVO;
    // Without a connection the id is -1.
    record->SmartfoxUserId = connection ? connection->ownID() : -1;
    // The robot starts at full health: a Health stat of 150 gives MaxHealth 150 and Health 150,
    // while a vehicle without stats gives 0 for both.
    record->MaxHealth = mUserVO && mUserVO->CurrentStats ? mUserVO->CurrentStats->GetValue(HEALTH_STAT) : 0;
    record->Health = record->MaxHealth;
    pMainUserRobot->pGameModeData = record;
    pMainUserRobot->pInputScheme = pInputScheme;

    if (const Ref<BattleHUD> hud = battleHud()) {
        if (hud->pUserHealthBar) {
            hud->pUserHealthBar->InitWithValues(record->Health, record->MaxHealth, NO_SHIELD,
                                                CatalogsModel::pVehiclePassiveSkillsCatalog->GetMaximumShield());
        }
        if (mUserVO && mUserVO->ParsedPassiveSkills) {
            hud->SetPassiveSkills(*mUserVO->ParsedPassiveSkills);
        }
    }
    // Added only once the record is complete and attached to the robot, so that the roster starts
    // from filled values.
    pRemoteRobotController->Add(record, pMainUserRobot);
    if (const Ref<BattleHUD> hud = battleHud()) {
        // The layout is loaded by now: its indicator exists.
        if (hud->pDamageNotificationCircle) {
            hud->pDamageNotificationCircle->pReferencePivot = pMainUserRobot;
        }
        if (hud->pReticule) {
            hud->pReticule->InitReferences(pMainUserRobot);
            // The reticule's container is put into the scene's view separately from the HUD, which
            // OnInitUI adds.
            pPlovetteView->addChild(hud->pReticule->pReticuleContainer);
        }
    }
    prepareBulletBatches();
}

// Creates the render batches for the own shots ahead of the first one, following a chain: first
// weapon, its skin, the skin's bullet, the bullet's meshes. Each link may be missing, and the
// method then returns with no batch made.
void BattleScene::prepareBulletBatches() {
    const Ref<RobotAvatar>& robot = pMainUserRobot;
    if (!mUserVO || !mUserVO->ParsedWeaponData || mUserVO->ParsedWeaponData->empty()) {
        return;
    }
    // Only the first weapon decides the bullet. An empty slot looks up id -1, and the method
    // returns if that finds no skin.
    const Ref<BaseVoxelMeshValueObject>& weapon = mUserVO->ParsedWeaponData->front();
    const auto skin = As<WeaponSkinCatalogItemValueObject>(
        CatalogsModel::pWeaponSkinsCatalog->GetByUniqueId(weapon ? weapon->MeshSkinId : -1));
    if (!skin || !robot) {
        return;
    }
    const auto bullet =
        As<BulletCatalogItemValueObject>(CatalogsModel::pBulletsCatalog->GetBaseValueObject(skin->BulletId));
    if (!bullet) {
        return;
    }
    // The bullet's own mesh goes to the bullet manager, while the comic meshes below go to the
    // alpha batch; either kind is skipped when its name is empty.
    if (const std::string view = bullet->ViewId(); !view.empty()) {
        pBulletManager->CreateBatch(view);
    }
    for (const std::string& comic : {bullet->ComicMesh, bullet->ExplosionComicMesh}) {
        if (!comic.empty()) {
            meshAlphaRenderBatch()->CreateBatch(COMIC_MESH_PREFIX + comic, MeshBatchConfiguration::DEFAULT());
        }
    }
}

void BattleScene::OnEnterFailed(const Ref<ServerError>& error) {
    if (exited()) {
        return;  // the change away from the scene, such as a lost connection's, already chose where the player goes
    }
    LogWarn("battle: the room refused the entry");
    // The error is stored before the scene changes, so that it is already there when the lobby
    // starts.
    UserSessionHelper::pError->pValue = error;
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOBBY);
}

void BattleScene::InitCommandHandlers() {
    pCommandHandler = New<BattleCommandHandler>(Ref<BattleScene>(this));
}

// The room.

void BattleScene::SetDeathmatchState(int32_t state, double timeleft) {
    // The time left is stored with the clock reading it belongs to, so the current value can be
    // worked out between reports. With 60000 reported at 5000, the time left at 8000 is 60000 -
    // (8000 - 5000) = 57000. The three fields must therefore be set together.
    pDeathmatchState = state;
    pDeathmatchTime = timeleft;
    pDeathmatchUpdatedTime = DeltaTime::pLastTime;
}

void BattleScene::StartServerListener() {
    // The handler is made in OnPrepareChunkData, so leaving the battle before that step finds none
    // to start or stop.
    if (pCommandHandler) {
        pCommandHandler->StartListening();
    }
}

void BattleScene::StopServerListeners() {
    if (pCommandHandler) {
        pCommandHandler->StopListening();
    }
}

// The loading screen covers the view first, then listening stops, and only then does the base
// class quit, so that room messages are no longer handled while the scene is being left.
void BattleScene::QuitBattleNow() {
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    if (root && root->pLoadingScreen) {
        root->pLoadingScreen->ShowDefault();
    }
    StopServerListeners();
    BattleBaseScene::QuitBattleNow();
}

void BattleScene::Reconnect(const Callback<void()>& /*start*/, const Callback<void()>& success,
                            const Callback<void()>& fail) {
    // Answers at once, without trying to connect: one of the two callbacks is called, if it is
    // set, and the start callback is not used.
    if (ConnectionController::GetInstance()->IsGameConnectionReady(GAME_MODE)) {
        if (success) {
            success();
        }
    } else if (fail) {
        fail();
    }
}

// The ids are the room states themselves, so a room state can be passed to ChangeState as it is.
// The flag is set last and tells OnInitialized that there are states to enter.
void BattleScene::RegisterGameStates() {
    Ref<BattleScene> self(this);
    pStateManager->RegisterState(New<GameSceneLimboState>(Ref<GameScene>(self)), STATE_LIMBO);
    pStateManager->RegisterState(New<BattleSceneInBattleState>(self), STATE_IN_BATTLE);
    pStateManager->RegisterState(New<BattleSceneEndState>(self), STATE_END);
    pStateManager->RegisterState(New<BattleScenePostBattleState>(self), STATE_POST_BATTLE);
    mStatesRegistered = true;
}

// Initialisation, frames and disposal.

void BattleScene::OnInitUI() {
    BattleBaseScene::OnInitUI();
    if (pHud) {
        pPlovetteView->addChild(pHud);
    }
    // Added after the HUD, so that it lies above it.
    if (pKillCamHud) {
        pPlovetteView->addChild(pKillCamHud);
    }
    // A battle shows no friends' bar: the fight has the screen's top to itself.
    if (const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot()) {
        root->HideActivityBar();
    }
}

void BattleScene::InitScene3D() {
    // The parent test keeps an arena that is already in the view from being added a second time.
    if (pArena && !pArena->parent()) {
        pKorvaneView->addChild(pArena);
    }
    if (pCamera) {
        // The pose looks over the arena from (60, 60, -100) towards (60, 0, 0), straight along z
        // and down.
        pCamera->setPosition(START_CAMERA_X, START_CAMERA_Y, START_CAMERA_Z);
        pCamera->lookAt(START_LOOK_X, 0, START_LOOK_Z);
        const Vec3 at = pCamera->getPosition(HELPER_POSITION, false);
        // The field of view is read before the line below sets it to 52, so the stored value is
        // the one from before the battle.
        mPrevConfig = CameraConfig{at.x, at.y, at.z, pCamera->fieldOfView(), pCamera->farClip(), pCamera->nearClip()};
        pCamera->setFieldOfView(FIELD_OF_VIEW);
    }
    if (pInputScheme) {
        pInputScheme->Initialize(pMainUserRobot);
        // A scheme may have no view that can be displayed; the cast then gives null and nothing is
        // added.
        if (const Ref<DisplayObject> view = As<DisplayObject>(pInputScheme->view())) {
            pPlovetteView->addChild(view);
        }
    }
    RegisterGameStates();
}

void BattleScene::OnInitialized() {
    BattleBaseScene::OnInitialized();
    LogInfo("battle: in the arena in room state {}", pGameRoomState);
    // Entering a state needs the registration from InitScene3D. A room state of 0 opens the
    // in-battle state, and -1 opens limbo.
    if (pStateManager && mStatesRegistered) {
        pStateManager->ChangeState(pGameRoomState);
    }
    if (const Ref<DistanceBasedMusicPlayer>& music = GlobalData::GetInstance()->pMusicPlayer) {
        music->Play(GetMusicForScene());
    }
}

void BattleScene::OnUpdate(double time, double deltaTime) {
    // The HUDs are made during loading and given up in OnDisposeUI, so each is tested on its own.
    if (pHud) {
        pHud->Update(time, deltaTime);
    }
    if (pKillCamHud) {
        pKillCamHud->Update(time, deltaTime);
    }
}

void BattleScene::OnDispose3D() {
    GameScene::OnDispose3D();
    // The settings are there only if InitScene3D ran with a camera; otherwise the camera is left
    // as it is.
    if (mPrevConfig && pCamera) {
        pCamera->setPosition(mPrevConfig->x, mPrevConfig->y, mPrevConfig->z);
        pCamera->setFieldOfView(mPrevConfig->fieldOfView);
        pCamera->setFarClip(mPrevConfig->farClip);
        pCamera->setNearClip(mPrevConfig->nearClip);
    }
    // Dropping the vehicle record here makes userVehicle() return null from now on.
    mRobotAssets = nullptr;
    mUserVO = nullptr;
}

void BattleScene::OnDisposeUI() {
    GameScene::OnDisposeUI();
    // The HUD is moved out of the member before it is disposed, so that code reached from Dispose
    // doesn't find it through the scene; the kill cam is treated alike.
    if (Ref<BattleHUDBase> hud = std::move(pHud)) {
        hud->Dispose();
    }
    if (Ref<KillCamHUD> killCam = std::move(pKillCamHud)) {
        killCam->Dispose();
    }
}

}  // namespace tl
