/*
 * Takes a parkour scene from loading to teardown. The preparation loads resources and fills a
 * process queue that gets the level data, builds the world and the own robot, starts the listening
 * and then enters the room. The 3D and UI set-up put these objects on display and register the
 * round states. From then on the command handler's messages drive the scene through
 * ChangeRoundState, which keeps a state that comes too early. World, robot, input scheme and
 * roster are shared fields that later steps rely on, so the order of the steps matters.
 */
#include "client/game/scenes/parkour/ParkourScene.h"

#include <algorithm>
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
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/ChatRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/worlditems/parkour/ParkourItemBehaviors.h"
#include "client/game/components/worlditems/parkour/ParkourRespawnPointItemBehavior.h"
#include "client/game/scenes/game/popups/GamePostRoundPopup.h"
#include "client/game/scenes/parkour/HaloMesh.h"
#include "client/game/scenes/parkour/ParkourCommandHandler.h"
#include "client/game/scenes/parkour/ParkourSceneContext.h"
#include "client/game/scenes/parkour/popups/ParkourPostRoundPopup.h"
#include "client/game/scenes/parkour/popups/ParkourQuitConfirmationPopup.h"
#include "client/game/scenes/parkour/popups/ParkourRankingPopup.h"
#include "client/game/scenes/parkour/popups/ParkourRespawnPopup.h"
#include "client/game/scenes/parkour/states/ParkourSceneStates.h"
#include "client/game/scenes/parkour/ui/ParkourSceneHUD.h"
#include "client/input/desktop/InputSchemeBaseDesktop.h"
#include "client/input/mobile/InputSchemeBattleJoystickMobile.h"
#include "client/input/mobile/InputSchemeViewBaseJoystickMobile.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/VehiclePassiveSkillsCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldItemCatalogItemCollection.h"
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
#include "client/utils/actions/GameAction.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/process/LoadingMessageConstants.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessCallback.h"
#include "client/utils/process/specific/ProcessChunksPrepare.h"
#include "client/utils/process/specific/ProcessCommandCall.h"
#include "client/utils/process/specific/ProcessEnqueueServiceCall.h"
#include "client/utils/process/specific/ProcessRobotReady.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/game/GameUserRecordData.h"
#include "client/valueobjects/game/GameUserRecordDataCollection.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

using ParkourLoadingMessages = LoadingMessageConstants;

constexpr const char* PARKOUR_START_ITEM_ID = "world_item_parkour_start";
constexpr const char* PARKOUR_END_ITEM_ID = "world_item_parkour_end";

}  // namespace

ParkourScene::ParkourScene(Value params) : GameScene(std::move(params)) {}

void ParkourScene::OnConstructed() {
    Ref<ParkourScene> self(this);
    mSceneContext = New<ParkourSceneContext>(self);
    pRemoteRobotController = New<ChatRemoteRobotController>(Ref<GameScene>(self));
    GameScene::OnConstructed();
    // This only creates the handler. It receives nothing until startListening runs from the queue,
    // when the world and the own robot's record exist.
    InitCommandHandlers();
}

Ref<ParkourScene> ParkourScene::current() {
    return As<ParkourScene>(BaseScene::current());
}

Ref<ParkourCommandHandler> ParkourScene::parkourCommandHandler() const {
    // The field has the base handler's type, so a scene that installs another kind of handler gets
    // null here and callers have to test for it.
    return As<ParkourCommandHandler>(pCommandHandler);
}

void ParkourScene::InitCommandHandlers() {
    pCommandHandler = New<ParkourCommandHandler>(Ref<ParkourScene>(this));
}

Ref<GameModeUserData> ParkourScene::ownParticipant() const {
    if (!pRemoteRobotController || !GameModels::pUser) {
        return nullptr;
    }
    // The roster is searched by the actor id that CreateUserRobot copied from the user model, not
    // by the connection's user id, which the room's messages use.
    return pRemoteRobotController->GetGameUserByActorId(GameModels::pUser->ActorId);
}

Ref<Behavior> ParkourScene::startItemBehavior() const {
    return pArena ? pArena->GetBehaviorByType(BehaviorType::BEHAVIOR_WORLD_PARKOUR_START, true) : nullptr;
}

