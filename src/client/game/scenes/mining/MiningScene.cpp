/*
 * Loads and runs the client's mine: it queues the loading steps, builds the world from the room's
 * record, puts the own robot into it and rebuilds the world for later rounds. The first load goes
 * from OnPreInitialization to OnGotMiningData, whose queued callback builds the world and then
 * queues the remaining steps. A later round goes from RequestNextMine through RestartLevelWith to
 * OnLayersLoaded. Both paths share CreateWorld, LayBedrock and SetUpChests, which read
 * pGameModeData and pCurrentLayers, so the record has to be stored and its layers loaded
 * beforehand. Round states that arrive before RegisterGameStates has run are held and entered in
 * OnInitialized.
 */
#include "client/game/scenes/mining/MiningScene.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <utility>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "client/app/GlobalData.h"
#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"
#include "client/commonui/ui/progressbar/UnitProgressHealthBar.h"
#include "client/commonui/ui/socialitems/SocialActionsHud.h"
#include "client/config/OSConfig.h"
#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/arena/renderers/ArenaBorderRenderer.h"
#include "client/game/arena/renderers/ArenaRenderer.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/objects/BehaviorFactory.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/MiningRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/WorldItemBehavior.h"
#include "client/game/components/worlditems/lobby/ui/LobbyInteractionTooltip.h"
#include "client/game/components/worlditems/lobby/ui/LobbySimpleTitleTooltip.h"
#include "client/game/scenes/mining/LavaSurgeHandler.h"
#include "client/game/scenes/mining/MiningChunkHider.h"
#include "client/game/scenes/mining/MiningCommandHandler.h"
#include "client/game/scenes/mining/MiningLayerPreloader.h"
#include "client/game/scenes/mining/MiningModeCrystals.h"
#include "client/game/scenes/mining/MiningMusicHandler.h"
#include "client/game/scenes/mining/MiningSceneContext.h"
#include "client/game/scenes/mining/chests/MiningChestClaimTooltip.h"
#include "client/game/scenes/mining/chests/MiningChestsHandler.h"
#include "client/game/scenes/mining/pets/MiningLoadPetsProcess.h"
#include "client/game/scenes/mining/pets/MiningPetHandler.h"
#include "client/game/scenes/mining/popups/MiningPostRoundPopup.h"
#include "client/game/scenes/mining/popups/MiningRankingPopup.h"
#include "client/game/scenes/mining/process/ProcessMiningExchange.h"
#include "client/game/scenes/mining/process/ProcessPreloadMiningLayers.h"
#include "client/game/scenes/mining/states/MiningSceneStates.h"
#include "client/game/scenes/mining/ui/MiningBitHelperView.h"
#include "client/game/scenes/mining/ui/MiningSceneHUD.h"
#include "client/input/desktop/InputSchemeBaseDesktop.h"
#include "client/input/mobile/InputSchemeBattleJoystickMobile.h"
#include "client/input/mobile/InputSchemeViewBaseJoystickMobile.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/online/catalogs/content/VehiclePassiveSkillsCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/models/progress/MiningUserModel.h"
#include "client/online/models/progress/UserEffectsModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/models/room/LavaStateData.h"
#include "client/online/models/room/MiningGameData.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/process/LoadingMessageConstants.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessCallback.h"
#include "client/utils/process/specific/ProcessCommandCall.h"
#include "client/utils/process/specific/ProcessMiningChunksPrepare.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/voxel/CompositionDataEntry.h"
#include "client/utils/voxel/formats/mining/MiningLayerParser.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/MiningLayersCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/Texture3D.h"

