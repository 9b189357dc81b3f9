/*
 * Builds and runs a single-player world in which the local robot meets a guide.
 * OnPreInitialization queues the assets and then buildWorld, which loads the arena, puts the
 * player's robot and the guide in it, and adds further loading steps to the same queue. The
 * player's record is filled in here from the user model and handed to the remote robot controller
 * along with the robot. InitScene3D and buildWorld can both attach the arena, so each checks for a
 * parent first. On disposal the guide and the HUD are released by the scene itself, after the base
 * class has done its part.
 */
#include "client/game/scenes/intro/IntroScene.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "client/app/GlobalData.h"
#include "client/config/OSConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarRespawnBehaviors.h"
#include "client/game/components/avatar/npc/RobotAvatarFactory.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/IntroRemoteRobotController.h"
#include "client/game/components/ui/tutorial/TutorialCursorPointing.h"
#include "client/game/components/ui/tutorial/TutorialPointerKeys.h"
#include "client/game/components/ui/tutorial/TutorialPointerTap.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/editor/VoxelEditorAnimationManager.h"
#include "client/game/components/worlditems/handlers/intro/IntroGroupProcesses.h"
#include "client/game/components/worlditems/intro/IntroRobotGroupWorldItemBehavior.h"
#include "client/game/components/worlditems/intro/IntroTriggeredEventWorldItemBehavior.h"
#include "client/game/scenes/intro/IntroSceneContext.h"
#include "client/game/scenes/intro/ui/IntroSceneHUD.h"
#include "client/input/desktop/InputSchemeBaseDesktop.h"
#include "client/input/mobile/InputSchemeBattleJoystickMobile.h"
#include "client/input/mobile/InputSchemeViewBaseJoystickMobile.h"
#include "client/managers/resources/process/ProcessResourcesBundleLoading.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/managers/sound/DistanceBasedMusicPlayer.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessCallback.h"
#include "client/utils/process/specific/ProcessChunksPrepare.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

constexpr int32_t OWN_SERVER_USER = -1;
constexpr int32_t INTRO_STATE_PLAYING = 1;
// Handed to the mobile joystick as its controls type when there is no user model to read the
// setting from.
constexpr int32_t INTRO_DESKTOP_CONTROLS = 1;
// Joined in front of a chassis's ShadowViewId to form the resource id: a ShadowViewId of "small"
// becomes "mesh.shadows.small".
constexpr const char* INTRO_SHADOW_PREFIX = "mesh.shadows.";

}  // namespace

IntroScene::IntroScene(Value params) : GameScene(std::move(params)) {}

void IntroScene::OnConstructed() {
    Ref<IntroScene> self(this);
    // The controller and the context are in place before the base's OnConstructed runs, so
    // whatever the base does there already finds this scene's own kinds.
    pRemoteRobotController = New<IntroRemoteRobotController>(Ref<GameScene>(self));
    mSceneContext = New<IntroSceneContext>(self);
    GameScene::OnConstructed();
    // The lobby that follows plays its first-visit cut-scene for the newcomer.
    UserSessionHelper::pSession->pFirstTimeInLobby = true;
}

Ref<IntroScene> IntroScene::current() {
    return As<IntroScene>(BaseScene::current());
}

// Queues what the intro will need, so that the robots, effects and sounds of its cut-scenes do not
// have to be fetched while one plays. An asset newly used by an intro event belongs in these lists
// too.
void IntroScene::OnPreInitialization() {
    const Ref<SeasonManager>& seasons = SeasonManager::GetInstance();
    PreloadResource(seasons->GetIntroArenaFile());
    PreloadResources(
        {"chat_room_text_bubble_json_sprite", "chat_room_username_json_sprite", "chat_room_npc_username_json_sprite"});
    PreloadResource(seasons->GetPortalTextureFile(false));
    PreloadResources({seasons->GetVuzVehicleFile(), seasons->GetZudedVehicleFile(), seasons->GetVuveVehicleFile(),
                      seasons->GetHarvaldVehicleFile(), seasons->GetVidorVehicleFile()});
    PreloadResources(
        {"world.item.intro_coin", "world.item.intro_portal", "mesh.exclamation_mark", IntroSceneHUD::LAYOUT,
         "mesh.cloud",
         std::string(IntroProcessAddPrefab::RESOURCE_PREFIX) + IntroBuildersGroupWorldItemBehavior::PREFAB});
    for (const char* particle : {"spawn_effect_01", "teleport_effect_01", "coin_effect_pickup_01", "flame_effect",
                                 IntroProcessExplodeRobot::EFFECT}) {
        PreloadParticle(particle);
    }
    const Ref<SoundConfig> sounds[] = {SoundConfig::INTRO_CAMERA_MOVEMENT_01(),
                                       SoundConfig::INTRO_ANVIL_FALL(),
                                       SoundConfig::PORTAL_LOOP(),
                                       SoundConfig::PORTAL_IN(),
                                       SoundConfig::INTRO_MUSIC_APERTURE(),
                                       seasons->GetIntroMusic(),
                                       seasons->GetSceneAmbience(SceneManager::SCENE_ID_INTRO_SCENE, false),
                                       seasons->GetSceneAmbience(SceneManager::SCENE_ID_INTRO_SCENE, true),
                                       SoundConfig::VOICE_CHEERING_01(),
                                       SoundConfig::VEHICLE_EXPLOSION()};
    for (const Ref<SoundConfig>& sound : sounds) {
        PreloadSound(sound);
    }
    // The hint that teaches the controls differs by platform: pointer pictures for tapping on a
    // real mobile device, the picture of the space key elsewhere.
    if (OSConfig::IsRealMobile()) {
        PreloadResources(TutorialPointerTap::RESOURCES());
    } else {
        PreloadResource(TutorialPointerKeySingle::SPACE_IMAGE);
    }
    // This stands outside the platform test, so the joystick's resources are requested on desktop
    // as well.
    PreloadResources(InputSchemeViewBattleJoystickMobile::RESOURCES_DEPENDENCIES());
    Ref<IntroScene> self(this);
    // The world is built as a queued step and not at once, because it reads the arena file
    // requested above. The captured reference keeps the scene alive for as long as the queue holds
    // the callback.
    pInitializationProcessQueue->Register(
        New<ProcessCallback>(Callback<void()>([self] { self->buildWorld(); }), VOXELS_LOADING_MESSAGE));
}

