/*
 * Brings up the lobby: preparation steps load resources and build the voxel world, the player's
 * robot is placed in it, and the lobby's game room is joined once any welcome is over. Preparation
 * ends in buildWorld, which creates the robot and has SetSpawnPosition choose its spot.
 * OnInitialized then plays the intro flow or goes straight to OnIntroDone, which fills the popup
 * queue and opens the connection. The intro flow, the joiner flow and the pair of reconnect
 * callbacks are shared state: each is set when its work starts and emptied when that work ends.
 * While a spawn watch is set, each frame checks whether the robot must step aside.
 */
#include "client/game/scenes/lobby/LobbyScene.h"

#include "client/commonui/ui/socialitems/InventoryHud.h"
#include "client/commonui/ui/socialitems/SocialActionsHud.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/Log.h"
#include "base/NotBuiltYet.h"
#include "base/Random.h"
#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/StorageHandler.h"
#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/browser/BrowserConfiguration.h"
#include "client/commonui/browser/BrowserUserContentGenericPopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"
#include "client/commonui/notifications/GameNotification.h"
#include "client/commonui/popups/BasePausePopup.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/commonui/popups/UserContentBackupRecoveryWarningPopup.h"
#include "client/commonui/popups/UserModerationWarningPopup.h"
#include "client/commonui/tooltips/UserActivityTooltip.h"
#include "client/commonui/tooltips/UserNameNPCTagTooltip.h"
#include "client/commonui/tooltips/UserNameTagTooltip.h"
#include "client/commonui/tooltips/UserTextBubbleTooltip.h"
#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"
#include "client/commonui/ui/createrate/CreateRateMainPopup.h"
#include "client/config/OSConfig.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarPositionBehaviors.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/meshes/CollectibleHalo.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/BaseRemotePetController.h"
#include "client/game/components/rosters/LobbyRemoteRobotController.h"
#include "client/game/components/ui/tutorial/TutorialPointerTap.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/lobby/ui/LobbyFeaturedArenaTitleTooltip.h"
#include "client/game/components/worlditems/lobby/ui/LobbyGameContentPreviewTooltip.h"
#include "client/game/components/worlditems/lobby/ui/LobbyInteractionTooltip.h"
#include "client/game/components/worlditems/lobby/ui/LobbySimpleTitleTooltip.h"
#include "client/game/components/worlditems/lobby/ui/LobbyUserContentPreviewTooltip.h"
#include "client/game/scenes/game/GameCommandHandler.h"
#include "client/game/scenes/game/OwnRobotSetup.h"
#include "client/game/scenes/lobby/LobbyIntroFlow.h"
#include "client/game/scenes/lobby/LobbySceneContext.h"
#include "client/game/scenes/lobby/ui/LobbyHUD.h"
#include "client/input/InputScheme.h"
#include "client/input/desktop/InputSchemeBaseDesktop.h"
#include "client/input/mobile/InputSchemeBattleJoystickMobile.h"
#include "client/input/mobile/InputSchemeViewBaseJoystickMobile.h"
#include "client/managers/ads/video/VastRequest.h"
#include "client/managers/application/ApplicationRaterController.h"
#include "client/managers/application/NativeApplicationController.h"
#include "client/managers/crossproduct/CrossProductController.h"
#include "client/managers/crossproduct/CrossProductDataModel.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/localization/ProcessLocaleLoadingSplitted.h"
#include "client/managers/localnotifications/LocalNotificationController.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "client/managers/popups/transitions/NonePopupTransition.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/resources/loader/GenericFileLoader.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/managers/sound/DistanceBasedMusicPlayer.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/managers/timebased/events/EventManager.h"
#include "client/managers/usercontent/UserContentBackupRecovery.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/liveops/ContentPromotionsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/GameVideoAdItemCollection.h"
#include "client/online/catalogs/liveops/WheelSeasonsCatalogItemCollection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/game/GameJoinerFlow.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/models/progress/UserEffectsModel.h"
#include "client/online/models/progress/VideoAdsModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/online/models/progress/WeeklyWinnersModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/models/social/TovrinCategorisationModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserService.h"
#include "client/utils/Utils.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessCallback.h"
#include "client/utils/process/specific/ProcessChunksPrepare.h"
#include "client/utils/process/specific/ProcessEnqueueServiceCall.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/storage/ContentStorage.h"
#include "client/utils/storage/LoginHelper.h"
#include "client/utils/storage/SmartSharedObject.h"
#include "client/utils/storage/cache/LocalFileCache.h"
#include "client/utils/voxel/VoxelComposition.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/SmallLiveOpsCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
namespace {

constexpr const char* COLLECTS_LOADING_MESSAGE = "KT_LOADING_STEP_GETTING_COLLECTS_DATA";
constexpr const char* VOXELS_LOADING_MESSAGE = "KT_LOADING_STEP_PROCESSING_VOXELS";
constexpr const char* SPAWN_PARTICLE = "spawn_effect_01";
constexpr int32_t STATE_PLAYING = 1;
// Negative on purpose: the code below reads a number under zero as a robot that the room has not
// numbered yet.
constexpr int32_t UNKNOWN_SERVER_USER = -1;
// Put in place of the real previous scene by SetSpawnPosition, so that a first feature try does
// not lead back to an anchor.
constexpr int32_t NO_PREVIOUS_SCENE = -1;
constexpr int32_t NO_LEVEL = -1;
constexpr const char* WANT_TO_BE_CHROMEBOOK = "want_to_be_chromebook";
// The replies that settle the device question; OnChromeBookQuestion asks again on any other value.
constexpr int32_t ANSWER_YES = 0;
constexpr int32_t ANSWER_NO = 1;

/// The previous scenes that bring a player back near an anchor item, by the anchor's catalogue unique id.
struct AnchorOfScene {
    int32_t scene;
    int32_t anchor;
};
// Several scenes may share one anchor, and the first entry that matches wins. A scene without an
// entry yields NO_ANCHOR, so a player coming from it starts at a directional or the default spawn
// point instead.
constexpr AnchorOfScene ANCHORS_OF_SCENES[] = {
    {SceneManager::SCENE_ID_ARENA_CREATOR, LobbyScene::ANCHOR_EDITORS},
    {SceneManager::SCENE_ID_VEHICLE_CREATOR, LobbyScene::ANCHOR_EDITORS},
    {SceneManager::SCENE_ID_PREFAB_CREATOR, LobbyScene::ANCHOR_EDITORS},
    {SceneManager::SCENE_ID_BATTLE, LobbyScene::ANCHOR_GAMES},
    {SceneManager::SCENE_ID_CHAT_SCENE, LobbyScene::ANCHOR_GAMES},
    {SceneManager::SCENE_ID_PARKOUR_SCENE, LobbyScene::ANCHOR_GAMES},
    {SceneManager::SCENE_ID_BATTLE_TUTORIAL, LobbyScene::ANCHOR_GAMES},
    {SceneManager::SCENE_ID_PARKOUR_TUTORIAL, LobbyScene::ANCHOR_GAMES},
    {SceneManager::SCENE_ID_MINING_SCENE, LobbyScene::ANCHOR_MINING},
    {SceneManager::SCENE_ID_MINING_TUTORIAL, LobbyScene::ANCHOR_MINING},
    {SceneManager::SCENE_ID_PET_EDITOR, LobbyScene::ANCHOR_PET_EDITOR},
};

// Gives null for a null item and for one whose catalogue record is of another kind, so callers
// test the result before they read a type or trigger id from it.
Ref<WorldItemCatalogItemValueObject> WorldItemOf(const Ref<VoxelMeshObject>& item) {
    return item ? As<WorldItemCatalogItemValueObject>(item->baseCatalogItem()) : nullptr;
}

}  // namespace