namespace tl {
namespace {

using MineLoadingMessages = LoadingMessageConstants;
// Turns the radians that std::atan2 gives into degrees: pi / 2 becomes 90.
constexpr double DEGREES_PER_RADIAN = 180 / std::numbers::pi;

/// The room gives every robot of the mine the same health, which the game parameters name; the robot's own stat
/// stands in where they name none.
double OwnMaxHealth(const Ref<UserVehicleValueObject>& vehicle) {
    const int32_t roomHealth = CatalogsModel::pGameParameters ? CatalogsModel::pGameParameters->pMiningRobotHealth : 0;
    if (roomHealth > 0) {
        return roomHealth;
    }
    // Without a robot or its stats the result is 0, which CreateUserRobot then writes as both the
    // full and the current health.
    return vehicle && vehicle->CurrentStats ? vehicle->CurrentStats->GetValue(MiningScene::HEALTH_STAT) : 0;
}

}  // namespace

// The helpers made here need nothing from the scene. Those that take a Ref to the scene are made
// in OnConstructed and the methods it calls.
MiningScene::MiningScene(Value params)
    : GameScene(std::move(params)), pMiningModeCrystals(New<MiningModeCrystals>()),
      pChunkHider(New<MiningChunkHider>()), pChestHandler(New<MiningChestsHandler>()),
      mLayerPreloader(New<MiningLayerPreloader>()) {}

void MiningScene::OnConstructed() {
    Ref<MiningScene> self(this);
    // The context and the roster are in place before the base class runs its own step. The music
    // and pet handlers made further down are used by OnUpdate without a null test, so this method
    // has to finish before the first update.
    CreateSceneElements();
    GameScene::OnConstructed();
    pMiningPetHandler = New<MiningPetHandler>(self);
    pLavaHandler = New<LavaSurgeHandler>(self);
    mMusicHandler = New<MiningMusicHandler>(GlobalData::GetInstance()->pMusicPlayer);
    InitCommandHandlers();
    if (GameModels::pUser && GameModels::pUser->MiningData) {
        GameModels::pUser->MiningData->Setup();
    }
}

void MiningScene::CreateSceneElements() {
    Ref<MiningScene> self(this);
    mSceneContext = New<MiningSceneContext>(self);
    pRemoteRobotController = New<MiningRemoteRobotController>(self);
}

Ref<MiningScene> MiningScene::current() {
    return As<MiningScene>(BaseScene::current());
}

Ref<MiningSceneContext> MiningScene::miningContext() const {
    return As<MiningSceneContext>(mSceneContext);
}

Ref<MiningRemoteRobotController> MiningScene::miningRoster() const {
    return As<MiningRemoteRobotController>(pRemoteRobotController);
}

Ref<MiningCommandHandler> MiningScene::miningCommandHandler() const {
    return As<MiningCommandHandler>(pCommandHandler);
}

void MiningScene::InitCommandHandlers() {
    pCommandHandler = New<MiningCommandHandler>(Ref<MiningScene>(this));
}

// Preparation.

void MiningScene::OnPreInitialization() {
    // The lava texture has to be among these: showLavaTexture takes it from the ResourceManager on
    // the spot and gives up if it has no content yet.
    PreloadResources({MiningSceneHUD::LAYOUT, "unit_progress_health_bar_json_sprite",
                      "chat_room_text_bubble_json_sprite", "chat_room_username_json_sprite",
                      LobbySimpleTitleTooltip::LAYOUT, LobbyInteractionTooltip::LAYOUT, MiningChestClaimTooltip::LAYOUT,
                      MiningBitHelperView::LAYOUT, LAVA_TEXTURE, LIGHTNING_TEXTURE});
    PreloadResources(std::vector<std::string>(std::begin(MINE_PICTURES), std::end(MINE_PICTURES)));
    PreloadResources(ChatLogDisplayer::DEPENDENCIES());
    PreloadResources(SocialActionsHud::DEPENDENCIES());
    PreloadResources(MiningRankingPopup::RESOURCE_DEPENDENCIES());
    PreloadResources(MiningPostRoundPopup::RESOURCES_DEPENDENCIES());
    // The joystick's resources are requested under the same test by which createInputScheme picks
    // the joystick scheme, so the two have to change together.
    if (OSConfig::IsMobile()) {
        PreloadResources(InputSchemeViewBattleJoystickMobile::RESOURCES_DEPENDENCIES());
    }
    for (const Ref<SoundConfig>& sound :
         {SoundConfig::BATTLE_STARTED_FANFARE(), SoundConfig::BATTLE_ENDED_FANFARE(), SoundConfig::POST_GAME_MUSIC(),
          SoundConfig::MINING_EXTRACTOR_IN(), SoundConfig::MINING_EXTRACTOR_OUT(),
          SoundConfig::MINING_EXTRACTOR_PROCESS()}) {
        PreloadSound(sound);
    }
    // Just the request for the mine's data is queued here. The steps after it depend on the reply,
    // so OnGotMiningData adds them when it arrives.
    AddGetMiningDataProcess();
}

void MiningScene::AddGetMiningDataProcess() {
    pInitializationProcessQueue->Register(New<ProcessGetMiningData>(
        Bind(this, &MiningScene::OnGotMiningData), Bind(this, &MiningScene::OnMiningDataFailed),
        MineLoadingMessages::KT_LOADING_STEP_PREPARING_RESOURCES_BUNDLES));
}

void MiningScene::AddEnterBattleProcess() {
    pInitializationProcessQueue->Register(
        New<ProcessCommandCall>(MineLoadingMessages::KT_LOADING_STEP_ENTERING_BATTLE,
                                ConnectionController::GetInstance()->GetConnectionFor(GAME_MODE),
                                SFSCommand::ENTER_GAME, Bind(this, &MiningScene::OnEnterFailed)));
}

void MiningScene::AddGetLavaStateProcess() {
    pInitializationProcessQueue->Register(New<ProcessGetLavaState>(
        Bind(this, &MiningScene::OnLavaState), MineLoadingMessages::KT_LOADING_STEP_PREPARING_USER_VEHICLE));
}

void MiningScene::OnGotMiningData(const Value& reply) {
    pGameModeData = reply.asObjectOf<MiningGameData>();
    // A reply that holds no MiningGameData counts as a failed request: the player goes back to the
    // lobby and no further step is queued.
    if (!pGameModeData) {
        OnMiningDataFailed(ServerError::GameNotFound);
        return;
    }
    pCurrentLayers = pGameModeData->pLayers;
    if (GameModels::pUser && GameModels::pUser->MiningData) {
        GameModels::pUser->MiningData->OnDepthLevelMined(pGameModeData->pDeepestMined);
    }
    // The room's messages wait until the world and the own robot exist: the connection holds them while the scene
    // is not ready, and hands them over in their order at `SceneReady`.
    startListening();
    mReady = false;
    // The callbacks below hold a strong Ref, so the scene stays alive for as long as the queue
    // still holds them.
    Ref<MiningScene> self(this);
    const Ref<ProcessQueue>& queue = pInitializationProcessQueue;
    // This goes ahead of the callback that builds the world, because CreateWorld reads the layers'
    // bytes directly and skips a layer whose data is not there.
    queue->Register(New<ProcessPreloadMiningLayers>(self, mLayerPreloader,
                                                    MineLoadingMessages::KT_LOADING_STEP_PREPARING_RESOURCES));
    queue->Register(New<ProcessCallback>(
        Callback<void()>([self] {
            // The order matters: CreateUserRobot ends by placing the robot at a spawn point of the
            // arena, createInputScheme is bound to that robot, and addOwnRobotToRoster needs the
            // record that CreateUserRobot hands to it.
            self->CreateWorld();
            self->CreateUserRobot();
            self->createInputScheme();
            self->addOwnRobotToRoster();
            // The chests stand before the room's held messages about them are handled.
            self->SetUpChests();
            self->SceneReady();
            // The bedrock is written before the chunk preparation is queued, so the chunks are
            // prepared with their floor already in place.
            self->LayBedrock();
            self->PlaceChunkHider();
            // These steps are registered from inside the callback because they need the chunk
            // manager as CreateWorld leaves it. If the world could not be set up and there is
            // none, the preparation is left out while the entry into the room is still queued.
            if (self->pArena->pChunkManager) {
                self->pInitializationProcessQueue->Register(
                    New<ProcessMiningChunksPrepare>(self->pArena->pChunkManager, self->pChunkHider,
                                                    MineLoadingMessages::KT_LOADING_STEP_ENTERING_BATTLE));
            }
            self->AddEnterBattleProcess();
            self->AddGetLavaStateProcess();
            // The pets come last, so the fetch that OnSpawnMiningPet may send goes out after the
            // ENTER_GAME command.
            self->pInitializationProcessQueue->Register(
                New<ProcessCallback>(Callback<void()>([self] { self->OnSpawnMiningPet(); }),
                                     MineLoadingMessages::KT_LOADING_STEP_PROCESSING_USER_VEHICLE));
        }),
        MineLoadingMessages::KT_LOADING_STEP_PROCESSING_VOXELS));
}

void MiningScene::OnMiningDataFailed(const Ref<ServerError>& error) {
    LogWarn("mining: the room has no mine to give");
    LeaveWithError(error ? error : ServerError::GameNotFound);
}

// In a restart the old mine cannot go on at this point: RestartLevelWith has already cleared the
// chests and replaced the record and the layers. The player therefore leaves for the lobby.
void MiningScene::OnLayersFailed() {
    LeaveWithError(ServerError::GameNotFound);
}

void MiningScene::OnEnterFailed(const Ref<ServerError>& error) {
    LogWarn("mining: the room refused the entry");
    LeaveWithError(error);
}

void MiningScene::LeaveWithError(const Ref<ServerError>& error) {
    if (exited()) {
        return;  // the change away from the scene, such as a lost connection's, already chose where the player goes
    }
    // The error is stored before the scene changes, so it is already there when the lobby starts.
    UserSessionHelper::pError->pValue = error;
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOBBY);
}

