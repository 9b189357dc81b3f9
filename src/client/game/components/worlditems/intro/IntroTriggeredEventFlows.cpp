/*
 * Writes the scripts of the introduction's cut-scenes: the welcome, the two jump lessons and the
 * end. Each RegisterProcesses works out its positions first and then adds steps to the base's
 * queue, whose order is the order of the scene. A skip discards the steps still waiting, so the
 * welcome and the end register those with a lasting effect again from OnSkip. The jump lessons
 * also leave a hint running after their queue is gone, which they drive from OnUpdate and release
 * in OnDispose.
 */
#include "client/game/components/worlditems/intro/IntroTriggeredEventFlows.h"

#include <utility>

#include "client/app/GlobalData.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/Sound3DListenerBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessCameraOverTheShoulderLookAt.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessCameraReturn.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessPivotLookAt.h"
#include "client/game/components/worlditems/handlers/intro/IntroCameraProcesses.h"
#include "client/game/components/worlditems/handlers/intro/IntroFlowProcesses.h"
#include "client/game/components/worlditems/handlers/intro/IntroNodeProcesses.h"
#include "client/game/components/worlditems/handlers/intro/IntroProcessBlackBars.h"
#include "client/game/components/worlditems/handlers/intro/IntroRobotProcesses.h"
#include "client/game/components/worlditems/intro/IntroTriggeredEventWorldItemBehavior.h"
#include "client/game/components/worlditems/quests/PortalToNexusWorldItemBehavior.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/managers/sound/ProcessPlayMusic.h"
#include "client/managers/sound/ProcessPlaySound.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/process/ProcessDelay.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessBundle.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

// Added to the y of the guide's position to aim the camera at the head instead of the feet.
constexpr double ANCHOR_HEAD = 14;
// Distances from the lobby portal for the fly-by: the camera goes PORTAL_SIDE along the portal's
// right and PORTAL_RISE up, and looks at a point PORTAL_LOOK_RISE above the portal.
constexpr double PORTAL_SIDE = 145;
constexpr double PORTAL_RISE = 42;
constexpr double PORTAL_LOOK_RISE = 32;

/// The world position of a node.
Vec3 PositionOf(const Ref<Pivot3D>& node) {
    // A null node gives a default Vec3, so callers need no check of their own.
    Vec3 at;
    if (node) {
        node->getPosition(at, false);
    }
    return at;
}

}  // namespace

// ---- Welcome ----------------------------------------------------------------------------------------------------