// Popups and HUD parts name their own resources, so one that gains a resource needs no change
// here. The method is static and reads no scene state, only the platform and the catalog, so it
// can be called without a scene.
std::vector<std::string> ParkourScene::PreloadList() {
    std::vector<std::string> ids;
    // Pointers are gathered instead of vectors, so the lists are copied once, straight into the
    // result.
    for (const std::vector<std::string>* list :
         {&ParkourRankingPopup::RESOURCE_DEPENDENCIES(), &ParkourPostRoundPopup::RESOURCES_DEPENDENCIES(),
          &ParkourRespawnPopup::RESOURCES_DEPENDENCIES(), &ParkourQuitConfirmationPopup::RESOURCES_DEPENDENCIES(),
          &GameNotification::DEPENDENCIES(), &InventoryHud::DEPENDENCIES(), &SocialActionsHud::DEPENDENCIES()}) {
        ids.insert(ids.end(), list->begin(), list->end());
    }
    for (const char* id : {"chat_room_text_bubble_json_sprite", "chat_room_username_json_sprite", "confeti_particle",
                           "unit_progress_health_bar_json_sprite", ParkourSceneHUD::LAYOUT}) {
        ids.emplace_back(id);
    }
    if (OSConfig::IsMobile()) {
        const std::vector<std::string>& joystick = InputSchemeViewBattleJoystickMobile::RESOURCES_DEPENDENCIES();
        ids.insert(ids.end(), joystick.begin(), joystick.end());
    }
    ids.push_back(GamePostRoundPopup::TitlePictureId());
    for (const char* badge : {ParkourPostRoundPopup::BADGE_ALL_TIME, ParkourPostRoundPopup::BADGE_DAILY,
                              ParkourPostRoundPopup::BADGE_PERSONAL}) {
        ids.emplace_back(badge);
    }
    // The models of the two items are named by the catalog, which must therefore be loaded before
    // this runs. An item without a record, or with an empty model id, adds nothing.
    for (const char* item : {PARKOUR_END_ITEM_ID, PARKOUR_START_ITEM_ID}) {
        if (const Ref<BaseCatalogItemValueObject> record =
                CatalogsModel::pWorldItemsCatalog->GetBaseValueObject(item)) {
            if (std::string model = record->Get3DPreviewViewId(); !model.empty()) {
                ids.push_back(std::move(model));
            }
        }
    }
    ids.emplace_back(ParkourBaseItemBehavior::HALO_MODEL);
    return ids;
}

// Preparation.

void ParkourScene::OnPreInitialization() {
    PreloadResources(PreloadList());
    // The chat log's resources are not part of PreloadList, so code that takes only the list has
    // to ask for them itself.
    PreloadResources(ChatLogDisplayer::DEPENDENCIES());
    for (const Ref<SoundConfig>& sound :
         {SoundConfig::PARKOUR_READY(), SoundConfig::PARKOUR_SET(), SoundConfig::PARKOUR_GO(),
          SoundConfig::PARKOUR_BADGE(), SoundConfig::PARKOUR_LAP_FINISHED(), SoundConfig::PARKOUR_BROKEN_RECORD(),
          SoundConfig::PARKOUR_ENTER_WORLD(), SoundConfig::POST_GAME_MUSIC(), SoundConfig::PARKOUR_CRYSTAL_ACTIVATE(),
          SoundConfig::PARKOUR_CRYSTAL_RESPAWN(), SoundConfig::PARKOUR_DEATH()}) {
        PreloadSound(sound);
    }
    PreloadSceneMusic();
    PreloadParticle("mesh_loading_effect");
    // The hook is virtual: a derived scene keeps all the preloading above and replaces only the
    // steps of the queue.
    InitializeQueue();
}

void ParkourScene::InitializeQueue() {
    Ref<ParkourScene> self(this);
    const Ref<ProcessQueue>& queue = pInitializationProcessQueue;
    // The level data has to be the first step, because the next one reads the selected level for
    // both the world and the personal best.
    if (ServiceManager::pLevelService) {
        queue->Register(ProcessEnqueueServiceCall::Of(ParkourLoadingMessages::KT_LOADING_STEP_GETTING_BATTLE_LEVEL_DATA,
                                                      ServiceManager::pLevelService,
                                                      &LevelService::LoadGameModeLevelData));
    }
    // The calls depend on their order. The input scheme binds to the own robot, the roster takes
    // the robot only once CreateUserRobot has given it a record, and the listening comes last so
    // that a push about the own player finds that record. Steps that these calls register
    // themselves join the queue in the same order: voxels, robot, then the entry.
    queue->Register(New<ProcessCallback>(Callback<void()>([self] {
                                             self->BuildWorld();
                                             self->CreateUserRobot();
                                             self->createInputScheme();
                                             self->addOwnRobotToRoster();
                                             self->startListening();
                                         }),
                                         ParkourLoadingMessages::KT_LOADING_STEP_GETTING_BATTLE_LEVEL_DATA));
}