// Builds the arena in a fixed order: old content out, layout in, layers imported, then mesh
// objects and their behaviors. It needs pGameModeData and pCurrentLayers to be set and the layers'
// resources to be loaded, and it serves the first load as well as a rebuild.
void MiningScene::CreateWorld() {
    auto record = New<UserArenaValueObject>();
    // The layout is the same for each round; what differs between rounds comes from the layers
    // imported below.
    record->LayoutId = std::string(WORLD_LAYOUT);
    record->RelatedGameMode = GAME_MODE;
    record->ContentId = 1;
    // On a rebuild the arena still holds the previous mine, which has to go before Init sets up
    // the new one.
    if (pArena->pChunkManager) {
        pArena->Clean(false);
    }
    // The caller is not told of this failure. LayBedrock, PlaceChunkHider and
    // SpawnUserFacingMiningArea therefore test the chunk manager themselves before they use it.
    if (!pArena->Init(record)) {
        LogWarn("mining: the mine's layout is missing");
        return;
    }
    std::vector<Ref<BaseVoxelMeshValueObject>> items;
    // The index is also the depth at which a layer is imported. A layer that is skipped leaves its
    // place empty and does not move the others: if layer 1 has no data, layer 2 still goes to
    // depth 2.
    for (size_t depth = 0; depth < pCurrentLayers.size(); ++depth) {
        const Ref<Resource> resource = ResourceManager::GetInstance()->GetResource(pCurrentLayers[depth]->ViewId());
        const Value content = resource ? resource->content() : Value();
        if (!content.isBytes()) {
            LogWarn("mining: layer {} has no data", depth);
            continue;
        }
        const Result<bool> imported =
            MiningLayerParser::Import(*pArena->pChunkManager, static_cast<int32_t>(depth), content.asBytes(), items);
        // A layer that fails to import is logged and the loop goes on, so one bad layer does not
        // cost the player the whole mine. The mesh objects gathered in `items` are added together
        // after the loop.
        if (!imported.ok()) {
            LogWarn("{}", imported.error());
        }
    }
    const VoxelConfig& config = *pArena->pChunkManager->pVoxelsConfig;
    // The hider counts in chunks where the room counts in cells: with a chunk size of 16, a
    // deepest mined depth of 32 gives 2. A chunk size of 0 would divide by zero, so it gives 0
    // instead.
    pChunkHider->Reset(config.pChunkSize > 0 ? pGameModeData->pDeepestMined / config.pChunkSize : 0);
    pArena->pChunkManager->InitLineChecker();
    // The arena object is kept from one round to the next, so it joins the view just once.
    if (!pArena->parent()) {
        pKorvaneView->addChild(pArena);
    }
    pArena->AddMeshData(items);
    // Behaviors are attached once the mesh objects are in the arena. The searches by behavior id
    // for spawn points, the pet portal and the machines that rest after a round depend on this
    // step.
    BehaviorFactory::AddBehaviorsToArena(pArena);
    UserSessionHelper::pGame->pLevel->pSelectedLevel = record;
}

