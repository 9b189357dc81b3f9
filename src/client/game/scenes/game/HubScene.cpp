/*
 * Runs a hub's preparation as a queue of steps, then its UI, controls, music and teardown.
 * OnPreInitialization preloads resources and registers the service calls, followed by BuildWorld,
 * which registers the remaining steps itself: voxel chunks, the own robot, its record and place,
 * the server listener and the entry command. Those steps share mUserVO, which OnVehicleLoaded
 * fills, and pInputScheme, which BuildWorld creates and InitScene3D activates. A missing vehicle
 * or world is logged and preparation goes on, while a refused entry sends the player back to the
 * lobby.
 */
#include "client/game/scenes/game/HubScene.h"

#include <utility>

#include "base/Log.h"
#include "client/app/GlobalData.h"
#include "client/commonui/notifications/GameNotification.h"
#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"
#include "client/commonui/ui/progressbar/UnitProgressHealthBar.h"
#include "client/commonui/ui/socialitems/InventoryHud.h"
#include "client/commonui/ui/socialitems/SocialActionsHud.h"
#include "client/config/OSConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/rosters/ChatRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/game/GameCommandHandler.h"
#include "client/game/scenes/game/HubSceneContext.h"
#include "client/game/scenes/game/OwnRobotSetup.h"
#include "client/game/scenes/game/ui/GameSceneHUD.h"
#include "client/input/desktop/InputSchemeBaseDesktop.h"
#include "client/input/mobile/InputSchemeBattleJoystickMobile.h"
#include "client/input/mobile/InputSchemeViewBaseJoystickMobile.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/sound/DistanceBasedMusicPlayer.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/VehiclePassiveSkillsCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/models/progress/UserEffectsModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/services/LevelService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/VehicleService.h"
#include "client/utils/Utils.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/process/BaseEnqueableProcess.h"
#include "client/utils/process/LoadingMessageConstants.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessCallback.h"
#include "client/utils/process/specific/ProcessChunksPrepare.h"
#include "client/utils/process/specific/ProcessCommandCall.h"
#include "client/utils/process/specific/ProcessEnqueueServiceCall.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

using HubMessages = LoadingMessageConstants;

constexpr double HUB_NO_SHIELD = 0;
/// Desktop controls aim with the crosshair.
constexpr int32_t HUB_DESKTOP_CONTROLS = 1;

/// The resources that every hub preloads before its steps.
const std::vector<std::string>& HubCommonPreloads() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<std::string> ids = {"unit_progress_health_bar_json_sprite",
                                                 "lobby_ui_user_content_preview_tooltip_json_sprite",
                                                 "browser_user_content_item_renderer_json_sprite",
                                                 "lobby_ui_featured_arena_title_tooltip_json_sprite",
                                                 "chat_room_text_bubble_json_sprite",
                                                 "chat_room_username_json_sprite"};
    return ids;
}

/// The step that builds the own robot from its record and ends once the robot is ready.
class ProcessHubOwnRobot final : public BaseEnqueableProcess {
public:
    // The record comes as a pointer to the scene's field, not as a value, so the step sees what
    // the field holds when it executes rather than when it was registered.
    ProcessHubOwnRobot(const Ref<RobotAvatar>& robot, Ref<UserVehicleValueObject>* record)
        : BaseEnqueableProcess(HubMessages::KT_LOADING_STEP_PREPARING_USER_VEHICLE), mRobot(robot), mRecord(record) {}

