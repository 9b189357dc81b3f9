/*
 * Drives a horde attempt through its scene states: startup, then pre-wave, wave and post-wave in a
 * cycle, until an end state opens the results popup. Startup and pre-wave are scripted: Enter
 * fills a ProcessQueue, and the queue's completion callback changes the state. The wave and
 * post-wave states run on timers reduced by each frame's length. A wave is left through onNpcDied
 * when no enemies remain, or through LateUpdate when its time is up. The states hold the scene
 * weakly and look it up again when they need it.
 */
#include "client/game/scenes/horde/states/HordeSceneStates.h"

#include <cmath>

#include "base/Numbers.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/offline/RobotAvatarHealthBehaviors.h"
#include "client/game/components/avatar/npc/RobotAvatarFactory.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessCameraOverTheShoulderLookAt.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessCameraReturn.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessMoveCamera.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessPivotLookAt.h"
#include "client/game/components/worlditems/handlers/battlebase/BattleBaseProcessPickWeapon.h"
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialCameraProcesses.h"
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialProcessEnableBehaviorOn.h"
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialProcessEnableControls.h"
#include "client/game/components/worlditems/handlers/horde/HordeProcessAnchorAdvice.h"
#include "client/game/components/worlditems/handlers/intro/IntroProcessBlackBars.h"
#include "client/game/components/worlditems/handlers/intro/IntroRobotProcesses.h"
#include "client/game/scenes/battle/ui/BattleTimerDisplayer.h"
#include "client/game/scenes/battlebase/FakeProjectileHandlerBase.h"
#include "client/game/scenes/battlebase/StatsHandler.h"
#include "client/game/scenes/horde/FakeProjectileHandlerHorde.h"
#include "client/game/scenes/horde/HordeScene.h"
#include "client/game/scenes/horde/HordeWaves.h"
#include "client/game/scenes/horde/NpcHandlerHorde.h"
#include "client/game/scenes/horde/popups/BattleTutorialHordeCompletedPopup.h"
#include "client/game/scenes/horde/ui/HordeHUD.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/managers/sound/ProcessPlaySound.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/process/ProcessDelay.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessBundle.h"
#include "client/utils/process/specific/ProcessCallback.h"