LobbyScene::LobbyScene(Value params) : GameScene(std::move(params)) {}

// The robot controller, context and popup queue are made before the base class's own step, so they
// exist by the time it runs. The season is noted here for onRoomJoined to compare with later.
void LobbyScene::OnConstructed() {
    Ref<LobbyScene> self(this);
    pRemoteRobotController = New<LobbyRemoteRobotController>(Ref<GameScene>(self));
    mSceneContext = New<LobbySceneContext>(self);
    mPopupQueue = New<PopupQueueHandler>();
    GameScene::OnConstructed();
    InitCommandHandlers();
    mSeasonWhenJoined = SeasonManager::GetInstance()->GetSeason();
}

// Null while the current scene is of another kind.
Ref<LobbyScene> LobbyScene::current() {
    return As<LobbyScene>(BaseScene::current());
}

Ref<Object> LobbyScene::hudObject() const {
    return pHud;
}

void LobbyScene::InitCommandHandlers() {
    pCommandHandler = New<GameCommandHandler>(Ref<GameScene>(this));
}

// Preparation.

void LobbyScene::OnPreInitialization() {
    PreloadResources(PreloadedResourceIds());
    // Without a known country, or without a locale entry for it, no locale step is queued and
    // preparation goes on with the rest.
    if (const Ref<UserModel>& user = GameModels::pUser; user && user->Country) {
        if (Ref<LocaleEntry> locale = CatalogsModel::pGameParameters->GetLocaleEntryByCountry(*user->Country, true)) {
            pInitializationProcessQueue->Register(New<ProcessLocaleLoadingSplitted>(locale));
        }
    }
    if (ServiceManager::pUserService) {
        pInitializationProcessQueue->Register(ProcessEnqueueServiceCall::Of(
            COLLECTS_LOADING_MESSAGE, ServiceManager::pUserService, &UserService::HasAnyCollects));
    }
    // Registered last, behind the locale and collects steps, because building the world leads on
    // to placing the robot and to a further step for the chunks.
    Ref<LobbyScene> self(this);
    pInitializationProcessQueue->Register(
        New<ProcessCallback>(Callback<void()>([self] { self->buildWorld(); }), VOXELS_LOADING_MESSAGE));
}

// Many of the ids depend on the running season, so the list must be asked for afresh after a
// season change. Ids are simply appended in order; a duplicate stays in the list.
std::vector<std::string> LobbyScene::PreloadedResourceIds() {
    const Ref<SeasonManager>& seasons = SeasonManager::GetInstance();
    std::vector<std::string> ids;
    const auto add = [&ids](const std::vector<std::string>& more) {
        ids.insert(ids.end(), more.begin(), more.end());
    };
    add(ChatLogDisplayer::DEPENDENCIES());
    add(LobbyHUD::DEPENDENCIES());
    add(GameNotification::DEPENDENCIES());
    // The joystick's resources are wanted on mobile only; other platforms skip their loading.
    if (OSConfig::IsMobile()) {
        add(InputSchemeViewBattleJoystickMobile::RESOURCES_DEPENDENCIES());
    }
    add({BasePausePopup::LAYOUT, UserNameTagTooltip::LAYOUT, UserNameNPCTagTooltip::LAYOUT, UserActivityTooltip::LAYOUT,
         UserTextBubbleTooltip::LAYOUT});
    add(TutorialPointerTap::RESOURCES());
    // The scene music here is the track OnInitialized starts, and the particle is the one
    // SetSpawnPosition shows on a reset. Change an id there and it must change here too, or it is
    // no longer loaded ahead.
    add({CollectibleHalo::MODEL_ID, seasons->GetPortalTextureFile(true), seasons->GetLobbyArenaFile(),
         SoundResourceId(seasons->GetSceneMusic(GAME_MODE)), ParticleResourceId(SPAWN_PARTICLE)});
    add({seasons->GetVuzVehicleFile(), seasons->GetVuveVehicleFile(), seasons->GetZudedVehicleFile(),
         seasons->GetHarvaldVehicleFile(), seasons->GetVidorVehicleFile(), seasons->GetViveroVehicleFile(),
         seasons->GetZoriruVehicleFile()});
    add(seasons->GetSeasonSpecific());
    add({LobbyTriggerTooltip::LAYOUT, LobbySimpleTitleTooltip::LAYOUT, LobbyGameContentPreviewTooltip::LAYOUT,
         LobbyGameContentPreviewTooltip::TILE_LAYOUT, LobbyGameWeaponContentPreviewTooltip::LAYOUT,
         LobbyGameWeaponContentPreviewTooltip::TILE_LAYOUT, LobbyUserContentPreviewTooltip::LAYOUT,
         LobbyUserContentPreviewTooltip::TILE_LAYOUT, LobbyFeaturedArenaTitleTooltip::LAYOUT,
         LobbyInteractionTooltip::LAYOUT});
    add(SocialActionsHud::DEPENDENCIES());
    add(InventoryHud::DEPENDENCIES());
    return ids;
}

// The lobby's own list followed by what every play scene loads, for a caller that wants to know
// the ids before a lobby exists. An id found in both lists appears twice.
std::vector<std::string> LobbyScene::ResourceIdsKnownAhead() {
    std::vector<std::string> ids = PreloadedResourceIds();
    const std::vector<std::string>& everyPlayScene = GameScene::PreloadedByEveryPlayScene();
    ids.insert(ids.end(), everyPlayScene.begin(), everyPlayScene.end());
    return ids;
}

