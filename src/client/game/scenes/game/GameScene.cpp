/*
 * Holds the play scene's shared machinery: it builds the robot, arena, camera and managers, steps
 * them each frame, places and re-dresses robots, keeps the own player's entries through a
 * reconnect and takes everything down at the end. OnConstructed makes the core parts, while the
 * input scheme, command handler and remote robot roster are not made here, so methods test them
 * for null before use. Update and LateUpdate drive the parts in a fixed order and end in the
 * OnUpdate and OnLateUpdate hooks. Identity runs through the own robot's SmartfoxUserId, which
 * keys the roster maps and both tooltip maps and has to change in all of them together. The
 * selected level, its room aggregate and the round data live in the session-wide
 * UserSessionHelper::pGame, not in the scene.
 */
#include "client/game/scenes/game/GameScene.h"

#include <algorithm>
#include <numbers>
#include <utility>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "base/math/FastMath.h"
#include "client/app/GlobalData.h"
#include "client/commonui/ui/battle/FloatingTextNotificationDisplayer.h"
#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"
#include "client/commonui/ui/socialitems/InventoryHud.h"
#include "client/commonui/ui/socialitems/SocialActionsHud.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarCheckVoxelBelowBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarInputJumpBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarPhysicsBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarPositionBehaviors.h"
#include "client/game/components/avatar/presentation/RobotAvatarDynamicCameraBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarHighlightBehavior.h"
#include "client/game/components/avatar/weapons/WeaponBehavior.h"
#include "client/game/components/camera/BasePlayerCameraBehavior.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraModeBehavior.h"
#include "client/game/components/camera/CameraShakeBehavior.h"
#include "client/game/components/camera/CameraWaterBehavior.h"
#include "client/game/components/camera/CustomMouseMeshCollision.h"
#include "client/game/components/drops/DropManager.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/meshes/MeshBatchesCollection.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/particles/BaseMeshParticleSpawner.h"
#include "client/game/components/particles/VoxelGibMesh.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/projectiles/BulletManager.h"
#include "client/game/components/rosters/BaseRemotePetController.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/voxel/editor/VoxelEditorAnimationManager.h"
#include "client/game/components/worlditems/npcs/LobbyRobotBaseNPCBehavior.h"
#include "client/game/scenes/game/BattleBaseScene.h"
#include "client/game/scenes/game/GameCommandHandler.h"
#include "client/game/scenes/game/physics/CustomPhysics.h"
#include "client/game/scenes/game/physics/SmartPhysicsSolver.h"
#include "client/game/scenes/game/ui/GameSceneHUD.h"
#include "client/input/InputScheme.h"
#include "client/input/InputSchemeView.h"
#include "client/input/mobile/InputSchemeBattleJoystickMobile.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/managers/tooltips/BaseTooltip.h"
#include "client/managers/tooltips/TooltipManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldMusicCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/models/progress/UserEffectsModel.h"
#include "client/online/models/room/GameModePetData.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/models/social/BlockingModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/ServiceManager.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/process/specific/snapshot/ProcessIsolatedSnapshot.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Scene3D.h"
#include "platform/gpu/GpuContext.h"

