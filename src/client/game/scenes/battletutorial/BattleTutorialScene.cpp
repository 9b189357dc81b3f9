/*
 * Builds and runs the offline training. OnConstructed makes the collaborators, then
 * OnPreInitialization requests the assets and queues preprocessChunks, which loads the world,
 * creates the player and the guide, and collects the walk nodes and targets. Later hooks add the
 * HUD and start the training behaviour, and OnUpdate drives the HUD, the projectiles and the
 * computer-controlled robots. These parts find each other through the scene's public fields, which
 * the two dispose hooks empty.
 */
#include "client/game/scenes/battletutorial/BattleTutorialScene.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "client/commonui/popups/TrainingCompletedPopup.h"
#include "client/config/OSConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/offline/RobotAvatarHealthBehaviors.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/rosters/BattleTutorialRemoteRobotController.h"
#include "client/game/components/ui/tutorial/TutorialPointerKeys.h"
#include "client/game/components/ui/tutorial/TutorialPointerTap.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/worlditems/WorldItemBehavior.h"
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialBehavior.h"
#include "client/game/scenes/battlebase/FakeProjectileHandlerBase.h"
#include "client/game/scenes/battlebase/OfflineBattleSetup.h"
#include "client/game/scenes/battletutorial/BattleTutorialSceneContext.h"
#include "client/game/scenes/battletutorial/NpcHandlerTutorial.h"
#include "client/game/scenes/battletutorial/ui/BattleTutorialHUD.h"
#include "client/input/InputScheme.h"
#include "client/input/mobile/InputSchemeViewBaseJoystickMobile.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessCallback.h"

