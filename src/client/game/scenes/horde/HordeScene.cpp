/*
 * Builds and runs the horde battle on the client, tying the player's robot, the enemies, the
 * waves, the projectiles and the drops together. OnConstructed makes the wave and NPC handlers,
 * OnPreInitialization requests the resources and queues buildWorld, and buildWorld makes the
 * arena, the robot and the handlers that depend on them. InitScene3D registers the states that
 * drive the course of the game, and OnInitialized enters the first one. InitializeScene puts the
 * same objects back to their starting values for a new attempt, so nothing is rebuilt except the
 * guide. OnUpdate steps the parts each frame, and the two dispose methods take them down.
 */
#include "client/game/scenes/horde/HordeScene.h"

#include <ctime>
#include <utility>

#include "base/Log.h"
#include "client/commonui/ui/progressbar/UnitProgressHealthBar.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/offline/RobotAvatarHealthBehaviors.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/BattleTutorialRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/worlditems/WorldItemBehavior.h"
#include "client/game/components/worlditems/handlers/battlebase/BattleBaseProcessRestoreWeapon.h"
#include "client/game/scenes/battlebase/OfflineBattleSetup.h"
#include "client/game/scenes/battlebase/StatsHandler.h"
#include "client/game/scenes/battletutorial/BattleTutorialSceneContext.h"
#include "client/game/scenes/horde/FakePowerupHandler.h"
#include "client/game/scenes/horde/FakeProjectileHandlerHorde.h"
#include "client/game/scenes/horde/HordeWaves.h"
#include "client/game/scenes/horde/NpcHandlerHorde.h"
#include "client/game/scenes/horde/states/HordeSceneStates.h"
#include "client/game/scenes/horde/ui/HordeHUD.h"
#include "client/input/InputScheme.h"
#include "client/input/mobile/InputSchemeViewBaseJoystickMobile.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessCallback.h"
#include "platform/Clock.h"

