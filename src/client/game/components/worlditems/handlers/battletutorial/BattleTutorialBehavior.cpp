/*
 * Builds the whole battle training as one queue of steps before any of them plays.
 * `OnAddProcessEvents` captures the robots, their start positions and the scene's spots, then
 * calls the `add...` methods in playing order, and each appends its steps to the shared
 * `mProcessQueue`. Conditions in these methods are thus decided while the script is built, whereas
 * the registered steps act later. Points that steps keep by reference live in `mPoints` until
 * `OnDispose`, which also gives the player's weapon back.
 */
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialBehavior.h"

#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayTrainingAndShareMenus.h"
#include "client/config/OSConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/worlditems/WorldItemBehavior.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessCameraOverTheShoulderLookAt.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessMoveCamera.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessPivotLookAt.h"
#include "client/game/components/worlditems/handlers/battlebase/BattleBaseProcessPickWeapon.h"
#include "client/game/components/worlditems/handlers/battlebase/BattleBaseProcessRestoreWeapon.h"
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialCameraProcesses.h"
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialHintProcesses.h"
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialObjectiveProcesses.h"
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialProcessEnableControls.h"
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialProcessSelfie.h"
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialRobotProcesses.h"
#include "client/game/components/worlditems/handlers/intro/IntroCameraProcesses.h"
#include "client/game/components/worlditems/handlers/intro/IntroNodeProcesses.h"
#include "client/game/components/worlditems/handlers/intro/IntroRobotProcesses.h"
#include "client/game/scenes/battlebase/OfflineBattleSetup.h"
#include "client/game/scenes/battletutorial/BattleTutorialScene.h"
#include "client/game/scenes/battletutorial/NpcHandlerTutorial.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/sound/ProcessPlaySound.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/process/ProcessDelay.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessBundle.h"
#include "client/utils/process/specific/ProcessCallback.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
namespace {

/// What the battle-training menu is given once the training is done: its second tile, the horde, opens.
class HordeOpenedMark final : public virtual Object {};

constexpr int32_t MOBILE_TAP_CONTROLS = 2;
// The height at which the guide lands after her jump and stands for the photo.
constexpr double GROUND = 16;
// Added to the guide's start height: from a start at 16 she rises to 366.
constexpr double GUIDE_JUMP = 350;
constexpr double GUIDE_STRETCH = 20;
constexpr int32_t STATIC_TARGET_NPC = 1001;
constexpr int32_t MOVING_TARGET_NPC = 1002;
constexpr int32_t DUCKIE_NPC = 1003;
// This look-at point and the end position below serve twice: for the opening flight, and for the
// return to the same view in `addSurprise`.
const Vec3 OPENING_LOOK_AT(809, 32, 742);
const Vec3 OPENING_END(689, 56, 835);

}  // namespace

BattleTutorialBehavior::BattleTutorialBehavior(const Ref<BattleTutorialScene>& scene)
    : BaseTutorialArenaBehavior(BehaviorType::BEHAVIOR_BATTLE_TUTORIAL_ARENA_BEHAVIOR), mScene(scene) {}

void BattleTutorialBehavior::OnInitialize() {
    BaseTutorialArenaBehavior::OnInitialize();
    const Ref<BattleTutorialScene> scene = mScene.lock();
    if (!scene) {
        return;
    }
    mMainUserRobot = scene->pMainUserRobot;
    mCamera = scene->pCameraController;
    if (scene->pCamera) {
        scene->pCamera->setPosition(736, 237, 389);
        scene->pCamera->lookAt(0, 0, 0);
    }
}

// A deque keeps references to its elements valid when more are appended at the end; a vector could
// move them and leave earlier steps with dangling references. The references end when `OnDispose`
// clears the deque.
const Vec3& BattleTutorialBehavior::point(double x, double y, double z) {
    return mPoints.emplace_back(x, y, z);
}

// The text is localized here, while the script is built, so a later change of language or user
// name does not reach lines already registered. `mGuide` has to be set before the first call.
// Without a user the name is empty.
void BattleTutorialBehavior::say(const char* key, double delay, bool withUserName, int32_t expression) {
    const std::string userName = GameModels::pUser ? GameModels::pUser->UserName : std::string();
    const std::string text = withUserName ? localizeWithUsername(key, userName) : localize(key);
    mProcessQueue->Register(New<IntroProcessShowMessage>(mGuide, text, delay, expression));
}

void BattleTutorialBehavior::wait(double milliseconds) {
    mProcessQueue->Register(New<ProcessDelay>(milliseconds));
}