void IntroTriggeredWelcomeEventFlow::RegisterProcesses() {
    // Everything the steps need is read once, before the first of them runs. The music and the
    // ambience are kept in members because OnSkip and OnDispose use them after this method has
    // returned.
    const Ref<SeasonManager>& seasons = SeasonManager::GetInstance();
    const Ref<Arena> arena = mArena.lock();
    mMusic = seasons->GetIntroMusic();
    mAmbience = seasons->GetSceneAmbience(SceneManager::SCENE_ID_INTRO_SCENE, arena && arena->IsNight());
    // These are copies of where the two stand now. Shots built on them do not follow a robot that
    // moves later; the steps that are given the robot itself are used for that.
    mOwnPosition = PositionOf(mMainUserRobot);
    mAnchorPosition = PositionOf(mAnchorCharacter);
    mAnchorHead = mAnchorPosition;
    mAnchorHead.y += ANCHOR_HEAD;
    mOwnHead = mOwnPosition;
    mOwnHead.y += LINE_HEIGHT;
    // The fly-by ends beside the lobby portal by the last event item; a world without it has no fly-by.
    Ref<Pivot3D> portal;
    if (arena) {
        if (const Ref<WorldItemBehavior> end =
                arena->GetWorldItemBehaviorByTriggerId(std::string(IntroTriggeredEventWorldItemBehavior::END))) {
            if (const auto nexus = end->getNearest<PortalToNexusWorldItemBehavior>()) {
                portal = nexus->mesh();
            }
        }
    }
    // With the portal at (100, 20, 50) and its right at (1, 0, 0), the camera looks at (100, 52,
    // 50) from (245, 62, 50). The right vector's y counts too, so a tilted portal shifts the
    // height of the spot.
    if (portal) {
        Vec3 right;
        portal->getRight(right, false);
        const Vec3 at = PositionOf(portal);
        mPortalLook = Vec3(at.x, at.y + PORTAL_LOOK_RISE, at.z);
        mPortalSpot = Vec3(at.x + right.x * PORTAL_SIDE, at.y + right.y * PORTAL_SIDE + PORTAL_RISE,
                           at.z + right.z * PORTAL_SIDE);
    }
    const Ref<IntroTriggeredEventFlow> self(this);
    const Ref<ProcessQueue>& queue = mProcessQueue;
    // The robot stays hidden during the opening shot, until the camera has turned to its place and
    // it teleports in. OnSkip shows it again, since a skip can come while it is hidden.
    queue->Register(New<IntroProcessRenderAvatar>(mMainUserRobot, false));
    if (mAmbience) {
        queue->Register(New<ProcessPlaySound>(mAmbience, true));
    }
    queue->Register(New<ProcessPlaySound>(SoundConfig::INTRO_MUSIC_APERTURE()));
    // The first shot lies on the line from the guide's feet through the robot, both on the ground: from the guide's
    // head the line runs down past the robot and the camera stood in the ground, showing the island from below.
    queue->Register(New<IntroProcessCameraSetup>(mAnchorPosition, mOwnPosition, -18, 1.5, 110, 80, 0));
    queue->Register(New<IntroProcessBlackBars>(true, 0));
    // Taps do nothing before this step. By then the robot is hidden, the first shot is set and the
    // bars are in, so a skip always starts from a scene that is fully set up.
    queue->Register(New<IntroProcessEnableCutsceneSkip>(self, true));
    queue->Register(
        New<ProcessBundle>()
            ->Register(New<IntroProcessCameraLookAt>(mAnchorHead, 6500))
            ->Register(New<IntroProcessShowMessage>(mAnchorCharacter, LineWithName("KT_INTRO_WELCOME_01"), 3500)));
    queue->Register(New<IntroProcessCameraLookAt>(mOwnHead, 250));
    queue->Register(New<IntroProcessRenderAvatar>(mMainUserRobot, true));
    // The target is the robot's own position read above, so the teleport plays its arrival without
    // moving it elsewhere.
    queue->Register(New<IntroProcessTeleportInRobot>(mMainUserRobot, mOwnPosition.x, mOwnPosition.y, mOwnPosition.z));
    queue->Register(New<BaseProcessPivotLookAtPivot>(mMainUserRobot, mAnchorCharacter, 0));
    queue->Register(New<IntroProcessCameraLookAtPivot>(mMainUserRobot, LINE_HEIGHT, 250));
    queue->Register(New<IntroProcessCameraTrackPivot>(mMainUserRobot, LINE_HEIGHT, 1, 250));
    queue->Register(New<IntroProcessShowMessage>(mAnchorCharacter, localize("KT_INTRO_WELCOME_02")));
    queue->Register(New<BaseProcessCameraOverTheShoulderLookAtPivot>(mAnchorCharacter));
    queue->Register(New<ProcessDelay>(350));
    queue->Register(New<IntroProcessShowMessage>(mAnchorCharacter, LineWithName("KT_INTRO_WELCOME_03")));
    queue->Register(New<IntroProcessShowMessage>(mAnchorCharacter, localize("KT_INTRO_WELCOME_04"), 2000));
    queue->Register(New<ProcessDelay>(1250));
    // Taken off for the fly-by and put back by the IntroProcessAddBehavior step once the camera is
    // at the guide's shoulder again. The two steps belong together, and both run even when there
    // is no portal.
    queue->Register(New<IntroProcessRemoveBehavior>(mMainUserRobot, BehaviorType::BEHAVIOR_SOUND_3D_LISTENER));
    // Without a portal mPortalLook and mPortalSpot are not set, so the steps using them must stay
    // inside this branch. The second camera sound belongs to the way back, which is the
    // over-the-shoulder step below; that one is needed either way.
    if (portal) {
        queue->Register(New<ProcessBundle>()
                            ->Register(New<ProcessPlaySound>(SoundConfig::INTRO_CAMERA_MOVEMENT_01()))
                            ->Register(New<IntroProcessCameraLookAt>(mPortalLook, 1200))
                            ->Register(New<IntroProcessPivotPosition>(Ref<Pivot3D>(GlobalData::GetInstance()->camera()),
                                                                      mPortalSpot, 1200)));
        queue->Register(New<ProcessDelay>(2100));
        queue->Register(New<ProcessPlaySound>(SoundConfig::INTRO_CAMERA_MOVEMENT_01()));
    }
    queue->Register(New<BaseProcessCameraOverTheShoulderLookAtPivot>(mAnchorCharacter));
    queue->Register(New<IntroProcessAddBehavior>(mMainUserRobot, New<Sound3DListenerBehavior>()));
    queue->Register(New<IntroProcessShowMessage>(mAnchorCharacter, localize("KT_INTRO_WELCOME_05")));
    queue->Register(New<ProcessDelay>(3500));
    // From here on the scene is wound up. The music, the Chromebook controls and the start of the
    // behaviours outlast the scene, so OnSkip repeats them; a new step of that kind has to go into
    // both places.
    queue->Register(New<BaseProcessCameraReturn>(750));
    queue->Register(New<ProcessPlayMusic>(mMusic));
    queue->Register(New<IntroProcessBlackBars>(false, 1000));
    queue->Register(New<IntroProcessChromebookControls>());
    queue->Register(New<IntroProcessStartBehaviors>());
}

