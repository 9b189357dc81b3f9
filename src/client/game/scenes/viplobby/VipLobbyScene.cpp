/*
 * Prepares, runs and takes down the VIP lobby scene. Preparation preloads the resources and then
 * queues three steps: building the world with the own robot, joining a room by game mode, and
 * placing the robot before the voxel chunks are prepared. Each step leans on the one before, as
 * the last needs the arena and robot that the first made. The season seen at construction is kept
 * and compared once the world is built. A failed join and a changed season both end in a change to
 * the lobby scene.
 */
#include "client/game/scenes/viplobby/VipLobbyScene.h"

#include <utility>

#include "base/Log.h"
#include "client/app/GlobalData.h"
#include "client/commonui/notifications/GameNotification.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/tooltips/UserNameNPCTagTooltip.h"
#include "client/commonui/tooltips/UserNameTagTooltip.h"
#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"
#include "client/commonui/ui/progressbar/UnitProgressHealthBar.h"
#include "client/commonui/ui/socialitems/InventoryHud.h"
#include "client/commonui/ui/socialitems/SocialActionsHud.h"
#include "client/config/OSConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarPositionBehaviors.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/VipLobbyRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/lobby/ui/LobbyFeaturedArenaTitleTooltip.h"
#include "client/game/components/worlditems/lobby/ui/LobbyGameContentPreviewTooltip.h"
#include "client/game/components/worlditems/lobby/ui/LobbyInteractionTooltip.h"
#include "client/game/components/worlditems/lobby/ui/LobbySimpleTitleTooltip.h"
#include "client/game/components/worlditems/lobby/ui/LobbyTriggerTooltip.h"
#include "client/game/components/worlditems/lobby/ui/LobbyUserContentPreviewTooltip.h"
#include "client/game/scenes/game/GameCommandHandler.h"
#include "client/game/scenes/game/OwnRobotSetup.h"
#include "client/game/scenes/lobby/ui/LobbyHUD.h"
#include "client/game/scenes/viplobby/VipLobbySceneContext.h"
#include "client/game/scenes/viplobby/ui/VipLobbySceneHUD.h"
#include "client/input/desktop/InputSchemeBaseDesktop.h"
#include "client/input/mobile/InputSchemeBattleJoystickMobile.h"
#include "client/input/mobile/InputSchemeViewBaseJoystickMobile.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/managers/sound/DistanceBasedMusicPlayer.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/VehiclePassiveSkillsCatalogItemCollection.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/models/progress/UserEffectsModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/Utils.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/process/LoadingMessageConstants.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessCallback.h"
#include "client/utils/process/specific/ProcessChunksPrepare.h"
#include "client/utils/process/specific/ProcessGameJoiner.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
namespace {

using VipMessages = LoadingMessageConstants;

constexpr const char* VIP_DISC_MODEL = "mesh.vip_disc";
constexpr const char* VIP_LOADING_PARTICLE = "mesh_loading_effect";
constexpr const char* NEW_SEASON_TEXT = "KT_NEW_SEASON_AFK";
constexpr const char* NEW_SEASON_TITLE = "KT_NEW_SEASON_AFK_TITLE";
constexpr int32_t VIP_NO_LEVEL = -1;
// Passed as the current shield when the health bar is first filled, next to the catalog's maximum.
constexpr double VIP_NO_SHIELD = 0;
/// Desktop controls aim with the crosshair.
constexpr int32_t VIP_DESKTOP_CONTROLS = 1;

/// The room that the scene joins: none in particular, only the game mode, in the player's country.
Ref<GameInstanceAggregate> RoomOfTheMode() {
    // Each call makes a new aggregate, so the one in the scene's parameters and the one handed to
    // the joiner are separate objects with the same setup.
    auto room = New<GameInstanceAggregate>();
    const Ref<UserModel>& user = GameModels::pUser;
    // Before a user is loaded the country stays empty, and the room is described by its game mode
    // alone.
    room->Setup(std::nullopt, VIP_NO_LEVEL, VIP_NO_LEVEL, user ? user->Country : std::nullopt,
                VipLobbyScene::GAME_MODE);
    return room;
}

/// Whatever the scene is given, it joins by its game mode alone.
Value OwnParameters() {
    // Set after the map is made: GCC 12's optimiser misreads the string member of a Value moved out of an
    // initialiser list as uninitialised (-Wmaybe-uninitialized).
    Value parameters = Value::MakeMap();
    parameters.set(GameScene::PARAM_AGGREGATE, Value(RoomOfTheMode()));
    return parameters;
}

}  // namespace

