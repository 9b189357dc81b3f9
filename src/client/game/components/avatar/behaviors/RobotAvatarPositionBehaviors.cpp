/*
 * Reports an object's position to the game room, glides a robot between the positions it is given,
 * and squashes a robot that lands hard. The sender compares the present pose with the last one
 * sent and passes a due change to its subclass's hook. The interpolator takes targets through
 * UpdateTarget and writes the smoothed pose and speeds to the robot in OnUpdate. The fall watcher
 * follows the robot's height and floor flags, and on a hard landing adds a separate short-lived
 * behaviour that scales and slows the robot until it removes itself. Position, scale and movement
 * data on the RobotAvatar are the state they share.
 */
#include "client/game/components/avatar/behaviors/RobotAvatarPositionBehaviors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Value.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarCheckVoxelBelowBehavior.h"
#include "client/game/components/avatar/behaviors/RobotBehaviorSupport.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraShakeBehavior.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/utils/Utils.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"

namespace tl {

using namespace robotbehavior;

namespace {

// Compares each axis on its own, not the distance: with a threshold of 1, a move of 0.9 along all
// three axes does not count, although it is about 1.56 long.
bool Differs(const Vec3& a, const Vec3& b, double threshold) {
    return std::abs(a.x - b.x) > threshold || std::abs(a.y - b.y) > threshold || std::abs(a.z - b.z) > threshold;
}

// NaN stands for a value that was not given.
double Or(double value, double fallback) {
    return std::isnan(value) ? fallback : value;
}

// Half turns of the spring that brings a flattened robot back up: one and a half, so it overshoots once.
constexpr double SPRING_HALF_TURNS = 1.5;

}  // namespace

// Thresholds and delay are read once, here. Where a catalogue, the scene or a single value is
// missing, the defaults set in the header stay.
BaseOnlinePositionSender::BaseOnlinePositionSender() : Behavior(BehaviorType::BEHAVIOR_ONLINE_POSITION_UPDATE) {
    if (const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters) {
        mPositionThreshold = Or(parameters->pMinThresholdSendPosition, DEFAULT_POSITION_THRESHOLD);
        mLookAtThreshold = Or(parameters->pMinThresholdSendDirection, DEFAULT_LOOK_AT_THRESHOLD);
    }
    const Ref<GameScene> scene = GameScene::current();
    const Ref<GameModeCatalogItemValueObject> mode =
        scene && CatalogsModel::pGameModeCatalog ? CatalogsModel::pGameModeCatalog->GetValueObject(scene->gameMode())
                                                 : nullptr;
    if (mode) {
        mUpdateDelay = Or(mode->MovementUpdateDelay, DEFAULT_UPDATE_TIME);
    }
}

// Since the look-at point is built from the position, a move shifts it too. With the default
// thresholds of 1 and 0.1, moving 0.2 along x without turning already makes a send due through the
// look-at point. Without an owner both outputs keep their old values.
void BaseOnlinePositionSender::readPosition(Vec3& position, Vec3& lookAt) {
    const Ref<GameObject> owner = gameObject();
    if (!owner) {
        return;
    }
    Vec3 direction;
    owner->GetOnlinePosition(position);
    owner->GetOnlineDirection(direction);
    lookAt.init(position.x + LOOK_AHEAD * direction.x, position.y + LOOK_AHEAD * direction.y,
                position.z + LOOK_AHEAD * direction.z);
}

void BaseOnlinePositionSender::OnUpdate(double time, double) {
    // The first frame takes the present pose as already known, so an object that stands still
    // sends nothing from here.
    if (!mStarted) {
        mStarted = true;
        readPosition(mPreviousPosition, mPreviousLookAt);
    }
    // The value -1 means that no delay is running; the count starts with this frame.
    if (mLastSendTime == -1) {
        mLastSendTime = time;
    }
    // The delay restarts even when sendStep found nothing to send. With a delay of 100 and a last
    // time of 1000, time 1100 still waits and 1101 passes.
    if (time - mLastSendTime > mUpdateDelay) {
        sendStep();
        mLastSendTime = time;
    }
}

void BaseOnlinePositionSender::sendStep() {
    readPosition(mPosition, mLookAt);
    const bool due = Differs(mPosition, mPreviousPosition, mPositionThreshold) ||
                     Differs(mLookAt, mPreviousLookAt, mLookAtThreshold);
    // The previous pose changes only after a send. Slow drift therefore adds up until it passes a
    // threshold, and a change noticed while the connection is not ready stays due for a later
    // step.
    if (!due || !isGameConnectionReady()) {
        return;
    }
    OnSendPositionUpdate(mPosition, mLookAt);
    mPreviousPosition = mPosition;
    mPreviousLookAt = mLookAt;
}

void BaseOnlinePositionSender::SendNow() {
    sendStep();
    // Makes the next OnUpdate start a whole new delay, so that a regular send does not follow
    // right behind this one.
    mLastSendTime = -1;
}

void OnlinePositionSenderBehavior::OnSendPositionUpdate(const Vec3& pos, const Vec3& lookAtPos) {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    double forward = 0;
    double rotation = 0;
    double strafe = 0;
    int32_t jumpCount = 0;
    if (robot) {
        const RobotAvatarMovementData& movement = robot->pMovementData;
        forward = movement.pForwardSpeed;
        rotation = movement.pRotationSpeed;
        strafe = movement.pStrafeSpeed;
        // The count goes out as 0 unless the jump flag is set, even if JumpCount holds another
        // value.
        jumpCount = movement.pIsJumpingServerFlag ? movement.JumpCount : 0;
    }
    // The list carries no names, so the order is the message format: position, look-at point,
    // forward speed, rotation speed, jump count, then strafe speed. The connection is used without
    // a test because sendStep has just checked that it is ready.
    activeGameConnection()->SendOnly(
        SFSCommand::UPDATE_POSITION,
        Value::MakeList({Value(pos.x), Value(pos.y), Value(pos.z), Value(lookAtPos.x), Value(lookAtPos.y),
                         Value(lookAtPos.z), Value(forward), Value(rotation), Value(jumpCount), Value(strafe)}));
}

RobotAvatarPositionInterpolatorBehavior::RobotAvatarPositionInterpolatorBehavior(double startX, double startY,
                                                                                 double startZ, double lookAtX,
                                                                                 double lookAtY, double lookAtZ)
    : Behavior(BehaviorType::BEHAVIOR_INTERPOLATOR), mPosition(startX, startY, startZ),
      mLookAt(lookAtX, lookAtY, lookAtZ) {}

void RobotAvatarPositionInterpolatorBehavior::OnInitialize() {
    pRobotAvatar = RobotOf(*this);
}

void RobotAvatarPositionInterpolatorBehavior::UpdateTarget(double targetX, double targetY, double targetZ, double endX,
                                                           double endY, double endZ, double forwardSpeed,
                                                           double rotationSpeed) {
    // ForcePosition wins for the rest of its frame; OnLateUpdate clears the flag. Without this, a
    // target arriving in the same frame would pull the robot away from the forced place.
    if (mForcedThisFrame) {
        return;
    }
    // The first target is applied at once, so the robot does not glide in from its starting point.
    if (mFirstTime) {
        mFirstTime = false;
        ForceUpdateTarget(targetX, targetY, targetZ, endX, endY, endZ, forwardSpeed, rotationSpeed);
        return;
    }
    mPosition.InterpolateTo(targetX, targetY, targetZ);
    mLookAt.InterpolateTo(endX, endY, endZ);
    mForwardSpeed.InterpolateTo(forwardSpeed);
    mRotationSpeed.InterpolateTo(rotationSpeed);
}

void RobotAvatarPositionInterpolatorBehavior::ForceUpdateTarget(double targetX, double targetY, double targetZ,
                                                                double endX, double endY, double endZ,
                                                                double forwardSpeed, double rotationSpeed) {
    ReInitialize(targetX, targetY, targetZ, endX, endY, endZ, forwardSpeed, rotationSpeed);
    const Ref<RobotAvatar> robot = pRobotAvatar.lock();
    if (!robot) {
        return;
    }
    robot->setPosition(targetX, targetY, targetZ, false);
    robot->pPosition.init(targetX, targetY, targetZ);
    const Vec3 target(targetX, targetY, targetZ);
    const Vec3 end(endX, endY, endZ);
    // Equal points give no direction. Here the rotation is then set to zero, while lookAt on its
    // own would keep the old heading.
    if (target != end) {
        lookAt(*robot, target, end);
    } else {
        robot->setRotation(0, 0, 0);
    }
    robot->pMovementData.pForwardSpeed = forwardSpeed;
    robot->pMovementData.pRotationSpeed = rotationSpeed;
}

// Restarts the interpolators and sets the speeds without moving the robot itself;
// ForceUpdateTarget adds that step.
void RobotAvatarPositionInterpolatorBehavior::ReInitialize(double targetX, double targetY, double targetZ, double endX,
                                                           double endY, double endZ, double forwardSpeed,
                                                           double rotationSpeed) {
    mPosition.Initialize(targetX, targetY, targetZ);
    mLookAt.Initialize(endX, endY, endZ);
    mForwardSpeed.Initialize(forwardSpeed);
    mRotationSpeed.Initialize(rotationSpeed);
    if (const Ref<RobotAvatar> robot = pRobotAvatar.lock()) {
        robot->pMovementData.pForwardSpeed = forwardSpeed;
        robot->pMovementData.pRotationSpeed = rotationSpeed;
    }
    // Forgets what was last applied, so the next OnUpdate writes position and heading again even
    // if the interpolated values equal the earlier ones.
    mLastPosition.init(UNSET, UNSET, UNSET);
    mLastLookAt.init(UNSET, UNSET, UNSET);
}

void RobotAvatarPositionInterpolatorBehavior::ForcePosition(double targetX, double targetY, double targetZ,
                                                            const Vec3* direction) {
    // Set before the robot is looked up, so later targets in this frame are ignored even when
    // there is no robot.
    mForcedThisFrame = true;
    mPosition.Initialize(targetX, targetY, targetZ);
    mForwardSpeed.Initialize(0);
    mRotationSpeed.Initialize(0);
    const Ref<RobotAvatar> robot = pRobotAvatar.lock();
    if (!robot) {
        return;
    }
    robot->pPosition.init(targetX, targetY, targetZ);
    const Vec3 facing = direction ? *direction : Vec3(0, 0, 1);
    // The look-at point is the position plus the direction. At (10, 0, 5) without a direction it
    // becomes (10, 0, 6).
    const Vec3 ahead(targetX + facing.x, targetY + facing.y, targetZ + facing.z);
    Utils::KorvanePlaceAndLookAt(robot, targetX, targetY, targetZ, ahead.x, ahead.y, ahead.z);
    mLookAt.Initialize(ahead.x, ahead.y, ahead.z);
    robot->pMovementData.pForwardSpeed = 0;
    robot->pMovementData.pRotationSpeed = 0;
}

void RobotAvatarPositionInterpolatorBehavior::OnUpdate(double time, double deltaTime) {
    const Ref<RobotAvatar> robot = pRobotAvatar.lock();
    if (!robot) {
        return;
    }
    const int32_t state = PlayerStateOf(*robot);
    // In other player states the interpolators are not advanced either, so the robot keeps its
    // pose and speeds.
    if (state != STATE_PLAYING && state != STATE_PRESENT && state != STATE_PRESENT_ADDED) {
        return;
    }
    mPosition.Update(time, deltaTime);
    mLookAt.Update(time, deltaTime);
    mForwardSpeed.Update(time, deltaTime);
    mRotationSpeed.Update(time, deltaTime);
    // Writes the position only when it changed, so a resting interpolator does not undo a place
    // that other code gave the robot. The heading below follows the same rule, while the speeds
    // are written on each update.
    if (mPosition.IsValid() && mPosition.pCurrent != mLastPosition) {
        const Vec3& at = mPosition.pCurrent;
        robot->setPosition(at.x, at.y, at.z, false);
        robot->pPosition = at;
        mLastPosition = at;
    }
    robot->pMovementData.pForwardSpeed = mForwardSpeed.pCurrent;
    robot->pMovementData.pRotationSpeed = mRotationSpeed.pCurrent;
    if (mLookAt.IsValid() && mLookAt.pCurrent != mLastLookAt) {
        // Uses the robot's position, so it has to come after the position step above.
        lookAt(*robot, robot->pPosition, mLookAt.pCurrent);
        mLastLookAt = mLookAt.pCurrent;
    }
}

void RobotAvatarPositionInterpolatorBehavior::lookAt(RobotAvatar& robot, const Vec3& from, const Vec3& to) {
    // Looking at the very point the robot stands on has no direction: the heading stays.
    if (from == to) {
        return;
    }
    Utils::KorvaneLookAtFrom(Ref<Pivot3D>(&robot), from.x, from.y, from.z, to.x, to.y, to.z);
}

void RobotAvatarPositionInterpolatorBehavior::OnDispose() {
    mPosition.Dispose();
    mLookAt.Dispose();
    mForwardSpeed.Dispose();
    mRotationSpeed.Dispose();
    pRobotAvatar = nullptr;
}

// Without the voxel sampler OnUpdate does nothing. The gravity behaviour is optional, and its
// absence makes this class keep the floor flags itself.
void RobotAvatarInterpolatedFlattenBehavior::OnLateInitialize() {
    if (const Ref<GameObject> owner = gameObject()) {
        mSampler =
            As<RobotAvatarCheckVoxelBelowBehavior>(owner->GetBehaviorByType(BehaviorType::BEHAVIOR_VOXEL_BELOW_CHECK));
        mGravity = owner->GetBehaviorByType(BehaviorType::BEHAVIOR_GRAVITY);
    }
    Reset();
}

// Levels the three heights so that a fall is measured afresh from here; mState is left as it is.
void RobotAvatarInterpolatedFlattenBehavior::Reset() {
    if (const Ref<RobotAvatar> robot = RobotOf(*this)) {
        mTakeOffHeight = mLandingHeight = mLastHeight = robot->pPosition.y;
    }
}

void RobotAvatarInterpolatedFlattenBehavior::OnUpdate(double, double) {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    const Ref<RobotAvatarCheckVoxelBelowBehavior> sampler = mSampler.lock();
    if (!robot || !sampler) {
        return;
    }
    RobotAvatarMovementData& movement = robot->pMovementData;
    const bool hasGravity = static_cast<bool>(mGravity.lock());
    if (!hasGravity) {
        // The old flag has to be saved before it is overwritten: take-off and landing are both
        // recognised by the difference between the two.
        movement.pWasOnFloor = movement.pOnFloor;
        movement.pOnFloor = sampler->IsTouchingGround();
    }
    const double height = robot->pPosition.y;
    if (mState == STATE_ON_GROUND) {
        if (movement.pWasOnFloor && !movement.pOnFloor) {
            mTakeOffHeight = mLandingHeight = height;
            mState = STATE_IN_AIR;
        }
    } else {
        // Moves the start of the fall up after a jump in the air or a climb. From a take-off
        // height of 100, a last height of 104 changes nothing and 106 becomes the new take-off
        // height. Descending never lowers it, so the fall counts from near the highest point.
        if (movement.pJumpedThisFrame || mLastHeight - mTakeOffHeight > CLIMB_STEP) {
            mTakeOffHeight = mLastHeight;
        }
        if (movement.pOnFloor && !movement.pWasOnFloor) {
            land(*robot, height);
        }
    }
    // Height and gravity are stored after the state step, so the code above and land work with the
    // values of the frame before.
    mLastHeight = height;
    const double gameGravity = UserSessionHelper::pGame ? UserSessionHelper::pGame->pGravity : 1;
    mLastGravity = (hasGravity ? robot->pGravityData.CombinedGravityMultiplier() : 1) * gameGravity;
    // Runs on each frame while the robot is dead, so height lost in that time does not count as a
    // fall.
    if (PlayerStateOf(*robot) == STATE_DEAD) {
        Reset();
    }
}

// Ends the flight in any case, and flattens only after a fall that is long enough. Dropping from
// 400 to 100 at gravity 1 gives 300, above the threshold of 260 for a robot of scale 1; at gravity
// 0.5 it gives 150 and nothing follows. A robot of scale 1.2 needs 312. Landing on a jump block is
// exempt.
void RobotAvatarInterpolatedFlattenBehavior::land(RobotAvatar& robot, double height) {
    mLandingHeight = height;
    mState = STATE_ON_GROUND;
    const double fall = (mTakeOffHeight - mLandingHeight) * mLastGravity;
    const Ref<RobotAvatarCheckVoxelBelowBehavior> sampler = mSampler.lock();
    if (fall < FLATTEN_THRESHOLD * robot.pScaleData.pConstantScaleY ||
        sampler->IsTouchingType(BaseBlockCatalogItemValueObject::BLOCK_TYPE_JUMP)) {
        return;
    }
    // A squash still running is taken off first, because both would use the same scale and speed
    // keys. The new one starts again from zero elapsed time.
    robot.RemoveBehaviorByType(BehaviorType::BEHAVIOR_FLATTEN_LANDING);
    robot.AddBehavior(New<RobotAvatarFlattenLandingBehavior>(mAddCameraShake));
}

// The flattened landing.

void RobotAvatarFlattenLandingBehavior::OnInitialize() {
    applySquash(1);
    if (const Ref<RobotAvatar> robot = RobotOf(*this)) {
        // The slowdown lasts through the spring as well as the flat phase, since it is lifted only
        // in OnDispose.
        robot->pMovementData.SetMovementMultiplier(RobotAvatarMovementData::MULTIPLIER_FLATTEN, FLAT_SPEED);
    }
    if (mAddCameraShake) {
        shakeCamera();
    }
}

void RobotAvatarFlattenLandingBehavior::OnUpdate(double, double deltaTime) {
    mElapsed += deltaTime;
    if (mElapsed < FLAT_MS) {
        return;
    }
    // Runs from 0 to 1 over the 420 ms after the flat phase, so the whole squash takes 600 ms. At
    // 390 ms spring is 0.5 and the flatness below is cos(0.75 pi) * 0.5, about -0.35: the robot is
    // then about 1.19 high and 0.89 wide.
    const double spring = std::min(1.0, (mElapsed - FLAT_MS) / SPRING_MS);
    if (spring >= 1) {
        // Done: the robot stands as before, and the behaviour goes.
        RemoveMe();
        return;
    }
    // A damped spring from flat (1) through a small overshoot (negative) back to rest (0).
    applySquash(std::cos(spring * SPRING_HALF_TURNS * std::numbers::pi) * (1 - spring));
}

// Blends linearly between the normal shape at 0 and the flat one at 1, where y is 0.45 and the
// width 1.3. Negative values make the robot taller and thinner than normal, which is how the
// overshoot shows.
void RobotAvatarFlattenLandingBehavior::applySquash(double flatness) {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    if (!robot) {
        return;
    }
    const double y = 1 - (1 - FLAT_SCALE_Y) * flatness;
    const double xz = 1 + (FLAT_SCALE_XZ - 1) * flatness;
    robot->pScaleData.ChangeDynamicScale(RobotAvatarScaleData::DYNAMIC_FLATTEN_SCALE, xz, y, xz);
}

// Does nothing when the scene, its camera controller or the shake behaviour is absent.
void RobotAvatarFlattenLandingBehavior::shakeCamera() {
    const Ref<GameScene> scene = GameScene::current();
    const Ref<CameraController>& cameras = scene ? scene->pCameraController : nullptr;
    if (const auto shake =
            cameras ? As<CameraShakeBehavior>(cameras->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE))
                    : nullptr) {
        shake->Shake(SHAKE_AMOUNT, SHAKE_MS);
    }
}

void RobotAvatarFlattenLandingBehavior::OnDispose() {
    if (mRestored) {
        return;
    }
    // Lets the clean-up run once. A later squash uses the same keys, so a repeated removal could
    // strip the scale and slowdown of its successor.
    mRestored = true;
    if (const Ref<RobotAvatar> robot = RobotOf(*this)) {
        robot->pScaleData.RemoveDynamicScale(RobotAvatarScaleData::DYNAMIC_FLATTEN_SCALE);
        robot->pMovementData.RemoveMovementMultiplier(RobotAvatarMovementData::MULTIPLIER_FLATTEN);
    }
}

void RobotAvatarInterpolatedFlattenBehavior::OnDispose() {
    mSampler = nullptr;
    mGravity = nullptr;
}

}  // namespace tl