void MiningScene::SetUpChests() {
    if (!pGameModeData) {
        return;
    }
    // The chests are given the arena, so the world has to be built before this runs. Initialize
    // hands over the round's data first, and AddChests then works from it.
    pChestHandler->Initialize(pGameModeData->pChests, pArena, pGameModeData->pBigChestState,
                              pGameModeData->pBigChestDuration);
    pChestHandler->AddChests();
    // During the first load the HUD may not exist yet; OnInitUI then fills its chest display from
    // the same record. On a rebuild the HUD is there and is refreshed here.
    if (pHud) {
        pHud->InitializeChestDisplay(pGameModeData->pChests);
    }
}

// Covers the lowest cells, y = 0, over the whole width and depth with one tile: a mine of 32 by 32
// cells takes 1024 writes. It has to follow CreateWorld, which sets up the voxels that it writes
// into, and is needed again after each rebuild.
void MiningScene::LayBedrock() {
    if (!pArena->pChunkManager) {
        return;
    }
    const VoxelConfig& config = *pArena->pChunkManager->pVoxelsConfig;
    for (int32_t x = 0; x < config.pVoxelsPerWidth; ++x) {
        for (int32_t z = 0; z < config.pVoxelsPerDepth; ++z) {
            CompositionDataEntry bedrock(x, 0, z, BEDROCK_TILE);
            pArena->pChunkManager->SetVoxelData(x, 0, z, bedrock, true, true, true, true, false);
        }
    }
}

// Builds the own player's record from the user's models, since the robot of this client is not
// described by a message here. A missing user leaves the personal fields at their defaults, and a
// missing robot is logged while the record is still made.
void MiningScene::CreateUserRobot() {
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<SFSGameConnection> connection = ConnectionController::GetInstance()->GetConnectionFor(GAME_MODE);
    const Ref<UserVehicleValueObject> selected = user ? user->Session->Vehicle->selectedVehicle() : nullptr;
    // Robots carry no weapon in the mine.
    const Ref<UserVehicleValueObject> vehicle = selected ? As<UserVehicleValueObject>(selected->Clone()) : nullptr;
    if (vehicle) {
        // The weapon is taken from the clone, so the robot selected in the user's session keeps
        // its own.
        vehicle->ParsedWeaponData = std::vector<Ref<BaseVoxelMeshValueObject>>();
    }
    auto record = New<GameModeUserData>();
    // Without a connection the id is -1, so the record does not claim the id of somebody in the
    // room.
    record->SmartfoxUserId = connection ? connection->ownID() : -1;
    if (user) {
        record->SocialRegion = user->Country;
        record->setName(user->UserName);
        record->Level = user->Progression->Level;
        record->ActorId = user->ActorId;
        record->Effects = user->UserEffects->Values;
        record->ProfileId = user->Halvane->ProfileId;
    }
    record->State = PLAYER_STATE_SPAWNED;
    record->MaxHealth = OwnMaxHealth(vehicle);
    // The robot starts at full health. This copies the line above, so the two must stay in this
    // order.
    record->Health = record->MaxHealth;
    record->VehicleData = vehicle;
    // The record is set even if there is no vehicle, because addOwnRobotToRoster and
    // InitOwnHealthBar both read it from the robot.
    pMainUserRobot->pGameModeData = record;
    if (vehicle) {
        pMainUserRobot->Init(vehicle);
    } else {
        LogWarn("mining: the player has no robot to dig with");
    }
    if (!pMainUserRobot->parent()) {
        pKorvaneView->addChild(pMainUserRobot);
    }
    // Placing the robot is a step of its own because a rebuilt mine repeats it from
    // OnLayersLoaded, without making the robot anew.
    SpawnUserFacingMiningArea();
}

void MiningScene::createInputScheme() {
    // Both the loading callback and OnInitUI call this method. Whichever comes first makes the
    // scheme, and the other leaves it alone, so the robot stays bound to a single one.
    if (pInputScheme) {
        return;
    }
    if (OSConfig::IsMobile()) {
        pInputScheme = New<InputSchemeBattleJoystickMobile>();
    } else {
        pInputScheme = New<InputSchemeBattleDesktop>(true);
    }
    pInputScheme->Initialize(pMainUserRobot);
    pMainUserRobot->pInputScheme = pInputScheme;
}

void MiningScene::addOwnRobotToRoster() {
    if (!pMainUserRobot || !pMainUserRobot->pGameModeData || !pRemoteRobotController) {
        return;
    }
    const auto& robots = pRemoteRobotController->pAvatarList;
    // This method runs from the loading callback and again from InitScene3D. The search keeps the
    // robot from being listed twice.
    if (std::find(robots.begin(), robots.end(), pMainUserRobot) == robots.end()) {
        pRemoteRobotController->Add(pMainUserRobot->pGameModeData, pMainUserRobot);
    }
}

void MiningScene::startListening() {
    if (pCommandHandler) {
        pCommandHandler->StartListening();
    }
}

void MiningScene::OnLavaState(const Value& reply) {
    const Ref<LavaStateData> lava = reply.asObjectOf<LavaStateData>();
    // A reply that holds no lava record changes nothing: fog and texture stay as the arena has
    // them, and the handler is not started.
    if (!lava || !pLavaHandler) {
        return;
    }
    // The lava is drawn as the arena's water. Its fog and texture are changed before the handler
    // gets the state, so the surface already looks like lava when it starts to move.
    pArena->ChangeWaterFogColor(LAVA_FOG_COLOR);
    showLavaTexture();
    pLavaHandler->Initialize(lava->pLavaState, lava->pLavaHeight, lava->pLavaTargetHeight, lava->pLavaTime,
                             lava->pLavaTimeSinceStart);
}