namespace tl {
namespace {

// 180 divided by pi. FastMath::Atan2 answers in radians, while the headings given to forceRobotTo
// are in degrees.
constexpr double DEGREES_PER_RADIAN = 57.29577951308232;
// The catalogue id that SpawnRobotByRelatedGameMode looks up in the arena.
constexpr const char* PARKOUR_START_ITEM = "world_item_parkour_start";
/// Tile codes from here on are blocks of the block catalogue.
constexpr int32_t FIRST_BLOCK_TILE = 10;
constexpr const char* DEBRIS_VIEW_ID = "mesh.small_plane";
/// The look-at offset of position packets: this many times the robot's forward direction.
constexpr double LOOK_AT_DISTANCE = 5;
/// The tooltip key of the own robot while it is re-keyed after a lost connection.
constexpr int32_t OWN_KEY_WHILE_REKEYED = -1;

// Called after each camera controller step, in Update and again in LateUpdate, so the projection
// follows both the controller's changes and a resized render target. Without a 3D scene or context
// the camera keeps its last projection.
void RecomputeProjection(CustomCamera3D& camera) {
    const Ref<Scene3D>& scene = GlobalData::GetInstance()->scene3D();
    if (scene && scene->context()) {
        camera.updateProjection(scene->context()->renderTargetWidth(), scene->context()->renderTargetHeight());
    }
}

/// The selection restored from the device, which carries only the pet's content id, becomes the loaded record, so
/// that what reads the selection later (the build menu's pet tile, the accessory shop) sees its level.
void ReplaceRestoredPetSelection(const Ref<UserPetValueObject>& loaded) {
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<UserPetValueObject> selected = user ? user->Session->Pet->selectedPet() : nullptr;
    // All three conditions matter: the player may have picked another pet while the details were
    // loading, and a selection that is already loaded must not be swapped for a second record of
    // the same pet.
    if (selected && selected->ContentId == loaded->ContentId && !selected->IsFullyLoaded()) {
        user->Session->Pet->setSelected(loaded);
    }
}

}  // namespace

GameScene::GameScene(Value params) : BaseScene(std::move(params)) {}

// The order follows the constructor arguments: the robot exists before the physics and its solver,
// the camera before its controller, the arena and camera before the mouse picking. With no 3D
// scene, or with physics of another kind, pPhysics stays null and no solver is made, which is why
// Update tests mPhysicsSolver.
void GameScene::OnConstructed() {
    pMainUserRobot = New<RobotAvatar>();
    const Ref<GlobalData>& global = GlobalData::GetInstance();
    if (global->scene3D()) {
        pPhysics = As<CustomPhysics>(global->scene3D()->physics());
    }
    if (pPhysics) {
        pPhysics->pRobot = pMainUserRobot;
        mPhysicsSolver = New<SmartPhysicsSolver>(pPhysics, pMainUserRobot);
    }
    pArena = New<Arena>(true, true, std::nullopt, true, false);
    pCamera = global->camera();
    pCameraController = New<CameraController>(pCamera);
    pMouseCollision = New<CustomMouseMeshCollision>(pArena, pCamera);
    pStateManager = New<SceneStateManager>();
    pEmitter = New<BaseMeshParticleSpawner>(ClassOf<Object>::Of<VoxelGibMesh>(), DEBRIS_VIEW_ID);
    BaseScene::OnConstructed();
    // The parts from here on are given the scene itself or its views, pKorvaneView and
    // pPlovetteView, which this method does not set. Keep them behind the base call unless the
    // views are known to exist earlier.
    pDropManager = New<DropManager>(Ref<GameScene>(this));
    pBulletManager = New<BulletManager>(pKorvaneView);
    pDamageNotificationDisplayer = New<FloatingTextNotificationDisplayer>(pPlovetteView);
    pRemotePetController = New<BaseRemotePetController>(pKorvaneView);
    const Ref<GameLevelConfiguration>& level = UserSessionHelper::pGame->pLevel;
    // The aggregate is stored in the session and not in the scene, and Reconnect reads it from
    // there to decide whether there is a room to return to. Each new play scene overwrites both
    // values.
    level->pAggregate = As<GameInstanceAggregate>(pParams.get(PARAM_AGGREGATE).asObject());
    level->pSelectedLevel = As<UserArenaValueObject>(pParams.get(PARAM_LEVEL_DATA).asObject());
    PreloadResources(PreloadedByEveryPlayScene());
}

// Null while the current scene is not a GameScene, so callers outside a play scene have to test
// the result.
Ref<GameScene> GameScene::current() {
    return As<GameScene>(BaseScene::current());
}

const std::vector<std::string>& GameScene::PreloadedByEveryPlayScene() {
    return ChatLogDisplayer::DEPENDENCIES();
}

// Built on first use and registered with the renderer's global alpha list at that moment, so a
// scene that draws nothing through it pays nothing. OnDispose undoes the registration; a call
// after that would build and register a new batch.
const Ref<MeshBatchesCollection>& GameScene::meshAlphaRenderBatch() {
    if (!mMeshAlphaRenderBatch) {
        mMeshAlphaRenderBatch = New<MeshBatchesCollection>(nullptr, ALPHA_BATCH_LAYER);
        KorvaneRendererAlphaList::GetInstance()->Add(mMeshAlphaRenderBatch);
    }
    return mMeshAlphaRenderBatch;
}

void GameScene::Update(double time, double deltaTime) {
    // Any of the calls below can lead to the scene being let go, so this reference keeps the
    // object alive until the method returns. The null tests serve the same case: OnDispose empties
    // the members, and the remaining steps are then skipped.
    Ref<GameScene> self(this);
    if (pInputScheme) {
        pInputScheme->Update(time, deltaTime);
    }
    // Arriving players are added before the roster is stepped, so a robot that joins in this frame
    // already gets its first update in it.
    if (pCommandHandler) {
        pCommandHandler->AddArrivingPlayers();
    }
    if (pRemoteRobotController) {
        pRemoteRobotController->Update(time, deltaTime);
    }
    if (pRemotePetController) {
        pRemotePetController->Update(time, deltaTime);
    }
    if (pArena) {
        pArena->Update(time, deltaTime);
    }
    if (pVoxelAnimationManager) {
        pVoxelAnimationManager->Update(time, deltaTime);
    }
    if (pStateManager) {
        pStateManager->Update(time, deltaTime);
    }
    // Physics runs after the input, the remote robots and the arena have been stepped, and before
    // the camera, so the camera follows where the robot stands in this frame and not where it
    // stood in the last one.
    if (mPhysicsSolver) {
        mPhysicsSolver->Update(deltaTime);
    }
    if (pCameraController) {
        pCameraController->Update(time, deltaTime);
        if (pCamera) {
            RecomputeProjection(*pCamera);
        }
    }
    if (mMeshAlphaRenderBatch) {
        mMeshAlphaRenderBatch->Update(time, deltaTime);
    }
    if (pBulletManager) {
        pBulletManager->Update(time, deltaTime);
    }
    if (pDropManager) {
        pDropManager->Update(time, deltaTime);
    }
    if (pDamageNotificationDisplayer) {
        pDamageNotificationDisplayer->Update(time, deltaTime);
    }
    // The timer runs after all parts have been stepped, so a robot change made in one of them is
    // already marked through mRobotChangedThisFrame when the countdown looks at it.
    updateRobotChangeTimer(deltaTime);
    OnUpdate(time, deltaTime);
}

// The second pass covers only the remote robots, the pets, the arena, the state manager and the
// camera. The camera again comes after the things it may look at, and its projection is computed
// anew because the controller has just run a second time.
void GameScene::LateUpdate(double time, double deltaTime) {
    Ref<GameScene> self(this);
    if (pRemoteRobotController) {
        pRemoteRobotController->LateUpdate(time, deltaTime);
    }
    if (pRemotePetController) {
        pRemotePetController->LateUpdate(time, deltaTime);
    }
    if (pArena) {
        pArena->LateUpdate(time, deltaTime);
    }
    if (pStateManager) {
        pStateManager->LateUpdate(time, deltaTime);
    }
    if (pCameraController) {
        pCameraController->LateUpdate(time, deltaTime);
        if (pCamera) {
            RecomputeProjection(*pCamera);
        }
    }
    OnLateUpdate(time, deltaTime);
}

void GameScene::setGpuUsage(bool enabled) {
    if (pArena) {
        pArena->setGpuUsage(enabled);
    }
}

void GameScene::InitUI() {
    // The hook runs before the HUD is read, so a HUD that a derived scene sets up there is found
    // below. If the HUD is of another type, the four members stay null and the methods that use
    // them do nothing.
    OnInitUI();
    if (const Ref<GameSceneHUD> hud = As<GameSceneHUD>(sceneContext()->hud())) {
        // These are borrowed from the HUD: OnDispose only drops the references and leaves the
        // disposal of the components to others.
        mChatLog = hud->pChatLogDisplayer;
        mHealthBar = hud->pUserHealthBar;
        mZozozaVadmsHud = As<SocialActionsHud>(hud->GetComponentByClass(ClassOf<Object>::Of<SocialActionsHud>()));
        if (mZozozaVadmsHud) {
            // The social actions panel starts hidden in each scene and appears only through
            // ShowSocialItemsHud.
            mZozozaVadmsHud->ForceHide();
        }
        mInventoryHud = As<InventoryHud>(hud->GetComponentByClass(ClassOf<Object>::Of<InventoryHud>()));
    }
}

Ref<GameObject> GameScene::GetUserControlledGameObject() {
    return pMainUserRobot;
}

// Reconnection.

void GameScene::Reconnect(const Callback<void()>& start, const Callback<void()>& success,
                          const Callback<void()>& fail) {
    // Tries the cheap answers first. No room to return to, or a connection that is already up,
    // counts as success; a room of another game mode, or CanReconnect saying no, counts as
    // failure. Only then is start called and the scene torn down for re-entry. start may be empty,
    // but success and fail are called without a test, so both must be given.
    mPendingReconnectSuccess = nullptr;
    const Ref<GameInstanceAggregate>& room = UserSessionHelper::pGame->pLevel->pAggregate;
    if (!room || !room->HasRoomInformation()) {
        success();
        return;
    }
    // This scene can only continue a room of its own mode; for a room of another mode the caller
    // has to take a different way in.
    if (room->gameMode() != gameMode()) {
        fail();
        return;
    }
    if (ConnectionController::GetInstance()->IsGameConnectionReady(gameMode())) {
        success();
        return;
    }
    if (!CanReconnect()) {
        fail();
        return;
    }
    if (start) {
        start();
    }
    // The own entries move to the key -1 before the cleaning starts. CleanTooltips spares negative
    // keys, so the own name tag and text bubble survive while those of the other players go.
    UpdateCredentials(OWN_KEY_WHILE_REKEYED);
    CleanTooltips();
    if (pRemoteRobotController) {
        const auto& list = pRemoteRobotController->pAvatarList;
        // Noted after the re-keying, which may itself put the robot on the list, and before
        // Remove, after which the answer would be lost. OnReconnectedSuccess relies on it to
        // decide whether the robot returns to the roster.
        mWasOwnRobotOnRoster = pMainUserRobot && std::find(list.begin(), list.end(), pMainUserRobot) != list.end();
        if (pMainUserRobot) {
            // The own robot is taken out under its temporary key before Clean empties the roster,
            // because the scene goes on using it in the new room.
            pRemoteRobotController->Remove(OWN_KEY_WHILE_REKEYED, false, true);
        }
        pRemoteRobotController->Clean();
    }
    if (pRemotePetController) {
        pRemotePetController->Clean();
    }
    // The new room knows nothing of what the lost one handed out for the round or the session.
    if (const Ref<UserModel>& user = GameModels::pUser) {
        user->Inventory->CleanTemporaryInventory();
        user->UserEffects->RemoveSessionEffects();
    }
    if (mInventoryHud) {
        mInventoryHud->Reset();
    }
    // success is held back because OnReconnectedSuccess has to restore the roster and camera
    // first. fail needs no such step and is handed over directly.
    mPendingReconnectSuccess = success;
    sceneContext()->CreateOrConnectToRoom(Bind(this, &GameScene::OnReconnectedSuccess), fail);
}

// Puts the own robot back on the roster, with the record it already carries, before the caller
// hears of the success. The caller can therefore count on the robot and the camera behaviours
// being in place.
void GameScene::OnReconnectedSuccess() {
    if (mWasOwnRobotOnRoster && pRemoteRobotController && pMainUserRobot && pMainUserRobot->pGameModeData) {
        pRemoteRobotController->Add(pMainUserRobot->pGameModeData, pMainUserRobot);
        AddCameraBehaviors();
    }
    // The callback is moved to a local and the member emptied before the call, so a callback that
    // starts another Reconnect can store its own without having it wiped here.
    if (Callback<void()> success = std::move(mPendingReconnectSuccess)) {
        mPendingReconnectSuccess = nullptr;
        success();
    }
}

// Moves the own player from the present SmartfoxUserId to newId in the user data, both tooltip
// maps and the avatar map. With an id of 42 and newId -1, the entries under 42 end up under -1; a
// later call with 57 takes them from -1 to 57. Without the robot, its record or the roster,
// nothing changes at all, not even the id.
void GameScene::UpdateCredentials(int32_t newId) {
    if (!pMainUserRobot || !pMainUserRobot->pGameModeData || !pRemoteRobotController) {
        return;
    }
    const Ref<GameModeUserData> own = pMainUserRobot->pGameModeData;
    const int32_t old = own->SmartfoxUserId;
    BaseRemoteRobotController& roster = *pRemoteRobotController;
    roster.pUserDataMap.erase(old);
    roster.pUserDataMap[newId] = own;
    moveTooltip(pTextBubblesTooltips, old, newId);
    moveTooltip(pNameTagsTooltips, old, newId);
    // The avatar map is touched only if the robot was in it, so re-keying does not enter a robot
    // that was off the roster. The list holds the robot itself and not its id, so it is added only
    // where it is absent.
    if (roster.pAvatarMap.erase(old) > 0) {
        roster.pAvatarMap[newId] = pMainUserRobot;
        auto& list = roster.pAvatarList;
        if (std::find(list.begin(), list.end(), pMainUserRobot) == list.end()) {
            list.push_back(pMainUserRobot);
        }
    }
    // The record changes last. It is shared with the maps above, and its old value was the key
    // needed to find the entries.
    own->SmartfoxUserId = newId;
}

void GameScene::moveTooltip(TooltipMap& map, int32_t from, int32_t to) {
    auto found = map.find(from);
    if (found == map.end()) {
        return;
    }
    // The tooltip is taken out before the entry is erased, and the new entry is made only
    // afterwards. This order also holds when from and to are the same key: the tooltip then simply
    // goes back under it.
    Ref<BaseTooltip> tooltip = std::move(found->second);
    map.erase(found);
    map[to] = std::move(tooltip);
}

void GameScene::CleanTooltips() {
    for (TooltipMap* map : {&pNameTagsTooltips, &pTextBubblesTooltips}) {
        for (auto entry = map->begin(); entry != map->end();) {
            // Room ids in use here are not negative, and -1 marks the own robot during a
            // reconnect, so its tooltips are passed over and stay in the map.
            if (entry->first < 0) {
                ++entry;
                continue;
            }
            TooltipManager::GetInstance()->RemoveTooltip(entry->second);
            entry->second->Dispose();
            // erase returns the entry that follows, so the loop advances without touching the
            // iterator it has just invalidated.
            entry = map->erase(entry);
        }
    }
}

// Placing robots.

void GameScene::forceRobotTo(double x, double y, double z, double angle, bool resetVelocities) {
    // Moves only the own robot. Unlike Spawn, it neither resets the camera nor refreshes the
    // interpolator, the block sampler or the position sender.
    if (!pMainUserRobot) {
        return;
    }
    if (const auto body =
            As<RobotAvatarPhysicsBehavior>(pMainUserRobot->GetBehaviorByType(BehaviorType::BEHAVIOR_PHYSICS))) {
        // KEEP_HEADING is the scene's own marker and is translated here into the one the physics
        // behaviour understands. Passed on as it is, it would be taken for a real angle.
        body->ForceWorldPosition(x, y, z, angle == KEEP_HEADING ? RobotAvatarPhysicsBehavior::KEEP_ANGLE : angle,
                                 resetVelocities);
        return;
    }
    // Without physics the node is only moved: the heading belongs to the physics behaviour.
    pMainUserRobot->setPosition(x, y, z);
}

// The callers must have checked pArena, which is read here without a test. False means that the
// robot was not moved, so a caller can fall back on another spawn method.
bool GameScene::placeRobotAtItem(const Ref<VoxelMeshObject>& item) {
    if (!item || !item->pVO || !pMainUserRobot || !pArena->pChunkManager) {
        return false;
    }
    // HELPER_POSITION and HELPER_ROTATION are scratch vectors, so what is read into them has to be
    // used before another call can overwrite them.
    item->getPosition(HELPER_POSITION, false);
    item->getRotation(HELPER_ROTATION);
    // The robot is set half a cell above the item's position: with a grid size of 10, an item at
    // height 30 puts it at 35. Only the item's turn about the vertical axis is taken over, so a
    // tilted item does not tilt the robot.
    const double halfCell = pArena->pChunkManager->pVoxelsConfig->pGridSize * 0.5;
    pMainUserRobot->setPosition(HELPER_POSITION.x, HELPER_POSITION.y + halfCell, HELPER_POSITION.z, false);
    pMainUserRobot->setRotation(0, HELPER_ROTATION.y, 0);
    return true;
}

bool GameScene::SpawnRobotByWorldItemType(int32_t type) {
    // The test of pArena comes first and ends the expression, which protects both the lookup and
    // the unguarded read in placeRobotAtItem.
    return pArena && placeRobotAtItem(pArena->GetMeshByType(type));
}

bool GameScene::SpawnRobotByRelatedGameMode() {
    return pArena && placeRobotAtItem(pArena->GetMeshByCatalogId(PARKOUR_START_ITEM));
}

// Gathers the columns whose topmost tile is a catalogue block that does no damage, then picks one
// of them at random. Columns with a lower tile code, an unknown block or a damage block on top are
// left out. If no column remains, it returns false and the robot stays where it is. The search
// visits the full width times depth of the world, so it is not meant for every frame.
bool GameScene::SpawnRobotOnRandomValidVoxel() {
    const Ref<WorldChunkManager>& world = pArena ? pArena->pChunkManager : nullptr;
    if (!world || !pMainUserRobot) {
        return false;
    }
    const VoxelConfig& config = *world->pVoxelsConfig;
    std::vector<std::pair<int32_t, int32_t>> columns;
    for (int32_t x = 0; x < config.pVoxelsPerWidth; ++x) {
        for (int32_t z = 0; z < config.pVoxelsPerDepth; ++z) {
            const int32_t tile = world->GetVoxelInTile(x, world->GetHighestTile(x, z), z);
            if (tile < FIRST_BLOCK_TILE) {
                continue;
            }
            const Ref<BaseBlockCatalogItemValueObject> block =
                CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(tile);
            if (block && !block->IsType(BaseBlockCatalogItemValueObject::BLOCK_TYPE_DAMAGE)) {
                columns.emplace_back(x, z);
            }
        }
    }
    if (columns.empty()) {
        return false;
    }
    const int32_t count = static_cast<int32_t>(columns.size());
    // The clamp keeps the index within the list whatever the generator answers at its upper end.
    // It needs a list that is not empty, which the test above ensures.
    const auto [column, row] = columns[static_cast<size_t>(std::clamp(RandomCustom::Integer(count), 0, count - 1))];
    const double grid = config.pGridSize;
    // The half puts the robot in the middle of the cell: column 3 with a grid size of 10 and an
    // offset of 5 gives 3.5 * 10 + 5 = 40.
    const double x = (column + 0.5) * grid + config.pOffsetTileXInUnits;
    const double z = (row + 0.5) * grid + config.pOffsetTileZInUnits;
    // One tile above the highest one is its upper face: with the top tile at 4 and a grid size of
    // 10, the robot stands at 50.
    const double y = (world->GetHighestTile(column, row) + 1) * grid;
    // Turns the robot towards the middle of the world. The x difference is the first argument, so
    // 0 degrees looks along +z and 90 along +x: from (40, 100) with the middle at (100, 100), the
    // differences are 60 and 0, which gives 90.
    const double heading =
        FastMath::Atan2(config.pWorldWidthWithOffset * 0.5 - x, config.pWorldDepthWithOffset * 0.5 - z) *
        DEGREES_PER_RADIAN;
    forceRobotTo(x, y, z, heading, false);
    // pPosition is written directly as well, so it holds the spawn point at once, whichever way
    // forceRobotTo went.
    pMainUserRobot->pPosition.init(x, y, z);
    return true;
}

bool GameScene::SpawnRobotNearCamera() {
    const Ref<WorldChunkManager>& world = pArena ? pArena->pChunkManager : nullptr;
    if (!world || !pCameraController || !pMainUserRobot) {
        return true;
    }
    const VoxelConfig& config = *world->pVoxelsConfig;
    const double grid = config.pGridSize;
    Vec3 cameraAt;
    pCameraController->GetCameraPosition(false, cameraAt);
    Vec3 direction;
    pCameraController->GetCameraDir(false, direction);
    // A camera outside the world is brought to the nearest edge column. With 16 columns, a grid
    // size of 10 and no offset, x = 200 gives 20, clamped to 15, and the robot lands at 155; x =
    // -25 gives -2, clamped to 0, and it lands at 5.
    const int32_t column = std::clamp(static_cast<int32_t>((cameraAt.x - config.pOffsetTileXInUnits) / grid), 0,
                                      config.pVoxelsPerWidth - 1);
    const int32_t row = std::clamp(static_cast<int32_t>((cameraAt.z - config.pOffsetTileZInUnits) / grid), 0,
                                   config.pVoxelsPerDepth - 1);
    const double x = (column + 0.5) * grid + config.pOffsetTileXInUnits;
    const double z = (row + 0.5) * grid + config.pOffsetTileZInUnits;
    // The higher of the ground and the camera wins. Over ground at 50, a camera at 80 starts the
    // robot in the air at 80, while a camera at 30, below the surface, still puts it on the ground
    // at 50.
    const double y = std::max((world->GetHighestTile(column, row) + 1) * grid, cameraAt.y);
    // Straight up or down gives no heading; the fast arc tangent then answers a number all the same.
    const double heading = FastMath::Atan2(direction.x, direction.z) * DEGREES_PER_RADIAN;
    forceRobotTo(x, y, z, heading, true);
    pMainUserRobot->pPosition.init(x, y, z);
    return true;
}

// Uses the exact middle of the world for x and z, not the middle of a cell; the column and row
// serve only to find the ground height. With a width of 170, an offset of 5 and a grid size of 10,
// x is 85 and the column is 8. The heading is kept and the velocities are reset.
void GameScene::SpawnRobotOnCenterVoxel() {
    const Ref<WorldChunkManager>& world = pArena ? pArena->pChunkManager : nullptr;
    if (!world || !pMainUserRobot) {
        return;
    }
    const VoxelConfig& config = *world->pVoxelsConfig;
    const double x = config.pWorldWidthWithOffset * 0.5;
    const double z = config.pWorldDepthWithOffset * 0.5;
    const int32_t column = static_cast<int32_t>((x - config.pOffsetTileXInUnits) / config.pGridSize);
    const int32_t row = static_cast<int32_t>((z - config.pOffsetTileZInUnits) / config.pGridSize);
    const double y = (world->GetHighestTile(column, row) + 1) * config.pGridSize;
    forceRobotTo(x, y, z, KEEP_HEADING, true);
    pMainUserRobot->pPosition.init(x, y, z);
}

// Places any robot, own or remote, and then brings each behaviour that remembers the old place up
// to date. The placing must come first, since the steps after it read the robot's new position and
// direction.
void GameScene::Spawn(const Ref<RobotAvatar>& robot, double x, double y, double z, double angle) {
    if (!robot) {
        return;
    }
    if (const auto body = As<RobotAvatarPhysicsBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_PHYSICS))) {
        // Only the own robot has the camera on it, so the spawn of another player must not disturb
        // the view.
        if (robot == pMainUserRobot) {
            ResetCameraBehaviors();
        }
        body->ForceWorldPosition(x, y, z, angle == KEEP_HEADING ? RobotAvatarPhysicsBehavior::KEEP_ANGLE : angle, true);
    } else {
        robot->setPosition(x, y, z);
        // Unlike forceRobotTo, this sets the heading on the node when there is no physics
        // behaviour, because a robot without one still has to face the way its spawn asks.
        if (angle != KEEP_HEADING) {
            robot->setRotation(0, angle, 0);
        }
    }
    if (const auto sampler = As<RobotAvatarCheckVoxelBelowBehavior>(
            robot->GetBehaviorByType(BehaviorType::BEHAVIOR_VOXEL_BELOW_CHECK))) {
        // What the sampler knows belongs to the block at the old place. It forgets that and at
        // once takes notice of the block now below, without waiting for its own next check.
        sampler->Reset();
        sampler->ForceTouchBelowBlock();
    }
    if (const auto interpolator = As<RobotAvatarPositionInterpolatorBehavior>(
            robot->GetBehaviorByType(BehaviorType::BEHAVIOR_INTERPOLATOR))) {
        Vec3 facing;
        robot->getDir(facing, false);
        const double ahead = BaseOnlinePositionSender::LOOK_AHEAD;
        // The interpolator is restarted at the new place; otherwise it would go on from its old
        // course and slide the robot across the map. Its second point lies LOOK_AHEAD in front:
        // with a value of 2, a robot at (10, 0, 10) facing +z gets (10, 0, 12).
        interpolator->ReInitialize(x, y, z, x + ahead * facing.x, y + ahead * facing.y, z + ahead * facing.z, 0, 0);
    }
    if (const auto sender =
            As<BaseOnlinePositionSender>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_ONLINE_POSITION_UPDATE))) {
        // Comes last, so that the position sent is the final one, and at once, so that the others
        // do not go on seeing the robot at its old place until the next regular update.
        sender->SendNow();
    }
}