    std::string toString() const override { return describe("Prepare the hub's own robot - "); }

protected:
    void onExecute() override {
        const Ref<RobotAvatar> robot = mRobot.lock();
        // With no robot or no record the step still finishes, because the steps after it, the room
        // entry among them, wait in the same queue.
        if (!robot || !*mRecord) {
            LogWarn("hub: the player has no robot to drive");
            Finish();
            return;
        }
        robot->Init(*mRecord);
        // The callback holds the step only weakly, so a robot that becomes ready late does not
        // keep the step alive. The done() test stops a step that has already ended from being
        // finished again.
        Weak<ProcessHubOwnRobot> weak(Ref<ProcessHubOwnRobot>(this));
        robot->WhenReady(Callback<void(Ref<GameObject>)>([weak](Ref<GameObject>) {
            if (Ref<ProcessHubOwnRobot> node = weak.lock(); node && !node->done()) {
                node->Finish();
            }
        }));
    }

private:
    Weak<RobotAvatar> mRobot;
    // Points into the scene, so the scene has to outlive this step. The callback steps that
    // BuildWorld registers hold a Ref to the same scene.
    Ref<UserVehicleValueObject>* mRecord;
};

}  // namespace

HubScene::HubScene(Value params) : GameScene(std::move(params)) {}

Ref<HubSceneContext> HubScene::hubContext() const {
    return As<HubSceneContext>(sceneContext());
}

void HubScene::OnPreInitialization() {
    Ref<HubScene> self(this);
    pKorvaneView->addChild(pMainUserRobot);
    const Ref<UserModel>& user = GameModels::pUser;
    // Without a signed-in user or a selection, mSelectedVehicleId stays 0, and that 0 is what
    // GetVehicle is then asked for.
    if (const Ref<UserContentValueObject> selected = user ? user->Session->Vehicle->selected() : nullptr) {
        mSelectedVehicleId = selected->ContentId;
    }
    PreloadResources(HubCommonPreloads());
    PreloadResources(HubPreloads());
    PreloadResources(ChatLogDisplayer::DEPENDENCIES());
    PreloadResources(GameNotification::DEPENDENCIES());
    PreloadResources(SocialActionsHud::DEPENDENCIES());
    PreloadResources(InventoryHud::DEPENDENCIES());
    if (OSConfig::IsMobile()) {
        PreloadResources(InputSchemeViewBattleJoystickMobile::RESOURCES_DEPENDENCIES());
    }
    PreloadParticle(LOADING_PARTICLE);
    PreloadSceneMusic();

    const Ref<ProcessQueue>& queue = pInitializationProcessQueue;
    // A service that does not exist simply adds no step. Without the vehicle service mUserVO stays
    // null, and the later steps take their path for a player with no robot.
    if (ServiceManager::pLevelService) {
        queue->Register(ProcessEnqueueServiceCall::Of(HubMessages::KT_LOADING_STEP_GETTING_BATTLE_LEVEL_DATA,
                                                      ServiceManager::pLevelService,
                                                      &LevelService::LoadGameModeLevelData));
    }
    if (ServiceManager::pVehicleService) {
        queue->Register(ProcessEnqueueServiceCall::Of(
            HubMessages::KT_LOADING_STEP_GETTING_VEHICLE, ServiceManager::pVehicleService, &VehicleService::GetVehicle,
            mSelectedVehicleId, true, VehicleService::SuccessCallback(Bind(this, &HubScene::OnVehicleLoaded))));
    }
    // Registered after the service calls, so that the vehicle has been asked for before BuildWorld
    // adds the steps that use it. The lambda captures a Ref, which keeps the scene alive for as
    // long as the queue holds the step.
    queue->Register(New<ProcessCallback>(Callback<void()>([self] { self->BuildWorld(); }),
                                         HubMessages::KT_LOADING_STEP_GETTING_BATTLE_LEVEL_DATA));
}

void HubScene::OnVehicleLoaded(const Value& vehicle) {
    // The only place that fills mUserVO. The robot step, OwnRecord and, through the record, the
    // health bar all draw on it.
    mUserVO = vehicle.asObjectOf<UserVehicleValueObject>();
}

