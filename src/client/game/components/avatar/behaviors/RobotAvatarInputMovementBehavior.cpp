/*
 * Drives the robot's body from the input with a running velocity that is kept here and not read
 * back from the body. Each update turns the input axes into forward and strafe speeds, lets
 * ApplySpeedChange damp and push the running velocity, caps its length and writes it into the
 * body's x and z. World impulses and the final bound come after that and touch the body alone, so
 * they do not build up in the running velocity. A second behavior turns the robot by the camera
 * input, which steers the push, because the push follows the robot's world matrix.
 */
#include "client/game/components/avatar/behaviors/RobotAvatarInputMovementBehavior.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "client/app/DeltaTime.h"
#include "client/config/OSConfig.h"
#include "client/config/RobotConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarEnvironmentVoxelBehavior.h"
#include "client/game/components/avatar/behaviors/RobotBehaviorSupport.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/input/InputScheme.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/utils/Utils.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/Collider.h"

namespace tl {

using namespace robotbehavior;

namespace {

constexpr std::string_view SPEED_STAT = "Speed";
constexpr double STAT_SCALE = 0.01;
constexpr double FRAMES_PER_SECOND = 60;
constexpr double MULTIPLIER_CURVE_POWER = 4.85;
constexpr double MULTIPLIER_CURVE_DEAD_ZONE = 0.3;
// Below this speed, in units a second, a robot that was let go has come to rest.
constexpr double REST_SPEED = 2;

// Zero gives 1 here, so the callers test for zero first.
double Sign(double value) {
    return value < 0 ? -1 : 1;
}

}  // namespace

void RobotAvatarInputMovementBehavior::OnInitialize() {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    const double speed = robot && robot->pRobotVO && robot->pRobotVO->CurrentStats
                             ? robot->pRobotVO->CurrentStats->GetValue(SPEED_STAT)
                             : 0;
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    // The stat works as a percentage: 120 gives 1.2 times the base acceleration. Without stats
    // this is 0, and only BoostSpeed, read anew in each update, moves the robot.
    mAccel = parameters->pBaseRobotConfig->pBaseAcceleration * speed * STAT_SCALE;
    mBackDecel = parameters->pBaseRobotConfig->pBaseBackDeceleration;
    mStrafeSpeedModifier = parameters->pStrafe_speed_multiplier;
    mDiagonalSpeedModifier = parameters->pDiagonal_movement_multiplier;
    mIsMobile = OSConfig::IsMobile();
    mInputScheme = SceneInput();
    mConfused = false;
}

void RobotAvatarInputMovementBehavior::OnLateInitialize() {
    if (const Ref<GameObject> owner = gameObject()) {
        mEnvironment =
            As<RobotAvatarEnvironmentVoxelBehavior>(owner->GetBehaviorByType(BehaviorType::BEHAVIOR_VOXEL_ENVIRONMENT));
    }
}

void RobotAvatarInputMovementBehavior::OnUpdate(double, double) {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    const Ref<InputScheme> input = mInputScheme.lock();
    if (!robot || !input || PlayerStateOf(*robot) == STATE_DEAD) {
        return;
    }
    RobotAvatarMovementData& movement = robot->pMovementData;
    // Taken before mForward is replaced, since the tests for driving off, letting go and coasting
    // compare the last update with this one.
    const bool wasDriving = mForward != 0;
    mForward = mConfused ? -input->pMovementForward : input->pMovementForward;
    mStrafe = mConfused ? -input->pMovementStrafe : input->pMovementStrafe;
    const double accel = mAccel + (robot->pRobotVO ? robot->pRobotVO->BoostSpeed : 0);
    // Off mobile an axis is all or nothing: 0.3 forward alone becomes 1. With both axes in use
    // each becomes plus or minus the diagonal factor; at 0.7 the pair has a length of 0.99, about
    // that of one axis. On mobile the values pass unchanged.
    if (!mIsMobile) {
        if (mForward != 0 && mStrafe != 0) {
            mForward = Sign(mForward) * mDiagonalSpeedModifier;
            mStrafe = Sign(mStrafe) * mDiagonalSpeedModifier;
        } else {
            mForward = mForward == 0 ? 0 : Sign(mForward);
            mStrafe = mStrafe == 0 ? 0 : Sign(mStrafe);
        }
    }
    const double heading = Utils::GetAngleFrom2DVector(robot->pDir.x, robot->pDir.z);
    if (!wasDriving && mForward != 0) {
        const Vec3 at = robot->position();
        LogDebug("robot: the own robot drives off at ({:.0f}, {:.0f}) heading {:.0f}", at.x, at.z, heading);
    }
    if (wasDriving && mForward == 0) {
        const Vec3 at = robot->position();
        LogDebug("robot: the own robot lets go at ({:.0f}, {:.0f}) heading {:.0f}", at.x, at.z, heading);
    }
    mCoasting = mForward == 0 && (mCoasting || wasDriving);
    rotationVar = -heading;
    const double back = mForward < 0 ? mBackDecel : 1;
    movement.pForwardSpeed = mForward == 0 ? 0 : mForward * accel * back;
    const double strafeLimit = std::abs(accel * mStrafeSpeedModifier);
    // The clamp matters for an input beyond 1 in either direction. The limit is an absolute value,
    // so the lower bound cannot rise above the upper one.
    movement.pStrafeSpeed =
        mStrafe == 0 ? 0 : std::clamp(mStrafe * accel * mStrafeSpeedModifier, -strafeLimit, strafeLimit);
    // The acceleration is per frame, so 60 frames make it a speed per second. Driving backward
    // lowers the cap as well as the push: an acceleration of 2 with a back factor of 0.5 and a
    // movement multiplier of 1 gives 60.
    const double cap = accel * FRAMES_PER_SECOND * back * movement.pMovementMultiplier;
    ApplySpeedChange(heading);
    const double length = std::hypot(mRunningVelocity.x, mRunningVelocity.z);
    // Must follow ApplySpeedChange, which moves mMaxSpeedMultiplier. Both components shrink by one
    // ratio, so the direction stays: (300, 400) under a limit of 250 becomes (150, 200).
    const double limit = cap * mMaxSpeedMultiplier;
    if (length > limit && length > 0) {
        mRunningVelocity.x *= limit / length;
        mRunningVelocity.z *= limit / length;
    }
    if (const Ref<Collider>& body = robot->collider) {
        body->linearVelocity.x = mRunningVelocity.x;
        body->linearVelocity.z = mRunningVelocity.z;
    }
    // The write above replaces the body's x and z, so the world's pushes have to come after it,
    // and the bound after them to cover the sum.
    AddWorldEffects();
    ClampSpeed();
    if (mCoasting && std::hypot(mRunningVelocity.x, mRunningVelocity.z) < REST_SPEED) {
        mCoasting = false;
        const Vec3 at = robot->position();
        LogDebug("robot: the own robot comes to rest at ({:.0f}, {:.0f}) heading {:.0f}", at.x, at.z, heading);
    }
}

void RobotAvatarInputMovementBehavior::ApplySpeedChange(double heading) {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    const RobotAvatarMovementData& movement = robot->pMovementData;
    const Ref<RobotAvatarEnvironmentVoxelBehavior> environment = mEnvironment.lock();
    const double dampening = environment ? environment->pModifier.pCurrentDampening : 1;
    const double power = environment ? environment->pModifier.pCurrentPower : 1;
    const double frames = DeltaTime::pDeltaTimeMultiplier;
    // Per frame, whatever its length: the feel of the ground is tuned at the frame rate.
    mRunningVelocity.x *= dampening;
    mRunningVelocity.z *= dampening;
    // The push grows with the frame length. Without the cap, a push of 1 a frame at a dampening of
    // 0.9 levels out at a speed of 10, where the loss equals the push.
    const double forward = movement.pForwardSpeed * frames * power * movement.pTractionMultiplier;
    const double strafe = movement.pStrafeSpeed * frames * power * movement.pTractionMultiplier;
    double factor = MOVEMENT_MIN_DOT_FACTOR;
    const bool pushing = forward != 0 || strafe != 0;
    const double running = std::hypot(mRunningVelocity.x, mRunningVelocity.z);
    if (pushing && running > 0) {
        const double radians = heading * DEGREES_TO_RADIANS;
        // Turns the running velocity from world axes into the robot's own, to compare it with the
        // push: at heading 90, localZ is the world x and localX is minus the world z.
        const double localX = std::cos(radians) * mRunningVelocity.x - std::sin(radians) * mRunningVelocity.z;
        const double localZ = std::sin(radians) * mRunningVelocity.x + std::cos(radians) * mRunningVelocity.z;
        // Neither length can be zero here, as the condition above demands a push and a motion. The
        // cosine sets the factor: 1 along the motion gives 1, 0 across it gives 1.75, and -1
        // against it gives 2.5, so turning back takes hold faster than speeding up.
        const double cosine = (strafe * localX + forward * localZ) / (std::hypot(strafe, forward) * running);
        const double t = (cosine + 1) / 2;
        factor = MOVEMENT_MIN_DOT_FACTOR * t + MOVEMENT_MAX_DOT_FACTOR * (1 - t);
        AdjustMaxSpeedMultiplier((robot->pDir.x * mRunningVelocity.x + robot->pDir.z * mRunningVelocity.z) / running);
    } else {
        // Without a push, or from a standstill, the speed bonus heads back to its minimum.
        AdjustMaxSpeedMultiplier(-1);
    }
    if (!pushing) {
        return;
    }
    const Mat44& world = robot->world();
    mRunningVelocity.x += (world.e00 * strafe + world.e02 * forward) * factor;
    mRunningVelocity.z += (world.e20 * strafe + world.e22 * forward) * factor;
}

void RobotAvatarInputMovementBehavior::AdjustMaxSpeedMultiplier(double facingDot) {
    // The lower bound also keeps a dot slightly under -1 from giving pow a negative base, which
    // would yield NaN.
    double t = std::max(0.0, (facingDot + 1) / 2);
    // Only motion close to the facing earns a bonus: below a dot of about 0.56 the target stays 1.
    // At a dot of 1 the curve gives 0.7, so the highest target is 1.4375 and not 1.625.
    t = std::max(0.0, std::pow(t, MULTIPLIER_CURVE_POWER) - MULTIPLIER_CURVE_DEAD_ZONE);
    const double target = MIN_MAX_SPEED_MULTIPLIER + t * (MAX_MAX_SPEED_MULTIPLIER - MIN_MAX_SPEED_MULTIPLIER);
    if (target == mMaxSpeedMultiplier) {
        return;
    }
    // The bonus builds slowly and goes quickly: a full frame closes 2 percent of the gap on the
    // way up and 25 percent on the way down.
    const double rate =
        target > mMaxSpeedMultiplier ? MAX_SPEED_MULTIPLIER_INCREMENT_RATE : MAX_SPEED_MULTIPLIER_DECREMENT_RATE;
    mMaxSpeedMultiplier = Damp(mMaxSpeedMultiplier, target, rate, DeltaTime::pDeltaTimeMultiplier);
}

double RobotAvatarInputMovementBehavior::Damp(double current, double target, double rate, double frames) {
    return current + (target - current) * (1 - std::pow(rate, frames));
}

void RobotAvatarInputMovementBehavior::AddWorldEffects() {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    if (!robot || !robot->collider) {
        return;
    }
    const RobotAvatarMovementData& movement = robot->pMovementData;
    if (movement.pCurrentGlobalSpeedX != 0 || movement.pCurrentGlobalSpeedY != 0 ||
        movement.pCurrentGlobalSpeedZ != 0) {
        robot->collider->applyImpulse(movement.pCurrentGlobalSpeedX, movement.pCurrentGlobalSpeedY,
                                      movement.pCurrentGlobalSpeedZ);
    }
}

void RobotAvatarInputMovementBehavior::ClampSpeed() {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    if (!robot || !robot->collider) {
        return;
    }
    Vec3& velocity = robot->collider->linearVelocity;
    // Bounds the larger component and not the length: (1500, 1500) passes, while (3000, 1000)
    // becomes (1500, 500). The vertical speed is left alone.
    const double larger = std::max(std::abs(velocity.x), std::abs(velocity.z));
    if (larger > MAX_VELOCITY) {
        velocity.x *= MAX_VELOCITY / larger;
        velocity.z *= MAX_VELOCITY / larger;
    }
}

void RobotAvatarInputMovementBehavior::Reset() {
    // The body keeps its own velocity until the next update writes the running one into it.
    mRunningVelocity.x = 0;
    mRunningVelocity.z = 0;
}

void RobotAvatarInputMovementBehavior::OnDispose() {
    mInputScheme = nullptr;
    mEnvironment = nullptr;
}

void RobotAvatarRotationBehavior::OnInitialize() {
    mInputScheme = SceneInput();
    mIsMobile = OSConfig::IsMobile();
}

void RobotAvatarRotationBehavior::OnUpdate(double, double) {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    const Ref<InputScheme> input = mInputScheme.lock();
    if (!robot || !input) {
        return;
    }
    mHorizontalCamera = input->pCameraHorizontal;
    // Written for zero too, so the shared rotation speed falls back when the turning stops.
    robot->pMovementData.pRotationSpeed = mHorizontalCamera;
    if (mHorizontalCamera != 0) {
        robot->rotateY(mHorizontalCamera, true);
    }
    // On mobile the value is used up by one update; left in place, it would turn the robot again
    // in the next.
    if (mIsMobile) {
        input->pCameraHorizontal = 0;
    }
}

void RobotAvatarRotationBehavior::OnDispose() {
    mInputScheme = nullptr;
}

}  // namespace tl