namespace tl {
namespace {

// tm_mon counts months from 0, so April is 3, while tm_mday counts days from 1.
constexpr int32_t APRIL = 3;
constexpr int32_t FIRST_DAY = 1;
constexpr double HORDE_MS_PER_SECOND = 1000;
constexpr const char* HORDE_LEAVE_TEXT = "KT_HORDE_LEAVE_TEXT";
constexpr const char* HORDE_LEAVE_TITLE = "KT_HORDE_LEAVE_HEADER";
// The fifteen enemy models, three for each of five families; they are loaded on every day but the
// first of April.
constexpr const char* ENEMY_ROBOTS[] = {
    "vehicle.horde_duck_1",        "vehicle.horde_duck_2",    "vehicle.horde_duck_boss",  "vehicle.horde_croc_1",
    "vehicle.horde_croc_2",        "vehicle.horde_croc_boss", "vehicle.horde_skeleton_1", "vehicle.horde_skeleton_2",
    "vehicle.horde_skeleton_boss", "vehicle.horde_snail_1",   "vehicle.horde_snail_2",    "vehicle.horde_snail_boss",
    "vehicle.horde_brain_1",       "vehicle.horde_brain_2",   "vehicle.horde_brain_boss",
};

}  // namespace

HordeScene::HordeScene(Value params) : BattleBaseScene(std::move(params)) {}

bool HordeScene::TodayIsAprilFirst() {
    // The wall clock gives milliseconds and time_t takes seconds. The date is then read in the
    // device's local time zone, so the day changes at the player's own midnight.
    const std::time_t seconds = static_cast<std::time_t>(Clock::WallMs() / HORDE_MS_PER_SECOND);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_mon == APRIL && local.tm_mday == FIRST_DAY;
}

void HordeScene::OnConstructed() {
    // Must come first: the wave handler below takes the flag to choose the enemies' looks, and
    // OnPreInitialization reads it to choose which models to load. Both have to see the same
    // answer, even if midnight passes in between.
    pIsAprilFirst = TodayIsAprilFirst();
    Ref<HordeScene> self(this);
    pRemoteRobotController = New<BattleTutorialRemoteRobotController>(Ref<BattleBaseScene>(self));
    mSceneContext = New<BattleTutorialSceneContext>(Ref<BattleBaseScene>(self));
    BattleBaseScene::OnConstructed();
    // Set after the base's OnConstructed, so these horde texts are the ones that stay.
    mLeaveMessage = HORDE_LEAVE_TEXT;
    mLeaveTitle = HORDE_LEAVE_TITLE;
    // Both handlers are made here, before buildWorld, which passes the floor position to the NPC
    // handler and makes a power-up handler that subscribes to its death signal.
    pNpcHandler = New<NpcHandlerHorde>(self);
    pWaveHandler = New<HordeModeWaveHandler>(pIsAprilFirst);
}

Ref<HordeScene> HordeScene::current() {
    return As<HordeScene>(BaseScene::current());
}

// Preparation.

void HordeScene::OnPreInitialization() {
    const Ref<SeasonManager>& seasons = SeasonManager::GetInstance();
    PreloadResources({WORLD, "battle_user_tooltip_json_sprite", "battle_tutorial_weapon_choice_popup_json_sprite",
                      "battle_tutorial_weapon_choice_renderer_json_sprite",
                      "battle_tutorial_horde_complete_popup_json_sprite", "unit_progress_health_bar_json_sprite",
                      HordeHUD::LAYOUT, seasons->GetVuveVehicleFile(), "chat_room_text_bubble_json_sprite",
                      "chat_room_username_json_sprite", "chat_room_npc_username_json_sprite", "mesh.horde_mode.shield",
                      "mesh.horde_mode.stars", "mesh.virus_circle", "powerup.speed_boost_01",
                      "powerup.health_boost_01"});
    // On the first of April the seasonal characters stand in for the usual enemies, so only one of
    // the two sets is loaded. The Vuve vehicle is requested above on every day and is therefore
    // not in this list.
    if (pIsAprilFirst) {
        PreloadResources({seasons->GetVuzVehicleFile(), seasons->GetHarvaldVehicleFile(),
                          seasons->GetZudedVehicleFile(), seasons->GetButlerVehicleFile(),
                          seasons->GetBouncerVehicleFile(), seasons->GetVidorVehicleFile()});
    } else {
        for (const char* robot : ENEMY_ROBOTS) {
            PreloadResource(robot);
        }
    }
    PreloadResources(InputSchemeViewBattleJoystickMobile::RESOURCES_DEPENDENCIES());
    for (const char* particle : {"spawn_effect_01", "teleport_effect_01", "explosion_effect"}) {
        PreloadParticle(particle);
    }
    const Ref<SoundConfig> sounds[] = {SoundConfig::BATTLE_TUTORIAL_AMBIENCE(),
                                       SoundConfig::INTRO_CAMERA_MOVEMENT_01(),
                                       SoundConfig::ENRAGE(),
                                       SoundConfig::LEECH(),
                                       SoundConfig::BULL_CRASH(),
                                       SoundConfig::BULL_PRE_CHARGE(),
                                       SoundConfig::WAVE_CLEARED(),
                                       SoundConfig::WAVE_STARTING()};
    for (const Ref<SoundConfig>& sound : sounds) {
        PreloadSound(sound);
    }
    // The callback holds a strong reference, which keeps the scene alive for as long as the queue
    // keeps the callback.
    Ref<HordeScene> self(this);
    pInitializationProcessQueue->Register(
        New<ProcessCallback>(Callback<void()>([self] { self->buildWorld(); }), VOXELS_LOADING_MESSAGE));
}

// The order matters: the world supplies the start spot, CreateUserRobot stands the robot on it and
// sets pCenterPos, and the handlers made afterwards use that position and that robot.
void HordeScene::buildWorld() {
    // A failed load is only logged and the building goes on. Without an arena GetBehaviorById
    // returns null, so the robot is not placed and pCenterPos keeps its value.
    if (!OfflineBattleSetup::LoadWorld(*this, WORLD)) {
        LogWarn("horde: the arena {} did not load", WORLD);
    }
    CreateUserRobot();
    if (pCameraController) {
        pCameraController->Update(0, 0);
    }
    pFakeProjectiles = New<FakeProjectileHandlerHorde>(Ref<BattleBaseScene>(this), nullptr);
    pNpcHandler->SetFloorPhysicsPos(pCenterPos.x, pCenterPos.z);
    // Its constructor copies the drop manager and the player's robot from the scene, so it has to
    // come after CreateUserRobot.
    pFakePowerups = New<FakePowerupHandler>(Ref<HordeScene>(this));
    OfflineBattleSetup::QueueChunkPreparation(*this, VOXELS_LOADING_MESSAGE);
}

void HordeScene::CreateUserRobot() {
    pControlType = OfflineBattleSetup::CreateInputScheme(*this);
    // One record serves both the statistics and the robot, so InitializeScene can later restore
    // the health in a single place.
    const Ref<GameModeUserData> record = OfflineBattleSetup::MakeOwnRecord(PLAYER_HEALTH);
    pStatsHandler = New<StatsHandler>(record);
    pInputScheme->Activate();
    OfflineBattleSetup::BuildOwnRobot(*this, record);
    if (const Ref<WorldItemBehavior> start = GetBehaviorById(START_SPOT)) {
        const Vec3 at = OfflineBattleSetup::SpotPosition(*start);
        // The centre moves only if the robot could really be placed. buildWorld hands this point
        // to the NPC handler as the floor position.
        if (OfflineBattleSetup::PlaceOnSpot(*pMainUserRobot, at)) {
            pCenterPos = at;
        }
    }
    AddCameraBehaviors();
    pMainUserRobot->AddBehavior(New<RobotAvatarHordePlayerHealthBehavior>());
}

// Used for each new attempt; unlike CreateUserRobot it leaves pCenterPos alone, because the
// arena's centre does not change between attempts.
void HordeScene::placeOnStart() {
    if (const Ref<WorldItemBehavior> start = GetBehaviorById(START_SPOT)) {
        OfflineBattleSetup::PlaceOnSpot(*pMainUserRobot, OfflineBattleSetup::SpotPosition(*start));
    }
}

void HordeScene::CreateAnchorCharacter() {
    // The temporary reference behind get() lives until the call returns, so the raw pointer is
    // valid during MakeGuide. It is null if the spot is not found.
    pAnchorCharacter = OfflineBattleSetup::MakeGuide(*this, GUIDE_NPC_TYPE, GetBehaviorById(GUIDE_SPOT).get());
    if (!pAnchorCharacter) {
        LogWarn("horde: the guide's robot is not loaded");
        return;
    }
    pNpcHandler->AddNpc(pAnchorCharacter, Value(GUIDE_PARAM));
}

Ref<WorldItemBehavior> HordeScene::GetBehaviorById(int32_t id) const {
    return pArena ? OfflineBattleSetup::FindSpot(*pArena, id) : nullptr;
}

// A new attempt.

void HordeScene::InitializeScene() {
    pNpcHandler->Reset();
    pAnchorCharacter = nullptr;
    // Starts again at wave 1 and torment level 1, whatever level the last attempt reached.
    pWaveHandler->Reset();
    if (pFakePowerups) {
        // Also zeroes the kill count, so enemies killed in an abandoned wave do not bring the next
        // drop forward.
        pFakePowerups->Reset();
    }
    if (pFakeProjectiles) {
        pFakeProjectiles->RemoveProjectiles();
    }
    // The robot's existing record is refilled rather than replaced, and this has to happen before
    // the statistics are reset from it below.
    const Ref<GameModeUserData>& record = pMainUserRobot->pGameModeData;
    record->State = OfflineBattleSetup::STATE_PLAYING;
    record->Health = PLAYER_HEALTH;
    record->MaxHealth = PLAYER_HEALTH;
    if (healthBar()) {
        healthBar()->InitWithValues(PLAYER_HEALTH, PLAYER_HEALTH, 0, HEALTH_BAR_SHIELD);
    }
    pMainUserRobot->show();
    pMainUserRobot->SetActiveAllBehaviors(true);
    if (pCameraController) {
        pCameraController->SetActiveAllBehaviors(true);
    }
    pStatsHandler->Reset(record);
    pMainUserRobot->ResetByType(BehaviorType::BEHAVIOR_BATTLE_TUTORIAL_PLAYER_HEALTH);
    placeOnStart();
    // Has to follow the NPC handler's Reset above, since the guide is registered with that
    // handler.
    CreateAnchorCharacter();
}

// Controls and leaving.

void HordeScene::SetControlsType(int32_t type) {
    BattleBaseScene::SetControlsType(type);
    // Remembered so that OnTutorialWeaponSelected can apply the player's choice again.
    pControlType = type;
}

void HordeScene::OnTutorialWeaponSelected() {
    BattleBaseScene::SetControlsType(pControlType);
}

void HordeScene::QuitBattleNow() {
    // The weapon is restored before the base begins to leave, while the robot is still there. The
    // robot is null if the player quits before buildWorld has run.
    if (pMainUserRobot) {
        New<BattleBaseProcessRestoreWeapon>(pMainUserRobot)->execute(nullptr);
    }
    BattleBaseScene::QuitBattleNow();
}

// Initialisation, frames and disposal.

void HordeScene::InitScene3D() {
    // The arena is attached only if it has no parent yet, so one that already hangs in a view is
    // not moved.
    if (pArena && !pArena->parent()) {
        pKorvaneView->addChild(pArena);
    }
    Ref<HordeScene> self(this);
    // All six states are registered here, ahead of OnInitialized, which changes to the startup
    // state.
    pStateManager->RegisterState(New<HordeSceneStartupState>(self), STATE_STARTUP);
    pStateManager->RegisterState(New<HordeScenePreWaveState>(self), STATE_PRE_WAVE);
    pStateManager->RegisterState(New<HordeSceneWaveState>(self), STATE_WAVE);
    pStateManager->RegisterState(New<HordeScenePostWaveState>(self), STATE_POST_WAVE);
    pStateManager->RegisterState(New<HordeSceneTimesUpState>(self), STATE_TIMES_UP);
    pStateManager->RegisterState(New<HordeSceneGameOverState>(self), STATE_GAME_OVER);
}

void HordeScene::OnInitUI() {
    auto hud = New<HordeHUD>(Ref<BattleBaseScene>(this));
    // The HUD is stored and added before the base's OnInitUI runs, so it is already in place for
    // that call.
    pHud = hud;
    pPlovetteView->addChild(hud);
    BattleBaseScene::OnInitUI();
    OfflineBattleSetup::ShowReticule(*this, *hud);
}

void HordeScene::OnInitialized() {
    BattleBaseScene::OnInitialized();
    OfflineBattleSetup::PlayAmbience();
    pStateManager->ChangeState(STATE_STARTUP);
}

// The checks cover the time before buildWorld and after disposal, when parts are null. Drops come
// last, so one left by a death signalled in the projectile or NPC step is tested for pick-up in
// the same frame.
void HordeScene::OnUpdate(double time, double deltaTime) {
    if (pHud) {
        pHud->Update(time, deltaTime);
    }
    if (pFakeProjectiles) {
        pFakeProjectiles->Update(time, deltaTime);
    }
    if (pNpcHandler) {
        pNpcHandler->Update(time, deltaTime);
    }
    if (pFakePowerups) {
        pFakePowerups->Update(time, deltaTime);
    }
}

void HordeScene::OnDispose3D() {
    GameScene::OnDispose3D();
    OfflineBattleSetup::DisposeGuide(*this, pAnchorCharacter);
    // Each field is emptied before its object is disposed, so code that runs during Dispose finds
    // null in the scene and not a half-disposed handler, and a second call does nothing.
    if (Ref<NpcHandlerHorde> handler = std::exchange(pNpcHandler, nullptr)) {
        handler->Dispose();
    }
    if (Ref<FakeProjectileHandlerHorde> projectiles = std::exchange(pFakeProjectiles, nullptr)) {
        projectiles->Dispose();
    }
    if (Ref<HordeModeWaveHandler> waves = std::exchange(pWaveHandler, nullptr)) {
        waves->Dispose();
    }
    if (Ref<FakePowerupHandler> drops = std::exchange(pFakePowerups, nullptr)) {
        drops->Dispose();
    }
}

void HordeScene::OnDisposeUI() {
    GameScene::OnDisposeUI();
    if (Ref<BattleHUDBase> hud = std::exchange(pHud, nullptr)) {
        hud->Dispose();
    }
}

}  // namespace tl