// The camera.

void GameScene::ResetCameraBehaviors() {
    if (!pCameraController) {
        return;
    }
    // The player camera has its own way back to its defaults, while the shake uses the general
    // Reset of a behaviour. Either may be absent, for instance before AddCameraBehaviors has run.
    if (auto player =
            As<BasePlayerCameraBehavior>(pCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_BASE))) {
        player->ResetToDefaultValues();
    }
    if (Ref<Behavior> shake = pCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE)) {
        shake->Reset();
    }
}

// Returns false when the resource is missing, when its content is not bytes or when the arena
// cannot be built from them. The arena itself must already exist.
bool GameScene::InitArenaFromResource(const std::string& resourceId) {
    const Ref<Resource> resource = ResourceManager::GetInstance()->GetResource(resourceId);
    const Value content = resource ? resource->content() : Value();
    const bool built = content.isBytes() && pArena->InitFromBytearray(content.asBytes());
    // This depends only on the chunk manager being there and not on the build having worked, so
    // the line checker is set up even when the result is false.
    if (pArena->pChunkManager) {
        pArena->pChunkManager->InitLineChecker();
    }
    return built;
}

// Can be called repeatedly, as after a reconnect: shake and water are added only where they are
// absent, so they do not pile up on the controller. The required camera, in contrast, is set anew
// on each call.
void GameScene::AddCameraBehaviors(bool forceReset) {
    if (pMainUserRobot) {
        if (auto dynamic = As<RobotAvatarDynamicCameraBehavior>(
                pMainUserRobot->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_DYNAMIC))) {
            dynamic->SetRequiredCamera(forceReset);
        }
    }
    if (!pCameraController) {
        return;
    }
    if (!pCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE)) {
        pCameraController->AddBehavior(New<CameraShakeBehavior>());
    }
    if (!pCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_WATER)) {
        // The water behaviour is given the arena of this moment, so the arena has to be in place
        // before the first call.
        pCameraController->AddBehavior(New<CameraWaterBehavior>(pArena));
    }
}

