/*
 * Moves up to three kinds of node: the wheels, which turn about X, a tire pivot that spins about
 * X, and a roll pivot that turns about Z with sideways movement. OnUpdate works out the angles
 * from the robot's speeds. On a rigid chassis it applies them at once; on one with a skeleton it
 * just keeps them, and OnSkinChanged, called through the listener registered in OnReady, writes
 * them to the nodes.
 */
#include "client/game/components/avatar/chassis/RobotAvatarWheelsMovementBehavior.h"

#include <algorithm>
#include <cmath>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/utils/easing/Easing.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "engine3d/Mesh3D.h"

namespace tl {

namespace {

constexpr double WHEEL_ACCEL_FACTOR = 0.05;
constexpr double WHEEL_DAMPING = 0.7;
constexpr double WHEEL_REST = 0.001;
constexpr double WHEEL_DEGREES = 30;
constexpr double TIRE_FACTOR = 20;
constexpr double TIRE_LIMIT = 20;
constexpr double TIRE_DAMPING = 0.3;
constexpr double MIN_SPEED = 0.4;
constexpr double ROLL_FACTOR = 50;
constexpr double ROLL_LIMIT = 50;
constexpr double ROLL_DAMPING = -0.3;
constexpr double HALF_TURN = 180;
constexpr double HALF_TURN_MS = 400;

}  // namespace

RobotAvatarWheelsMovementBehavior::RobotAvatarWheelsMovementBehavior()
    : RobotAvatarBaseChassisBehavior(BehaviorType::BEHAVIOR_WHEELS) {}

void RobotAvatarWheelsMovementBehavior::OnReady(const Ref<GameObject>& /*gameObject*/) {
    const Ref<RobotAvatar> avatar = robot();
    if (!avatar || !avatar->pChassis) {
        return;
    }
    mWheels = avatar->pWheels;
    for (const Ref<Pivot3D>& wheel : mWheels) {
        wheel->frames.clear();
    }
    mWheelPivot = avatar->pChassis->getChildByName(ROLL_NODE_NAME);
    mTirePivot = avatar->pChassis->getChildByName(TIRE_NODE_NAME);
    mSkeleton = avatar->pChassisCatalogItem && !avatar->pChassisCatalogItem->SkeletonId.empty();
    if (mSkeleton && !avatar->pChassis->pSubMeshes.empty()) {
        avatar->pChassis->pSubMeshes.front()->AddOnSkinChanged(Ref<ISkinChangedListener>(this));
    }
}

void RobotAvatarWheelsMovementBehavior::OnUpdate(double time, double /*deltaTime*/) {
    const Ref<RobotAvatar> avatar = robot();
    if (!avatar) {
        return;
    }
    const double forward = avatar->pMovementData.pForwardSpeed;
    const double strafe = avatar->pMovementData.pStrafeSpeed;
    if (!mWheels.empty()) {
        turnWheels(forward, strafe);
    }
    if (mTirePivot) {
        spinTire(forward);
    }
    if (mWheelPivot) {
        roll(time, strafe);
    }
}

void RobotAvatarWheelsMovementBehavior::turnWheels(double forward, double strafe) {
    // Forward speed wins over strafe, which counts by its size alone. A steady drive of 1 brings
    // the turn towards 3.5 degrees per update.
    const double drive = forward != 0 ? forward : (strafe != 0 ? std::abs(strafe) : 0);
    mAccel = (mAccel + drive * WHEEL_ACCEL_FACTOR) * WHEEL_DAMPING;
    if (mAccel > -WHEEL_REST && mAccel < WHEEL_REST) {
        mAccel = 0;
    }
    const double turn = mAccel * WHEEL_DEGREES;
    if (mSkeleton) {
        mWheelsRotation += turn;
        return;
    }
    // A robot at rest leaves its wheels, and everything below them, as they are.
    if (turn == 0) {
        return;
    }
    for (const Ref<Pivot3D>& wheel : mWheels) {
        wheel->rotateX(turn);
    }
}

void RobotAvatarWheelsMovementBehavior::spinTire(double forward) {
    // Damping follows the clamp, so the tire spins at most 6 degrees per update: a forward speed
    // of 1 is clamped to 20 and multiplied by 0.3.
    mWheelSpin = std::clamp(mWheelSpin + forward * TIRE_FACTOR, -TIRE_LIMIT, TIRE_LIMIT) * TIRE_DAMPING;
    if (std::abs(forward) < MIN_SPEED) {
        mWheelSpin = 0;
    }
    mSpinCounter += mWheelSpin;
    if (!mSkeleton) {
        mTirePivot->setRotation(mSpinCounter, 0, 0);
    }
}

// Rolls freely while the robot strafes, then eases on to a half turn further in the same
// direction. The damping factor is negative, so from rest a strafe of 1 gives a first step of -15
// degrees.
void RobotAvatarWheelsMovementBehavior::roll(double time, double strafe) {
    mAccel = std::clamp(mAccel + strafe * ROLL_FACTOR, -ROLL_LIMIT, ROLL_LIMIT) * ROLL_DAMPING;
    if (std::abs(strafe) < MIN_SPEED) {
        mAccel = 0;
    }
    if (mAccel == 0 && mPrevAccel != 0) {
        const double halfTurns = std::trunc(mRotationCounter / HALF_TURN);
        mState = mPrevAccel < 0 ? STATE_RIGHT : STATE_LEFT;
        mStartTime = time;
        mStartAngle = mRotationCounter;
        // A negative roll that stops at -200 degrees has halfTurns = -1, so it ends at -360, and
        // the remaining 160 degrees take about 356 ms.
        mEndAngle = (mPrevAccel < 0 ? halfTurns - 1 : halfTurns + 1) * HALF_TURN;
        mDuration = std::abs(mStartAngle - mEndAngle) / HALF_TURN * HALF_TURN_MS;
    } else if (mAccel != 0) {
        // A new strafe during the easing cancels it and rolls on from the angle reached.
        mState = STATE_FREE;
        mRotationCounter += mAccel;
    }
    if (mState == STATE_LEFT || mState == STATE_RIGHT) {
        mRotationCounter = EasingFunctionLinear::Lerp(mStartTime, time, mStartAngle, mEndAngle, mDuration);
        // The easing ends only when Lerp returns exactly mEndAngle; the next roll then counts from
        // 0.
        if (mRotationCounter == mEndAngle) {
            mState = STATE_FREE;
            mRotationCounter = 0;
        }
    }
    if (!mSkeleton) {
        mWheelPivot->setRotation(0, 0, mRotationCounter);
    }
    // The next update recognises the end of a strafe by a step of 0 that follows one other than 0.
    mPrevAccel = mAccel;
}

// Sets absolute angles from the running totals, so it does not matter how many updates ran since
// the last call.
void RobotAvatarWheelsMovementBehavior::OnSkinChanged() {
    for (const Ref<Pivot3D>& wheel : mWheels) {
        wheel->setRotation(mWheelsRotation, 0, 0);
    }
    if (mTirePivot) {
        mTirePivot->setRotation(mSpinCounter, 0, 0);
    }
    if (mWheelPivot) {
        mWheelPivot->setRotation(0, 0, mRotationCounter);
    }
}

void RobotAvatarWheelsMovementBehavior::OnDispose() {
    const Ref<RobotAvatar> avatar = robot();
    // Has to run before the base class's OnDispose, after which robot() gives null and the submesh
    // holding the listener could not be reached.
    if (mSkeleton && avatar && avatar->pChassis && !avatar->pChassis->pSubMeshes.empty()) {
        avatar->pChassis->pSubMeshes.front()->RemoveOnSkinChanged(Ref<ISkinChangedListener>(this));
    }
    mWheels = {};
    mWheelPivot = nullptr;
    mTirePivot = nullptr;
    RobotAvatarBaseChassisBehavior::OnDispose();
}

}  // namespace tl