// Runs as a preparation step. The arena has to be filled before the robot is created, because
// choosing a spawn point means walking through the arena's items.
void LobbyScene::buildWorld() {
    const std::string file = SeasonManager::GetInstance()->GetLobbyArenaFile();
    if (!InitArenaFromResource(file)) {
        // The player still gets a robot and the room over an empty floor.
        LogWarn("lobby: the lobby world {} did not load", file);
    }
    pKorvaneView->addChild(pArena);
    createOwnRobot();
    // An update with no elapsed time lets the camera controller take in the robot just placed,
    // before the first real frame.
    if (pCameraController) {
        pCameraController->Update(0, 0);
    }
    if (pArena->pChunkManager) {
        // The lobby's camera follows the own robot over a world that nobody edits: what it has not yet seen need
        // hold no quads.
        pArena->pChunkManager->setLetsUndrawnQuadsGo(true);
        // Registered from inside a running step of the same queue, so preparing the chunks becomes
        // part of the loading that is still under way.
        pInitializationProcessQueue->Register(
            New<ProcessChunksPrepare>(pArena->pChunkManager, VOXELS_LOADING_MESSAGE, true));
    }
}

// The steps build on one another: the robot must exist before it can be registered and placed, and
// the camera behaviours come last so that they start from the robot's chosen spot. The
// registration is made anew in onRoomEntered.
void LobbyScene::createOwnRobot() {
    const Ref<GameModeUserData> record = OwnRobotSetup::DriveSelectedRobot(*this, true, STATE_PLAYING);
    pRemoteRobotController->Add(record, pMainUserRobot);
    SetSpawnPosition(false);
    AddCameraBehaviors();
}

// Placing the own robot.

int32_t LobbyScene::AnchorForPreviousScene(int32_t previousScene) {
    for (const AnchorOfScene& entry : ANCHORS_OF_SCENES) {
        if (entry.scene == previousScene) {
            return entry.anchor;
        }
    }
    return NO_ANCHOR;
}

// Gives the middle of the item's cell in x and z but its bottom in y, so that a robot stands on
// the floor. With a grid of 100, an x offset of -1000 and GridX 3, x is 300 - 1000 + 50 = -650;
// GridY 2 with no offset gives y = 200. The item must have its pVO and the arena its chunk
// manager.
void LobbyScene::cellBase(const Ref<VoxelMeshObject>& item, double& x, double& y, double& z) const {
    const VoxelConfig& config = *pArena->pChunkManager->pVoxelsConfig;
    const double grid = config.pGridSize;
    x = item->pVO->GridX * grid + config.pOffsetTileXInUnits + grid / 2;
    y = item->pVO->GridY * grid + config.pOffsetTileYInUnits;
    z = item->pVO->GridZ * grid + config.pOffsetTileZInUnits + grid / 2;
}

// Returns the first match in the arena's order, or null. Items without a pVO are passed over,
// since callers go on to read grid coordinates from it.
Ref<VoxelMeshObject> LobbyScene::findItemByUniqueId(int32_t uniqueId) const {
    for (const Ref<GameObject>& child : pArena->gameObjects()) {
        const Ref<VoxelMeshObject> item = As<VoxelMeshObject>(child);
        if (item && item->pVO && item->baseCatalogItem() && item->baseCatalogItem()->UniqueId == uniqueId) {
            return item;
        }
    }
    return nullptr;
}

// Compares squared distances, which order the same way as real ones and need no root. Of two
// points equally far the earlier one is kept. Null means that no spawn point was found in range,
// and SetSpawnPosition then leaves the robot where it is.
Ref<VoxelMeshObject> LobbyScene::findNearestSpawnPoint(const Ref<VoxelMeshObject>& anchor) const {
    Vec3 target;
    anchor->getPosition(target, false);
    Ref<VoxelMeshObject> nearest;
    // This starting value is also a limit: a point whose squared distance reaches 2147483647,
    // about 46,340 units away, is not taken.
    double best = std::numeric_limits<int32_t>::max();
    for (const Ref<GameObject>& child : pArena->gameObjects()) {
        const Ref<VoxelMeshObject> item = As<VoxelMeshObject>(child);
        const Ref<WorldItemCatalogItemValueObject> record = WorldItemOf(item);
        if (!record || !item->pVO || record->Type != TYPE_SPAWN_POINT) {
            continue;
        }
        const VoxelConfig& config = *pArena->pChunkManager->pVoxelsConfig;
        const double grid = config.pGridSize;
        // Unlike cellBase, this measures to the middle of the cell in y as well, so the height is
        // half a cell above the floor the robot would stand on.
        const double dx = item->pVO->GridX * grid + config.pOffsetTileXInUnits + grid / 2 - target.x;
        const double dy = item->pVO->GridY * grid + config.pOffsetTileYInUnits + grid / 2 - target.y;
        const double dz = item->pVO->GridZ * grid + config.pOffsetTileZInUnits + grid / 2 - target.z;
        const double distance = dx * dx + dy * dy + dz * dz;
        if (distance < best) {
            best = distance;
            nearest = item;
        }
    }
    return nearest;
}

// Gathers the matching items first and then draws one, so each candidate has its own place in the
// draw. Null when the arena holds none of the type.
Ref<VoxelMeshObject> LobbyScene::pickRandomItemOfType(int32_t type) const {
    std::vector<Ref<VoxelMeshObject>> candidates;
    for (const Ref<GameObject>& child : pArena->gameObjects()) {
        const Ref<VoxelMeshObject> item = As<VoxelMeshObject>(child);
        const Ref<WorldItemCatalogItemValueObject> record = WorldItemOf(item);
        if (record && item->pVO && record->Type == type) {
            candidates.push_back(item);
        }
    }
    if (candidates.empty()) {
        return nullptr;
    }
    const int32_t count = static_cast<int32_t>(candidates.size());
    // The clamp keeps the index within the list whatever the draw returns at its upper end: with
    // three candidates, a draw of 3 becomes 2.
    return candidates[static_cast<size_t>(std::clamp(RandomCustom::Integer(count), 0, count - 1))];
}

// The first item with this trigger id in the arena's order, or null. SetSpawnPosition uses it for
// the default spawn point, its last resort.
Ref<VoxelMeshObject> LobbyScene::findItemByTriggerId(const std::string& triggerId) const {
    for (const Ref<GameObject>& child : pArena->gameObjects()) {
        const Ref<VoxelMeshObject> item = As<VoxelMeshObject>(child);
        const Ref<WorldItemCatalogItemValueObject> record = WorldItemOf(item);
        if (record && item->pVO && record->TriggerId == triggerId) {
            return item;
        }
    }
    return nullptr;
}