void MiningScene::OnSpawnMiningPet() {
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<UserPetValueObject> pet = user ? user->Session->Pet->selectedPet() : nullptr;
    // Without game parameters the unlock level is 0, so the level does not hold a pet back.
    const int32_t unlock = CatalogsModel::pGameParameters ? CatalogsModel::pGameParameters->pPetLevelUnlockMining : 0;
    const Ref<SFSGameConnection> connection = ConnectionController::GetInstance()->GetConnectionFor(GAME_MODE);
    // The unlock level itself is enough: with an unlock at 5, a pet of level 5 is fetched and one
    // of level 4 is not. A pet that is refused here does not stop the loading of the room's pets
    // below.
    if (pet && pet->Level >= unlock && connection) {
        LogInfo("mining: bringing the own pet {} into the mine", pet->ContentId);
        connection->SendOnly(SFSCommand::MINING_PET_FETCH, Value(pet->ContentId));
    }
    // A loader from an earlier call is disposed before its replacement is made, so that two do not
    // work side by side.
    if (mPetLoader) {
        mPetLoader->Dispose();
    }
    mPetLoader = New<MiningLoadPetsProcess>(Ref<MiningScene>(this));
    if (pGameModeData) {
        mPetLoader->FromData(pGameModeData->pMiningPets);
    }
    mPetLoader->LoadPets();
}

// Looks the portal up once per mine and answers from the stored position afterwards.
// OnLayersLoaded clears that position, since a new mine may have its portal elsewhere.
Vec3 MiningScene::GetMiningPetPortalPosition() {
    if (mPetPortal) {
        return *mPetPortal;
    }
    // The default position is stored before the search, so a mine without a portal keeps it as the
    // answer and is not searched again on the next call.
    mPetPortal = Vec3();
    const GameObject::BehaviorList portals =
        pArena ? pArena->GetBehaviorListByUniqueId(PET_PORTAL_ITEM_TYPE, true) : GameObject::BehaviorList();
    if (const Ref<WorldItemBehavior> portal = portals.empty() ? nullptr : As<WorldItemBehavior>(portals.front())) {
        mPetPortal = Vec3(portal->pWorldX, portal->pWorldY, portal->pWorldZ);
    }
    return *mPetPortal;
}

void MiningScene::showLavaTexture() {
    const Ref<Resource> resource = ResourceManager::GetInstance()->GetResource(LAVA_TEXTURE);
    const Ref<Texture3D> texture = resource ? resource->content().asObjectOf<Texture3D>() : nullptr;
    if (!texture || !pArena->pArenaRenderer) {
        LogError("mining: the pack has no lava texture");
        return;
    }
    // The lava's surface repeats the texture over the whole mine.
    texture->sampling.wrap = TextureSampling::Wrap::Repeat;
    pArena->pArenaRenderer->ChangeWaterTexture(texture);
    LogInfo("mining: the lava shows its texture");
}

// Picks a random spawn point, or a fixed cell if the arena has none, and turns the robot towards
// the mining area. The world has to be built first, with its behaviors attached.
void MiningScene::SpawnUserFacingMiningArea() {
    if (!pMainUserRobot || !pArena->pChunkManager) {
        return;
    }
    const VoxelConfig& config = *pArena->pChunkManager->pVoxelsConfig;
    const GameObject::BehaviorList spawns =
        pArena->GetBehaviorListByUniqueId(BehaviorType::BEHAVIOR_WORLD_ITEM_SPAWN_POINT, true);
    Vec3 at;
    if (!spawns.empty()) {
        const auto index = static_cast<size_t>(RandomCustom::Integer(static_cast<int32_t>(spawns.size())));
        // The clamp keeps the index inside the list even if the random number equals the count:
        // with 4 spawn points, 4 becomes 3.
        const Ref<WorldItemBehavior> spawn = As<WorldItemBehavior>(spawns[std::min(index, spawns.size() - 1)]);
        at = Vec3(spawn->pWorldX, spawn->pWorldY, spawn->pWorldZ);
    } else {
        pArena->pChunkManager->ToWorldPosition(FALLBACK_SPAWN_X, FALLBACK_SPAWN_Y, FALLBACK_SPAWN_Z, &at);
    }
    // Half a cell is added on x and z but not on the height: with a grid size of 2, a position of
    // 12 becomes 13.
    const double half = config.pGridSize / 2;
    const int32_t x = ToInt32(at.x + half);
    const int32_t z = ToInt32(at.z + half);
    // The robot arrives looking at the mine's pit.
    double heading = KEEP_HEADING;
    if (const Ref<VoxelMeshObject> area = pArena->GetMeshByType(MINING_AREA_ITEM_TYPE)) {
        Vec3 towards;
        area->getPosition(towards, false);
        // A robot that stands exactly on the area's x and z has no direction to look in.
        // std::atan2(0, 0) would give 0 and turn it anyway, so KEEP_HEADING stays.
        if (towards.x != x || towards.z != z) {
            // The x difference comes first, so the angle is measured from the z axis towards x: an
            // area straight along positive z gives 0, one along positive x gives 90, and 5 cells
            // off on both gives 45.
            heading = std::atan2(towards.x - x, towards.z - z) * DEGREES_PER_RADIAN;
        }
    }
    Spawn(pMainUserRobot, x, ToInt32(at.y), z, heading);
}