VipLobbyScene::VipLobbyScene(Value) : GameScene(OwnParameters()) {}

void VipLobbyScene::OnConstructed() {
    Ref<VipLobbyScene> self(this);
    pRemoteRobotController = New<VipLobbyRemoteRobotController>(Ref<GameScene>(self));
    mSceneContext = New<VipLobbySceneContext>();
    GameScene::OnConstructed();
    InitCommandHandlers();
    // Remembered here because the queued preparation runs later, and the season may change in
    // between; checkSeason compares against this reference.
    mSeasonWhenBuilt = SeasonManager::GetInstance()->GetSeason();
}

Ref<VipLobbyScene> VipLobbyScene::current() {
    return As<VipLobbyScene>(BaseScene::current());
}

Ref<VipLobbySceneContext> VipLobbyScene::vipContext() const {
    // The cast yields null when the context is of another class, so callers test the result before
    // using it.
    return As<VipLobbySceneContext>(sceneContext());
}

void VipLobbyScene::InitCommandHandlers() {
    pCommandHandler = New<GameCommandHandler>(Ref<GameScene>(this));
}

// Preparation.

void VipLobbyScene::OnPreInitialization() {
    // Requested ahead of the queued steps, because buildWorld loads the arena from one of these
    // resources.
    preloadAll();
    // The lambdas hold a counted reference, which keeps the scene alive for as long as the queue
    // holds its steps.
    Ref<VipLobbyScene> self(this);
    const Ref<ProcessQueue>& queue = pInitializationProcessQueue;
    queue->Register(New<ProcessCallback>(Callback<void()>([self] { self->buildWorld(); }),
                                         VipMessages::KT_LOADING_STEP_PREPARING_USER_VEHICLE));
    // Queued after buildWorld, so the own robot already exists when the room is entered, and
    // before processVoxels, so a failed join is known before the chunk work is added.
    queue->Register(New<ProcessGameJoiner>(RoomOfTheMode(), Bind(this, &VipLobbyScene::onJoinFailed),
                                           Bind(this, &VipLobbyScene::onRoomEntered),
                                           VipMessages::KT_LOADING_STEP_ENTERING_BATTLE));
    queue->Register(New<ProcessCallback>(Callback<void()>([self] { self->processVoxels(); }),
                                         VipMessages::KT_LOADING_STEP_PROCESSING_VOXELS));
}

// The portal texture, arena, butler and bouncer files are asked from the season manager, so what
// is loaded depends on the season at this moment. The other names are fixed. A resource that the
// scene or its HUD comes to need should be added here, so that it is requested before the world is
// built.
void VipLobbyScene::preloadAll() {
    const Ref<SeasonManager>& seasons = SeasonManager::GetInstance();
    PreloadResources({"unit_progress_health_bar_json_sprite", "chat_room_text_bubble_json_sprite",
                      UserNameTagTooltip::LAYOUT, UserNameNPCTagTooltip::LAYOUT, VipLobbySceneHUD::LAYOUT,
                      LobbyHUD::LAYOUT, LobbyTriggerTooltip::LAYOUT, LobbyUserContentPreviewTooltip::LAYOUT,
                      "browser_user_content_item_renderer_json_sprite", LobbyGameContentPreviewTooltip::LAYOUT,
                      "browser_game_content_item_renderer_json_sprite", LobbyGameWeaponContentPreviewTooltip::LAYOUT,
                      "browser_weapons_item_renderer_json_sprite", LobbyFeaturedArenaTitleTooltip::LAYOUT,
                      LobbySimpleTitleTooltip::LAYOUT, LobbyInteractionTooltip::LAYOUT});
    PreloadResource(seasons->GetPortalTextureFile(false));
    PreloadResources({seasons->GetVipLobbyArenaFile(), VIP_DISC_MODEL, seasons->GetButlerVehicleFile(),
                      seasons->GetBouncerVehicleFile()});
    PreloadParticle(VIP_LOADING_PARTICLE);
    for (const Ref<SoundConfig>& sound : {SoundConfig::VIP_DISC_IDLE(), SoundConfig::VIP_FLYING_SPAWN(),
                                          SoundConfig::VIP_DISC_THRUST(), SoundConfig::VIP_NEXUS_DANCE_FLOOR_MUSIC()}) {
        PreloadSound(sound);
    }
    PreloadSceneMusic();
    PreloadResources(SocialActionsHud::DEPENDENCIES());
    PreloadResources(GameNotification::DEPENDENCIES());
    PreloadResources(InventoryHud::DEPENDENCIES());
    // The joystick's resources are needed only where the on-screen controls can appear, so a
    // desktop run does not load them.
    if (OSConfig::IsMobile()) {
        PreloadResources(InputSchemeViewBattleJoystickMobile::RESOURCES_DEPENDENCIES());
    }
    PreloadResources(ChatLogDisplayer::DEPENDENCIES());
}