namespace tl {
namespace {

constexpr double CINEMA_BARS = 200;
constexpr double RISE = 16;
constexpr double PI_DEGREES = 360;
constexpr const char* HORDE_STEP = "tutorial_battle_training_horde_mode";
constexpr const char* ADVICE_PREFIX = "KT_HORDE_WAVE_VUVE_";
constexpr int32_t ADVICE_DELAY = 200;
const Vec3 INTRO_LOOK_AT(777, 23, 784);

// What GetSeasonText returns is itself a key, so it goes through localize before it can be shown.
std::string StateSeasonText(const std::string& key) {
    return localize(SeasonManager::GetInstance()->GetSeasonText(key));
}

// Gives null when there is no scene, so callers need to test only the hud.
Ref<HordeHUD> HudOf(const Ref<HordeScene>& scene) {
    return scene ? As<HordeHUD>(scene->pHud) : nullptr;
}

}  // namespace

// Scripted states.

HordeSceneProcessQueueState::HordeSceneProcessQueueState(const Ref<HordeScene>& scene) : mScene(scene) {}

// Each entry into a scripted state begins with a fresh queue. The old one is disposed of first, so
// steps left over from an earlier visit do not run into the new script.
void HordeSceneProcessQueueState::NewQueue() {
    if (Ref<ProcessQueue> old = std::exchange(mQueue, nullptr)) {
        old->Dispose();
    }
    mQueue = New<ProcessQueue>(true);
}

// Registers the steps that begin or end a cinematic; nothing changes until the queue reaches them.
// The caller must have called NewQueue and found the scene alive. Each call with true needs a
// later one with false in the same queue, or the black bars stay and the player's controls remain
// off. The cameraReturn value matters only when ending.
void HordeSceneProcessQueueState::Cinema(bool enabled, double cameraReturn) {
    const Ref<HordeScene> scene = mScene.lock();
    mQueue->Register(New<BattleTutorialProcessEnableBehaviorOn>(scene->pMainUserRobot,
                                                                BehaviorType::BEHAVIOR_SOUND_3D_LISTENER, !enabled));
    mQueue->Register(New<IntroProcessBlackBars>(enabled, CINEMA_BARS));
    if (!enabled) {
        mQueue->Register(New<BaseProcessCameraReturn>(cameraReturn));
    }
    mQueue->Register(New<BattleTutorialProcessEnableControls>(!enabled));
}

void HordeSceneProcessQueueState::Update(double time, double deltaTime) {
    // The local reference keeps the queue alive until its Update returns, even if a process it
    // runs empties or replaces mQueue meanwhile.
    if (Ref<ProcessQueue> queue = mQueue) {
        queue->Update(time, deltaTime);
    }
}

void HordeSceneProcessQueueState::LateUpdate(double time, double deltaTime) {
    if (Ref<ProcessQueue> queue = mQueue) {
        queue->LateUpdate(time, deltaTime);
    }
}

void HordeSceneProcessQueueState::Dispose() {
    // Emptying the member first makes a repeated Dispose harmless and stops the two update methods
    // from reaching the queue.
    if (Ref<ProcessQueue> queue = std::exchange(mQueue, nullptr)) {
        queue->Dispose();
    }
}

// State 0.

void HordeSceneStartupState::Enter() {
    const Ref<HordeScene> scene = mScene.lock();
    if (!scene) {
        return;
    }
    scene->InitializeScene();
    // The hud stays hidden for the whole startup; onDone shows it again.
    if (scene->pHud) {
        scene->pHud->setVisible(false);
    }
    NewQueue();
    // The flag lives in the state object, so a new attempt in the same scene skips the
    // introduction. The guide is required because the camera and the messages are directed at it.
    if (!mPlayedIntro && scene->pAnchorCharacter) {
        addIntroduction();
    }
    // Queued with or without the introduction, so the choice of weapon comes before each attempt's
    // first wave.
    mQueue->Register(New<HordeProcessPickWeapon>(scene->pMainUserRobot));
    // The callback holds a strong reference, so the state still exists when the queue finishes.
    Ref<HordeSceneStartupState> self(this);
    mQueue->Start(Callback<void()>([self] { self->onDone(); }));
}

// Only registers the script, in the order in which it is to play. Enter has already checked the
// scene and the guide, which are used here directly.
void HordeSceneStartupState::addIntroduction() {
    const Ref<HordeScene> scene = mScene.lock();
    const Ref<RobotAvatar>& player = scene->pMainUserRobot;
    const Ref<RobotAvatar>& guide = scene->pAnchorCharacter;
    // Copied while the queue is being built, so the teleport below goes by the place the player
    // had before the script began.
    const Vec3 at = player->position();
    // The player stays invisible during the camera's flight and is shown again only after the
    // teleport step.
    mQueue->Register(New<IntroProcessRenderAvatar>(player, false));
    Cinema(true);
    mQueue->Register(New<BaseProcessPivotLookAtPivot>(player, guide, 16));
    mQueue->Register(New<BattleTutorialProcessSetCamera>(Vec3(1000, 412, 207), INTRO_LOOK_AT));
    mQueue->Register(New<ProcessDelay>(500));
    mQueue->Register(New<ProcessPlaySound>(SoundConfig::INTRO_CAMERA_MOVEMENT_01()));
    mQueue->Register(New<BaseProcessMoveCamera>(3000)->AsVectors(Vec3(481, 145, 742), INTRO_LOOK_AT));
    // The robot arrives RISE units above its stored place: a height of 20 becomes 36.
    mQueue->Register(New<IntroProcessTeleportInRobot>(player, at.x, at.y + RISE, at.z));
    mQueue->Register(New<IntroProcessRenderAvatar>(player, true));
    mQueue->Register(New<ProcessDelay>(350));
    mQueue->Register(New<BattleTutorialProcessPivotCloseUp>(guide, 1500, 0));
    mQueue->Register(New<IntroProcessShowMessage>(guide, StateSeasonText("KT_HORDE_VUVE_INTRO_1"), 300));
    // On that day the second and third messages use fixed keys and bypass the season's text; the
    // first message is seasonal either way.
    const bool april = HordeScene::pIsAprilFirst;
    mQueue->Register(New<IntroProcessShowMessage>(
        guide, april ? localize("KT_HORDE_VUVE_INTRO_2_APRIL1") : StateSeasonText("KT_HORDE_VUVE_INTRO_2"), 3000));
    mQueue->Register(New<IntroProcessShowMessage>(
        guide, april ? localize("KT_HORDE_VUVE_INTRO_3_APRIL1") : StateSeasonText("KT_HORDE_VUVE_INTRO_3"), 3000));
    mQueue->Register(New<ProcessDelay>(1000));
    // Closes the cinematic opened above, with 1500 for the camera's way back.
    Cinema(false, 1500);
}

void HordeSceneStartupState::onDone() {
    // Set before the scene is looked up, and also when no introduction was queued for want of a
    // guide.
    mPlayedIntro = true;
    const Ref<HordeScene> scene = mScene.lock();
    if (!scene) {
        return;
    }
    scene->pStateManager->ChangeState(HordeScene::STATE_PRE_WAVE);
    if (scene->pHud) {
        scene->pHud->setVisible(true);
    }
}

// State 1.

void HordeScenePreWaveState::Enter() {
    const Ref<HordeScene> scene = mScene.lock();
    if (!scene) {
        return;
    }
    NewQueue();
    // Torment level 1 is the first pass through the waves, the only one that gets the cinematic.
    // Later passes put plain delays in its place, 800 + 2500 + 1000 + 2000 = 6300 in all, besides
    // the time the advice takes.
    const bool firstCycle = scene->pWaveHandler->tormentLevel() == 1;
    if (firstCycle && scene->pAnchorCharacter) {
        Cinema(true);
        // The bundle puts both turns into the queue as a single entry, so the robot and the camera
        // turn together over the same 800.
        Ref<ProcessBundle> turn = New<ProcessBundle>();
        turn->Register(New<BaseProcessPivotLookAtPivot>(scene->pMainUserRobot, scene->pAnchorCharacter, 800));
        turn->Register(New<BaseProcessCameraOverTheShoulderLookAtPivot>(scene->pAnchorCharacter, 800));
        mQueue->Register(turn);
    } else {
        mQueue->Register(New<ProcessDelay>(800));
    }
    Ref<HordeScenePreWaveState> self(this);
    // Wrapped in a callback so that the wave's figures are read when the queue gets here and not
    // while it is being filled.
    mQueue->Register(New<ProcessCallback>(Callback<void()>([self] { self->fillHud(); })));
    mQueue->Register(New<HordeProcessAnchorAdvice>(scene, ADVICE_PREFIX, scene->pWaveHandler, ADVICE_DELAY));
    mQueue->Register(New<ProcessDelay>(2500));
    // Must stay the same test as the one that opened the cinematic, or the bars and the disabled
    // controls would be left behind.
    if (firstCycle && scene->pAnchorCharacter) {
        Cinema(false);
    } else {
        mQueue->Register(New<ProcessDelay>(1000));
    }
    mQueue->Register(New<ProcessCallback>(Callback<void()>([self] { self->showTitleCard(); })));
    mQueue->Register(New<ProcessDelay>(2000));
    Ref<HordeScene> owner = scene;
    // The wave starts only once the whole queue has run, including the delay that leaves the title
    // card on screen.
    mQueue->Start(Callback<void()>([owner] { owner->pStateManager->ChangeState(HordeScene::STATE_WAVE); }));
}

void HordeScenePreWaveState::fillHud() {
    const Ref<HordeScene> scene = mScene.lock();
    const Ref<HordeHUD> hud = HudOf(scene);
    const Ref<HordeWaveData> wave = scene ? scene->pWaveHandler->pCurrentWave : nullptr;
    if (!hud || !wave) {
        return;
    }
    const auto count = static_cast<int32_t>(wave->pEnemies.size());
    // Nothing has been blasted yet, so the remaining count and the total are the same number.
    hud->SetEnemyCount(count, count);
    hud->SetWaveNumber(scene->pWaveHandler->OverallWaveNumber());
    if (hud->pTimerDisplayer) {
        hud->pTimerDisplayer->setRemainingMilliseconds(wave->pTimeLimit);
    }
}

void HordeScenePreWaveState::showTitleCard() {
    const Ref<HordeScene> scene = mScene.lock();
    const Ref<HordeHUD> hud = HudOf(scene);
    const Ref<HordeWaveData> wave = scene ? scene->pWaveHandler->pCurrentWave : nullptr;
    if (hud && wave) {
        hud->EnqueueMessage(
            localizeWithParams(HordeHUD::WAVE_PATTERN, {std::to_string(scene->pWaveHandler->OverallWaveNumber())}),
            wave->pWaveSubtitle);
    }
    // Played even when there is no hud or wave to show a title for.
    Soma::GetInstance()->PlaySound(SoundConfig::WAVE_STARTING());
}

// State 2.

HordeSceneWaveState::HordeSceneWaveState(const Ref<HordeScene>& scene) : HordeSceneBaseState(scene) {}

// Listens from construction until Dispose rather than from Enter to Exit, so deaths outside a wave
// arrive here as well; onNpcDied sorts them out by the current state.
void HordeSceneWaveState::OnConstructed() {
    GameAction::BATTLE_NPC_DIED->Register(Bind(this, &HordeSceneWaveState::onNpcDied));
    mListening = true;
}

void HordeSceneWaveState::Enter() {
    const Ref<HordeScene> scene = mScene.lock();
    mCurrentWaveInfo = scene ? scene->pWaveHandler->pCurrentWave : nullptr;
    if (!mCurrentWaveInfo) {
        return;
    }
    // Only the first wave resets the rotation; later waves go on around the circle from where the
    // last spawn left it.
    if (mCurrentWaveInfo->pWaveNumber == 1) {
        mCurrentSpawnRotation = 0;
    }
    mWaveTimer = mCurrentWaveInfo->pTimeLimit;
    mEnemyCount = static_cast<int32_t>(mCurrentWaveInfo->pEnemies.size());
    // Enemies still waiting to spawn are counted as living, so blasting the first before the
    // second appears does not end the wave.
    mLivingEnemies = mEnemyCount;
    mSpawnTimer = 0;
    mSpawnIndex = 0;
    mDelayCount = static_cast<int32_t>(mCurrentWaveInfo->pSpawnDelay.size());
    // An empty list gives a delay of 0, so one enemy then appears on each Update.
    mLastDelay = mDelayCount > 0 ? mCurrentWaveInfo->pSpawnDelay.front() : 0;
    mActive = true;
}

void HordeSceneWaveState::Update(double /*time*/, double deltaTime) {
    if (!mActive || mSpawnIndex >= mEnemyCount) {
        return;
    }
    mSpawnTimer = ToInt32(mSpawnTimer + deltaTime);
    // When the list of delays is shorter than that of the enemies, the last delay is repeated:
    // delays of 1000 and 500 with four enemies give 1000, 500, 500, 500.
    const int32_t delay =
        mSpawnIndex < mDelayCount ? mCurrentWaveInfo->pSpawnDelay[static_cast<size_t>(mSpawnIndex)] : mLastDelay;
    mLastDelay = delay;
    // At most one enemy spawns per Update, however long the frame was, and the next delay is
    // counted from this spawn.
    if (mSpawnTimer >= delay) {
        spawn(mSpawnIndex);
        mSpawnTimer = 0;
        ++mSpawnIndex;
    }
}

void HordeSceneWaveState::spawn(int32_t index) {
    const Ref<HordeScene> scene = mScene.lock();
    const Ref<HordeWaveEnemy> enemy = mCurrentWaveInfo->pEnemies[static_cast<size_t>(index)];
    const Ref<RobotAvatar> robot = scene && enemy ? RobotAvatarFactory::GetNPC(enemy->pRobotView, 0, false) : nullptr;
    if (!robot) {
        return;
    }
    const Vec3& centre = scene->pCenterPos;
    const double radius = scene->pCircleRadius;
    const Vec3 player = scene->pMainUserRobot->position();
    // Each pass overwrites the placement of the one before, so the robot stands where the last
    // pass put it. The rotation keeps all the steps, which means that PLACEMENTS also sets how far
    // apart successive enemies appear.
    for (int32_t placement = 0; placement < PLACEMENTS; ++placement) {
        mCurrentSpawnRotation += GOLDEN_STEP;
        // The accumulator's turns are taken as radians, as they always were.
        const double angle = mCurrentSpawnRotation * PI_DEGREES;
        // Cosine and sine of the same angle keep the robot exactly one radius from the centre; an
        // angle of 0 would put it at centre.x + radius, centre.z.
        const Vec3 at(centre.x + radius * std::cos(angle), SPAWN_HEIGHT, centre.z + radius * std::sin(angle));
        robot->setPosition(at.x, at.y, at.z, false);
        // Written together with setPosition so that the avatar's own position agrees with its
        // pivot's.
        robot->pPosition = at;
        // The target takes the robot's own height instead of the player's, so the robot turns
        // without tilting.
        robot->lookAt(player.x, SPAWN_HEIGHT, player.z);
    }
    // The record goes along as the parameter from which NpcHandlerHorde fills in health, name and
    // behaviours.
    scene->pNpcHandler->AddNpc(robot, Value(Ref<Object>(enemy)));
}

void HordeSceneWaveState::LateUpdate(double /*time*/, double deltaTime) {
    const Ref<HordeScene> scene = mScene.lock();
    if (!mActive || !scene) {
        return;
    }
    // The time is tested before it is reduced, so the hud is never given a value of zero or less.
    // A limit of 30 with frames of 16 shows 30, then 14, and the third call ends the wave at -2.
    if (mWaveTimer <= 0) {
        scene->pStateManager->ChangeState(HordeScene::STATE_TIMES_UP);
        return;
    }
    if (const Ref<HordeHUD> hud = HudOf(scene); hud && hud->pTimerDisplayer) {
        hud->pTimerDisplayer->setRemainingMilliseconds(mWaveTimer);
    }
    mWaveTimer = ToInt32(mWaveTimer - deltaTime);
}

void HordeSceneWaveState::onNpcDied(const Ref<GameAction>& /*action*/, const Value& /*params*/) {
    const Ref<HordeScene> scene = mScene.lock();
    // Only a running wave counts: an attempt that has ended hears no more deaths.
    if (!scene || scene->pStateManager->pCurrentStateId != HordeScene::STATE_WAVE) {
        return;
    }
    --mLivingEnemies;
    if (scene->pStatsHandler) {
        scene->pStatsHandler->OnEnemyBlasted();
    }
    if (mLivingEnemies <= 0) {
        scene->pStateManager->ChangeState(HordeScene::STATE_POST_WAVE);
    }
    if (const Ref<HordeHUD> hud = HudOf(scene)) {
        // Also reached after the change of state above, so the last blast brings the count on the
        // hud down to 0.
        hud->SetEnemyCount(std::max(0, mLivingEnemies), mEnemyCount);
    }
}

void HordeSceneWaveState::Dispose() {
    // The flag keeps the unregistering to one time, however often Dispose is called.
    if (mListening) {
        GameAction::BATTLE_NPC_DIED->Unregister(Bind(this, &HordeSceneWaveState::onNpcDied));
        mListening = false;
    }
    mCurrentWaveInfo = nullptr;
}

// State 3.

void HordeScenePostWaveState::Enter() {
    const Ref<HordeScene> scene = mScene.lock();
    if (const Ref<HordeHUD> hud = HudOf(scene)) {
        hud->EnqueueMessage(localize("KT_HORDE_WAVE_CLEARED"));
    }
    // Shots still in flight are removed here, so none carries over into the next wave.
    if (scene && scene->pFakeProjectiles) {
        scene->pFakeProjectiles->RemoveProjectiles();
    }
    mTimer = TWEEN_TIME;
    Soma::GetInstance()->PlaySound(SoundConfig::WAVE_CLEARED());
}

void HordeScenePostWaveState::Update(double /*time*/, double deltaTime) {
    mTimer = ToInt32(mTimer - deltaTime);
    if (mTimer <= 0) {
        if (const Ref<HordeScene> scene = mScene.lock()) {
            scene->pStateManager->ChangeState(HordeScene::STATE_PRE_WAVE);
        }
    }
}

// The wave is announced on leaving the state, after the pause, and its number is read before the
// dispatch. Without a scene or a wave the listeners receive 0.
void HordeScenePostWaveState::Exit() {
    const Ref<HordeScene> scene = mScene.lock();
    const Ref<HordeWaveData> wave = scene && scene->pWaveHandler ? scene->pWaveHandler->pCurrentWave : nullptr;
    GameAction::HORDE_WAVE_COMPLETED->DispatchWithParams(Value(wave ? wave->pWaveNumber : 0));
}

// States 4 and 5.

void HordeSceneEndState::Enter() {
    // The state object is used again for later attempts, so the work of LateUpdate has to be armed
    // anew on each entry.
    mDone = false;
    const Ref<HordeScene> scene = mScene.lock();
    if (!scene) {
        return;
    }
    scene->pNpcHandler->StopRobots();
    // An ended attempt's shots in flight hit nothing of the next.
    if (scene->pFakeProjectiles) {
        scene->pFakeProjectiles->RemoveProjectiles();
    }
    // The hook for a particular ending runs after the robots and shots are dealt with and before
    // the popup is queued.
    OnEnter();
    BattleTutorialHordeCompletedPopup::OpenWith(scene->pWaveHandler->OverallWaveNumber());
}

void HordeSceneEndState::LateUpdate(double /*time*/, double /*deltaTime*/) {
    // The rest happens once per entry, on the first LateUpdate, and not on the frames after it.
    if (mDone) {
        return;
    }
    mDone = true;
    // The step is completed however many waves were cleared, and even if the scene is already
    // gone.
    TutorialManager::GetInstance()->CompleteStepById(HORDE_STEP);
    const Ref<HordeScene> scene = mScene.lock();
    if (scene) {
        // Switches off the player's behaviours, and below the camera's, so that neither goes on
        // acting behind the popup.
        scene->pMainUserRobot->SetActiveAllBehaviors(false);
        if (scene->pCameraController) {
            scene->pCameraController->SetActiveAllBehaviors(false);
        }
    }
}

void HordeSceneGameOverState::OnEnter() {
    if (const Ref<HordeScene> scene = mScene.lock()) {
        scene->pMainUserRobot->hide();
    }
}

}  // namespace tl