void GameScene::SetCameraType(bool) {
    if (!pMainUserRobot) {
        return;
    }
    if (auto dynamic = As<RobotAvatarDynamicCameraBehavior>(
            pMainUserRobot->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_DYNAMIC))) {
        dynamic->SetRequiredCamera();
    }
}

// Also false before AddCameraBehaviors has added the water behaviour, since there is then nothing
// that could tell.
bool GameScene::IsCameraUnderWater() const {
    if (!pCameraController) {
        return false;
    }
    auto water = As<CameraWaterBehavior>(pCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_WATER));
    return water && water->isUnderWater();
}

void GameScene::SetControlsType(int32_t type) {
    if (const auto joystick = As<InputSchemeBaseJoystickMobile>(pInputScheme)) {
        joystick->ChangeControlsType(type);
    }
    if (pMainUserRobot) {
        if (const auto weapon = pMainUserRobot->GetBehavior<WeaponBehavior>(true)) {
            // Aiming with the weapon is switched on for crosshair controls and off for the other
            // types, so each change of controls has to pass through here to keep the weapon in
            // step.
            weapon->setUseWeaponToAim(type == BattleBaseScene::CROSSHAIR_CONTROLS);
        }
    }
    // The camera goes back to its defaults after the switch, so settings reached under the old
    // controls do not carry over to the new ones.
    ResetCameraBehaviors();
}