void IntroScene::buildWorld() {
    const std::string file = SeasonManager::GetInstance()->GetIntroArenaFile();
    if (!InitArenaFromResource(file)) {
        LogWarn("intro: the intro world {} did not load", file);
    }
    pArena->setWorldClientTestMode(true);
    // InitScene3D makes the same test, so whichever of the two runs first attaches the arena and
    // the other leaves it alone.
    if (!pArena->parent()) {
        pKorvaneView->addChild(pArena);
    }
    // The builders' blocks and prefab pop in as an editor's do.
    if (pArena->pChunkManager) {
        pVoxelAnimationManager = New<VoxelEditorAnimationManager>(pArena->pChunkManager);
    }
    // Both robots must exist before prepareRobotModels below, which reads their chassis to learn
    // which models to load.
    createOwnRobot();
    createAnchorCharacter();
    // An update with zero time lets the camera take up the behaviors added in createOwnRobot
    // before the first real frame.
    if (pCameraController) {
        pCameraController->Update(0, 0);
    }
    if (pArena->pChunkManager) {
        // This step and the next are added while the queue is running buildWorld, so they come
        // after the world and its robots are there. The chunk step needs a chunk manager; the
        // robot models are loaded with or without one.
        pInitializationProcessQueue->Register(
            New<ProcessChunksPrepare>(pArena->pChunkManager, VOXELS_LOADING_MESSAGE, true));
    }
    pInitializationProcessQueue->Register(prepareRobotModels());
}

// Gathers the guide, the player's robot and the two robots of each group in the arena, then asks
// each chassis for its model and its shadow. The bundle is only filled here; the caller registers
// it with the queue. Groups are looked up in the arena, so the arena must be loaded first.
Ref<ProcessResourcesBundleLoading> IntroScene::prepareRobotModels() const {
    auto bundle = New<ProcessResourcesBundleLoading>(VOXELS_LOADING_MESSAGE);
    std::vector<Ref<RobotAvatar>> robots = {pAnchorCharacter, pMainUserRobot};
    for (const Ref<IntroRobotGroupWorldItemBehavior>& group : IntroRobotGroupWorldItemBehavior::GroupsOf(*pArena)) {
        robots.push_back(group->robot_01());
        robots.push_back(group->robot_02());
    }
    for (const Ref<RobotAvatar>& robot : robots) {
        // A missing robot and a robot without a chassis both give null here, so one test skips
        // either. The list may therefore hold null entries.
        const Ref<BodySkinCatalogItemValueObject> chassis = robot ? robot->pChassisCatalogItem : nullptr;
        if (!chassis) {
            continue;
        }
        // An empty id means there is nothing to load. The model and the shadow are tested apart,
        // so a chassis with only one of them still gets that one.
        if (const std::string model = chassis->Get3DPreviewViewId(); !model.empty()) {
            bundle->RegisterResourceId(model);
        }
        if (!chassis->ShadowViewId.empty()) {
            bundle->RegisterResourceId(std::string(INTRO_SHADOW_PREFIX) + chassis->ShadowViewId);
        }
    }
    return bundle;
}