// In degrees, as freeSpotNear converts it to radians. An item without a composition counts as
// unturned.
double LobbyScene::itemHeading(const Ref<VoxelMeshObject>& item) const {
    return item->pComposition ? item->pComposition->pRotY : 0;
}

// Tries three sources in turn: the spawn point nearest the anchor of the previous scene, a random
// directional spawn point, and the default one found by its trigger id. A reset skips the anchor,
// and the first lobby visit skips the random choice. When nothing is found the robot is left as it
// is and no spawn watch is set.
void LobbyScene::SetSpawnPosition(bool resettingPosition) {
    if (!pMainUserRobot || !pArena || !pArena->pChunkManager) {
        return;
    }
    const Ref<RegularSessionHelper>& session = UserSessionHelper::pSession;
    int32_t previous = SceneManager::GetInstance()->prevScene();
    // The flag holds for one placement: it is cleared as it is read, so the next return from a
    // scene leads to that scene's anchor again.
    if (session->pFirstFeatureTry) {
        session->pFirstFeatureTry = false;
        previous = NO_PREVIOUS_SCENE;
    }
    const double grid = pArena->pChunkManager->pVoxelsConfig->pGridSize;
    const VoxelConfig& config = *pArena->pChunkManager->pVoxelsConfig;

    Ref<VoxelMeshObject> anchor;
    if (!resettingPosition) {
        if (const int32_t anchorId = AnchorForPreviousScene(previous); anchorId != NO_ANCHOR) {
            anchor = findItemByUniqueId(anchorId);
        }
    }
    Ref<VoxelMeshObject> spawn;
    bool random = false;
    // With an anchor but no spawn point near it the method stops here; it does not fall back to
    // the random or default point.
    if (anchor) {
        spawn = findNearestSpawnPoint(anchor);
        if (!spawn) {
            return;
        }
    } else if (!session->pFirstTimeInLobby) {
        spawn = pickRandomItemOfType(TYPE_DIRECTIONAL_SPAWN_POINT);
        // Set only when a point was really drawn. Otherwise the default point is used below, and
        // with it the plain scatter of the last branch rather than the turn towards the fixed
        // facing point.
        random = static_cast<bool>(spawn);
    }
    if (!spawn) {
        spawn = findItemByTriggerId(DEFAULT_SPAWN_TRIGGER);
    }
    if (!spawn) {
        return;
    }
    double x = 0;
    double y = 0;
    double z = 0;
    cellBase(spawn, x, y, z);
    // The unscattered middle of the spawn cell is kept apart, because the search for a free spot
    // steps over whole cells from here and not from the scattered position.
    const Vec3 base(x, y, z);
    double heading = itemHeading(spawn);
    // Up to two cells of scatter each way keep returning players from piling up. The heading is
    // worked out after the scatter, so the robot faces the anchor from where it really stands; the
    // direction is taken to the corner of the anchor's cell, without the half cell that cellBase
    // adds.
    if (anchor) {
        x += RandomCustom::NumberBetween(-2 * grid, 2 * grid);
        z += RandomCustom::NumberBetween(-2 * grid, 2 * grid);
        const double cornerX = anchor->pVO->GridX * grid + config.pOffsetTileXInUnits;
        const double cornerZ = anchor->pVO->GridZ * grid + config.pOffsetTileZInUnits;
        heading = Utils::GetAngleFrom2DVector(cornerX - x, cornerZ - z);
    } else if (random) {
        // One cell of scatter at most, then a turn from the scattered spot towards the fixed
        // facing point.
        x += RandomCustom::NumberBetween(-grid, grid);
        z += RandomCustom::NumberBetween(-grid, grid);
        heading = Utils::GetAngleFrom2DVector(RANDOM_SPAWN_FACING_X - x, RANDOM_SPAWN_FACING_Z - z);
    } else if (session->pFirstTimeInLobby) {
        // A first visit gets no scatter, so the robot stands exactly on the spawn point. Without a
        // look-at item it keeps the spawn item's own heading.
        if (const Ref<VoxelMeshObject> lookAt = pArena->GetMeshByType(TYPE_LOOK_AT)) {
            Vec3 at;
            lookAt->getPosition(at, false);
            heading = Utils::GetAngleFrom2DVector(at.x - x, at.z - z);
        }
    } else {
        // The default point on a later visit: the position is scattered, and the heading stays
        // that of the spawn item.
        x += RandomCustom::NumberBetween(-2 * grid, 2 * grid);
        z += RandomCustom::NumberBetween(-grid, 2 * grid);
    }
    // Two players placed alike (two first visits, or offsets that meet) would stand in each other.
    if (const std::optional<Vec3> free = freeSpotNear(base.x, base.z, x, z, heading, otherRobotPositions(false))) {
        // Only x and z are taken over; the result's y is a bare 0, and the floor height from
        // cellBase must stay. If no cell is free the scattered spot is used even though another
        // robot is near.
        x = free->x;
        z = free->z;
    }
    Spawn(pMainUserRobot, x, y, z, heading);
    pMainUserRobot->pPosition.init(x, y, z);
    // Other robots may become known only after the room is entered, so the spot is watched for a
    // while. The watch keeps the cell's middle for a new search, the chosen spot to measure how
    // far the robot has driven, and the heading to use again.
    mSpawnWatch = SpawnWatch{base, Vec3(x, y, z), heading, SPAWN_WATCH_MS};
    LogInfo("lobby: the own robot starts at ({:.0f}, {:.0f}) heading {:.0f}", x, z, heading);
    // The spawn sound and particle belong to a reset; the first placement happens during loading
    // and stays silent.
    if (resettingPosition) {
        const Vec3 at = pMainUserRobot->position();
        Sound3DHandler::GetInstance()->Play(SoundConfig::SPAWN_EFFECT_IN(), false, at.x, at.y, at.z,
                                            Sound3DHandler::DEFAULT_OBJECT_RADIUS);
        ParticleManager::GetInstance()->SpawnParticleAt(at.x, at.y, at.z, SPAWN_PARTICLE, true);
    }
}

