/*
 * Steps of the intro's flow: camera aiming, robot groups, control hints, tutorial completion and
 * the guide's hop. The instant steps do their work in onExecute and call Finish there, even when
 * there is nothing to act on. The timed ones set a flag or start a child step in onExecute, then
 * finish from Update, LateUpdate or a callback. Their dispose methods stop the work and let go of
 * what it used without calling Finish themselves.
 */
#include "client/game/components/worlditems/handlers/intro/IntroFlowProcesses.h"

#include <utility>

#include "base/Log.h"
#include "client/app/GlobalData.h"
#include "client/config/OSConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/ui/tutorial/TutorialDisplayer.h"
#include "client/game/components/ui/tutorial/TutorialPointerBase.h"
#include "client/game/components/ui/tutorial/TutorialPointerPlacement.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/worlditems/handlers/intro/IntroCameraProcesses.h"
#include "client/game/components/worlditems/handlers/intro/IntroRobotProcesses.h"
#include "client/game/components/worlditems/intro/IntroRobotGroupWorldItemBehavior.h"
#include "client/game/components/worlditems/intro/IntroTriggeredEventFlow.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/tween/TweenTimeline.h"
#include "client/valueobjects/catalog/liveops/TutorialCatalogItemValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

constexpr const char* JUMP_BUTTON_TARGET = "input_scheme_jump_button";

/// The robot groups of the running scene's world; none outside a play scene.
std::vector<Ref<IntroRobotGroupWorldItemBehavior>> RunningSceneGroups() {
    // An empty list lets the calling steps loop over nothing and still finish.
    const Ref<GameScene> scene = GameScene::current();
    if (!scene || !scene->pArena) {
        return {};
    }
    return IntroRobotGroupWorldItemBehavior::GroupsOf(*scene->pArena);
}

/// A hint composed in code, as the catalogue would give it.
Ref<TutorialCatalogItemValueObject> Hint(const char* text, const char* pointer, const char* placement,
                                         const char* target) {
    // The displayer and placement objects are looked up here from the same names that are stored
    // beside them, so each pair agrees.
    auto hint = New<TutorialCatalogItemValueObject>();
    hint->Text = text;
    hint->Sender = IntroProcessJumpHint::SENDER;
    hint->Thumbnail = TutorialCatalogItemValueObject::ThumbnailOf(hint->Sender);
    hint->TextPlacement = std::string(TutorialCatalogItemValueObject::TEXT_PLACEMENT_BOTTOM);
    hint->PointerBehavior = pointer;
    hint->PointerDisplayer = TutorialPointerBase::GetInstanceFrom(pointer);
    hint->PointerPlacementRaw = placement;
    hint->PointerPlacement = TutorialPointerPlacement::GetPlacement(hint->PointerPlacementRaw);
    // Hints placed at the centre pass no target, and the field then keeps its default.
    if (target) {
        hint->PointerTarget = target;
    }
    return hint;
}

}  // namespace

// ---- Skipping -------------------------------------------------------------------------------------------------

IntroProcessEnableCutsceneSkip::IntroProcessEnableCutsceneSkip(const Ref<IntroTriggeredEventFlow>& flow, bool value)
    : mFlow(flow), mValue(value) {}

void IntroProcessEnableCutsceneSkip::onExecute() {
    // The flow is held weakly; if it is already gone, the switch is skipped and the queue still
    // moves on.
    if (const Ref<IntroTriggeredEventFlow> flow = mFlow.lock()) {
        flow->setCutsceneSkipEnable(mValue);
    }
    Finish();
}

// ---- The camera on a node -------------------------------------------------------------------------------------

IntroProcessCameraLookAtPivot::IntroProcessCameraLookAtPivot(const Ref<Pivot3D>& node, double height, double duration)
    : mNode(node), mHeight(height), mDuration(duration) {}

void IntroProcessCameraLookAtPivot::onExecute() {
    if (!mNode) {
        Finish();
        return;
    }
    // The position is taken once, so the camera does not follow a node that moves during the turn.
    mNode->getPosition(mPoint, false);
    mPoint.y += mHeight;
    // The child step keeps a pointer to this vector, which is why it is a member and not a local.
    mTurn = New<IntroProcessCameraLookAt>(mPoint, mDuration);
    mTurn->execute(Bind(this, &IntroProcessCameraLookAtPivot::onTurned));
}

void IntroProcessCameraLookAtPivot::LateUpdate(double time, double deltaTime) {
    // The local reference keeps the child alive through its own LateUpdate, since finishing there
    // calls onTurned, which clears mTurn.
    if (Ref<IProcess> turn = mTurn) {
        turn->LateUpdate(time, deltaTime);
    }
}