// The controls type counts only on mobile: (true, 2) gives the `MOBILE_OTHER` key, (true, any
// other value) the `MOBILE` key, and (false, 2) still the `WEB` key.
const char* BattleTutorialBehavior::HowToShootKey(bool mobile, int32_t controlType) {
    if (!mobile) {
        return "KT_BATTLE_TRAINING_VUVE_03_AIM_WEB";
    }
    return controlType == MOBILE_TAP_CONTROLS ? "KT_BATTLE_TRAINING_VUVE_03_AIM_MOBILE_OTHER"
                                              : "KT_BATTLE_TRAINING_VUVE_03_AIM_MOBILE";
}

// Called from the queue right after the weapon choice, not at the end of the script. A repeated
// training returns at the first check and leaves the remembered menu as it is.
void BattleTutorialBehavior::CompleteTutorial() {
    const Ref<TutorialManager>& tutorial = TutorialManager::GetInstance();
    if (tutorial->IsStepCompleted(TRAINING_STEP)) {
        return;
    }
    tutorial->CompleteStepById(TRAINING_STEP);
    // The menu's extra data cannot change once it is made: a remembered battle-training menu is made again with it,
    // and any other remembered menu gives way to the battle-training one, so that the lobby opens the horde.
    const Ref<ChoiceOverlaySessionHelper>& choices = UserSessionHelper::pChoiceSessionHelper;
    // The cast gives null both for no remembered menu and for one of another type; both cases get
    // a fresh battle-training menu without parents on layer 0. A remembered battle-training menu
    // passes its parents and layer on.
    const auto last = As<ChoiceOverlayConfigurationBattleTutorial>(choices->pLast);
    const Ref<Object> opened = New<HordeOpenedMark>();
    choices->pLast = last ? New<ChoiceOverlayConfigurationBattleTutorial>(
                                last->pBrowserParent, last->pChoiceOverlayParent, last->pLayer, opened)
                          : New<ChoiceOverlayConfigurationBattleTutorial>(nullptr, nullptr, 0, opened);
}

// The script.

void BattleTutorialBehavior::AddCinema(bool enabled) {
    ToggleCinema(enabled);
}

void BattleTutorialBehavior::AddHowToShootMessage() {
    const Ref<BattleTutorialScene> scene = mScene.lock();
    // The key is chosen while the script is built, from the controls type the scene has at that
    // moment. If the scene is gone, the crosshair controls are assumed.
    say(HowToShootKey(OSConfig::IsMobile(), scene ? scene->pControlType : BattleTutorialScene::CROSSHAIR_CONTROLS), 0);
}

void BattleTutorialBehavior::OnAddProcessEvents() {
    const Ref<BattleTutorialScene> scene = mScene.lock();
    // Without the scene, the guide or the player's robot nothing is registered at all, so the
    // methods below can rely on all three.
    if (!scene || !scene->pAnchorCharacter || !mMainUserRobot) {
        return;
    }
    mGuide = scene->pAnchorCharacter;
    // Both start positions are read before any step moves the robots; later steps bring the player
    // back to them and measure the guide's jump from them.
    mPlayerStart = mMainUserRobot->position();
    mGuideStart = mGuide->position();
    // The player's start serves as the re-entry point when the arena has no spot for it.
    mReentry = mPlayerStart;
    if (const Ref<WorldItemBehavior> reentry = scene->GetBehaviorById(BattleTutorialScene::REENTRY_SPOT)) {
        mReentry = OfflineBattleSetup::SpotPosition(*reentry);
    }
    mDuckSpot = scene->GetBehaviorById(BattleTutorialScene::DUCK_SPOT);
    // The index is checked first: with two static targets this stays null, and `addStaticTargets`
    // leaves out the camera's look at the third.
    mThirdTarget = scene->pStaticTargets.size() > 2 ? scene->pStaticTargets[2] : nullptr;
    addOpening();
    addStaticTargets();
    addMovingTargets();
    addDuckie();
    addSurprise();
    addGuideChase();
    addPhoto();
}