// Sets up the input scheme first, then the player's record, the vehicle, the respawn and the
// camera. Without a user the robot is still registered and can be controlled through the scheme,
// but it gets no vehicle, and the record holds just its id and state beyond its defaults.
void IntroScene::createOwnRobot() {
    const Ref<UserModel>& user = GameModels::pUser;
    if (OSConfig::IsRealMobile()) {
        auto joystick = New<InputSchemeBattleJoystickMobile>();
        joystick->Initialize(pMainUserRobot);
        joystick->ChangeControlsType(user ? user->Settings->MobileControlsType : INTRO_DESKTOP_CONTROLS);
        pInputScheme = joystick;
    } else {
        auto desktop = New<InputSchemeBattleDesktop>();
        desktop->Initialize(pMainUserRobot);
        desktop->SetHideMouse(true);
        pInputScheme = desktop;
    }
    // The cast gives null when the scheme has no view or one that is not a display object; the
    // scheme is then activated without anything added to the screen.
    if (const Ref<DisplayObject> view = As<DisplayObject>(pInputScheme->view())) {
        pPlovetteView->addChild(view);
    }
    pInputScheme->Activate();

    // The record is made locally because this scene runs without a server. It takes the same form
    // as a player's record in other modes, which lets the remote robot controller register the
    // robot through Add.
    auto record = New<GameModeUserData>();
    record->SmartfoxUserId = OWN_SERVER_USER;
    record->State = INTRO_STATE_PLAYING;
    if (user) {
        record->SocialRegion = user->Country;
        record->setName(user->UserName);
        record->Level = user->Progression->Level;
        record->ActorId = user->ActorId;
        record->ProfileId = user->Halvane->ProfileId;
    }
    // Null both when there is no user and when no vehicle is selected. Each case ends in the
    // warning, and the record's VehicleData is then null as well.
    const Ref<UserVehicleValueObject> vehicle = user ? user->Session->Vehicle->selectedVehicle() : nullptr;
    if (vehicle) {
        pMainUserRobot->Init(vehicle);
    } else {
        LogWarn("intro: the player has no robot to drive");
    }
    record->VehicleData = vehicle;
    // The record is complete, vehicle included, before the robot refers to it and the controller
    // receives it, so neither sees it half filled.
    pMainUserRobot->pGameModeData = record;
    pRemoteRobotController->Add(record, pMainUserRobot);
    // The robot is sent to its checkpoint after it has its vehicle and before the camera behaviors
    // are added, so that the camera starts on a robot that has already been placed. A robot
    // without this behavior skips the step.
    if (auto respawn = As<RobotAvatarRespawnCheckPointBehavior>(
            pMainUserRobot->GetBehaviorByType(BehaviorType::BEHAVIOR_RESPAWN_AT_CHECK_POINT))) {
        respawn->Respawn();
    }
    AddCameraBehaviors();
}

void IntroScene::createAnchorCharacter() {
    // The guide is stored before ShowAnchor is called: the call passes no robot, so
    // pAnchorCharacter has to be set for anything that looks the guide up through the scene. If
    // the arena has no welcome item, the guide exists but is not shown from here.
    pAnchorCharacter = RobotAvatarFactory::GetAnchorCharacter();
    if (const auto welcome =
            As<IntroTriggeredEventWorldItemBehavior>(pArena->GetWorldItemBehaviorByTriggerId(WELCOME_TRIGGER_ID))) {
        welcome->ShowAnchor();
    }
}

void IntroScene::InitScene3D() {
    if (pArena && !pArena->parent()) {
        pKorvaneView->addChild(pArena);
    }
}

void IntroScene::OnInitUI() {
    pHud = New<IntroSceneHUD>();
    pPlovetteView->addChild(pHud);
}

void IntroScene::OnInitialized() {
    // The intro is silent until its welcome ends.
    if (const Ref<DistanceBasedMusicPlayer>& music = GlobalData::GetInstance()->pMusicPlayer) {
        music->Stop();
    }
}

void IntroScene::OnUpdate(double time, double deltaTime) {
    if (pHud) {
        pHud->Update(time, deltaTime);
    }
}

void IntroScene::OnDispose3D() {
    GameScene::OnDispose3D();
    // Exchanging the field for null first means a second call finds nothing to dispose. The guide
    // also leaves the controller's list before it is disposed, so that no later walk over that
    // list meets a disposed robot. The controller may be gone by now, hence the test.
    if (Ref<RobotAvatar> anchor = std::exchange(pAnchorCharacter, nullptr)) {
        if (pRemoteRobotController) {
            std::erase(pRemoteRobotController->pAvatarList, anchor);
        }
        anchor->Dispose();
    }
}

void IntroScene::OnDisposeUI() {
    GameScene::OnDisposeUI();
    // The field is null before the HUD's Dispose runs, so OnUpdate and the scene context no longer
    // hand it out.
    if (Ref<IntroSceneHUD> hud = std::exchange(pHud, nullptr)) {
        hud->Dispose();
    }
}

}  // namespace tl
