/*
 * Gives a robot its motion effects: a squash from its vertical speed, a flip of the chassis, and
 * smoke at low health. The squash reads the flip's pLastProgress on each update, so the body also
 * changes shape during a flip. The own robot is driven by its collider's velocity, while a remote
 * one is judged by its change of height, its movement data and its jump count. Both kinds of flip
 * set an axis and then share start, OnUpdate and turnChassis.
 */
#include "client/game/components/avatar/presentation/RobotAvatarMotionEffectBehaviors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/math/FastMath.h"
#include "client/app/DeltaTime.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/particles/BaseMeshParticleSpawner.h"
#include "client/game/components/particles/MeshPuffParticles.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/Collider.h"

namespace tl {
namespace {

constexpr int32_t MOVEMENT_SCALE_KEY = 0;
constexpr double FRAMES_PER_SECOND = 60;
constexpr double MAX_FRAME_MULTIPLIER = 6;
constexpr double DEGREES = std::numbers::pi / 180;
constexpr double FULL_TURN = 360;
// The flip's ease: a cubic Bézier of four control values.
constexpr double BEZIER_0 = 0;
// The negative value makes the flip overshoot: with a tenth of the time left the curve is at about
// -0.035, nearly 13 degrees past the full turn, before it settles at 0.
constexpr double BEZIER_1 = -0.25;
constexpr double BEZIER_2 = 0.9;
constexpr double BEZIER_3 = 1;

// A multiplier of 30 after a long stall counts as 6; the lower bound of 1 keeps the division in
// verticalSpeed away from zero.
double FrameMultiplier() {
    return std::clamp(DeltaTime::pDeltaTimeMultiplier, 1.0, MAX_FRAME_MULTIPLIER);
}

double CubicBezier(double t, double p0, double p1, double p2, double p3) {
    const double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

/// Turns a vector about a unit axis by an angle in degrees.
Vec3 TurnedAbout(const Vec3& v, const Vec3& axis, double degrees) {
    // Rodrigues' rotation formula, which holds only for an axis of length 1. For example, (0, 0,
    // 1) turned by 90 degrees about (1, 0, 0) becomes (0, -1, 0).
    const double c = std::cos(degrees * DEGREES);
    const double s = std::sin(degrees * DEGREES);
    const double dot = v.x * axis.x + v.y * axis.y + v.z * axis.z;
    const Vec3 cross(axis.y * v.z - axis.z * v.y, axis.z * v.x - axis.x * v.z, axis.x * v.y - axis.y * v.x);
    return Vec3(v.x * c + cross.x * s + axis.x * dot * (1 - c), v.y * c + cross.y * s + axis.y * dot * (1 - c),
                v.z * c + cross.z * s + axis.z * dot * (1 - c));
}

}  // namespace

RobotAvatarScaleBasedOnSpeedBehavior::RobotAvatarScaleBasedOnSpeedBehavior()
    : Behavior(BehaviorType::BEHAVIOR_SCALE_BASED_ON_SPEED) {}

void RobotAvatarScaleBasedOnSpeedBehavior::OnInitialize() {
    auto robot = As<RobotAvatar>(gameObject());
    mOwn = robot && robot->pRobotVO && robot->pRobotVO->isOwn();
    mPreviousHeight = robot ? robot->pPosition.y : 0;
}

double RobotAvatarScaleBasedOnSpeedBehavior::verticalSpeed(double multiplier) {
    auto robot = As<RobotAvatar>(gameObject());
    if (mOwn) {
        return robot->collider ? robot->collider->linearVelocity.y : 0;
    }
    // A rise of 0.5 at a multiplier of 2 gives 0.5 * 60 / 2 = 15 per second. Call this once per
    // update, as it replaces mPreviousHeight.
    const double height = robot->pPosition.y;
    const double speed = (height - mPreviousHeight) * FRAMES_PER_SECOND / multiplier;
    mPreviousHeight = height;
    return speed;
}

void RobotAvatarScaleBasedOnSpeedBehavior::OnUpdate(double, double) {
    auto robot = As<RobotAvatar>(gameObject());
    if (!robot) {
        return;
    }
    // Looked up once, so a flip behaviour has to be on the robot by the first update to be
    // noticed; the weak reference lets it leave later.
    if (!mLookedForBackflip) {
        mLookedForBackflip = true;
        mBackflip = As<RobotAvatarBackflipAnimationBehavior>(
            robot->GetBehaviorByType(BehaviorType::BEHAVIOR_BACKFLIP_ANIMATION));
    }
    const double m = FrameMultiplier();
    const double speed = verticalSpeed(m);
    const double change = std::clamp(speed - mPreviousSpeed, -MAX_DIFF, MAX_DIFF);
    mPreviousSpeed = speed;
    // The power makes the damping follow the length of the frame: a multiplier of 2 applies the
    // factor twice, as two short frames would.
    mScaleSpeed = mScaleSpeed * std::pow(SCALE_SPEED_DAMPEN, m) + change * SCALE_SPEED_EFFECT;
    mScaleValue = mScaleValue * std::pow(SCALE_DAMPEN, m) + mScaleSpeed * m;
    if (speed < 0) {
        // The sign is taken off first, as pow gives no number for a negative base with a
        // fractional exponent. Through the min below, a value already under the fall's stays as it
        // is.
        const double fall = -std::pow(-speed, FALL_SCALE_POWER) * FALL_SCALE_MULTIPLIER;
        mScaleValue = (1 - FALL_SCALE_LERP) * mScaleValue + FALL_SCALE_LERP * std::min(mScaleValue, fall);
    }
    if (Ref<RobotAvatarBackflipAnimationBehavior> flip = mBackflip.lock()) {
        // Adds 0 at both ends of a flip and BACKFLIP_SCALE at a progress of 0.5. Once a flip is
        // over pLastProgress is back at 0, so nothing is added.
        mScaleValue += std::sin(flip->pLastProgress * std::numbers::pi) * BACKFLIP_SCALE;
    }
    if (std::abs(mLastApplied - mScaleValue) > UPDATE_SCALE_THRESHOLD) {
        const double across = std::max(1 + SCALE_SIZE_X_Z * mScaleValue, MIN_FACTOR);
        const double up = std::max(1 - SCALE_SIZE_Y * mScaleValue, MIN_FACTOR);
        robot->pScaleData.ChangeDynamicScale(MOVEMENT_SCALE_KEY, across, up, across);
        mLastApplied = mScaleValue;
    }
}

void RobotAvatarScaleBasedOnSpeedBehavior::OnDeactivated() {
    mPreviousSpeed = 0;
    mScaleSpeed = 0;
    mScaleValue = 0;
    mLastApplied = 1;
    mPreviousHeight = 0;
}

RobotAvatarBackflipAnimationBehavior::RobotAvatarBackflipAnimationBehavior()
    : Behavior(BehaviorType::BEHAVIOR_BACKFLIP_ANIMATION) {}

void RobotAvatarBackflipAnimationBehavior::OnInitialize() {
    if (Ref<GameObject> robot = gameObject()) {
        robot->WhenReady(Bind(this, &RobotAvatarBackflipAnimationBehavior::onRobotReady));
    }
}

void RobotAvatarBackflipAnimationBehavior::onRobotReady(const Ref<GameObject>&) {
    auto robot = As<RobotAvatar>(gameObject());
    if (mDisposed || !robot || !robot->pChunkContainer) {
        return;
    }
    Vec3 container;
    robot->pChunkContainer->getPosition(container, false);
    Vec3 at;
    robot->getPosition(at, false);
    // The pivot is kept free of the robot's scale: a height of 12 at a scale of 1.5 is stored as
    // 8, and start makes it 16 if the scale is 2 by then.
    const double height = (container.y - at.y) * PIVOT_TO_CHASSIS_RATIO;
    mBasePivot.init(0, height / robot->pScaleData.pConstantScaleY, 0);
}

void RobotAvatarBackflipAnimationBehavior::start(double time) {
    auto robot = As<RobotAvatar>(gameObject());
    mPivot.init(mBasePivot.x, mBasePivot.y * (robot ? robot->pScaleData.pConstantScaleY : 1), mBasePivot.z);
    pDoingBackflip = true;
    mStartTime = time < 0 ? DeltaTime::pLastTime : time;
    // A robot at rest gives an axis close to zero, which turnChassis could not normalise, so it
    // flips about the x axis instead.
    if (std::abs(mAxis.x) < DIRECTION_THRESHOLD && std::abs(mAxis.z) < DIRECTION_THRESHOLD) {
        mAxis.init(1, 0, 0);
    }
}

void RobotAvatarBackflipAnimationBehavior::DoBackflipOwnAvatar(double time) {
    auto robot = As<RobotAvatar>(gameObject());
    if (!robot) {
        return;
    }
    Vec3 facing;
    robot->getDir(facing, false);
    const double heading = FastMath::Atan2(facing.x, facing.z);
    const Vec3 velocity = robot->collider ? robot->collider->linearVelocity : Vec3();
    // The velocity in the robot's own frame: z forward, x to the side.
    const double c = std::cos(heading);
    const double s = std::sin(heading);
    const double sideways = velocity.x * c - velocity.z * s;
    const double forward = velocity.x * s + velocity.z * c;
    // The axis lies at right angles to the movement: 5 forward gives (5, 0, 0), 5 sideways gives
    // (0, 0, -5).
    mAxis.init(forward, 0, -sideways);
    start(time);
}

void RobotAvatarBackflipAnimationBehavior::DoBackflipRemote(int32_t jumpCount, double time) {
    auto robot = As<RobotAvatar>(gameObject());
    // Counts of 1, 2, 2, 3 start a flip at the first 2 and at the 3. The count is stored even when
    // no flip follows, so a 2 after a new 1 flips again.
    const bool flips = robot && jumpCount > 1 && jumpCount != mPreviousRemoteJumpCount;
    mPreviousRemoteJumpCount = jumpCount;
    if (!flips) {
        return;
    }
    mAxis.init(robot->pMovementData.pForwardSpeed, 0, -robot->pMovementData.pStrafeSpeed);
    start(time);
}

void RobotAvatarBackflipAnimationBehavior::OnUpdate(double time, double) {
    if (!pDoingBackflip) {
        return;
    }
    auto robot = As<RobotAvatar>(gameObject());
    const double left = (mStartTime + BACKFLIP_DURATION - time) / BACKFLIP_DURATION;
    pLastProgress = 1 - left;
    if (left <= 0) {
        pDoingBackflip = false;
        pLastProgress = 0;
        if (robot && robot->pChassis) {
            // The flip is a sum of small turns, so the rest pose is set outright instead of
            // relying on the last step.
            robot->pChassis->setPosition(0, 0, 0);
            robot->pChassis->setRotation(0, 0, 0);
        }
        return;
    }
    const double angle = CubicBezier(left, BEZIER_0, BEZIER_1, BEZIER_2, BEZIER_3) * FULL_TURN;
    // The angle falls from 360 as the time left runs out. After Reset the previous angle is 0, and
    // a first step to 351.9 turns by -351.9, the same pose as 8.1 the other way.
    turnChassis(mPreviousAngle - angle);
    mPreviousAngle = angle;
}

void RobotAvatarBackflipAnimationBehavior::turnChassis(double degrees) {
    auto robot = As<RobotAvatar>(gameObject());
    if (!robot || !robot->pChassis) {
        return;
    }
    const double length = std::sqrt(mAxis.x * mAxis.x + mAxis.y * mAxis.y + mAxis.z * mAxis.z);
    const Vec3 axis(mAxis.x / length, mAxis.y / length, mAxis.z / length);
    Vec3 at;
    robot->pChassis->getPosition(at);
    // The position is swung about the pivot and the chassis then rotated by the same angle; with
    // the rotation alone it would spin about its own origin.
    const Vec3 turned = TurnedAbout(Vec3(at.x - mPivot.x, at.y - mPivot.y, at.z - mPivot.z), axis, degrees);
    robot->pChassis->setPosition(mPivot.x + turned.x, mPivot.y + turned.y, mPivot.z + turned.z);
    robot->pChassis->rotateAxis(degrees, axis, false);
}

void RobotAvatarBackflipAnimationBehavior::Reset() {
    mPreviousAngle = 0;
    pDoingBackflip = false;
    pLastProgress = 0;
    if (auto robot = As<RobotAvatar>(gameObject()); robot && robot->pChassis) {
        robot->pChassis->setPosition(0, 0, 0);
        robot->pChassis->setRotation(0, 0, 0);
    }
}

RobotAvatarLowHealthEffectBehavior::RobotAvatarLowHealthEffectBehavior()
    : Behavior(BehaviorType::BEHAVIOR_LOW_HEALTH) {}

void RobotAvatarLowHealthEffectBehavior::OnInitialize() {
    mSmoke = New<BaseMeshParticleSpawner>(ClassOf<Object>::Of<SmokeMesh>(), SMOKE_VIEW_ID, SMOKE_PARTICLES);
}

bool RobotAvatarLowHealthEffectBehavior::smoking() const {
    return mSmoke && mSmoke->pStarted;
}

void RobotAvatarLowHealthEffectBehavior::OnUpdate(double, double) {
    auto robot = As<RobotAvatar>(gameObject());
    if (!robot || !robot->pGameModeData || !mSmoke) {
        return;
    }
    const double health = robot->pGameModeData->Health;
    const double maximum = robot->pGameModeData->MaxHealth;
    if (mState == STATE_IDLE) {
        if (health != 0 && health != maximum) {
            mState = STATE_ACTIVE;
        }
        return;
    }
    const double ratio = maximum > 0 ? health / maximum : 0;
    if (ratio > 0 && ratio < SMOKE_RATIO && !mSmoke->pStarted) {
        mSmoke->StartOn(robot);
    }
    // Exactly at SMOKE_RATIO neither test on the ratio holds, so burning smoke goes on and none is
    // started.
    if (health <= 0 || health == maximum || ratio > SMOKE_RATIO) {
        Reset();
    }
}

void RobotAvatarLowHealthEffectBehavior::Reset() {
    if (mSmoke) {
        mSmoke->Clean();
    }
    mState = STATE_IDLE;
}

void RobotAvatarLowHealthEffectBehavior::OnDispose() {
    if (Ref<BaseMeshParticleSpawner> smoke = std::move(mSmoke)) {
        smoke->Dispose();
    }
}

}  // namespace tl