void IntroProcessCameraLookAtPivot::onTurned() {
    mTurn = nullptr;
    Finish();
}

void IntroProcessCameraLookAtPivot::dispose() {
    // The member is emptied before the child is disposed, so nothing called from there can find it
    // again.
    if (Ref<IProcess> turn = std::exchange(mTurn, nullptr)) {
        turn->dispose();
    }
    mNode = nullptr;
    BaseEnqueableProcess::dispose();
}

IntroProcessCameraTrackPivot::IntroProcessCameraTrackPivot(const Ref<Pivot3D>& node, double height, double weight,
                                                           double duration)
    : mCamera(GlobalData::GetInstance()->camera()), mNode(node), mHeight(height), mWeight(weight), mDuration(duration) {
}

void IntroProcessCameraTrackPivot::onExecute() {
    // Checked once here; LateUpdate relies on both being set for as long as mTracking is true, and
    // dispose clears the flag before releasing them.
    if (!mCamera || !mNode) {
        Finish();
        return;
    }
    mTracking = true;
}

void IntroProcessCameraTrackPivot::LateUpdate(double /*time*/, double deltaTime) {
    if (!mTracking) {
        return;
    }
    Vec3 at;
    // Read every frame, in the late pass, so the camera follows the node's latest position.
    mNode->getPosition(at, false);
    mCamera->lookAt(at.x, at.y + mHeight, at.z, Vec3(0, 1, 0), mWeight);
    // Time is counted after aiming, so even a zero duration gives one aimed frame.
    mElapsed += deltaTime;
    if (mElapsed >= mDuration) {
        mTracking = false;
        Finish();
    }
}

void IntroProcessCameraTrackPivot::dispose() {
    mTracking = false;
    mCamera = nullptr;
    mNode = nullptr;
    BaseEnqueableProcess::dispose();
}

// ---- The intro's robots -----------------------------------------------------------------------------------------

void IntroProcessStartBehaviors::onExecute() {
    for (const Ref<IntroRobotGroupWorldItemBehavior>& group : RunningSceneGroups()) {
        group->Start();
    }
    Finish();
}

void IntroProcessRemoveNPCs::onExecute() {
    for (const Ref<IntroRobotGroupWorldItemBehavior>& group : RunningSceneGroups()) {
        group->Stop();
        // Either robot of a group may be missing.
        for (const Ref<RobotAvatar>& robot : {group->robot_01(), group->robot_02()}) {
            if (robot) {
                const Vec3 at = robot->position();
                // The effect is placed by coordinates and not on the robot, which is hidden right
                // after. It is the same one the teleport-in step uses.
                ParticleManager::GetInstance()->SpawnParticleAt(at.x, at.y, at.z, IntroProcessTeleportInRobot::EFFECT,
                                                                true);
                // The robot is only hidden here; the step does not destroy it.
                robot->SetRenderingState(false);
            }
        }
    }
    Finish();
}

// ---- Controls and hints ------------------------------------------------------------------------------------------

void IntroProcessChromebookControls::onExecute() {
    if (OSConfig::IsChromeBook()) {
        // The hint outlives the step: a timeline of its own takes it away after its time.
        auto displayer = New<TutorialDisplayer>();
        displayer->Show(Hint(HINT_TEXT, "arrow_keys", "center", nullptr));
        const Ref<TweenTimeline> timer = TweenTimeline::Create()->Wait(HINT_MS);
        // The callback's copy holds a reference to the displayer, so it is still there to be
        // disposed when the timeline completes.
        timer->OnComplete(Callback<void(const Value&)>([displayer](const Value&) { displayer->Dispose(); }));
        timer->Start();
    }
    Finish();
}

IntroProcessCompleteQuestByAction::IntroProcessCompleteQuestByAction(const Ref<GameAction>& action) : mAction(action) {}

void IntroProcessCompleteQuestByAction::onExecute() {
    TutorialManager::GetInstance()->AutoCompleteTutorialByActions(mAction);
    Finish();
}

// The displayer is made with the step, so dispose can use it even if the step never ran.
IntroProcessJumpHint::IntroProcessJumpHint() : mDisplayer(New<TutorialDisplayer>()) {}

void IntroProcessJumpHint::onExecute() {
    LogInfo("intro: the jump hint shows");
    mShowing = true;
    mRemaining = HINT_MS;
    // Registered only while the hint shows; end and dispose each undo it, whichever comes first.
    GameAction::INPUT_SCHEME_JUMP->Register(Bind(this, &IntroProcessJumpHint::onJump));
    // A touch device has the jump button to point at; elsewhere the space key is shown at the
    // centre with no target.
    if (OSConfig::IsRealMobile()) {
        mDisplayer->Show(Hint(HINT_TEXT, "tap", "follow", JUMP_BUTTON_TARGET));
    } else {
        mDisplayer->Show(Hint(HINT_TEXT, "space_key", "center", nullptr));
    }
}