// Changing robots.

void GameScene::ApplyVOToRobot(const Ref<RobotAvatar>& robot, const Ref<UserVehicleValueObject>& vo) {
    // Gives a robot another vehicle while the avatar object and its record stay the same: off the
    // roster, weapons and parts removed, built anew, back on the roster. A robot that is not on
    // the roster is left untouched.
    if (!pRemoteRobotController || !robot) {
        return;
    }
    BaseRemoteRobotController& roster = *pRemoteRobotController;
    if (std::find(roster.pAvatarList.begin(), roster.pAvatarList.end(), robot) == roster.pAvatarList.end()) {
        return;
    }
    Ref<GameScene> self(this);
    // Held in a local so that the same record can be used to leave the roster and to enter it
    // again, whatever Clean does to the robot's own fields in between.
    const Ref<GameModeUserData> record = robot->pGameModeData;
    // Only a change from an existing vehicle starts the wait; the first dressing of the own robot
    // has nothing to announce. Another change during the wait sets the timer back to full, so
    // quick changes end in a single announcement, that of the last vehicle.
    if (robot == pMainUserRobot && robot->pRobotVO) {
        mRobotChangeTimer = CHANGE_ROBOT_WAIT_TIME;
        mRobotChangedThisFrame = true;
        if (const auto jump = As<RobotAvatarInputJumpBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_JUMP))) {
            jump->consumeJump();
        }
    }
    robot->pRobotVO = nullptr;
    if (record) {
        roster.Remove(record->SmartfoxUserId, false, true);
    }
    robot->RemoveAllWeapons();
    robot->Clean();
    const bool blocked = record && GameModels::pSocialModel && GameModels::pSocialModel->pBlocking &&
                         GameModels::pSocialModel->pBlocking->IsOrHasBlocked(record->ProfileId);
    // The robot of a blocked player gets the neutral build and vo is not used for it. It still
    // returns to the roster below, so it goes on taking part in the game.
    if (blocked) {
        BaseRemoteRobotController::BuildNeutralRobot(*robot);
    } else {
        robot->Init(vo);
    }
    if (record) {
        roster.Add(record, robot);
    }
}