void ParkourScene::BuildWorld() {
    const Ref<UserArenaValueObject> world = UserSessionHelper::pGame->pLevel->pSelectedLevel;
    // A null world is never passed to Init. Either failure is only logged: the arena is still hung
    // under the view and the queue goes on.
    if (!world || !pArena->Init(world)) {
        LogWarn("parkour: the room's world did not load");
    }
    if (pArena->pChunkManager) {
        pArena->pChunkManager->InitLineChecker();
        // Registered while the callback is running, so the voxels are prepared ahead of the wait
        // for the robot and of the entry, which are registered after it.
        pInitializationProcessQueue->Register(New<ProcessChunksPrepare>(
            pArena->pChunkManager, ParkourLoadingMessages::KT_LOADING_STEP_PROCESSING_VOXELS, true));
    }
    pKorvaneView->addChild(pArena);
}

void ParkourScene::startListening() {
    if (pCommandHandler) {
        // The handler listens before the entry is even queued, because the room may start the
        // countdown as soon as the player is in, and a message without a receiver would be lost.
        pCommandHandler->StartListening();
    }
    pInitializationProcessQueue->Register(
        New<ProcessCommandCall>(ParkourLoadingMessages::KT_LOADING_STEP_ENTERING_BATTLE,
                                ConnectionController::GetInstance()->GetConnectionFor(GAME_MODE),
                                SFSCommand::ENTER_GAME, Bind(this, &ParkourScene::onEnterFailed)));
}

void ParkourScene::CreateUserRobot() {
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<SFSGameConnection> connection = ConnectionController::GetInstance()->GetConnectionFor(gameMode());
    const Ref<UserVehicleValueObject> vehicle = user ? user->Session->Vehicle->selectedVehicle() : nullptr;
    auto record = New<GameModeUserData>();
    // The record carries -1 when there is no game connection to give the player an id.
    record->SmartfoxUserId = connection ? connection->ownID() : -1;
    if (user) {
        record->SocialRegion = user->Country;
        record->setName(user->UserName);
        record->Level = user->Progression->Level;
        // ownParticipant finds the record by this id; without a user it is not filled in.
        record->ActorId = user->ActorId;
        record->Effects = user->UserEffects->Values;
        record->ProfileId = user->Halvane->ProfileId;
    }
    // The own row of the room's players shows the best that the world's level data brought; the others' rows
    // show what the room says of them.
    const Ref<UserArenaValueObject>& world = UserSessionHelper::pGame->pLevel->pSelectedLevel;
    record->Parkour->PersonalBest =
        world ? world->GetTimeRecord(std::string(GameUserRecordData::TYPE_PARKOUR_PERSONAL_TIME_BEST))
              : GameUserRecordDataCollection::NO_TIME;
    // This differs from the playing state 1, which is how OnStartCountdown knows that the player
    // still has to be put in play.
    record->State = PLAYER_STATE_SPAWNED;
    // The robot starts whole: a Health stat of 1200 gives 1200 for both values, and OnInitUI fills
    // the health bar from them. Without a robot or its stats both are 0.
    record->MaxHealth = vehicle && vehicle->CurrentStats ? vehicle->CurrentStats->GetValue(HEALTH_STAT) : 0;
    record->Health = record->MaxHealth;
    record->VehicleData = vehicle;
    // The record is attached before the robot is checked, so the roster and the HUD find the own
    // player's data even when no robot is selected.
    pMainUserRobot->pGameModeData = record;
    // Leaving here skips both the building of the robot and the steps that wait for it; the rest
    // of the queue, the entry included, still follows.
    if (!vehicle) {
        LogWarn("parkour: the player has no robot to run with");
        return;
    }
    pMainUserRobot->Init(vehicle);
    // The room starts the countdown as soon as the player enters it: the robot is whole on the start before then.
    pInitializationProcessQueue->Register(New<ProcessRobotReady>(pMainUserRobot));
    pInitializationProcessQueue->Register(
        New<ProcessCallback>(Callback<void()>([] { LogInfo("parkour: the own robot is ready"); }),
                             ParkourLoadingMessages::KT_LOADING_STEP_PROCESSING_USER_VEHICLE));
}