void MiningScene::OnGameEnded() {
    if (!pArena) {
        return;
    }
    // The round is over: the robots of the mine's characters and its machines rest until the next mine is built.
    for (const int32_t behaviorId :
         {BehaviorType::BEHAVIOR_WORLD_ITEM_ROBOT_NPC, BehaviorType::BEHAVIOR_WORLD_ITEM_REDEEM_MACHINE}) {
        for (const Ref<Behavior>& behavior : pArena->GetBehaviorListByUniqueId(behaviorId, true)) {
            // The behaviors are deactivated but stay attached to the arena. CreateWorld cleans
            // them out with the old mine and attaches new ones.
            behavior->Deactivate(ROUND_OVER_REASON);
        }
    }
}

void MiningScene::AddInitialItems() {
    const Ref<UserModel>& user = GameModels::pUser;
    // Missing game parameters count as 0 bombs, and then nothing is added to the inventory.
    const int32_t bombs = CatalogsModel::pGameParameters ? CatalogsModel::pGameParameters->pMiningModeInitialBombs : 0;
    if (user && user->Inventory && bombs > 0) {
        user->Inventory->AddItem(STARTING_DYNAMITE, bombs, InventoryModel::TYPE_SESSION);
    }
}

// The own bot's questions.

bool MiningScene::IsLootFull() const {
    const Ref<UserModel>& user = GameModels::pUser;
    // The storage is full as soon as the load reaches the limit: with room for 50, a load of 50 is
    // full and 49 is not. Without mining data the answer is false, so the loot does not stop the
    // digging.
    return user && user->MiningData && user->MiningData->pCurrentBotStorage >= user->MiningData->pStorageAmount;
}

// Tells whether a tile lies low enough to be dug, and shows the player a message if it does not.
// Because of that message it suits a real attempt to dig, not a silent test.
bool MiningScene::IsValidBlockHeight(int32_t tileY, int32_t face) const {
    if (!pArena || !pArena->pChunkManager) {
        return false;
    }
    const VoxelConfig& config = *pArena->pChunkManager->pVoxelsConfig;
    // The topmost chunk of cells is off limits: with a height of 96 and a chunk size of 16 this is
    // 80, so tiles 0 to 79 may be dug and tiles from 80 up are refused.
    const int32_t topLayer = config.pVoxelsPerHeight - config.pChunkSize;
    if (tileY < topLayer) {
        return true;
    }
    // The top layer's underside seen from deep below: the player has dug under it.
    Vec3 cell;
    if (pMainUserRobot) {
        pArena->pChunkManager->ToGridPosition(pMainUserRobot->x(), pMainUserRobot->y(), pMainUserRobot->z(), &cell);
    }
    // This chooses just the wording, as the tile is refused either way. With the numbers above,
    // the special text needs tile 80, its bottom face and a robot whose cell is below 80.
    const bool fromBelow = tileY == topLayer && face == ChunkConstants::FACE_BOTTOM && pMainUserRobot &&
                           cell.y < config.pVoxelsPerHeight - config.pChunkSize;
    ShowRefusal(localize(fromBelow ? TEXT_TOP_LAYER_BELOW : TEXT_TOP_LAYER));
    return false;
}

// Decides by the block's catalog entry whether the robot may dig a tile. Mesh tiles share one
// fixed entry instead of being looked up by their tile id.
bool MiningScene::IsBlockTypeAllowed(int32_t tile) const {
    const Ref<BaseBlockCatalogItemValueObject> block =
        tile == ChunkConstants::VOXEL_TYPE_MESH ? BaseBlockCatalogItemValueObject::FAKE_MESH_VO()
        : CatalogsModel::pGameBlocksCatalog     ? CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(tile)
                                                : nullptr;
    // A tile with no catalog entry is refused without a message, since there is no block name to
    // put into one.
    if (!block) {
        return false;
    }
    // This test comes first, so a block that is both unminable and marked for dynamite gets the
    // text that says it cannot be mined.
    if (block->IsType(BLOCK_TYPE_UNMINABLE)) {
        ShowRefusal(localizeWithParams(TEXT_UNMINABLE_BLOCK, {localize(block->Name)}));
        return false;
    }
    if (block->IsType(BLOCK_TYPE_DYNAMITE_ONLY) || block->IsType(BLOCK_TYPE_DYNAMITE_ONLY_TOO)) {
        ShowRefusal(localizeWithParams(TEXT_ONLY_DYNAMITE, {localize(block->Name)}));
        return false;
    }
    return true;
}

void MiningScene::ShowRefusal(const std::string& text) const {
    // Without a HUD the message is dropped, while the caller's refusal still stands through its
    // return value.
    if (pHud) {
        pHud->EnqueueMessage(text, std::nullopt, REFUSAL_HOLD_MS);
    }
}

bool MiningScene::IsChestAt(int32_t x, int32_t y, int32_t z) const {
    return pChestHandler->IsChestAt(x, y, z);
}

// Translates a cell of the whole mine into a chunk id and the cell within that chunk, the form in
// which the crystals are kept. It returns false, leaving `out` untouched, if there is no arena or
// the cell cannot be translated.
bool MiningScene::crystalCellOf(int32_t x, int32_t y, int32_t z, CrystalCell& out) const {
    if (!pArena || !pArena->pChunkManager || !pMiningModeCrystals) {
        return false;
    }
    const VoxelConfig& config = *pArena->pChunkManager->pVoxelsConfig;
    const int32_t edge = config.pChunkSize;
    // Negative cells have to be turned away here: integer division rounds towards zero, so with an
    // edge of 16 a cell at -1 would land in chunk 0 with a remainder of -1. An edge of 0 would
    // divide by zero.
    if (edge <= 0 || x < 0 || y < 0 || z < 0) {
        return false;
    }
    // Chunks are numbered along x first, then y, then z. With an edge of 16, pWidth 4 and pHeight
    // 6, cell (20, 35, 50) lies in chunk column 1, row 2, slice 3: (3 * 6 + 2) * 4 + 1 = 81, and
    // within it at (4, 3, 2).
    out = {((z / edge) * config.pHeight + y / edge) * config.pWidth + x / edge, x % edge, y % edge, z % edge};
    return true;
}