// These follow the camera return and the bars that the base has already put into the queue. Each
// brings about a state that the full scene would have reached by its end, such as the robot being
// visible and the intro music playing.
void IntroTriggeredWelcomeEventFlow::OnSkip(const Ref<ProcessQueue>& queue) {
    queue->Register(New<IntroProcessStartBehaviors>());
    queue->Register(New<IntroProcessAddBehavior>(mMainUserRobot, New<Sound3DListenerBehavior>()));
    queue->Register(New<IntroProcessRenderAvatar>(mMainUserRobot, true));
    queue->Register(New<ProcessPlayMusic>(mMusic));
    queue->Register(New<IntroProcessChromebookControls>());
}

void IntroTriggeredWelcomeEventFlow::OnDispose() {
    const Ref<Soma>& soma = Soma::GetInstance();
    // The ambience is null if the flow is disposed before its steps were registered.
    if (mAmbience) {
        soma->StopSound(mAmbience);
    }
    // Stops sounds that may still be playing when the scene is cut short. The intro music is not
    // among them: this method leaves it playing after the flow is gone.
    for (const Ref<SoundConfig>& sound : {SoundConfig::INTRO_MUSIC_APERTURE(), SoundConfig::INTRO_ANVIL_FALL(),
                                          SoundConfig::INTRO_CAMERA_MOVEMENT_01()}) {
        soma->StopSound(sound);
    }
}

// ---- The jumps ----------------------------------------------------------------------------------------------------

IntroTriggeredJumpEventFlow::IntroTriggeredJumpEventFlow(
    const Ref<IntroTriggeredEventWorldItemBehavior>& trigger,
    const Ref<AnchorCharacterPositionWorldItemBehavior>& anchorPosition, const char* linePrefix, bool doubleHop)
    : IntroTriggeredEventFlow(trigger, anchorPosition), mLinePrefix(linePrefix), mDoubleHop(doubleHop) {}