// With earlierOnly set, only robots with a lower room number than the own one count. For an own
// number of 12, robots 5 and 9 are listed, while 15 and an unnumbered -1 are left out. The own
// robot is left out in either mode.
std::vector<Vec3> LobbyScene::otherRobotPositions(bool earlierOnly) const {
    std::vector<Vec3> positions;
    if (!pRemoteRobotController) {
        return positions;
    }
    const int32_t own = pMainUserRobot && pMainUserRobot->pGameModeData ? pMainUserRobot->pGameModeData->SmartfoxUserId
                                                                        : UNKNOWN_SERVER_USER;
    // Without an own number nobody can be called earlier, so the list is empty and
    // keepSpawnSpotFree sees the spot as free.
    if (earlierOnly && own < 0) {
        return positions;
    }
    for (const auto& [serverId, robot] : pRemoteRobotController->pAvatarMap) {
        if (!robot || robot == pMainUserRobot || (earlierOnly && (serverId < 0 || serverId >= own))) {
            continue;
        }
        positions.push_back(robot->position());
    }
    return positions;
}

// Measures on the ground plane and ignores height. A robot exactly at the separation does not
// block: with a separation of 100, offsets of 60 and 80 give 10000, which is not below 10000. With
// no others, any spot is free.
bool LobbyScene::spotIsFree(double x, double z, const std::vector<Vec3>& others) const {
    const double separation = SPAWN_SEPARATION_CELLS * pArena->pChunkManager->pVoxelsConfig->pGridSize;
    return std::none_of(others.begin(), others.end(), [&](const Vec3& other) {
        const double dx = other.x - x;
        const double dz = other.z - z;
        return dx * dx + dz * dz < separation * separation;
    });
}

// Returns the wanted spot if it is free, else the best free cell middle in a square around the
// base, else nothing. The y of the result is 0 and carries no height, so callers supply their own.
std::optional<Vec3> LobbyScene::freeSpotNear(double baseX, double baseZ, double x, double z, double heading,
                                             const std::vector<Vec3>& others) const {
    if (spotIsFree(x, z, others)) {
        return Vec3(x, 0, z);
    }
    const double grid = pArena->pChunkManager->pVoxelsConfig->pGridSize;
    const double radians = heading * Utils::PI / 180;
    // The unit vector the robot faces: a heading of 0 points along +z and 90 along +x.
    const double aheadX = std::sin(radians);
    const double aheadZ = std::cos(radians);
    std::optional<Vec3> best;
    double bestDistance = 0;
    for (int32_t cellX = -SPAWN_REACH_CELLS; cellX <= SPAWN_REACH_CELLS; ++cellX) {
        for (int32_t cellZ = -SPAWN_REACH_CELLS; cellZ <= SPAWN_REACH_CELLS; ++cellZ) {
            const double spotX = baseX + cellX * grid;
            const double spotZ = baseZ + cellZ * grid;
            // The step from the wanted spot is split into a part along the heading and a part
            // across it, and the part along it is weighted. At heading 0, a spot 100 further in x
            // has ahead 0 and aside 100 and scores 10000; one 100 further in z scores 10000 times
            // the weight. A weight above 1 thus prefers stepping sideways to standing in front of
            // or behind another robot.
            const double ahead = (spotX - x) * aheadX + (spotZ - z) * aheadZ;
            const double aside = (spotX - x) * aheadZ - (spotZ - z) * aheadX;
            const double distance = aside * aside + SPAWN_AHEAD_WEIGHT * ahead * ahead;
            // The strict comparison keeps the first of equally good cells, so the same
            // surroundings give the same answer.
            if (spotIsFree(spotX, spotZ, others) && (!best || distance < bestDistance)) {
                best = Vec3(spotX, 0, spotZ);
                bestDistance = distance;
            }
        }
    }
    return best;
}

// Runs each frame while a watch is set. The watch ends when its time is up, when the robot has
// driven off, or when the robot steps aside.
void LobbyScene::keepSpawnSpotFree(double deltaTime) {
    if (!mSpawnWatch || !pMainUserRobot || !pArena || !pArena->pChunkManager) {
        return;
    }
    // The time counts from the moment the room has given the own robot its number.
    const bool inRoom = pMainUserRobot->pGameModeData && pMainUserRobot->pGameModeData->SmartfoxUserId >= 0;
    if (inRoom) {
        mSpawnWatch->leftMs -= deltaTime;
    }
    const Vec3 at = pMainUserRobot->position();
    const double grid = pArena->pChunkManager->pVoxelsConfig->pGridSize;
    // Measured from the spot where the robot was put. Beyond half a cell the player has begun to
    // drive, and moving the robot then would pull it out of the player's hands.
    const double driven = std::hypot(at.x - mSpawnWatch->spot.x, at.z - mSpawnWatch->spot.z);
    if (mSpawnWatch->leftMs <= 0 || driven > grid / 2) {
        mSpawnWatch.reset();
        return;
    }
    // Of two robots on one spot, the one that came into the room later steps aside.
    if (spotIsFree(at.x, at.z, otherRobotPositions(true))) {
        return;
    }
    // Copied before the reset because the values are still needed below. Ending the watch first
    // means the robot steps aside at most once for each placement, even if no free spot is found.
    const SpawnWatch watch = *mSpawnWatch;
    mSpawnWatch.reset();
    // The new spot must be clear of every other robot, later ones included, or the move would only
    // shift the overlap.
    const std::optional<Vec3> free =
        freeSpotNear(watch.base.x, watch.base.z, at.x, at.z, watch.heading, otherRobotPositions(false));
    if (!free) {
        return;
    }
    // The height comes from the watched spot, since the free spot's y is 0. The heading is kept,
    // so the view does not swing round.
    Spawn(pMainUserRobot, free->x, watch.spot.y, free->z, watch.heading);
    pMainUserRobot->pPosition.init(free->x, watch.spot.y, free->z);
    LogInfo("lobby: the spawn spot was taken; the robot stepped aside");
    LogInfo("lobby: the own robot starts at ({:.0f}, {:.0f}) heading {:.0f}", free->x, free->z, watch.heading);
}

// The lobby's game room.

void LobbyScene::logChatSystemLine(const std::string& key) {
    if (const Ref<ChatLogDisplayer>& log = chatLog()) {
        log->LogSystemMessage(key);
    }
}

void LobbyScene::setChatEnabled(bool enabled) {
    const Ref<ChatLogDisplayer>& log = chatLog();
    if (!log) {
        return;
    }
    if (enabled) {
        log->Enable();
    } else {
        log->Disable();
    }
}