void BattleTutorialBehavior::addOpening() {
    const Ref<ProcessQueue>& queue = mProcessQueue;
    // The player's robot stays hidden while the camera flies in, and is shown again only after its
    // teleport step below.
    queue->Register(New<IntroProcessRenderAvatar>(mMainUserRobot, false));
    AddCinema(true);
    // Turned with a duration of 0 while still hidden, so that the robot already faces the guide
    // when it appears.
    queue->Register(New<BaseProcessPivotLookAtPivot>(mMainUserRobot, mGuide, 0));
    queue->Register(New<BattleTutorialProcessSetCamera>(Vec3(323, 190, 537), OPENING_LOOK_AT));
    wait(500);
    queue->Register(New<ProcessPlaySound>(SoundConfig::INTRO_CAMERA_MOVEMENT_01()));
    queue->Register(New<BaseProcessMoveCamera>(3000)->AsVectors(OPENING_END, OPENING_LOOK_AT));
    queue->Register(New<IntroProcessTeleportInRobot>(mMainUserRobot, mPlayerStart.x, mPlayerStart.y, mPlayerStart.z));
    queue->Register(New<IntroProcessRenderAvatar>(mMainUserRobot, true));
    PlayerLookAt(mGuide, 1500);
    wait(350);
    say("KT_BATTLE_TRAINING_VUVE_01_READY", 350, true);
    wait(3000);
    queue->Register(New<BattleTutorialProcessPickWeapon>(mMainUserRobot));
    // The training counts as done from here on, so a player who leaves during the targets keeps
    // the step and the opened horde. The function is static, so the callback holds no reference to
    // this behaviour.
    queue->Register(New<ProcessCallback>(Callback<void()>(&BattleTutorialBehavior::CompleteTutorial)));
    queue->Register(New<BattleTutorialProcessEnableControls>(false));
}

void BattleTutorialBehavior::addStaticTargets() {
    const Ref<ProcessQueue>& queue = mProcessQueue;
    const Ref<BattleTutorialScene> scene = mScene.lock();
    say("KT_BATTLE_TRAINING_VUVE_02_TRY_SHOOTING", 1000);
    wait(1000);
    // The look step is registered only for a target that is a world item. Its position is stored
    // through `point`, because a local vector would be gone by the time the step starts.
    if (const auto third = As<WorldItemBehavior>(mThirdTarget)) {
        queue->Register(New<BaseProcessCameraOverTheShoulderLookAtTarget>(
            point(third->pWorldX, third->pWorldY, third->pWorldZ), 800));
    }
    wait(250);
    queue->Register(New<BattleTutorialProcessSpawnTargets>(
        350, STATIC_TARGET_NPC, BattleTutorialScene::STATIC_TARGET_SPOT, NpcHandlerTutorial::STATIC_TARGET_ID));
    wait(800);
    PlayerLookAt(mGuide, 800);
    AddHowToShootMessage();
    wait(1250);
    AddCinema(false);
    // The hint, the guide's comments and the count of three blasted targets belong to one playable
    // part, so they enter the queue as a single bundle instead of one after another.
    Ref<ProcessBundle> objective = New<ProcessBundle>();
    objective->Register(New<BattleTutorialProcessShowShootTutorial>());
    objective->Register(New<BattleTutorialProcessCommentOnBlasts>(mGuide));
    objective->Register(
        New<BattleTutorialProcessContinueOnBlastedTargets>(3, "KT_BATTLE_TRAINING_OBJ_01_TARGETS_SHOT"));
    queue->Register(objective);
}

void BattleTutorialBehavior::addMovingTargets() {
    const Ref<ProcessQueue>& queue = mProcessQueue;
    AddCinema(true);
    PlayerLookAt(mGuide, 800);
    say("KT_BATTLE_TRAINING_VUVE_07_MORE_TARGETS", 200);
    wait(1250);
    queue->Register(New<BattleTutorialProcessSpawnTargets>(
        200, MOVING_TARGET_NPC, BattleTutorialScene::MOVING_TARGET_SPOT, NpcHandlerTutorial::MOVING_TARGET_ID));
    wait(350);
    // The controls return only after the walking targets have been spawned, and before the
    // objective that counts five of them.
    AddCinema(false);
    Ref<ProcessBundle> objective = New<ProcessBundle>();
    objective->Register(New<BattleTutorialProcessShowMoveTutorial>());
    objective->Register(
        New<BattleTutorialProcessContinueOnBlastedTargets>(5, "KT_BATTLE_TRAINING_OBJ_01_TARGETS_SHOT"));
    queue->Register(objective);
}