bool MiningScene::IsMiningCrystal(int32_t x, int32_t y, int32_t z) const {
    CrystalCell cell;
    // A value of 0 means that the cell holds no crystal. A cell that cannot be translated gives
    // the same answer.
    return crystalCellOf(x, y, z, cell) && pMiningModeCrystals->GetCrystalAt(cell.chunkId, cell.x, cell.y, cell.z) != 0;
}

Ref<CollectibleCatalogItemValueObject> MiningScene::CrystalAt(int32_t x, int32_t y, int32_t z) const {
    CrystalCell cell;
    // The method called here shares its name with the scene's yes-or-no test, but it gives the
    // crystal's catalog item.
    return crystalCellOf(x, y, z, cell) ? pMiningModeCrystals->IsMiningCrystal(cell.chunkId, cell.x, cell.y, cell.z)
                                        : nullptr;
}

void MiningScene::RemoveCrystalAt(int32_t x, int32_t y, int32_t z) {
    if (CrystalCell cell; crystalCellOf(x, y, z, cell)) {
        pMiningModeCrystals->RemoveCrystal(cell.chunkId, cell.x, cell.y, cell.z);
    }
}

// Starts the change to the next round's mine: the old round's chests, lava and context are reset,
// the new record is stored and its layers are loaded. The old world stays standing meanwhile, and
// OnLayersLoaded replaces it.
void MiningScene::RestartLevelWith(const Ref<MiningGameData>& record) {
    // A mine that the player left builds nothing: an answer to its request may come after its disposal.
    if (!record || disposed() || !mLayerPreloader) {
        return;
    }
    pChestHandler->Clear();
    if (pLavaHandler) {
        pLavaHandler->ReloadFromServer();
    }
    if (const Ref<MiningSceneContext> context = miningContext()) {
        context->RestartLevel();
    }
    // The record and its layers are stored before the load starts, because OnLayersLoaded takes no
    // arguments and builds from these two members.
    pGameModeData = record;
    pCurrentLayers = record->pLayers;
    if (pHud) {
        pHud->OnGameEnd();
    }
    Ref<MiningScene> self(this);
    mLayerPreloader->Load(pCurrentLayers, Callback<void()>([self] { self->OnLayersLoaded(); }),
                          Callback<void()>([self] { self->OnLayersFailed(); }));
}

// The counterpart of the first load's callback for later rounds. The robot, its input scheme and
// its place in the roster are kept, so it just has to be moved to a spawn point of the new world,
// after CreateWorld has put those in.
void MiningScene::OnLayersLoaded() {
    CreateWorld();
    LayBedrock();
    SpawnUserFacingMiningArea();
    SetUpChests();
    if (pHud) {
        pHud->OnWorldCreated();
    }
    // The stored portal position belongs to the old mine. It is dropped before the pets are
    // updated, so that the next question about it searches the new arena.
    mPetPortal.reset();
    pMiningPetHandler->UpdatePets(pGameModeData->pMiningPets);
    if (const Ref<MiningCommandHandler> handler = miningCommandHandler()) {
        handler->RestartLevel();
    }
    ++mMinesRebuilt;
    LogInfo("mining: the round's mine is built");
}

// Asks the room for the next mine over the exchange connection and hands the answer to
// RestartLevelWith. Nothing of the present mine changes until a usable answer is there.
void MiningScene::RequestNextMine() {
    if (disposed()) {
        return;  // the round's state ends with the scene's disposal, not with a round
    }
    const Ref<SFSGameConnection> connection = ConnectionController::GetInstance()->GetConnectionFor(GAME_MODE);
    if (!connection) {
        return;
    }
    // The pending request holds the scene weakly, so waiting for an answer does not keep a scene
    // alive that the player has left.
    Weak<MiningScene> weak(Ref<MiningScene>(this));
    // A failed request leaves the present mine; the next round's limbo asks again.
    connection->SendExchangeNoParams(SFSCommand::MINING_GET_LAYERS,
                                     Callback<void(const Value&)>([weak](const Value& reply) {
                                         const Ref<MiningScene> scene = weak.lock();
                                         const Ref<MiningGameData> record = reply.asObjectOf<MiningGameData>();
                                         // The scene may be gone, or still alive but disposed, by
                                         // the time the answer comes. Both are tested, as is an
                                         // answer that holds no mine record.
                                         if (!scene || scene->disposed() || !record) {
                                             return;
                                         }
                                         scene->sceneContext()->ShowUI();
                                         scene->RestartLevelWith(record);
                                     }),
                                     Callback<void(const Ref<ServerError>&)>([](const Ref<ServerError>&) {}));
}

// Set-up.

void MiningScene::InitOwnHealthBar() {
    const Ref<GameModeUserData> own = pMainUserRobot ? pMainUserRobot->pGameModeData : nullptr;
    // The bar needs both the HUD and the robot's record. OnInitUI calls this after it has made the
    // HUD, and CreateUserRobot supplies the record during loading.
    if (pHud && pHud->pUserHealthBar && own) {
        pHud->pUserHealthBar->InitWithValues(own->Health, own->MaxHealth, own->Shield,
                                             CatalogsModel::pVehiclePassiveSkillsCatalog->GetMaximumShield());
    }
}

Ref<MiningSceneHUD> MiningScene::CreateHud() {
    return New<MiningSceneHUD>(Ref<GameScene>(this));
}