void HubScene::BuildWorld() {
    Ref<HubScene> self(this);
    pRemoteRobotController = New<ChatRemoteRobotController>(Ref<GameScene>(self));
    const Ref<UserArenaValueObject> world = UserSessionHelper::pGame->pLevel->pSelectedLevel;
    // A world that fails to load does not stop the preparation. The chunk manager is therefore
    // tested separately below, and both the line checker and the chunk step are left out when
    // there is none.
    if (!world || !pArena->Init(world)) {
        LogWarn("hub: the room's world did not load");
    }
    if (pArena->pChunkManager) {
        pArena->pChunkManager->InitLineChecker();
    }
    // The scheme is only created here, because OnRobotReady hands it to the robot. InitScene3D
    // later initializes it with that robot, activates it and shows its view.
    if (OSConfig::IsMobile()) {
        pInputScheme = New<InputSchemeBattleJoystickMobile>();
    } else {
        pInputScheme = New<InputSchemeBattleDesktop>(true);
    }
    // The handler is created now but starts listening in a later step, once the robot has its
    // record and its place in the roster.
    InitCommandHandlers();

    const Ref<ProcessQueue>& queue = pInitializationProcessQueue;
    // The order of these steps matters. The chunks come before the robot, which is placed on a
    // voxel; the robot is built before OnRobotReady gives it its record; and the listener starts
    // before the entry command goes out, so the handler is already listening when the room begins
    // to answer.
    if (pArena->pChunkManager) {
        queue->Register(
            New<ProcessChunksPrepare>(pArena->pChunkManager, HubMessages::KT_LOADING_STEP_PROCESSING_VOXELS, true));
    }
    queue->Register(New<ProcessHubOwnRobot>(pMainUserRobot, &mUserVO));
    queue->Register(New<ProcessCallback>(Callback<void()>([self] { self->OnRobotReady(); }),
                                         HubMessages::KT_LOADING_STEP_PROCESSING_USER_VEHICLE));
    queue->Register(New<ProcessCallback>(Callback<void()>([self] { self->StartServerListener(); }),
                                         HubMessages::KT_LOADING_STEP_PREPARING_BATTLE_SERVER_CALLBACKS));
    // Entering comes last, when world, robot and listener are set up. An error goes to
    // OnEnterFailed.
    queue->Register(New<ProcessCommandCall>(HubMessages::KT_LOADING_STEP_ENTERING_BATTLE,
                                            ConnectionController::GetInstance()->GetConnectionFor(gameMode()),
                                            SFSCommand::ENTER_GAME, Bind(this, &HubScene::OnEnterFailed)));
}

Ref<GameModeUserData> HubScene::OwnRecord() const {
    const Ref<SFSGameConnection> connection = ConnectionController::GetInstance()->GetConnectionFor(gameMode());
    // The server user id is the connection's own id, or -1 when there is no connection.
    Ref<GameModeUserData> record =
        OwnRobotSetup::PlayerRecord(mUserVO, connection ? connection->ownID() : -1, ENTRY_PLAYER_STATE);
    // PlayerRecord takes the vehicle id from the loaded vehicle, so without one the selection
    // stands in. If vehicle 42 is selected but did not load, the record carries VehicleId 42 with
    // Health and MaxHealth 0.
    if (!mUserVO) {
        record->VehicleId = mSelectedVehicleId;
    }
    return record;
}

void HubScene::OnRobotReady() {
    // The record is set first because the roster is given the robot together with it. This also
    // runs when the robot step ended early for want of a vehicle.
    pMainUserRobot->pGameModeData = OwnRecord();
    pMainUserRobot->pInputScheme = pInputScheme;
    pRemoteRobotController->Add(pMainUserRobot->pGameModeData, pMainUserRobot);
    PlaceOwnRobot();
    // Read after PlaceOwnRobot, so the log shows the starting place. The values are rounded to
    // whole numbers: an x of 12.6 is logged as 13.
    const Vec3 at = pMainUserRobot->position();
    const double heading = Utils::GetAngleFrom2DVector(pMainUserRobot->pDir.x, pMainUserRobot->pDir.z);
    LogDebug("robot: the own robot is put at ({:.0f}, {:.0f}) heading {:.0f}", at.x, at.z, heading);
}