void ParkourScene::onEnterFailed(const Ref<ServerError>& error) {
    if (exited()) {
        return;  // the change away from the scene, such as a lost connection's, already chose where the player goes
    }
    LogWarn("parkour: the room refused the entry");
    // The error is stored before the change of scene, so it is already in place when the lobby
    // opens.
    UserSessionHelper::pError->pValue = error;
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOBBY);
}

// Set-up.

Ref<ParkourSceneHUD> ParkourScene::CreateHud() {
    return New<ParkourSceneHUD>(Ref<GameScene>(this));
}

void ParkourScene::OnInitUI() {
    pHud = CreateHud();
    pPlovetteView->addChild(pHud);
    const Ref<GameModeUserData> own = pMainUserRobot ? pMainUserRobot->pGameModeData : nullptr;
    // The bar starts with the values that CreateUserRobot put on the record. The highest possible
    // shield comes from the passive skills catalog, not from the record.
    if (pHud->pUserHealthBar && own) {
        pHud->pUserHealthBar->InitWithValues(own->Health, own->MaxHealth, own->Shield,
                                             CatalogsModel::pVehiclePassiveSkillsCatalog->GetMaximumShield());
        if (pHud->pChatLogDisplayer) {
            pHud->pChatLogDisplayer->Enable();
        }
    }
    // After the standard queue the scheme exists already and this returns at once. It makes the
    // scheme for a derived scene whose own queue did not.
    createInputScheme();
    // Whatever made the scheme, it leaves the set-up inactive: showing the HUD alone gives the
    // player no control of the robot.
    pInputScheme->Deactivate();
    if (const Ref<DisplayObject> view = As<DisplayObject>(pInputScheme->view())) {
        pPlovetteView->addChild(view);
    }
    const bool mobile = OSConfig::IsMobile();
    const Ref<UserModel>& user = GameModels::pUser;
    // The player's own choice of controls counts only on mobile and only when the settings are
    // loaded; in every other case the value is 1. It is then applied only if the scheme is the
    // battle joystick.
    const int32_t controls = mobile && user && user->Settings ? user->Settings->MobileControlsType : DESKTOP_CONTROLS;
    if (const auto joystick = As<InputSchemeBattleJoystickMobile>(pInputScheme)) {
        joystick->ChangeControlsType(controls);
    }
}

void ParkourScene::createInputScheme() {
    // The queue and OnInitUI both call this. A second scheme would replace the one that the robot
    // is already bound to, so the first one stays.
    if (pInputScheme) {
        return;
    }
    if (OSConfig::IsMobile()) {
        pInputScheme = New<InputSchemeBattleJoystickMobile>();
    } else {
        pInputScheme = New<InputSchemeBattleDesktop>(true);
    }
    // The own robot must exist by now. The scene and the robot then share this one scheme, so
    // deactivating it through the scene also stops it for the robot.
    pInputScheme->Initialize(pMainUserRobot);
    pInputScheme->Deactivate();
    pMainUserRobot->pInputScheme = pInputScheme;
}

void ParkourScene::addOwnRobotToRoster() {
    if (!pMainUserRobot || !pMainUserRobot->pGameModeData || !pRemoteRobotController) {
        return;
    }
    const auto& robots = pRemoteRobotController->pAvatarList;
    // The robot itself is looked for, not its record, so calling this from both the queue and
    // InitScene3D adds it once.
    if (std::find(robots.begin(), robots.end(), pMainUserRobot) == robots.end()) {
        pRemoteRobotController->Add(pMainUserRobot->pGameModeData, pMainUserRobot);
    }
}

void ParkourScene::InitScene3D() {
    addOwnRobotToRoster();
    // A robot that already hangs somewhere in the view tree is left where it is.
    if (pMainUserRobot && !pMainUserRobot->parent()) {
        pKorvaneView->addChild(pMainUserRobot);
    }
    // The room hears where the robot stands from its first position; until then it stands on the start.
    SpawnRobotByRelatedGameMode();
    AddCameraBehaviors();
    // The states must be registered before limbo is asked for. Otherwise ChangeRoundState would
    // keep limbo (-1) as the pending state and overwrite a countdown (3) that the room had already
    // sent. In this order limbo is entered directly, the kept 3 is taken out of its slot and the
    // countdown follows.
    RegisterGameStates();
    ChangeRoundState(STATE_LIMBO);
    // The room's countdown usually comes while the scene is still being prepared.
    if (std::optional<int32_t> pending = std::exchange(mPendingRoundState, std::nullopt)) {
        ChangeRoundState(*pending);
    }
}