// Between frames the timer is either ROBOT_CHANGE_IDLE or above zero, because a countdown that
// reaches zero is set to idle at once. With a wait of 2 and frames of 0.5, the frame of the change
// does not count and the fourth frame after it completes the change.
void GameScene::updateRobotChangeTimer(double deltaTime) {
    if (mRobotChangeTimer == ROBOT_CHANGE_IDLE) {
        return;
    }
    // The frame of the change began before it: its time is not part of the wait.
    if (std::exchange(mRobotChangedThisFrame, false)) {
        return;
    }
    mRobotChangeTimer -= deltaTime;
    if (mRobotChangeTimer <= 0) {
        // Set to idle before the completion runs, so a change made from within it can start a new
        // wait that is not overwritten here.
        mRobotChangeTimer = ROBOT_CHANGE_IDLE;
        completeRobotChange();
    }
}

// Runs once the wait is over, by which time the robot may be gone or without a vehicle; then there
// is nothing to picture or to announce. The snapshot is taken in any case, while the message needs
// a connected room.
void GameScene::completeRobotChange() {
    if (!pMainUserRobot || !pMainUserRobot->pRobotVO) {
        return;
    }
    // The pictures' process registers the clickable meshes again once it has given the scene back.
    New<ProcessIsolatedAvatarSnapshot>()->Execute(pMainUserRobot);
    // Offline scenes and a room that is being joined again have no game connection: the room hears of the robot
    // from the next entry, which carries it.
    const Ref<SFSGameConnection> room = activeGameConnection();
    if (!room || !room->IsConnectedToServer()) {
        LogInfo("room: no room to tell of the robot change");
        return;
    }
    LogInfo("room: the robot change is announced");
    // Only the content id travels, and it is read now and not when the wait began, so the room
    // hears of the vehicle the robot has at this moment.
    room->SendOnly(SFSCommand::CHANGE_VEHICLE, Value::MakeList({Value(pMainUserRobot->pRobotVO->ContentId)}));
}

// Highlights.

void GameScene::HighlightUsers() {
    if (!pRemoteRobotController) {
        return;
    }
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    // The walk goes by index, reads the size anew at each step and holds its own reference to the
    // robot, so a list that changes while a behaviour is added does not break it.
    for (size_t index = 0; index < pRemoteRobotController->pAvatarList.size(); ++index) {
        const Ref<RobotAvatar> robot = pRemoteRobotController->pAvatarList[index];
        const Ref<GameModeUserData>& record = robot->pGameModeData;
        // Passes over robots without a record, those with a negative id, such as the own robot
        // during a reconnect, and the own player's robot by its actor id.
        if (!record || record->SmartfoxUserId < 0 || (user && record->ActorId == user->ActorId)) {
            continue;
        }
        const bool befriendable = user && user->CanAddAsFriend(record->ProfileId, record->SocialRegion);
        const bool friendAlready = social && social->IsFriend(record->ProfileId, record->SocialRegion);
        // Marks the players who could still become friends. Without a user model befriendable is
        // false and nobody is marked. The test for an existing highlight lets the method run again
        // as players join.
        if (befriendable && !friendAlready && !robot->GetBehaviorByType(BehaviorType::BEHAVIOR_HIGHLIGHT)) {
            robot->AddBehavior(New<RobotAvatarHighlightBehavior>());
        }
    }
}

void GameScene::HighlightNPCS() {
    if (!pArena) {
        return;
    }
    // A copy: the shared list is refilled by any search that the new behaviours make.
    const std::vector<Ref<Behavior>> characters = pArena->GetBehaviorList<LobbyRobotBaseNPCBehavior>(true);
    for (const Ref<Behavior>& behavior : characters) {
        const auto character = As<LobbyRobotBaseNPCBehavior>(behavior);
        // -1 stands in for a character without a catalogue item, so the comparison with the two
        // NO_GUIDE values below needs no separate null test.
        const int32_t item = character && character->catalogItem() ? character->catalogItem()->UniqueId : -1;
        if (!character || item == NO_GUIDE_ITEM || item == NO_GUIDE_ITEM_TOO) {
            continue;
        }
        const Ref<RobotAvatar>& robot = character->robot();
        if (robot && !robot->GetBehaviorByType(BehaviorType::BEHAVIOR_HIGHLIGHT)) {
            robot->AddBehavior(New<RobotAvatarHighlightBehavior>());
        }
    }
}