// The prefix gets "01" and "02" appended, so this lesson speaks KT_INTRO_SINGLE_JUMP_01 and
// KT_INTRO_SINGLE_JUMP_02. Both keys have to exist for each prefix.
IntroTriggeredSingleJumpEventFlow::IntroTriggeredSingleJumpEventFlow(
    const Ref<IntroTriggeredEventWorldItemBehavior>& trigger,
    const Ref<AnchorCharacterPositionWorldItemBehavior>& anchorPosition)
    : IntroTriggeredJumpEventFlow(trigger, anchorPosition, "KT_INTRO_SINGLE_JUMP_", false) {}

// Differs from the single jump in its lines and in the flag that makes the guide show a double hop
// between them.
IntroTriggeredDoubleJumpEventFlow::IntroTriggeredDoubleJumpEventFlow(
    const Ref<IntroTriggeredEventWorldItemBehavior>& trigger,
    const Ref<AnchorCharacterPositionWorldItemBehavior>& anchorPosition)
    : IntroTriggeredJumpEventFlow(trigger, anchorPosition, "KT_INTRO_DOUBLE_JUMP_", true) {}

// One script serves both lessons: the guide and the player turn to each other, the first line is
// spoken, the camera turns to where the player goes next, and the second line follows.
void IntroTriggeredJumpEventFlow::RegisterProcesses() {
    const Ref<IntroTriggeredEventWorldItemBehavior> trigger = mTrigger.lock();
    const Ref<Arena> arena = mArena.lock();
    // The camera shows where the way goes on: the next item of the chain, else this one.
    Ref<WorldItemBehavior> next = trigger;
    // An empty NextTriggerId marks an item with no successor. In that case, and when no item in
    // the arena has the id, next stays the flow's own trigger, so the camera still has something
    // to look at.
    if (arena && trigger && trigger->catalogItem() && !trigger->catalogItem()->NextTriggerId.empty()) {
        if (const Ref<WorldItemBehavior> found =
                arena->GetWorldItemBehaviorByTriggerId(trigger->catalogItem()->NextTriggerId)) {
            next = found;
        }
    }
    // Null only if the trigger itself is gone and no successor was looked up; mNextItem then keeps
    // the value it had.
    if (next) {
        mNextItem = Vec3(next->pWorldX, next->pWorldY, next->pWorldZ);
    }
    const std::string prefix(mLinePrefix);
    const Ref<IntroTriggeredEventFlow> self(this);
    const Ref<ProcessQueue>& queue = mProcessQueue;
    queue->Register(New<IntroProcessBlackBars>(true, BARS_MS));
    queue->Register(New<IntroProcessEnableCutsceneSkip>(self, true));
    // Turning both robots and moving the camera go into the queue as one bundle, ahead of the
    // first line.
    queue->Register(New<ProcessBundle>()
                        ->Register(New<BaseProcessPivotLookAtPivot>(mAnchorCharacter, mMainUserRobot, TURN_MS))
                        ->Register(New<BaseProcessPivotLookAtPivot>(mMainUserRobot, mAnchorCharacter, TURN_MS))
                        ->Register(New<BaseProcessCameraOverTheShoulderLookAtPivot>(mAnchorCharacter)));
    queue->Register(New<IntroProcessShowMessage>(mAnchorCharacter, LineWithName(prefix + "01")));
    // Decided while the queue is being built, so the single jump has no such step at all and goes
    // straight on to the camera turn.
    if (mDoubleHop) {
        queue->Register(New<IntroProcessDoubleHop>(mAnchorCharacter));
    }
    queue->Register(New<IntroProcessCameraLookAt>(mNextItem, CAMERA_TURN_MS));
    queue->Register(New<IntroProcessShowMessage>(mAnchorCharacter, localize(prefix + "02"), SECOND_LINE_MS));
    queue->Register(New<ProcessDelay>(WAIT_MS));
    queue->Register(New<BaseProcessCameraReturn>(750));
    queue->Register(New<IntroProcessBlackBars>(false, BARS_MS));
}