// Does nothing while the intro flow is set; OnIntroDone clears it and then calls this, so the room
// is joined after the welcome. Chat stays disabled until onRoomEntered turns it on.
void LobbyScene::ConnectToChatServer() {
    if (mIntroFlow) {
        return;
    }
    setChatEnabled(false);
    logChatSystemLine("KT_CHATLOG_SYSTEM_CONNECTING");
    // The member is emptied before the old flow is disposed, so at most one join is under way and
    // code that runs during Dispose does not find the old flow again.
    if (Ref<GameJoinerFlow> previous = std::exchange(mJoinerFlow, nullptr)) {
        previous->Dispose();
    }
    auto room = New<GameInstanceAggregate>();
    const Ref<UserModel>& user = GameModels::pUser;
    // Besides the game mode only the country is given, and that only when the player's data holds
    // one.
    room->Setup(std::nullopt, NO_LEVEL, NO_LEVEL, user ? user->Country : std::nullopt, GAME_MODE);
    // Stored before Start, so that a callback arriving during Start already finds the member set.
    mJoinerFlow = New<GameJoinerFlow>(room, Bind(this, &LobbyScene::onRoomJoined),
                                      Bind(this, &LobbyScene::onRoomEntered), Bind(this, &LobbyScene::onRoomError));
    mJoinerFlow->Start();
}

void LobbyScene::onRoomJoined() {
    const Ref<BaseSeasonCatalogItemValueObject>& season = SeasonManager::GetInstance()->GetSeason();
    // The season may change while the player stays in the lobby. The new one is noted before the
    // popup opens, so each change prompts once, and later joins within the same season stay quiet.
    if (season == mSeasonWhenJoined) {
        return;
    }
    mSeasonWhenJoined = season;
    const std::string name = GameModels::pUser ? GameModels::pUser->UserName : std::string();
    SimpleTextPopup::OpenWith(localizeWithUsername("KT_NEW_SEASON_AFK", name), "KT_NEW_SEASON_AFK_TITLE",
                              Bind(this, &LobbyScene::OnSeasonPromptConfirmation));
}

void LobbyScene::OnSeasonPromptConfirmation() {
    // Loading the lobby again is what brings the new season in, since the resource list and the
    // arena file are both asked from the season manager during preparation.
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOBBY);
}

void LobbyScene::onRoomEntered() {
    // The answer from the room can arrive after the scene has gone, when chat, robots and camera
    // must not be touched.
    if (disposed()) {
        return;
    }
    setChatEnabled(true);
    logChatSystemLine("KT_CHATLOG_SYSTEM_CONNECTED");
    LogInfo("lobby: in the room");
    if (pMainUserRobot && pMainUserRobot->pGameModeData && pRemoteRobotController) {
        // The robot was first registered before the room had numbered it. Taking it out and adding
        // it again files it under the number its record holds now, the number by which
        // otherRobotPositions compares robots. The camera behaviours are then set up anew for it.
        pRemoteRobotController->Remove(pMainUserRobot->pGameModeData->SmartfoxUserId, false, true);
        pRemoteRobotController->Add(pMainUserRobot->pGameModeData, pMainUserRobot);
        AddCameraBehaviors();
        // Sends the position at once, so the others in the room need not wait for the robot's next
        // regular update.
        if (const auto sender = As<BaseOnlinePositionSender>(
                pMainUserRobot->GetBehaviorByType(BehaviorType::BEHAVIOR_ONLINE_POSITION_UPDATE))) {
            sender->SendNow();
        }
    }
    // The callback is copied and the pair cleared before it runs, so a new Reconnect started from
    // inside it does not have its own callbacks wiped afterwards.
    if (Callback<void()> success = mReconnectSuccess) {
        clearPendingReconnect();
        success();
    }
    clearPendingReconnect();
    mJoinerFlow = nullptr;
}

// Chat stays disabled, since nothing but onRoomEntered enables it. The own robot is registered
// again because Reconnect may have emptied the controller; the player can thus go on without the
// room.
void LobbyScene::onRoomError() {
    if (Ref<GameJoinerFlow> flow = std::exchange(mJoinerFlow, nullptr)) {
        flow->Dispose();
    }
    if (Callback<void()> fail = mReconnectFail) {
        clearPendingReconnect();
        fail();
    }
    clearPendingReconnect();
    if (pMainUserRobot && pMainUserRobot->pGameModeData && pRemoteRobotController) {
        pRemoteRobotController->Add(pMainUserRobot->pGameModeData, pMainUserRobot);
    }
}

// The two are dropped together: once one outcome has been reported, the other must not fire for
// the same attempt.
void LobbyScene::clearPendingReconnect() {
    mReconnectSuccess = nullptr;
    mReconnectFail = nullptr;
}

// With the connection already up, success runs at once and start is not called. Otherwise start
// runs first, and the outcome comes later through onRoomEntered or onRoomError, which is why both
// callbacks are stored before the connection is opened. Any of the three may be empty.
void LobbyScene::Reconnect(const Callback<void()>& start, const Callback<void()>& success,
                           const Callback<void()>& fail) {
    if (ConnectionController::GetInstance()->IsGameConnectionReady(GAME_MODE)) {
        if (success) {
            success();
        }
        return;
    }
    if (start) {
        start();
    }
    mReconnectSuccess = success;
    mReconnectFail = fail;
    // The own number is set back to unknown first, and the own robot is then removed under that
    // same value before the rest of the robots are cleaned out. Their old room numbers mean
    // nothing in the room joined next.
    UpdateCredentials(UNKNOWN_SERVER_USER);
    CleanTooltips();
    if (pRemoteRobotController) {
        pRemoteRobotController->Remove(UNKNOWN_SERVER_USER, false, true);
        pRemoteRobotController->Clean();
    }
    if (pRemotePetController) {
        pRemotePetController->Clean();
    }
    ConnectToChatServer();
}

// The start-up step.