// The order matters: the robot is made before it is registered with the roster, and before the
// camera behaviors and the position sender are set up around it. The robot is not yet moved to the
// spawn point here; processVoxels does that in a later step.
void VipLobbyScene::buildWorld() {
    const std::string file = SeasonManager::GetInstance()->GetVipLobbyArenaFile();
    if (!InitArenaFromResource(file)) {
        // The player still gets a robot and the room over an empty floor.
        LogWarn("VIP lobby: the world {} did not load", file);
    }
    pKorvaneView->addChild(pArena);
    createOwnRobot();
    checkSeason();
    // The own robot goes into the same roster as the remote ones. Removing its id before adding it
    // makes an entry left under that id give way to this robot. Without game mode data there is no
    // id to register, and the step is passed over.
    if (pMainUserRobot->pGameModeData) {
        pRemoteRobotController->Remove(pMainUserRobot->pGameModeData->SmartfoxUserId, false, true);
        pRemoteRobotController->Add(pMainUserRobot->pGameModeData, pMainUserRobot);
    }
    AddCameraBehaviors();
    // A robot without this behavior, or with one of another class, gives null and sends nothing
    // here.
    if (const auto sender = As<BaseOnlinePositionSender>(
            pMainUserRobot->GetBehaviorByType(BehaviorType::BEHAVIOR_ONLINE_POSITION_UPDATE))) {
        sender->SendNow();
    }
}

void VipLobbyScene::createOwnRobot() {
    // Has to leave pMainUserRobot set, since buildWorld reads it straight afterwards and
    // processVoxels later updates it.
    OwnRobotSetup::DriveSelectedRobot(*this, true, ENTRY_PLAYER_STATE);
}

void VipLobbyScene::checkSeason() {
    const Ref<BaseSeasonCatalogItemValueObject>& season = SeasonManager::GetInstance()->GetSeason();
    // The usual case: the same season as at construction, so preparation goes on without a prompt.
    if (season == mSeasonWhenBuilt) {
        return;
    }
    // Stored before the popup opens, so another check in the same season would not open a second
    // one.
    mSeasonWhenBuilt = season;
    const std::string name = GameModels::pUser ? GameModels::pUser->UserName : std::string();
    // Opening the popup does not stop the preparation: the remaining steps run on behind it, and
    // the scene changes only when the player closes it.
    SimpleTextPopup::OpenWith(localizeWithUsername(NEW_SEASON_TEXT, name), NEW_SEASON_TITLE,
                              Bind(this, &VipLobbyScene::onSeasonPromptClosed));
}

void VipLobbyScene::onSeasonPromptClosed() {
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOBBY);
}

// Needs no setup of its own, since the world and the own robot were built in the step before the
// join.
void VipLobbyScene::onRoomEntered() {
    LogInfo("VIP lobby: in the room");
}

void VipLobbyScene::onJoinFailed() {
    if (exited()) {
        return;  // the change away from the scene, such as a lost connection's, already chose where the player goes
    }
    LogWarn("VIP lobby: the room could not be joined");
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOBBY);
}

// Runs as the last of the three first queued steps. The robot is moved to its start before the
// chunks are prepared, so that preparation begins with the robot and camera where play will start.
void VipLobbyScene::processVoxels() {
    SetLocalSpawnPosition();
    // An update with zero elapsed time lets the robot, and then the camera, take up the new
    // position without any movement being played.
    pMainUserRobot->Update(0, 0);
    if (pCameraController) {
        pCameraController->Update(0, 0);
    }
    if (pArena->pChunkManager) {
        // Registered from inside a running step, so the chunk work becomes a further step of the
        // same queue instead of being done within this one. An arena without a chunk manager adds
        // no step.
        pInitializationProcessQueue->Register(
            New<ProcessChunksPrepare>(pArena->pChunkManager, VipMessages::KT_LOADING_STEP_PROCESSING_VOXELS, true));
    }
}