// Runs after a skip as well as after the full scene, since both end in Done. The base has dropped
// its queue by now, so the hint is started by hand, with no callback, and OnUpdate has to drive
// it.
void IntroTriggeredJumpEventFlow::OnDone() {
    mJumpHint = New<IntroProcessJumpHint>();
    mJumpHint->execute(nullptr);
}

void IntroTriggeredJumpEventFlow::OnUpdate(double time, double deltaTime) {
    // The local reference keeps the hint alive through its own Update. No callback was given, so
    // its end is found by asking done() each frame, before it is updated again.
    if (Ref<IntroProcessJumpHint> hint = mJumpHint) {
        if (hint->done()) {
            mJumpHint = nullptr;
            return;
        }
        hint->Update(time, deltaTime);
    }
}

void IntroTriggeredJumpEventFlow::OnDispose() {
    // The hint can outlast the cut-scene, so a flow disposed while it is still showing has to take
    // it down here. After a hint that has ended, the member is already null.
    if (Ref<IntroProcessJumpHint> hint = std::exchange(mJumpHint, nullptr)) {
        hint->dispose();
    }
}

// ---- The end ------------------------------------------------------------------------------------------------------

void IntroTriggeredEndEventFlow::RegisterProcesses() {
    const Ref<IntroTriggeredEventFlow> self(this);
    const Ref<ProcessQueue>& queue = mProcessQueue;
    // The opening is one bundle: both robots turn within 500 ms, the camera goes to the guide's
    // shoulder and the bars come in within 750 ms. Skipping is allowed only by the step after it.
    queue->Register(New<ProcessBundle>()
                        ->Register(New<BaseProcessPivotLookAtPivot>(mAnchorCharacter, mMainUserRobot, 500))
                        ->Register(New<BaseProcessPivotLookAtPivot>(mMainUserRobot, mAnchorCharacter, 500))
                        ->Register(New<BaseProcessCameraOverTheShoulderLookAtPivot>(mAnchorCharacter))
                        ->Register(New<IntroProcessBlackBars>(true, 750)));
    queue->Register(New<IntroProcessEnableCutsceneSkip>(self, true));
    queue->Register(New<IntroProcessShowMessage>(mAnchorCharacter, LineWithName("KT_INTRO_PORTAL_01")));
    queue->Register(New<IntroProcessShowMessage>(mAnchorCharacter, localize("KT_INTRO_PORTAL_02"), 2000));
    queue->Register(New<IntroProcessShowMessage>(mAnchorCharacter, localize("KT_INTRO_PORTAL_03"), 1800));
    queue->Register(New<ProcessDelay>(3500));
    queue->Register(New<BaseProcessCameraReturn>(750));
    queue->Register(New<IntroProcessBlackBars>(false, 750));
    // Put at the end of the full scene too, so that the player leaves it in the same state whether
    // it was watched or skipped.
    registerCatchUp(queue);
}

// The base's short queue already holds the camera return and the bars, so here as well the
// catch-up comes after them.
void IntroTriggeredEndEventFlow::OnSkip(const Ref<ProcessQueue>& queue) {
    registerCatchUp(queue);
}

// Holds what must have happened once the introduction is over. Keeping it in one place means a
// step added here reaches both the full scene and the skipped one.
void IntroTriggeredEndEventFlow::registerCatchUp(const Ref<ProcessQueue>& queue) {
    queue->Register(New<IntroProcessRemoveNPCs>());
    // Adds one step per action, three in all, so the move, jump and rotate quests are each
    // completed even if the player never used that control.
    for (const Ref<GameAction>& action :
         {GameAction::INPUT_SCHEME_MOVE, GameAction::INPUT_SCHEME_JUMP, GameAction::INPUT_SCHEME_ROTATE}) {
        queue->Register(New<IntroProcessCompleteQuestByAction>(action));
    }
}

}  // namespace tl