void LobbyScene::OnIntroDone() {
    // Cleared first, because ConnectToChatServer at the end of this method does nothing while an
    // intro flow is set.
    mIntroFlow = nullptr;
    const Ref<RegularSessionHelper>& session = UserSessionHelper::pSession;
    const bool returning = !session->pIsFirstSession;
    // Asked only until an answer has been stored; a stored no counts as an answer just as a yes
    // does.
    if (OSConfig::IsChromeBook() && SmartSharedObject::GetObject(WANT_TO_BE_CHROMEBOOK).isNull()) {
        askDeviceKind();
    }
    // Taking the parked error empties its place, so it is shown once and not again on the next
    // lobby visit.
    if (Ref<ServerError> parked = std::exchange(UserSessionHelper::pError->pValue, nullptr)) {
        SimpleTextPopup::OpenWithQueue(parked->locale, mPopupQueue, parked->title, nullptr,
                                       BaseInformationPopup::POPUP_WARNING);
    }
    LocalNotificationController::ExecutePendingNotification();
    if (GameModels::pTovrinCategorisation && GameModels::pTovrinCategorisation->HasPendingPrompt()) {
        UserModerationWarningPopup::AddToPopupQueue(GameModels::pTovrinCategorisation, mPopupQueue);
    }
    if (returning) {
        enqueueReturningPlayerPopups();
    }
    // Must follow the returning player's popups, which still take the content to preview from this
    // helper.
    UserSessionHelper::pEditor->Reset();
    const Ref<StorageHandler>& storage = ApplicationStateHandler::storage;
    // On the first visit the flag is still set here, as OnDispose3D clears it when the scene goes.
    // The permission question therefore waits for a later visit.
    if (!session->pFirstTimeInLobby && storage && storage->permissions && storage->permissions->pendingToAsk) {
        SimpleTextPopup::OpenWithQueue("KT_PERMISSION_WRITE_TEXT", mPopupQueue, "KT_PERMISSION_WRITE_TITLE",
                                       Bind(this, &LobbyScene::OnPermissionsPrompt), BaseInformationPopup::POPUP_INFO,
                                       "KT_INTRO_BATTLERS_LOOP_01");
    }
    // Started after everything has been queued. Connecting comes last and does not wait for the
    // popups to be closed.
    mPopupQueue->ShowNext();
    ConnectToChatServer();
}

// The last browser and choice overlay open at once, while everything else joins the queue in the
// order of the calls, so moving a call changes what the player sees first. One-time requests are
// cleared as they are read, and the parts that need the player's data are skipped without it.
void LobbyScene::enqueueReturningPlayerPopups() {
    const Ref<RegularSessionHelper>& session = UserSessionHelper::pSession;
    const Ref<UserModel>& user = GameModels::pUser;
    reopenLastBrowser();
    if (Ref<ChoiceOverlayConfiguration> overlay =
            std::exchange(UserSessionHelper::pChoiceSessionHelper->pLast, nullptr)) {
        ChoiceOverlayBasePopup::OpenWith(overlay);
    }
    if (UserContentBackupRecovery::HasAnyUserContentBackup()) {
        UserContentBackupRecoveryWarningPopup::OpenWithQueue(mPopupQueue,
                                                             Bind(this, &LobbyScene::OnLoadPendingContent));
    }
    if (session->pShouldOpenCreateRate) {
        session->pShouldOpenCreateRate = false;
        CreateRateMainPopup::AddToPopupQueue(mPopupQueue);
    }
    if (Ref<UserContentValueObject> content = std::exchange(UserSessionHelper::pEditor->pToPreviewContent, nullptr)) {
        BrowserUserContentGenericPopup::OpenWithQueue(content, mPopupQueue);
    }
    if (user && user->WeeklyWinners) {
        user->WeeklyWinners->TryToEnqueueWinners(mPopupQueue);
    }
    CatalogsModel::pContentPromotionsCatalog->TryToEnqueue(mPopupQueue);
    if (user && user->Vip) {
        user->Vip->ShowUnclaimedItemsPopupIn(mPopupQueue);
    }
    CatalogsModel::pWheelSeasonsCatalog->TryToEnqueue(mPopupQueue);
    EventManager::GetInstance()->TryToEnqueueActiveEvents(mPopupQueue);
    if (user && user->WeeklyWinners) {
        user->WeeklyWinners->TryToEnqueueReset(mPopupQueue);
    }
    if (session->pShouldTryToRate) {
        session->pShouldTryToRate = false;
        ApplicationRaterController::StartRateProcess(mPopupQueue);
    }
    if (user && user->Halvane) {
        user->Halvane->TryToEnqueue(mPopupQueue);
    }
}

void LobbyScene::reopenLastBrowser() {
    const Ref<BrowserConfiguration> browser = UserSessionHelper::pBrowser->pLast;
    if (!browser) {
        return;
    }
    // A browser may have been opened from an overlay that was itself opened from a browser. Going
    // back leads straight to the outermost overlay instead of through the whole chain.
    browser->pParent = OutermostOverlayOf(browser->pParent);
    BrowserBasePopup::OpenWith(browser, BrowserBasePopup::NO_INITIAL_CATEGORY,
                               ClassOf<BasePopupTransition>::Of<NonePopupTransition>());
}

// Example: overlay A was opened from a browser whose parent is overlay C, and C has no browser
// behind it; the result for A is C. The result is null when the overlay given is null, or when a
// browser along the way has no overlay as its parent.
Ref<ChoiceOverlayConfiguration> LobbyScene::OutermostOverlayOf(Ref<ChoiceOverlayConfiguration> overlay) {
    // An overlay opened from a browser leads back to that browser's own overlay, and so on outwards.
    while (overlay && overlay->pBrowserParent) {
        overlay = overlay->pBrowserParent->pParent;
    }
    return overlay;
}

void LobbyScene::OnLoadPendingContent(int32_t response) {
    // A question closed without an answer keeps the record, to be asked again; only a no forgets it.
    if (response == UserContentBackupRecoveryWarningPopup::ANSWER_YES) {
        UserContentBackupRecovery::ProcessBackup();
    } else if (response == UserContentBackupRecoveryWarningPopup::ANSWER_NO) {
        UserContentBackupRecovery::Clean();
    }
}

void LobbyScene::askDeviceKind() {
    const Ref<PopupQueueHandler>& queue = mPopupQueue;
    // With popups already waiting, the question lines up behind them. With an empty queue it opens
    // directly, which does not depend on a later ShowNext.
    if (queue && queue->hasQueue()) {
        SimpleYesNoPopup::OpenWithQueue("KT_CHROMEBOOK_DETECTED_TEXT", queue, "KT_CHROMEBOOK_DETECTED_TITLE",
                                        Bind(this, &LobbyScene::OnChromeBookQuestion),
                                        BaseInformationPopup::POPUP_INFO);
    } else {
        SimpleYesNoPopup::OpenWith("KT_CHROMEBOOK_DETECTED_TEXT", "KT_CHROMEBOOK_DETECTED_TITLE",
                                   Bind(this, &LobbyScene::OnChromeBookQuestion), BaseInformationPopup::POPUP_INFO);
    }
}