void IntroProcessJumpHint::Update(double time, double deltaTime) {
    if (!mShowing) {
        return;
    }
    mDisplayer->Update(time, deltaTime);
    // A jump may already have ended the hint; the check above keeps the countdown from running on
    // afterwards.
    mRemaining -= deltaTime;
    if (mRemaining <= 0) {
        end();
    }
}

void IntroProcessJumpHint::onJump(const Ref<GameAction>& /*action*/, const Value& /*params*/) {
    end();
}

void IntroProcessJumpHint::end() {
    // Both the jump and the timeout lead here, and the flag lets only the first of them finish the
    // step.
    if (!mShowing) {
        return;
    }
    mShowing = false;
    LogInfo("intro: the jump hint ends");
    GameAction::INPUT_SCHEME_JUMP->Unregister(Bind(this, &IntroProcessJumpHint::onJump));
    mDisplayer->Hide();
    Finish();
}

void IntroProcessJumpHint::dispose() {
    // If the hint has not ended yet, the jump action must be released here, or a later jump would
    // still call this step. No Finish is called on this path.
    if (mShowing) {
        mShowing = false;
        GameAction::INPUT_SCHEME_JUMP->Unregister(Bind(this, &IntroProcessJumpHint::onJump));
    }
    mDisplayer->Dispose();
    BaseEnqueableProcess::dispose();
}

// ---- The guide's double hop ----------------------------------------------------------------------------------------

IntroProcessDoubleHop::IntroProcessDoubleHop(const Ref<RobotAvatar>& robot) : mRobot(robot) {}

void IntroProcessDoubleHop::onExecute() {
    if (!mRobot) {
        Finish();
        return;
    }
    Vec3 at;
    mRobot->getPosition(at, false);
    // The ground height for the whole move: both rises and the fall are measured from it, so frame
    // steps add up no error.
    mStartY = at.y;
    mHop = 0;
    startHop();
}

// Begins one rise. The flame belongs to rises only, which is why the fall resets the clock by
// itself and does not come through here.
void IntroProcessDoubleHop::startHop() {
    mElapsed = 0;
    mHopping = true;
    ParticleManager::GetInstance()->SpawnParticleOn(mRobot, FLAME, true);
}

void IntroProcessDoubleHop::Update(double /*time*/, double deltaTime) {
    if (!mHopping || !mRobot) {
        return;
    }
    mElapsed += deltaTime;
    // mHop counts finished phases: 0 and 1 are the two rises, 2 is the fall. Together they take
    // 350 + 350 + 450 = 1150 ms, plus what each phase overruns on its last frame.
    const bool falling = mHop >= HOPS;
    const double length = falling ? FALL_MS : RISE_MS;
    // Capped at 1, so a long frame lands exactly on the end of the phase and never past it.
    const double share = mElapsed >= length ? 1 : mElapsed / length;
    Vec3 at;
    // Only the height is driven here; x and z are read afresh and written back, so sideways
    // movement is kept.
    mRobot->getPosition(at, false);
    if (falling) {
        // Back down to where it hopped from, gathering speed.
        mRobot->setPosition(at.x, mStartY + RISE * HOPS * (1 - share * share), at.z, false);
    } else {
        // Each hop rises from where the one before left off, easing out as a jump does.
        const double eased = 1 - (1 - share) * (1 - share);
        // Halfway through the first rise eased is 0.75 and the robot is 36 units up; halfway
        // through the second it is 48 * 1.75 = 84. The top is 96, where the fall starts.
        mRobot->setPosition(at.x, mStartY + RISE * (mHop + eased), at.z, false);
    }
    if (share < 1) {
        return;
    }
    ++mHop;
    if (mHop < HOPS) {
        startHop();
        return;
    }
    // Both rises are done. mHopping stays true, so the next update starts the fall from the top.
    if (mHop == HOPS) {
        mElapsed = 0;
        return;
    }
    // Reached when the fall ends and mHop becomes 3; the robot is then back at mStartY.
    mHopping = false;
    Finish();
}

void IntroProcessDoubleHop::dispose() {
    // Stopping midway leaves the robot at the height it has reached; nothing here puts it back on
    // the ground.
    mHopping = false;
    mRobot = nullptr;
    BaseEnqueableProcess::dispose();
}

}  // namespace tl