void HubScene::PlaceOwnRobot() {
    if (!SpawnRobotOnRandomValidVoxel()) {
        SpawnRobotOnCenterVoxel();
    }
}

void HubScene::InitCommandHandlers() {
    pCommandHandler = New<GameCommandHandler>(Ref<GameScene>(this));
}

void HubScene::StartServerListener() {
    if (pCommandHandler) {
        pCommandHandler->StartListening();
    }
}

void HubScene::OnEnterFailed(const Ref<ServerError>& error) {
    if (exited()) {
        return;  // the change away from the scene, such as a lost connection's, already chose where the player goes
    }
    LogWarn("hub: the room refused the entry");
    // The error is stored in the session helper rather than in this scene, which the next line
    // leaves.
    UserSessionHelper::pError->pValue = error;
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOBBY);
}

void HubScene::OnInitUI() {
    mHud = CreateHud();
    // A hub may return no HUD. Nothing is then attached and OnHudReady is not called, so an
    // override of it can count on mHud being set.
    if (!mHud) {
        return;
    }
    // The context keeps only a weak reference, so mHud here remains the owner.
    if (const Ref<HubSceneContext> context = hubContext()) {
        context->setHud(mHud);
    }
    pPlovetteView->addChild(mHud);
    // The record exists only once OnRobotReady has run; without it the health bar is left
    // uninitialized.
    const Ref<GameModeUserData>& record = pMainUserRobot ? pMainUserRobot->pGameModeData : nullptr;
    if (mHud->pUserHealthBar && record) {
        // The bar starts with no shield against the catalog's maximum. A robot with 250 health
        // gives 250 of 250.
        mHud->pUserHealthBar->InitWithValues(record->Health, record->MaxHealth, HUB_NO_SHIELD,
                                             CatalogsModel::pVehiclePassiveSkillsCatalog->GetMaximumShield());
    }
    if (mHud->pChatLogDisplayer) {
        mHud->pChatLogDisplayer->Enable();
    }
    // Called last, so a hub finds its HUD already in the view, with the health bar and chat log
    // set up.
    OnHudReady();
}

void HubScene::InitScene3D() {
    // The parent test keeps an arena that is already in a view from being added again.
    if (pArena && !pArena->parent()) {
        pKorvaneView->addChild(pArena);
    }
    if (pInputScheme) {
        pInputScheme->Initialize(pMainUserRobot);
        pInputScheme->Activate();
        // The view is asked for after Initialize and Activate, and a scheme whose view is not a
        // display object adds nothing.
        if (const Ref<DisplayObject> view = As<DisplayObject>(pInputScheme->view())) {
            pPlovetteView->addChild(view);
        }
    }
    // The player's own controls type counts only on a mobile device with a signed-in user. Any
    // other case, including mobile without a user, gets 1.
    SetControlsType(OSConfig::IsMobile() && GameModels::pUser ? GameModels::pUser->Settings->MobileControlsType
                                                              : HUB_DESKTOP_CONTROLS);
    AddCameraBehaviors();
}

void HubScene::OnInitialized() {
    LogInfo("hub: in the room of game mode {}", gameMode());
    if (const Ref<DistanceBasedMusicPlayer>& music = GlobalData::GetInstance()->pMusicPlayer) {
        music->Stop();
        music->Play(GetMusicForScene());
    }
}

void HubScene::OnUpdate(double time, double deltaTime) {
    if (mHud) {
        mHud->Update(time, deltaTime);
    }
}

void HubScene::OnDisposeUI() {
    GameScene::OnDisposeUI();
    // The local takes over the HUD and keeps it alive until its Dispose has returned.
    if (Ref<GameSceneHUD> hud = std::move(mHud)) {
        hud->Dispose();
    }
}

void HubScene::OnDispose3D() {
    GameScene::OnDispose3D();
    // Lets go of the vehicle record after the base has disposed its 3D part. A robot step that ran
    // after this would find null and finish without building.
    mUserVO = nullptr;
}

}  // namespace tl