// Music.

Ref<SoundConfig> GameScene::GetMusicForScene() const {
    // Picks the track from the mode first and the world second. In the lobby, the VIP lobby,
    // mining and parkour training the season decides even if the world names a track. In other
    // modes a WorldMusicId of 7 gives the track with that id, and an id of 0 leaves the choice to
    // the season. A mode without a catalogue entry has no music.
    const int32_t mode = gameMode();
    if (!CatalogsModel::pGameModeCatalog || !CatalogsModel::pGameModeCatalog->GetValueObject(mode)) {
        return nullptr;
    }
    const bool worldChooses = mode != GAME_MODE_MINING && mode != GAME_MODE_PARKOUR_TRAINING &&
                              mode != GAME_MODE_VIP_LOBBY && mode != GAME_MODE_LOBBY;
    const int32_t worldMusic = pArena && pArena->pVo ? pArena->pVo->WorldMusicId : 0;
    if (worldChooses && worldMusic != 0 && CatalogsModel::pWorldMusicCatalog) {
        const auto music =
            As<WorldMusicCatalogItemValueObject>(CatalogsModel::pWorldMusicCatalog->GetByUniqueId(worldMusic));
        // A world track that the catalogue does not know ends in no music; the season's track does
        // not step in for it.
        return music ? music->Config : nullptr;
    }
    return SeasonManager::GetInstance()->GetSceneMusic(mode);
}

// Useful only once the arena has its pVo. Before that the world's music id counts as 0, and the
// season's track would be loaded in place of the world's own.
void GameScene::PreloadSceneMusic() {
    if (const Ref<SoundConfig> music = GetMusicForScene()) {
        PreloadResource(music->pPath);
    }
}

// Services of later modes.

void GameScene::HideInputSchemeView(int32_t reason) {
    if (const Ref<InputSchemeView> view = pInputScheme ? As<InputSchemeView>(pInputScheme->view()) : nullptr) {
        view->Hide(reason);
    }
}

void GameScene::ShowInputSchemeView(int32_t reason) {
    if (const Ref<InputSchemeView> view = pInputScheme ? As<InputSchemeView>(pInputScheme->view()) : nullptr) {
        view->Show(reason);
    }
}

// The presence of the behaviour on the robot is the only record of camera mode; the scene keeps no
// flag of its own that could drift from it.
bool GameScene::HasCameraModeBehavior() const {
    return pMainUserRobot && pMainUserRobot->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_MODE);
}

// Pauses or resumes a camera mode that has been started, keeping the behaviour on the robot.
// Starting and ending it belong to StartCameraModeBehavior and StopCameraModeBehavior, and without
// a start this does nothing.
void GameScene::SetCameraModeActive(bool active) {
    const Ref<Behavior> cameraMode =
        pMainUserRobot ? pMainUserRobot->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_MODE) : nullptr;
    if (!cameraMode) {
        return;
    }
    if (active) {
        cameraMode->Activate();
    } else {
        cameraMode->Deactivate();
    }
}

void GameScene::StartCameraModeBehavior() {
    if (pMainUserRobot && !HasCameraModeBehavior()) {
        pMainUserRobot->AddBehavior(New<CameraModeBehavior>(Ref<GameScene>(this)));
    }
}

void GameScene::StopCameraModeBehavior() {
    if (pMainUserRobot) {
        pMainUserRobot->RemoveBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_MODE);
    }
}

bool GameScene::HasProfileInRoster(const std::string& profileId) const {
    return pRemoteRobotController && pRemoteRobotController->GetGameUserByProfileId(profileId);
}

bool GameScene::HasPetInRoster(int32_t contentId) const {
    return pRemotePetController && pRemotePetController->GetPetByContentId(contentId);
}

void GameScene::RemovePetFromRoster(int32_t contentId) {
    if (pRemotePetController) {
        pRemotePetController->Remove(contentId, true);
    }
}

// A pet known only by its content id takes a detour: its details are requested, and the reply
// calls this method again with the full record. The loop ends there, because the reply is used
// only if the record is fully loaded.
void GameScene::AddPetToRoster(const Ref<UserPetValueObject>& pet) {
    const Ref<UserModel>& user = GameModels::pUser;
    if (!pet || !user || !pRemotePetController || !pMainUserRobot) {
        return;
    }
    if (!pet->IsFullyLoaded()) {
        // A selection restored from the device carries only its content id: its details come first.
        loadOwnPetDetails(pet->ContentId);
        return;
    }
    Ref<GameScene> self(this);
    // The owner's earlier pet leaves before the new one enters, so a player has one pet at a time
    // in the roster.
    pRemotePetController->RemoveForOwner(user->ActorId, true);
    pet->OwnerId = user->ActorId;
    const Ref<GameModePetData> data = New<GameModePetData>();
    data->VO = pet;
    Vec3 at;
    pMainUserRobot->GetOnlinePosition(at);
    // The fractions are dropped for the start position: a robot at x = 12.7 gives 12.
    data->InitialPosX = ToInt32(at.x);
    data->InitialPosY = ToInt32(at.y);
    data->InitialPosZ = ToInt32(at.z);
    if (user->UserEffects) {
        *data->Effects =
            user->UserEffects->GetEffectsBy(GameInitialReceiveEntityEffectData::EFFECT_TYPE_PET, pet->ContentId);
    }
    const Ref<PetAvatar> avatar = New<PetAvatar>();
    avatar->Init(pet);
    pRemotePetController->AddPet(avatar, data, pMainUserRobot);
    // Announced after AddPet, since the message takes position and direction from the avatar
    // itself.
    announceOwnPet(*avatar);
}

void GameScene::announceOwnPet(PetAvatar& pet) {
    const Ref<SFSGameConnection> connection = activeGameConnection();
    // Without a game connection the pet stays on the local roster and nobody else is told.
    if (!connection || !pet.pPetVO) {
        return;
    }
    Vec3 at;
    pet.getPosition(at, false);
    Vec3 forward;
    pet.getDir(forward, false);
    LogInfo("pets: the own pet {} joins the room at ({:.0f}, {:.0f})", pet.pPetVO->ContentId, at.x, at.z);
    // Sends the content id, the position and a point one forward step ahead, kept at the pet's own
    // height. A pet at (10, 0, 10) facing +z sends (10, 0, 11) as the point it looks at.
    connection->SendOnly(SFSCommand::FETCH_PET,
                         Value::MakeList({Value(pet.pPetVO->ContentId), Value(at.x), Value(at.y), Value(at.z),
                                          Value(at.x + forward.x), Value(at.y), Value(at.z + forward.z)}));
}