void MiningScene::OnInitUI() {
    pHud = CreateHud();
    pPlovetteView->addChild(pHud);
    if (pGameModeData) {
        pHud->InitializeChestDisplay(pGameModeData->pChests);
    }
    InitOwnHealthBar();
    if (pHud->pChatLogDisplayer) {
        pHud->pChatLogDisplayer->Enable();
    }
    if (const Ref<MiningCommandHandler> handler = miningCommandHandler()) {
        handler->StartPendingClock();
    }
    createInputScheme();
    // A scheme whose view is not a display object adds nothing to the screen and is still
    // activated below.
    if (const Ref<DisplayObject> view = As<DisplayObject>(pInputScheme->view())) {
        pPlovetteView->addChild(view);
    }
    pInputScheme->Activate();
}

void MiningScene::InitScene3D() {
    // A robot that the loading callback has already listed is not added again.
    addOwnRobotToRoster();
    AddCameraBehaviors();
    RegisterGameStates();
}

void MiningScene::RegisterGameStates() {
    Ref<MiningScene> self(this);
    pStateManager->RegisterState(New<MiningSceneLimboState>(self), STATE_LIMBO);
    pStateManager->RegisterState(New<MiningSceneInState>(self), STATE_IN_ROUND);
    pStateManager->RegisterState(New<MiningSceneEndState>(self), STATE_END);
    pStateManager->RegisterState(New<MiningScenePostState>(self), STATE_POST_ROUND);
    // Set after the last registration, because from here on ChangeRoundState passes states
    // straight to the manager, which must know them by then.
    mStatesRegistered = true;
}

// If no state was held back, the room's current one is entered. The exchange empties the held
// value so that it is used once. InitScene3D has to have registered the states by now, or the
// state would just be held again.
void MiningScene::OnInitialized() {
    // A room state heard before the states existed is entered now.
    ChangeRoundState(std::exchange(mPendingRoundState, std::nullopt).value_or(pGameRoomState));
}

void MiningScene::ChangeRoundState(int32_t state) {
    if (!mStatesRegistered || !pStateManager) {
        // One state is held, and a later one replaces it: if 1 and then 2 arrive early, the scene
        // enters 2 and skips 1.
        mPendingRoundState = state;
        return;
    }
    LogInfo("mining: the round state is now {}", state);
    pStateManager->ChangeState(state);
}

void MiningScene::OnUpdate(double time, double deltaTime) {
    if (pHud) {
        pHud->Update(time, deltaTime);
    }
    if (pLavaHandler) {
        pLavaHandler->Update(time, deltaTime);
    }
    mMusicHandler->Update(time, deltaTime);
    pChestHandler->Update(time, deltaTime);
    pMiningPetHandler->Update(time, deltaTime);
}

void MiningScene::OnLateUpdate(double time, double deltaTime) {
    pMiningPetHandler->LateUpdate(time, deltaTime);
}

// Puts the hider's mesh over the middle of the mine, at the lower edge of the top chunk of cells.
// That is the same border from which IsValidBlockHeight refuses to dig, so the two have to change
// together.
void MiningScene::PlaceChunkHider() {
    const ChunkManager* mine = pArena ? pArena->pChunkManager.get() : nullptr;
    if (!mine || !pKorvaneView) {
        return;
    }
    const VoxelConfig& config = *mine->pVoxelsConfig;
    const double grid = config.pGridSize;
    // With offsets of 0, a grid size of 1, a width and depth of 32, a height of 96 and chunks of
    // 16, the mesh goes to (16, 80, 16).
    const double x = config.pOffsetTileXInUnits + config.pVoxelsPerWidth * grid / 2;
    const double y = config.pOffsetTileYInUnits + (config.pVoxelsPerHeight - config.pChunkSize) * grid;
    const double z = config.pOffsetTileZInUnits + config.pVoxelsPerDepth * grid / 2;
    // The mesh is made and loaded once; a further call just moves it.
    if (!mChunkHiderMesh) {
        mChunkHiderMesh = New<DynamicMesh>(CHUNK_HIDER_NAME, CHUNK_HIDER_LAYER);
        mChunkHiderMesh->Load(CHUNK_HIDER_MODEL);
        pKorvaneView->addChild(mChunkHiderMesh);
    }
    mChunkHiderMesh->setPosition(x, y, z);
    if (pArena->pArenaRenderer && pArena->pArenaRenderer->pBorderRenderer) {
        // The arena's border sits one cell below the hider: at 79 when the hider is at 80.
        pArena->pArenaRenderer->pBorderRenderer->setY(y - grid);
    }
}

void MiningScene::OnDisposeUI() {
    if (pLavaHandler) {
        pLavaHandler->Dispose();
    }
    pChestHandler->Dispose();
    // Disposed and let go with the scene, so that a layer that finishes loading afterwards reaches nothing.
    if (Ref<MiningLayerPreloader> preloader = std::move(mLayerPreloader)) {
        // The emptied member also makes RestartLevelWith return at once, so no new load can start
        // after this point.
        preloader->Dispose();
    }
    pMiningPetHandler->Dispose();
    if (Ref<DynamicMesh> hider = std::move(mChunkHiderMesh)) {
        // The member is emptied before the mesh is disposed, so the scene no longer refers to a
        // disposed mesh.
        hider->Dispose();
    }
    if (Ref<MiningLoadPetsProcess> loader = std::move(mPetLoader)) {
        // Ends a pet loading that may still be under way. There is no loader if the scene closes
        // before OnSpawnMiningPet has run.
        loader->Dispose();
    }
}

}  // namespace tl