void BattleTutorialBehavior::addDuckie() {
    const Ref<ProcessQueue>& queue = mProcessQueue;
    AddCinema(true);
    PlayerLookAt(mGuide, 800);
    say("KT_BATTLE_TRAINING_VUVE_08_SHOT_TARGETS", 200);
    wait(1250);
    queue->Register(New<BattleTutorialProcessPivotCloseUp>(mGuide, 500, 16));
    wait(1000);
    say("KT_BATTLE_TRAINING_VUVE_09_PRE_DUCKIE", 200);
    wait(1500);
    queue->Register(New<BattleTutorialProcessSpawnTargets>(0, DUCKIE_NPC, BattleTutorialScene::DUCK_SPOT,
                                                           NpcHandlerTutorial::ATTACK_TARGET_ID));
    // Only the player's turn towards the spot depends on the spot being found; the camera move and
    // the introduction are registered in either case.
    if (mDuckSpot) {
        queue->Register(New<BaseProcessPivotLookAtTarget>(
            mMainUserRobot, point(mDuckSpot->pWorldX, mDuckSpot->pWorldY, mDuckSpot->pWorldZ), 300));
    }
    queue->Register(New<BaseProcessMoveCamera>(1000)->AsNumbers(810, 114, 1141, 807, 96, 1212));
    queue->Register(New<BattleTutorialProcessIntroduceDuckie>(mDuckSpot));
    wait(7800);
    queue->Register(New<BattleTutorialProcessActivateDuckie>(true, false));
    queue->Register(New<BaseProcessCameraOverTheShoulderLookAtPivot>(mGuide, 1000));
    say("KT_BATTLE_TRAINING_VUVE_09_DUCKIE", 350);
    wait(1750);
    // The second activation, with both flags reversed, follows the guide's line and precedes the
    // end of the cut-scene, so Duckie's state is switched before the player can act.
    queue->Register(New<BattleTutorialProcessActivateDuckie>(false, true));
    AddCinema(false);
    queue->Register(New<BattleTutorialProcessContinueOnBlastedDuckie>());
}

void BattleTutorialBehavior::addSurprise() {
    const Ref<ProcessQueue>& queue = mProcessQueue;
    const Vec3& guide = mGuideStart;
    AddCinema(true);
    PlayerLookAt(mGuide, 1000);
    say("KT_BATTLE_TRAINING_VUVE_11_DUCKIE_SHOT", 200);
    // The teleport-out is queued before the robot is hidden; in the opposite order its robot would
    // already be invisible.
    queue->Register(New<IntroProcessTeleportOutRobot>(mMainUserRobot, false));
    queue->Register(New<IntroProcessRenderAvatar>(mMainUserRobot, false));
    wait(1500);
    queue->Register(New<BaseProcessMoveCamera>(2000)->AsVectors(OPENING_END, OPENING_LOOK_AT));
    queue->Register(
        New<IntroProcessTeleportInRobot>(mMainUserRobot, mPlayerStart.x, mPlayerStart.y, mPlayerStart.z, 350));
    queue->Register(New<BaseProcessPivotLookAtPivot>(mMainUserRobot, mGuide, 0));
    queue->Register(New<IntroProcessRenderAvatar>(mMainUserRobot, true));
    wait(350);
    PlayerLookAt(mGuide, 500);
    say("KT_BATTLE_TRAINING_VUVE_12_PRE_SURPRISE", 200);
    wait(2500);
    queue->Register(New<BaseProcessMoveCamera>(500)->AsNumbers(745, 27, 465, 796, 47, 549));
    wait(1000);
    // The rise takes 250 ms and the stretch to 20 times her height 100 ms, so the guide is fully
    // stretched before she reaches the top.
    Ref<ProcessBundle> jump = New<ProcessBundle>();
    jump->Register(New<ProcessPlaySound>(SoundConfig::VUVE_JUMP()));
    jump->Register(New<IntroProcessMoveRobotTo>(mGuide, guide.x, guide.y + GUIDE_JUMP, guide.z, 250, false));
    jump->Register(New<BattleTutorialProcessScalePivot>(mGuide, Vec3(1, 1, 1), Vec3(1, GUIDE_STRETCH, 1), 100));
    queue->Register(jump);
    // Raises the look-at point from 47, where the camera move above left it, to 97, following the
    // jump. The landing bundle brings it back to 47.
    queue->Register(New<IntroProcessCameraLookAt>(point(796, 97, 549), 200));
    wait(500);
    // Moves the guide across in no time at the height of her jump, already above the landing
    // place. The landing then changes only her height, for example from 366 to 16, and is a
    // straight drop.
    queue->Register(New<IntroProcessMoveRobotTo>(mGuide, 889, guide.y + GUIDE_JUMP, 663, 0, false));
    Ref<ProcessBundle> landing = New<ProcessBundle>();
    landing->Register(New<ProcessPlaySound>(SoundConfig::VUVE_IMPACT()));
    landing->Register(New<IntroProcessCameraLookAt>(point(796, 47, 549), 200));
    landing->Register(New<IntroProcessMoveRobotTo>(mGuide, 889, GROUND, 663, 350, false));
    // Shrinks over the same 350 ms as the fall, so that she has her normal size again when she
    // touches the ground.
    landing->Register(New<BattleTutorialProcessScalePivot>(mGuide, Vec3(1, GUIDE_STRETCH, 1), Vec3(1, 1, 1), 350));
    queue->Register(landing);
    queue->Register(New<BattleTutorialProcressCrashLanding>(mGuide));
    wait(1000);
    say("KT_BATTLE_TRAINING_VUVE_12_SURPRISE", 200, false, LAUGH);
    wait(1500);
    queue->Register(New<BattleTutorialProcessShootAt>(mGuide, mMainUserRobot));
    queue->Register(New<BattleTutorialProcessFakeDeath>(mMainUserRobot));
    // Hidden after the staged death, so that the robot can be moved to the re-entry point and
    // turned to the guide before it is shown again.
    queue->Register(New<IntroProcessRenderAvatar>(mMainUserRobot, false));
    wait(300);
    queue->Register(New<BaseProcessMoveCamera>(1500)->AsNumbers(876, 329, 256, 874, 261, 329));
    queue->Register(New<IntroProcessTeleportInRobot>(mMainUserRobot, mReentry.x, mReentry.y, mReentry.z, 300));
    queue->Register(New<BaseProcessPivotLookAtPivot>(mMainUserRobot, mGuide, 0));
    queue->Register(New<IntroProcessRenderAvatar>(mMainUserRobot, true));
    PlayerLookAt(mGuide, 1000);
    say("KT_BATTLE_TRAINING_VUVE_13_REVENGE", 200);
    wait(1800);
}