void ParkourScene::RegisterGameStates() {
    Ref<ParkourScene> self(this);
    pStateManager->RegisterState(New<ParkourSceneLimboState>(self), STATE_LIMBO);
    pStateManager->RegisterState(New<ParkourSceneCountDownState>(self), STATE_COUNTDOWN);
    pStateManager->RegisterState(New<ParkourSceneInParkourState>(self), STATE_RUN);
    // The popup class is asked for once, at registration, so an override of postRoundPopupClass
    // must be able to answer by then.
    pStateManager->RegisterState(New<ParkourSceneEndParkourState>(self, postRoundPopupClass()), STATE_END);
    // Set last, since from here on ChangeRoundState goes to the state manager instead of keeping
    // the state. The flag is private, so an override of this method has to call it, or no round
    // state is ever entered.
    mStatesRegistered = true;
}

ClassOf<BasePopup> ParkourScene::postRoundPopupClass() const {
    return ClassOf<BasePopup>::Of<ParkourPostRoundPopup>();
}

void ParkourScene::ChangeRoundState(int32_t state) {
    if (!mStatesRegistered || !pStateManager) {
        LogInfo("parkour: round state {} comes before the scene is set up; it is kept", state);
        // There is one slot and the latest state wins: a countdown (3) followed by a start (0)
        // before the set-up leaves only 0 to be entered.
        mPendingRoundState = state;
        return;
    }
    // The comparison only keeps the log short. A state that is already current is still passed on
    // to the state manager.
    if (pStateManager->pCurrentStateId != state) {
        LogInfo("parkour: the round state is now {}", state);
    }
    pStateManager->ChangeState(state);
}

void ParkourScene::OnInitialized() {
    Soma::GetInstance()->PlaySound(SoundConfig::PARKOUR_ENTER_WORLD());
}

void ParkourScene::OnUpdate(double time, double deltaTime) {
    // There is no HUD before OnInitUI or after OnDisposeUI, and updates may come at either time.
    if (pHud) {
        pHud->Update(time, deltaTime);
    }
}

void ParkourScene::OnRunRestarting() {
    // Being static, this works on whichever scene is running. SendStartRound does not call it, so
    // a sender has to do both, this one first.
    const Ref<ParkourScene> scene = current();
    if (const Ref<ParkourCommandHandler> handler = scene ? scene->parkourCommandHandler() : nullptr) {
        handler->OnParkourRestarted();
    }
}

void ParkourScene::SendStartRound(bool fromCheckpoint) {
    // Without an active game connection the request is dropped; nothing is kept to be sent later.
    if (const Ref<SFSGameConnection> room = activeGameConnection()) {
        // The command takes a list with a single flag: [true] asks for the last checkpoint,
        // [false] for the start of the course.
        room->SendOnly(SFSCommand::START_GAME_ROUND, Value::MakeList({Value(fromCheckpoint)}));
    }
}

void ParkourScene::CleanCheckpointData() {
    // With null in place of a checkpoint none is left lit.
    ParkourRespawnPointItemBehavior::ToggleOnly(pArena, nullptr);
    if (const Ref<GameModeUserData> own = ownParticipant()) {
        own->Parkour->Clean();
    }
    // Sent even when the roster has no own record, so listeners learn of the round's end in either
    // case.
    GameAction::ROUND_END->Dispatch();
}

void ParkourScene::OnReconnectedSuccess() {
    // Without an arena there is no course to reset, and the common reconnect handling is skipped
    // as well.
    if (!pArena) {
        return;
    }
    // The old run's checkpoints and every open popup, not just the parkour's, are cleared before
    // the common handling resumes the scene.
    CleanCheckpointData();
    PopupManager::GetInstance()->RemoveAll();
    GameScene::OnReconnectedSuccess();
}

void ParkourScene::OnDisposeUI() {
    GameScene::OnDisposeUI();
    // Moving the HUD out empties the field first, so code that runs during Dispose already sees no
    // HUD and a second call does nothing. The local reference keeps the object alive until Dispose
    // returns.
    if (Ref<ParkourSceneHUD> hud = std::move(pHud)) {
        hud->Dispose();
    }
}

}  // namespace tl