void GameScene::loadOwnPetDetails(int32_t contentId) {
    const Ref<ContentService>& content = ServiceManager::pContentService;
    if (!content) {
        return;
    }
    // The reply can come after the scene has gone. A weak reference lets the scene be released
    // meanwhile, and the lock in the reply finds out whether it is still there.
    const Weak<GameScene> weak(Ref<GameScene>(this));
    content->GetPetDetails(
        contentId,
        [weak](const Value& reply) {
            const Ref<UserPetValueObject> pet = reply.asObjectOf<UserPetValueObject>();
            if (!pet || !pet->IsFullyLoaded()) {
                return;
            }
            // Done before the scene is looked up, because the selection lives in the session: the
            // loaded record is of use there even if this scene no longer exists.
            ReplaceRestoredPetSelection(pet);
            if (const Ref<GameScene> scene = weak.lock()) {
                scene->AddPetToRoster(pet);
            }
        },
        [](const Ref<ServerError>&) { LogWarn("pets: the own pet's details cannot be had"); });
}

// Can be called again at no cost while the selected pet is on the roster: the test by content id
// keeps it from being removed, rebuilt and announced a second time.
void GameScene::AddOwnPetFromSession() {
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<UserPetValueObject> selected = user ? user->Session->Pet->selectedPet() : nullptr;
    if (selected && !HasPetInRoster(selected->ContentId)) {
        AddPetToRoster(selected);
    }
}

void GameScene::CloseSocialItemsHud() {
    // Closes the open panel only; taking it out of sight altogether is the work of
    // HideSocialItemsHud.
    if (mZozozaVadmsHud) {
        mZozozaVadmsHud->Hide(true);
    }
}

void GameScene::ShowSocialItemsHud() {
    if (mZozozaVadmsHud) {
        mZozozaVadmsHud->setVisible(true);
        LogInfo("play scene: the social actions panel shows");
    }
}

void GameScene::HideSocialItemsHud() {
    if (!mZozozaVadmsHud) {
        return;
    }
    // An open panel would come back open with the next round.
    if (mZozozaVadmsHud->isOpen()) {
        mZozozaVadmsHud->Hide(true);
    }
    mZozozaVadmsHud->setVisible(false);
    LogInfo("play scene: the social actions panel is out of sight");
}

// Disposal.

void GameScene::disposeTooltips(TooltipMap& map, bool keepOwn) {
    // With keepOwn, the tooltip under the temporary own key is neither taken from the
    // TooltipManager nor disposed here. The map is emptied in both cases, and only after the loop,
    // so no entry is erased during the walk.
    for (auto& [key, tooltip] : map) {
        if (keepOwn && key == OWN_KEY_WHILE_REKEYED) {
            continue;
        }
        TooltipManager::GetInstance()->RemoveTooltip(tooltip);
        tooltip->Dispose();
    }
    map.clear();
}

void GameScene::OnDispose() {
    // A robot change still waiting is dropped without an announcement, and a pending reconnect
    // callback is forgotten, so neither can act on a scene that is being taken down.
    mRobotChangeTimer = ROBOT_CHANGE_IDLE;
    mPendingReconnectSuccess = nullptr;
    // Here and below, a member is moved to a local before its Dispose runs. Code that reaches back
    // into the scene from within a Dispose then finds the member empty and skips it, and nothing
    // is disposed twice.
    if (Ref<BaseMeshParticleSpawner> emitter = std::move(pEmitter)) {
        emitter->Dispose();
    }
    if (Ref<GameCommandHandler> handler = std::move(pCommandHandler)) {
        handler->Dispose();
    }
    mChatLog = nullptr;
    mHealthBar = nullptr;
    mZozozaVadmsHud = nullptr;
    mInventoryHud = nullptr;
    if (Ref<SceneStateManager> states = std::move(pStateManager)) {
        states->Dispose();
    }
    if (Ref<VoxelEditorAnimationManager> animations = std::move(pVoxelAnimationManager)) {
        animations->Dispose();
    }
    disposeTooltips(pTextBubblesTooltips, true);
    disposeTooltips(pNameTagsTooltips, true);
    if (Ref<InputScheme> input = std::move(pInputScheme)) {
        input->Dispose();
    }
    if (Ref<Arena> arena = std::move(pArena)) {
        arena->Dispose();
    }
    if (Ref<BaseRemoteRobotController> roster = std::move(pRemoteRobotController)) {
        roster->Dispose();
    }
    if (Ref<BaseRemotePetController> pets = std::move(pRemotePetController)) {
        pets->Dispose();
    }
    if (Ref<RobotAvatar> robot = std::move(pMainUserRobot)) {
        // The physics belongs to the 3D scene and not to this one, and a newer play scene may
        // already have registered its own robot in OnConstructed. The reference is therefore
        // cleared only if it still names this robot.
        if (pPhysics && pPhysics->pRobot.lock() == robot) {
            pPhysics->pRobot = nullptr;
        }
        robot->Dispose();
    }
    if (Ref<CameraController> camera = std::move(pCameraController)) {
        camera->Dispose();
    }
    if (Ref<CustomMouseMeshCollision> picking = std::move(pMouseCollision)) {
        picking->Dispose();
    }
    if (Ref<MeshBatchesCollection> batches = std::move(mMeshAlphaRenderBatch)) {
        // Taken off the renderer's global list before the disposal, so that the list does not go
        // on holding a disposed batch.
        KorvaneRendererAlphaList::GetInstance()->Remove(batches);
        batches->Dispose();
    }
    if (Ref<DropManager> drops = std::move(pDropManager)) {
        drops->Dispose();
    }
    if (Ref<BulletManager> bullets = std::move(pBulletManager)) {
        bullets->Dispose();
    }
    if (Ref<FloatingTextNotificationDisplayer> numbers = std::move(pDamageNotificationDisplayer)) {
        numbers->Dispose();
    }
    mPhysicsSolver = nullptr;
}

// The round data is shared through the session and is reset only at this last stage, so it stays
// readable while OnDispose takes the parts down.
void GameScene::OnFullyDisposed() {
    UserSessionHelper::pGame->pGameRoundData->Reset();
    BaseScene::OnFullyDisposed();
}

}  // namespace tl