void LobbyScene::OnChromeBookQuestion(int32_t reply) {
    switch (reply) {
    case ANSWER_YES:
        SmartSharedObject::SetObjectDelayed(WANT_TO_BE_CHROMEBOOK, Value("true"));
        break;
    case ANSWER_NO:
        SmartSharedObject::SetObjectDelayed(WANT_TO_BE_CHROMEBOOK, Value("false"));
        // Must come before the scene change, so that the reloaded lobby makes its platform checks
        // with the forced setting. The queue is disposed as well, so that popups meant for this
        // lobby do not follow into the next.
        OSConfig::ForceAndroid();
        if (mPopupQueue) {
            mPopupQueue->Dispose();
        }
        SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOBBY);
        break;
    default:
        // Closing the question without a yes or no asks it again until there is an answer to
        // store.
        askDeviceKind();
        break;
    }
}

void LobbyScene::OnPermissionsPrompt() {
    const Ref<StorageHandler>& storage = ApplicationStateHandler::storage;
    if (!storage || !storage->permissions) {
        return;
    }
    storage->permissions->CheckAndRequest(Bind(this, &LobbyScene::OnPermissionsChanged));
}

void LobbyScene::OnPermissionsChanged() {
    // What the permission allows decides where files are read and kept: every cache and loader starts again.
    ContentStorage::ClearCaches();
    LocalFileCache::Init();
    NativeApplicationController::Init();
    GenericFileLoader::InitializeLoaderSet();
    ResourceManager::GetInstance()->RefreshExternalSources();
    // Data shared between products is fetched again only if it was already in use; without a model
    // there is nothing to refresh.
    if (const Ref<CrossProductDataModel>& known = CrossProductController::pCrossProductDataModel) {
        known->FetchData();
        known->AddOrUpdateActiveUser();
    }
    // Comes last, so the login is written after the caches and loaders have been set up again.
    LoginHelper::Save();
}

// Initialisation, frames and disposal.

void LobbyScene::OnInitUI() {
    pHud = New<LobbyHUD>(Ref<LobbyScene>(this));
    pPlovetteView->addChild(pHud);
}

void LobbyScene::InitScene3D() {
    // buildWorld has normally added the arena already; the parent test keeps it from being added a
    // second time.
    if (pArena && !pArena->parent()) {
        pKorvaneView->addChild(pArena);
    }
    if (pCamera) {
        pCamera->setFieldOfView(FIELD_OF_VIEW);
    }
}

void LobbyScene::OnInitialized() {
    loadAdvertDocument();
    if (const Ref<DistanceBasedMusicPlayer>& music = GlobalData::GetInstance()->pMusicPlayer) {
        music->Play(SeasonManager::GetInstance()->GetSceneMusic(GAME_MODE));
    }
    if (PlaysTheWelcome()) {
        // The flow is stored before it is executed. Were the end callback to run during Execute,
        // OnIntroDone would clear the member, and a later assignment would set it again and block
        // the connection.
        mIntroFlow = New<LobbyIntroFlow>();
        mIntroFlow->Execute(Bind(this, &LobbyScene::OnIntroDone));
        return;
    }
    OnIntroDone();
}

// Both flags are needed: a first session can include several lobby visits, and the welcome belongs
// to the first of them.
bool LobbyScene::PlaysTheWelcome() {
    const Ref<RegularSessionHelper>& session = UserSessionHelper::pSession;
    return session->pIsFirstSession && session->pFirstTimeInLobby;
}

// The coin robot offers the lobby's advert only once its document is here; it loads once the player's data, and so
// the uses of the advert, are in.
void LobbyScene::loadAdvertDocument() {
    const Ref<GameVideoAdItemCollection>& adverts = CatalogsModel::pVideoAdsCatalog;
    const Ref<UserModel>& user = GameModels::pUser;
    const std::string placement(GameVideoAdValueObject::PLACEMENT_LOBBY);
    // Nothing is loaded when no advert is available for the lobby or when its document is already
    // held.
    if (!adverts || !user || !adverts->IsAdAvailable(placement) || user->VideoAds->HasVastAt(placement)) {
        return;
    }
    // The completion callback is empty, as nothing here waits for the document. The member keeps
    // the request within reach, so that OnDispose3D can end it.
    mAdvertRequest = New<VastRequest>(Callback<void()>());
    Ref<VastRequest> request = mAdvertRequest;
    request->FromVideo(adverts->GetAdForPlacement(placement));
}

void LobbyScene::OnUpdate(double time, double deltaTime) {
    if (pHud) {
        pHud->Update(time, deltaTime);
    }
    keepSpawnSpotFree(deltaTime);
    // The local reference keeps the flow alive through its own Update: the flow may finish during
    // the call, and OnIntroDone then clears the member.
    if (Ref<LobbyIntroFlow> intro = mIntroFlow) {
        intro->Update(time, deltaTime);
    }
}

void LobbyScene::OnLateUpdate(double time, double deltaTime) {
    if (Ref<LobbyIntroFlow> intro = mIntroFlow) {
        intro->LateUpdate(time, deltaTime);
    }
}

void LobbyScene::OnExit() {
    // Popups stop as soon as the scene is left. The member itself is let go later, in OnDispose3D.
    if (const Ref<PopupQueueHandler>& queue = mPopupQueue) {
        queue->Dispose();
    }
}

void LobbyScene::OnDisposeUI() {
    GameScene::OnDisposeUI();
    // Moving the HUD out empties the member first, so hudObject gives null while the HUD is being
    // taken down.
    if (Ref<LobbyHUD> hud = std::move(pHud)) {
        hud->Dispose();
    }
}

void LobbyScene::OnDispose3D() {
    GameScene::OnDispose3D();
    // Each helper is moved out of its member before it is disposed, so a callback fired during
    // Dispose finds the member empty, and a second disposal of the scene has nothing left to do
    // here.
    if (Ref<GameJoinerFlow> flow = std::move(mJoinerFlow)) {
        flow->Dispose();
    }
    if (Ref<LobbyIntroFlow> intro = std::move(mIntroFlow)) {
        intro->Dispose();
    }
    if (Ref<VastRequest> request = std::move(mAdvertRequest)) {
        request->Dispose();
    }
    if (Ref<PopupQueueHandler> queue = std::move(mPopupQueue)) {
        queue->Dispose();
    }
    // A reconnect still waiting is dropped without either callback being run, since both may refer
    // to things that go away with the scene.
    clearPendingReconnect();
    UserSessionHelper::pEditor->pLastEditedContent = nullptr;
    // From now on the session counts as having seen the lobby: the next visit skips the welcome,
    // may start at a random directional point and may ask for the storage permission.
    UserSessionHelper::pSession->pFirstTimeInLobby = false;
}

}  // namespace tl