void VipLobbyScene::SetLocalSpawnPosition() {
    if (!pArena || !pMainUserRobot) {
        return;
    }
    const Ref<VoxelMeshObject> spawn = pArena->GetMeshByType(TYPE_SPAWN_POINT);
    const Ref<VoxelMeshObject> lookAt = pArena->GetMeshByType(TYPE_LOOK_AT);
    // Both markers are required: with only a spawn point there would be no direction to face, so
    // the robot is left untouched.
    if (!spawn || !lookAt) {
        return;
    }
    Vec3 at;
    spawn->getPosition(at, false);
    Vec3 target;
    lookAt->getPosition(target, false);
    // The vector runs from the spawn point to the target on the ground plane, and height plays no
    // part. With the spawn at x 100, z 200 and the target at x 100, z 500 it is (0, 300). Swapping
    // the operands would turn the robot's back to the target.
    const double heading = Utils::GetAngleFrom2DVector(target.x - at.x, target.z - at.z);
    Spawn(pMainUserRobot, at.x, at.y, at.z, heading);
    LogInfo("VIP lobby: the own robot starts at ({:.0f}, {:.0f}) heading {:.0f}", at.x, at.z, heading);
}

// Initialisation, frames and disposal.

void VipLobbyScene::OnInitUI() {
    pHud = New<VipLobbySceneHUD>(Ref<GameScene>(this));
    if (const Ref<VipLobbySceneContext> context = vipContext()) {
        // The context gets the HUD before it joins the view, so code that reaches it through the
        // context finds the same object as pHud.
        context->setHud(pHud);
    }
    pPlovetteView->addChild(pHud);
    // The conditional makes a temporary reference, whose life the const reference extends to the
    // end of the method. A missing robot and a robot without data both give null, and the health
    // bar is then left as it was created.
    const Ref<GameModeUserData>& record = pMainUserRobot ? pMainUserRobot->pGameModeData : nullptr;
    if (pHud->pUserHealthBar && record) {
        pHud->pUserHealthBar->InitWithValues(record->Health, record->MaxHealth, VIP_NO_SHIELD,
                                             CatalogsModel::pVehiclePassiveSkillsCatalog->GetMaximumShield());
    }
    if (pHud->pChatLogDisplayer) {
        pHud->pChatLogDisplayer->Enable();
    }
}

void VipLobbyScene::InitScene3D() {
    // buildWorld normally attached the arena already; the parent test keeps it from being added a
    // second time.
    if (pArena && !pArena->parent()) {
        pKorvaneView->addChild(pArena);
    }
    if (pCamera) {
        pCamera->setFieldOfView(FIELD_OF_VIEW);
    }
    // The && binds before the ?:, so the stored mobile setting is used only on a mobile device
    // with a loaded user. A mobile device without a user gets VIP_DESKTOP_CONTROLS, that is 1,
    // just as a desktop does.
    SetControlsType(OSConfig::IsMobile() && GameModels::pUser ? GameModels::pUser->Settings->MobileControlsType
                                                              : VIP_DESKTOP_CONTROLS);
}

void VipLobbyScene::OnInitialized() {
    LogInfo("VIP lobby: entered");
    // Without a music player the scene simply starts silent. The track is chosen by the current
    // season and this scene's game mode.
    if (const Ref<DistanceBasedMusicPlayer>& music = GlobalData::GetInstance()->pMusicPlayer) {
        music->Play(SeasonManager::GetInstance()->GetSceneMusic(GAME_MODE));
    }
}

void VipLobbyScene::OnUpdate(double time, double deltaTime) {
    // The HUD exists only between OnInitUI and OnDisposeUI, so frames outside that span have
    // nothing to update.
    if (pHud) {
        pHud->Update(time, deltaTime);
    }
}

void VipLobbyScene::OnDisposeUI() {
    GameScene::OnDisposeUI();
    // Moving the reference out empties pHud before the HUD is disposed, so code called during the
    // disposal does not reach a half-disposed HUD through the scene, and a repeated call finds
    // nothing to do.
    if (Ref<VipLobbySceneHUD> hud = std::move(pHud)) {
        hud->Dispose();
    }
}

void VipLobbyScene::OnDispose3D() {
    GameScene::OnDispose3D();
    mSeasonWhenBuilt = nullptr;
}

}  // namespace tl