namespace tl {
namespace {

constexpr int32_t STEP_SOUND_PRIORITY = 3;
constexpr int32_t STEP_SOUND_INSTANCES = 2;
constexpr int32_t STEP_SOUND_GROUP = 0;
constexpr const char* TRAINING_LEAVE_TEXT = "KT_BATTLE_TRAINING_LEAVE_TEXT";
constexpr const char* TRAINING_LEAVE_TITLE = "KT_BATTLE_TRAINING_LEAVE_HEADER";
constexpr const char* DEFAULT_TRAINING_WORLD = "battle_training_01";

}  // namespace

std::vector<Ref<SoundConfig>> BattleTutorialScene::STEP_SOUNDS;

BattleTutorialScene::BattleTutorialScene(Value params) : BattleBaseScene(std::move(params)) {}

void BattleTutorialScene::OnConstructed() {
    Ref<BattleTutorialScene> self(this);
    pRemoteRobotController = New<BattleTutorialRemoteRobotController>(Ref<BattleBaseScene>(self));
    mSceneContext = New<BattleTutorialSceneContext>(Ref<BattleBaseScene>(self));
    BattleBaseScene::OnConstructed();
    mBattleBehavior = New<BattleTutorialBehavior>(self);
    // The arena is used without a null check, so it must exist once the base step above has
    // returned.
    pArena->AddBehavior(mBattleBehavior);
    mLeaveMessage = TRAINING_LEAVE_TEXT;
    mLeaveTitle = TRAINING_LEAVE_TITLE;
    pNpcHandler = New<NpcHandlerTutorial>(Ref<GameScene>(self));
}

Ref<BattleTutorialScene> BattleTutorialScene::current() {
    return As<BattleTutorialScene>(BaseScene::current());
}

// Names the arena to load: the file from the game parameters, or the default when the parameters
// or the file name are absent, which gives "arena.battle_training_01". A file name that is present
// is used as it stands.
std::string BattleTutorialScene::worldResourceId() {
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    const std::optional<std::string> file = parameters ? parameters->pCurrentBattleTutorialFile : std::nullopt;
    return std::string(ARENA_PREFIX) + file.value_or(DEFAULT_TRAINING_WORLD);
}

// Preparation.

void BattleTutorialScene::OnPreInitialization() {
    const Ref<SeasonManager>& seasons = SeasonManager::GetInstance();
    // preprocessChunks asks for its world through the same function, so the resource preloaded
    // here and the one loaded there are named by one rule.
    PreloadResource(worldResourceId());
    PreloadResources({"battle_user_tooltip_json_sprite", "battle_tutorial_weapon_choice_popup_json_sprite",
                      "battle_tutorial_weapon_choice_renderer_json_sprite", TrainingCompletedPopup::RESOURCE_ID,
                      BattleTutorialHUD::LAYOUT});
    PreloadResources({seasons->GetVuveVehicleFile(), "vehicle.duck_red", "vehicle.duck_yellow"});
    PreloadResources(
        {"chat_room_text_bubble_json_sprite", "chat_room_username_json_sprite", "chat_room_npc_username_json_sprite"});
    PreloadResources({"effect.editor_explosion_tool_effect_01", "mesh.jump_block_secondary_effect"});
    for (const char* particle : {"spawn_effect_01", "teleport_effect_01", "explosion_effect"}) {
        PreloadParticle(particle);
    }
    const Ref<SoundConfig> sounds[] = {
        SoundConfig::INTRO_CAMERA_MOVEMENT_01(),
        SoundConfig::BATTLE_TUTORIAL_AMBIENCE(),
        SoundConfig::VUVE_IMPACT(),
        SoundConfig::VUVE_JUMP(),
        SoundConfig::CELEBRATION_IMPACT(),
        SoundConfig::CELEBRATION_JINGLE(),
        SoundConfig::CELEBRATION_WOOSH(),
        SoundConfig::PARKOUR_LAP_FINISHED(),
    };
    for (const Ref<SoundConfig>& sound : sounds) {
        PreloadSound(sound);
    }
    PreloadResources(InputSchemeViewBattleJoystickMobile::RESOURCES_DEPENDENCIES());
    // The pictures of the shooting and driving hints of the device.
    if (OSConfig::IsRealMobile()) {
        PreloadResources(TutorialPointerTap::RESOURCES());
    } else {
        PreloadResources(TutorialPointerKeySingle::RESOURCES());
        PreloadResources(TutorialPointerKeySet::RESOURCES());
    }
    Ref<BattleTutorialScene> self(this);
    // The world is built when the queue runs this process, not here. The lambda holds a Ref, so
    // the scene stays alive as long as the callback does.
    pInitializationProcessQueue->Register(
        New<ProcessCallback>(Callback<void()>([self] { self->preprocessChunks(); }), VOXELS_LOADING_MESSAGE));
}

// The order matters: spots can be found only in a loaded world, the guide's setup looks for the
// player's robot, and the projectile handler is given the guide.
void BattleTutorialScene::preprocessChunks() {
    const std::string file = worldResourceId();
    // A failed load is logged and does not stop the setup, so the steps below must cope with spots
    // that are not found.
    if (!OfflineBattleSetup::LoadWorld(*this, file)) {
        LogWarn("battle training: the training world {} did not load", file);
    }
    CreateUserRobot();
    // Must follow CreateUserRobot: NpcHandlerTutorial makes the guide look at the player only if
    // pMainUserRobot is already set.
    CreateAnchorCharacter();
    fillStepSounds();
    if (pCameraController) {
        pCameraController->Update(0, 0);
    }
    collectSpots();
    OfflineBattleSetup::QueueChunkPreparation(*this, VOXELS_LOADING_MESSAGE);
    // The guide may be null here, when her robot could not be made. Until this line has run,
    // pFakeProjectiles is null, and its users check for that.
    pFakeProjectiles = New<FakeProjectileHandlerBase>(Ref<BattleBaseScene>(this), pAnchorCharacter);
}

// Sets up the controls first and the robot after them. The helpers must fill pInputScheme and
// pMainUserRobot, as both are used here without a check.
void BattleTutorialScene::CreateUserRobot() {
    pControlType = OfflineBattleSetup::CreateInputScheme(*this);
    const Ref<GameModeUserData> record = OfflineBattleSetup::MakeOwnRecord(PLAYER_HEALTH);
    pInputScheme->Activate();
    OfflineBattleSetup::BuildOwnRobot(*this, record);
    // Without a start spot in the world the robot stays where BuildOwnRobot left it.
    if (const Ref<WorldItemBehavior> start = GetBehaviorById(START_SPOT)) {
        OfflineBattleSetup::PlaceOnSpot(*pMainUserRobot, OfflineBattleSetup::SpotPosition(*start));
    }
    AddCameraBehaviors();
    pMainUserRobot->AddBehavior(New<RobotAvatarPlayerHealthBehavior>());
}

void BattleTutorialScene::CreateAnchorCharacter() {
    // The raw pointer stays valid for the call because the temporary Ref lives until the end of
    // the statement; it is null when the world has no guide spot.
    pAnchorCharacter = OfflineBattleSetup::MakeGuide(*this, GUIDE_NPC_TYPE, GetBehaviorById(GUIDE_SPOT).get());
    if (!pAnchorCharacter) {
        LogWarn("battle training: the guide's robot is not loaded");
        return;
    }
    // This id, 20, equals NpcHandlerTutorial::ANCHOR_TARGET_ID, by which the handler chooses the
    // guide's name and behaviours. The two constants must stay equal.
    pNpcHandler->AddNpc(pAnchorCharacter, Value(GUIDE_ITEM_ID));
}

// Fills the lists that the training reads from the scene. They hold references to arena behaviours
// until OnDispose3D clears them.
void BattleTutorialScene::collectSpots() {
    pArena->GetBehaviorListByUniqueId(GUIDE_WALK_NODE, true, &pAnchorWalkNodes);
    pArena->GetBehaviorListByUniqueId(TARGET_WALK_NODE, true, &pNpcWalkNodes);
    pArena->GetBehaviorListByUniqueId(STATIC_TARGET_SPOT, true, &pStaticTargets);
}

void BattleTutorialScene::fillStepSounds() {
    // The list is static, so a later training scene finds it filled; without this check it would
    // grow by four sounds each time.
    if (!STEP_SOUNDS.empty()) {
        return;
    }
    // Steps count from 1 while the list counts from 0: index 0 holds
    // "sound.battle_tutorial.giant_step_1" and index 3 the one ending in 4.
    for (int32_t step = 1; step <= STEP_SOUND_COUNT; ++step) {
        STEP_SOUNDS.push_back(SoundConfig::GetFrom(STEP_SOUND_PREFIX + std::to_string(step), STEP_SOUND_PRIORITY,
                                                   STEP_SOUND_INSTANCES, STEP_SOUND_GROUP));
    }
}

Ref<WorldItemBehavior> BattleTutorialScene::GetBehaviorById(int32_t id) const {
    return pArena ? OfflineBattleSetup::FindSpot(*pArena, id) : nullptr;
}

// Controls.

void BattleTutorialScene::SetControlsType(int32_t type) {
    BattleBaseScene::SetControlsType(type);
    // Kept for OnTutorialWeaponSelected. The first value comes from CreateInputScheme in
    // CreateUserRobot.
    pControlType = type;
}

void BattleTutorialScene::OnTutorialWeaponSelected() {
    BattleBaseScene::SetControlsType(pControlType);
}

// Initialisation, frames and disposal.

void BattleTutorialScene::InitScene3D() {
    // An arena that already has a parent is left where it is, so a repeated call does not attach
    // it again.
    if (pArena && !pArena->parent()) {
        pKorvaneView->addChild(pArena);
    }
}

void BattleTutorialScene::OnInitUI() {
    Ref<BattleTutorialScene> self(this);
    auto hud = New<BattleTutorialHUD>(Ref<BattleBaseScene>(self));
    // Set before the base step, so that code run from there already finds the HUD, also through
    // the scene context.
    pHud = hud;
    pPlovetteView->addChild(hud);
    BattleBaseScene::OnInitUI();
    OfflineBattleSetup::ShowReticule(*this, *hud);
}

void BattleTutorialScene::OnInitialized() {
    BattleBaseScene::OnInitialized();
    OfflineBattleSetup::PlayAmbience();
    if (mBattleBehavior) {
        mBattleBehavior->BeginProcess();
    }
}

// Each part may be absent: the projectile handler appears only in preprocessChunks, and the
// dispose hooks set all three fields to null.
void BattleTutorialScene::OnUpdate(double time, double deltaTime) {
    if (pHud) {
        pHud->Update(time, deltaTime);
    }
    if (pFakeProjectiles) {
        pFakeProjectiles->Update(time, deltaTime);
    }
    if (pNpcHandler) {
        pNpcHandler->Update(time, deltaTime);
    }
}

void BattleTutorialScene::OnDispose3D() {
    GameScene::OnDispose3D();
    OfflineBattleSetup::DisposeGuide(*this, pAnchorCharacter);
    // The field is emptied before Dispose, so code reached from there sees null and a second call
    // does nothing. This handler goes before the projectile handler, whose collider its death hook
    // uses.
    if (Ref<NpcHandlerTutorial> handler = std::exchange(pNpcHandler, nullptr)) {
        handler->Dispose();
    }
    if (Ref<FakeProjectileHandlerBase> projectiles = std::exchange(pFakeProjectiles, nullptr)) {
        projectiles->Dispose();
    }
    pNpcWalkNodes.clear();
    pAnchorWalkNodes.clear();
    pStaticTargets.clear();
    mBattleBehavior = nullptr;
}

void BattleTutorialScene::OnDisposeUI() {
    GameScene::OnDisposeUI();
    // Emptied first, as in OnDispose3D, so OnUpdate and the scene context no longer reach a HUD
    // that is being disposed.
    if (Ref<BattleHUDBase> hud = std::exchange(pHud, nullptr)) {
        hud->Dispose();
    }
}

}  // namespace tl
