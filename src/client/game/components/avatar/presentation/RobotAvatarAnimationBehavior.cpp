/*
 * Picks the animation clip that a robot's chassis plays, from its movement, jumps and damage.
 * BuildClipTable collects the clips of the current chassis and runs again when the chassis
 * changes; ChangeState plays a clip and sets the current state. OnUpdate counts the timers down
 * and, while no hit or jump clip is holding, lets MovementDecision choose between idle, drive,
 * strafe and jump. Driving and strafing run a start clip once and go on to a loop clip when its
 * timer is out. OnReady must have been called before clips are played.
 */
#include "client/game/components/avatar/presentation/RobotAvatarAnimationBehavior.h"

#include <cmath>

#include "base/Random.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/meshes/MeshAnimationController.h"
#include "client/game/components/meshes/MeshAnimationNode.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/MeshAnimationCatalogItemCollection.h"
#include "client/valueobjects/catalog/MeshAnimationCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"

namespace tl {

// States are compared by address, so this one differs from STATE_IDLE although both play "idle".
// Entering it after a chassis change lets Idle() enter STATE_IDLE afresh and set its timers.
const RobotAvatarAnimationState RobotAvatarAnimationBehavior::STATE_UNINITIALIZED{0, "idle", MODE_LOOP};
const RobotAvatarAnimationState RobotAvatarAnimationBehavior::STATE_IDLE{1, "idle", MODE_LOOP};
const RobotAvatarAnimationState RobotAvatarAnimationBehavior::STATE_IDLE_02{2, "idle_02", MODE_LOOP};
const RobotAvatarAnimationState RobotAvatarAnimationBehavior::STATE_IDLE_03{3, "idle_03", MODE_LOOP};
const RobotAvatarAnimationState RobotAvatarAnimationBehavior::STATE_HIT{10, "hit", MODE_ONCE};
const RobotAvatarAnimationState RobotAvatarAnimationBehavior::STATE_DRIVING{20, "drive", MODE_ONCE};
const RobotAvatarAnimationState RobotAvatarAnimationBehavior::STATE_DRIVING_LOOP{21, "drive_loop", MODE_LOOP};
const RobotAvatarAnimationState RobotAvatarAnimationBehavior::STATE_JUMP{30, "jump", MODE_ONCE};
const RobotAvatarAnimationState RobotAvatarAnimationBehavior::STATE_JUMP_LEFT_STRAFE{31, "strafe_left_jump", MODE_ONCE};
const RobotAvatarAnimationState RobotAvatarAnimationBehavior::STATE_JUMP_RIGHT_STRAFE{32, "strafe_right_jump",
                                                                                      MODE_ONCE};
const RobotAvatarAnimationState RobotAvatarAnimationBehavior::STATE_LEFT_STRAFE{40, "strafe_left", MODE_ONCE};
const RobotAvatarAnimationState RobotAvatarAnimationBehavior::STATE_LEFT_STRAFE_LOOP{41, "strafe_left_loop", MODE_LOOP};
const RobotAvatarAnimationState RobotAvatarAnimationBehavior::STATE_RIGHT_STRAFE{50, "strafe_right", MODE_ONCE};
const RobotAvatarAnimationState RobotAvatarAnimationBehavior::STATE_RIGHT_STRAFE_LOOP{51, "strafe_right_loop",
                                                                                      MODE_LOOP};
const RobotAvatarAnimationState RobotAvatarAnimationBehavior::STATE_DRIVE_BACK{60, "drive_back", MODE_ONCE};
const RobotAvatarAnimationState RobotAvatarAnimationBehavior::STATE_DRIVE_BACK_LOOP{61, "drive_back_loop", MODE_LOOP};

namespace {

constexpr double MS_PER_SECOND = 1000;

/// A threshold the game parameters leave unset keeps the value that holds before they are read.
double thresholdOr(double value) {
    // NaN marks an unset value. It must not get through: a less-than test against NaN is false, so
    // MovementDecision would never choose Idle().
    return std::isnan(value) ? RobotAvatarAnimationBehavior::DEFAULT_THRESHOLD : value;
}

/// The clip that the chassis shows now; empty before its model is in.
std::string_view shownClip(const AnimatedColorizableMesh& chassis) {
    if (!chassis.pIsLoaded) {
        return {};
    }
    const Ref<MeshAnimationController>& controller = chassis.pAnimationController;
    if (controller && controller->pMainNode && controller->pMainNode->pMesh) {
        return controller->pMainNode->pMesh->currentLabel();
    }
    return chassis.pAnimMesh ? std::string_view(chassis.pAnimMesh->currentLabel()) : std::string_view();
}

}  // namespace

// The thresholds are read once, so the game parameters must be in place before the behavior is
// made, and later changes to them do not reach it.
RobotAvatarAnimationBehavior::RobotAvatarAnimationBehavior() : Behavior(BehaviorType::BEHAVIOR_ROBOT_AVATAR_ANIMATION) {
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    pRobotAnimStrafeThreshold = thresholdOr(parameters->pRobotAnimStrafeThreshold);
    pRobotAnimMovementThreshold = thresholdOr(parameters->pRobotAnimMovementThreshold);
}

int32_t RobotAvatarAnimationBehavior::ClipDuration(const MeshAnimationCatalogItemValueObject& clip) {
    const AnimationLabel& label = clip.Label;
    const double rate = label.frameRate > 0 ? label.frameRate : MeshAnimationCatalogItemValueObject::DEFAULT_FRAME_RATE;
    // Frames 10 to 40 at 30 per second give 30 / 30 * 1000 = 1000 ms. The fallback above keeps a
    // zero rate out of the division.
    return static_cast<int32_t>((label.lastFrame - label.firstFrame) / rate * MS_PER_SECOND);
}

const Ref<RobotAvatarAnimationBehavior::StateSignal>& RobotAvatarAnimationBehavior::stateChanged() {
    if (!mStateChanged) {
        mStateChanged = StateSignal::getSignal();
    }
    return mStateChanged;
}

void RobotAvatarAnimationBehavior::OnInitialize() {
    const Ref<RobotAvatar> robot = As<RobotAvatar>(gameObject());
    mRobot = Weak<RobotAvatar>(robot);
    if (!robot) {
        return;
    }
    robot->chassisChanged()->add(Bind(this, &RobotAvatarAnimationBehavior::OnChassisChanged));
    robot->damaged()->add(Bind(this, &RobotAvatarAnimationBehavior::OnDamaged));
    robot->jump()->add(Bind(this, &RobotAvatarAnimationBehavior::OnJump));
}

void RobotAvatarAnimationBehavior::OnReady(const Ref<GameObject>& /*gameObject*/) {
    mReady = true;
    BuildClipTable();
}

void RobotAvatarAnimationBehavior::OnChassisChanged(Ref<BodySkinCatalogItemValueObject> /*skin*/) {
    BuildClipTable();
}

void RobotAvatarAnimationBehavior::BuildClipTable() {
    const Ref<RobotAvatar> robot = mRobot.lock();
    mClips.clear();
    if (robot && robot->pChassisCatalogItem) {
        const auto* clips =
            CatalogsModel::pMeshAnimationsCatalog->GetAnimationsFor(robot->pChassisCatalogItem->AnimationGroupId);
        if (clips) {
            for (const Ref<MeshAnimationCatalogItemValueObject>& clip : *clips) {
                mClips[clip->Label.name] = clip;
            }
        }
    }
    const auto has = [this](std::string_view name) {
        return mClips.count(std::string(name)) > 0;
    };
    // Reverse needs its start and its loop clip, as DriveWithReverse moves from the one to the
    // other; with either absent, Drive() serves both directions.
    mCanDriveBack = has("drive_back") && has("drive_back_loop");
    mCanStrafe = has("strafe_left") && has("strafe_left_loop");
    mCanStrafeJump = has("strafe_left_jump") && has("strafe_right_jump");
    mHasSpecialIdles = has("idle_02") && has("idle_03");
    ChangeState(STATE_UNINITIALIZED);
}

// Returns the clip's length in milliseconds, or -1 when the state is already current or the
// chassis has no such clip; callers that set a timer, Idle() aside, then leave it alone. The
// length comes from the table, so it is returned even when nothing could be played yet.
int32_t RobotAvatarAnimationBehavior::ChangeState(const RobotAvatarAnimationState& state) {
    if (mCurrentState == &state) {
        return -1;
    }
    const Ref<RobotAvatar> robot = mRobot.lock();
    const Ref<AnimatedColorizableMesh> chassis = robot ? robot->pChassis : nullptr;
    int32_t duration = -1;
    if (auto clip = mClips.find(state.clip); clip != mClips.end()) {
        if (mReady && chassis && chassis->pAnimationController) {
            chassis->pAnimationController->Play(state.clip, state.mode);
        }
        duration = ClipDuration(*clip->second);
    }
    // The state counts as entered only once the chassis really shows its clip. While the model is
    // loading shownClip is empty, the old state stays, and the next decision tries again.
    if (chassis && shownClip(*chassis) == state.clip) {
        mCurrentState = &state;
    }
    if (mStateChanged && !mStateChanged->isEmpty()) {
        mStateChanged->dispatch(mCurrentState);
    }
    return duration;
}

void RobotAvatarAnimationBehavior::OnUpdate(double /*time*/, double deltaTime) {
    for (double* timer : {&mHitDuration, &mJumpDuration, &mDriveLoopDelay, &mStrafeLoopDelay, &mIdleLoopDelay,
                          &mSpecialIdleLoopDelay}) {
        *timer -= deltaTime;
    }
    // A hit or jump clip plays out before movement has a say. With a hit of 500 and steps of 16,
    // the hold ends at the 32nd update, where the timer reaches -12.
    if (mHitDuration > 0 || mJumpDuration > 0) {
        return;
    }
    if (const Ref<RobotAvatar> robot = mRobot.lock()) {
        MovementDecision(*robot);
    }
}

bool RobotAvatarAnimationBehavior::IsGrounded(const RobotAvatar& robot) const {
    // A chassis not marked AnimateOnlyOnFloor counts as grounded even in the air, so only the jump
    // signal gives it a jump clip.
    if (!robot.pChassisCatalogItem || !robot.pChassisCatalogItem->AnimateOnlyOnFloor) {
        return true;
    }
    const RobotAvatarMovementData& movement = robot.pMovementData;
    return movement.pOnFloor && movement.pWasOnFloor && movement.JumpCount == 0;
}

void RobotAvatarAnimationBehavior::MovementDecision(RobotAvatar& robot) {
    RobotAvatarMovementData& movement = robot.pMovementData;
    if (!IsGrounded(robot)) {
        // Runs again on each update in the air once the jump timer is out. ChangeState returns -1
        // for the state already held, so the clip is not restarted while the strafe direction
        // stays the same.
        Jump();
        return;
    }
    const double strafe = std::abs(movement.pStrafeSpeed);
    const double forward = std::abs(movement.pForwardSpeed);
    if (strafe < pRobotAnimStrafeThreshold && forward < pRobotAnimMovementThreshold) {
        Idle();
    } else if (forward > strafe) {
        // The larger speed wins and a tie goes to strafing: above the thresholds, forward 3 with
        // strafe -5 ends in StrafeLeft().
        if (mCanDriveBack) {
            DriveWithReverse(movement.pForwardSpeed);
        } else {
            Drive();
        }
    } else if (mCanStrafe) {
        if (movement.pStrafeSpeed < 0) {
            StrafeLeft();
        } else {
            StrafeRight();
        }
    }
    movement.pIsJumpingServerFlag = false;
}

void RobotAvatarAnimationBehavior::armSpecialIdle() {
    // The random part keeps robots that stopped together from changing idles in step.
    mSpecialIdleLoopDelay = SPECIAL_IDLE_DELAY + RandomCustom::NumberBetween(-SPECIAL_IDLE_SPREAD, SPECIAL_IDLE_SPREAD);
}

void RobotAvatarAnimationBehavior::Idle() {
    if (!isIn(STATE_IDLE) && !isIn(STATE_IDLE_02) && !isIn(STATE_IDLE_03)) {
        mIdleLoopDelay = ChangeState(STATE_IDLE);
        if (mHasSpecialIdles) {
            armSpecialIdle();
        }
        return;
    }
    if (!mHasSpecialIdles) {
        return;
    }
    if (isIn(STATE_IDLE)) {
        // mIdleLoopDelay is set on entering idle and not again per loop, so after the first pass
        // the special delay alone decides, and the change can come in the middle of a loop.
        if (mIdleLoopDelay <= 0 && mSpecialIdleLoopDelay <= 0) {
            mIdleLoopDelay = ChangeState(RandomCustom::NumberBetween(0, 1) == 0 ? STATE_IDLE_02 : STATE_IDLE_03);
        }
    } else if (mIdleLoopDelay <= 0) {
        mIdleLoopDelay = ChangeState(STATE_IDLE);
        armSpecialIdle();
    }
}

void RobotAvatarAnimationBehavior::Drive() {
    if (!isIn(STATE_DRIVING) && !isIn(STATE_DRIVING_LOOP)) {
        if (const int32_t duration = ChangeState(STATE_DRIVING); duration != -1) {
            mDriveLoopDelay = duration;
        }
    } else if (isIn(STATE_DRIVING) && mDriveLoopDelay <= 0) {
        ChangeState(STATE_DRIVING_LOOP);
    }
}

// MovementDecision calls this only when the forward speed is the larger one, so forward is not
// zero. A change of sign leaves either direction at once: in STATE_DRIVING_LOOP with forward -2
// the second branch starts "drive_back". Both directions share mDriveLoopDelay.
void RobotAvatarAnimationBehavior::DriveWithReverse(double forward) {
    int32_t duration = -1;
    if (!isIn(STATE_DRIVING) && !isIn(STATE_DRIVING_LOOP) && forward > 0) {
        duration = ChangeState(STATE_DRIVING);
    } else if (!isIn(STATE_DRIVE_BACK) && !isIn(STATE_DRIVE_BACK_LOOP) && forward < 0) {
        duration = ChangeState(STATE_DRIVE_BACK);
    } else if (isIn(STATE_DRIVING) && mDriveLoopDelay <= 0 && forward > 0) {
        ChangeState(STATE_DRIVING_LOOP);
    } else if (isIn(STATE_DRIVE_BACK) && mDriveLoopDelay <= 0 && forward < 0) {
        ChangeState(STATE_DRIVE_BACK_LOOP);
    }
    if (duration != -1) {
        mDriveLoopDelay = duration;
    }
}

void RobotAvatarAnimationBehavior::StrafeLeft() {
    // Coming out of a left strafe jump counts as already strafing, so the start clip is skipped
    // and the loop follows once mStrafeLoopDelay is out. Jump() does not set that timer; it holds
    // what an earlier strafe left, counted down during the jump.
    if (!isIn(STATE_LEFT_STRAFE) && !isIn(STATE_LEFT_STRAFE_LOOP) && !isIn(STATE_JUMP_LEFT_STRAFE)) {
        if (const int32_t duration = ChangeState(STATE_LEFT_STRAFE); duration != -1) {
            mStrafeLoopDelay = duration;
        }
    } else if ((isIn(STATE_LEFT_STRAFE) || isIn(STATE_JUMP_LEFT_STRAFE)) && mStrafeLoopDelay <= 0) {
        ChangeState(STATE_LEFT_STRAFE_LOOP);
    }
}

void RobotAvatarAnimationBehavior::StrafeRight() {
    if (!isIn(STATE_RIGHT_STRAFE) && !isIn(STATE_RIGHT_STRAFE_LOOP) && !isIn(STATE_JUMP_RIGHT_STRAFE)) {
        if (const int32_t duration = ChangeState(STATE_RIGHT_STRAFE); duration != -1) {
            mStrafeLoopDelay = duration;
        }
    } else if ((isIn(STATE_RIGHT_STRAFE) || isIn(STATE_JUMP_RIGHT_STRAFE)) && mStrafeLoopDelay <= 0) {
        ChangeState(STATE_RIGHT_STRAFE_LOOP);
    }
}

void RobotAvatarAnimationBehavior::OnDamaged() {
    // A second hit while STATE_HIT is current returns -1, so it neither restarts the clip nor
    // lengthens the hold.
    if (const int32_t duration = ChangeState(STATE_HIT); duration != -1) {
        mHitDuration = duration;
    }
}

void RobotAvatarAnimationBehavior::OnJump() {
    Jump();
}

void RobotAvatarAnimationBehavior::Jump() {
    const Ref<RobotAvatar> robot = mRobot.lock();
    if (!robot) {
        return;
    }
    const double strafe = robot->pMovementData.pStrafeSpeed;
    const RobotAvatarAnimationState* state = &STATE_JUMP;
    if (mCanStrafeJump && strafe < 0) {
        state = &STATE_JUMP_LEFT_STRAFE;
    } else if (mCanStrafeJump && strafe > 0) {
        state = &STATE_JUMP_RIGHT_STRAFE;
    }
    if (const int32_t duration = ChangeState(*state); duration != -1) {
        mJumpDuration = duration;
    }
    // Set even when the clip did not change; MovementDecision clears it at its next grounded pass.
    robot->pMovementData.pIsJumpingServerFlag = true;
}

void RobotAvatarAnimationBehavior::OnDispose() {
    if (const Ref<RobotAvatar> robot = mRobot.lock()) {
        if (robot->hasChassisChangedSignal()) {
            robot->chassisChanged()->remove(Bind(this, &RobotAvatarAnimationBehavior::OnChassisChanged));
        }
        if (robot->hasDamagedSignal()) {
            robot->damaged()->remove(Bind(this, &RobotAvatarAnimationBehavior::OnDamaged));
        }
        if (robot->hasJumpSignal()) {
            robot->jump()->remove(Bind(this, &RobotAvatarAnimationBehavior::OnJump));
        }
    }
    if (mStateChanged) {
        StateSignal::releaseSignal(mStateChanged);
        mStateChanged = nullptr;
    }
    mClips.clear();
    // With no robot left, a later OnUpdate only counts the timers down.
    mRobot = Weak<RobotAvatar>();
}

}  // namespace tl