void BattleTutorialBehavior::addGuideChase() {
    const Ref<ProcessQueue>& queue = mProcessQueue;
    AddCinema(false);
    queue->Register(New<BattleTutorialProcessActivateVuve>(mMainUserRobot, mGuide));
    queue->Register(New<BattleTutorialProcessAnchorRun>(mGuide));
    say("KT_BATTLE_TRAINING_VUVE_14_TAUNT_01", 0);
    // The queue waits here for the player's hit. The guide's run, started above, is therefore
    // stopped and the guide hidden only after she has been blasted.
    queue->Register(New<BattleTutorialProcessContinueOnBlastedVuve>());
    queue->Register(New<BattleTutorialProcessAnchorStop>(mGuide));
    queue->Register(New<IntroProcessRenderAvatar>(mGuide, false));
    wait(1800);
}

void BattleTutorialBehavior::addPhoto() {
    const Ref<ProcessQueue>& queue = mProcessQueue;
    AddCinema(true);
    // The guide is put on the spot where the player started, at ground height. She is still hidden
    // from the end of the chase, so she can be placed and turned to the player unseen before her
    // teleport.
    const Vec3& photoSpot = point(mPlayerStart.x, GROUND, mPlayerStart.z);
    queue->Register(New<IntroProcessPivotPosition>(mGuide, photoSpot, 0));
    queue->Register(New<BaseProcessPivotLookAtPivot>(mGuide, mMainUserRobot, 0));
    PlayerLookAt(mGuide, 1000);
    wait(250);
    queue->Register(New<IntroProcessTeleportInRobot>(mGuide, photoSpot.x, photoSpot.y, photoSpot.z, 300));
    queue->Register(New<IntroProcessRenderAvatar>(mGuide, true));
    wait(500);
    say("KT_BATTLE_TRAINING_VUVE_18_SHOT_VUVE", 200, true);
    say("KT_BATTLE_TRAINING_VUVE_19_READY", 1500);
    wait(2000);
    // Has to stay the last step, since it ends by changing to the lobby.
    queue->Register(New<BattleTutorialProcessSelfie>(mGuide, mMainUserRobot));
}

void BattleTutorialBehavior::OnDispose() {
    BaseTutorialArenaBehavior::OnDispose();
    const Ref<BattleTutorialScene> scene = mScene.lock();
    if (scene && scene->pMainUserRobot) {
        // Runs outside the queue and without a callback, so the weapon comes back also when the
        // player leaves in the middle of the script. Once the scene or its robot is gone, there is
        // nothing to give it back to.
        New<BattleBaseProcessRestoreWeapon>(scene->pMainUserRobot)->execute(nullptr);
    }
    mGuide = nullptr;
    mDuckSpot = nullptr;
    mThirdTarget = nullptr;
    mPoints.clear();
}

}  // namespace tl
