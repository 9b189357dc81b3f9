/*
 * Turns the ball node by two steps, about X from the forward speed and about Z from the strafe
 * speed. The steps grow with the movement, are capped and then decay, so the ball rolls on for a
 * while after the robot stops. Without a ball node in the chassis, OnUpdate does nothing.
 */
#include "client/game/components/avatar/chassis/RobotAvatarSpheroMovementBehavior.h"

#include <algorithm>
#include <cmath>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

namespace {

constexpr double BALL_FACTOR = 15;
constexpr double BALL_DAMPING = 0.8;
constexpr double BALL_REST = 0.0001;

// Cuts a tiny step to exactly 0, which the tests in OnUpdate need to leave the ball alone.
double settle(double step) {
    step *= BALL_DAMPING;
    return std::abs(step) < BALL_REST ? 0 : step;
}

}  // namespace

RobotAvatarSpheroMovementBehavior::RobotAvatarSpheroMovementBehavior()
    : RobotAvatarBaseChassisBehavior(BehaviorType::BEHAVIOR_SPHERO) {}

void RobotAvatarSpheroMovementBehavior::OnReady(const Ref<GameObject>& /*gameObject*/) {
    const Ref<RobotAvatar> avatar = robot();
    if (avatar && avatar->pChassis) {
        mBall = avatar->pChassis->getChildByName(BALL_NODE_NAME);
    }
}

void RobotAvatarSpheroMovementBehavior::OnUpdate(double /*time*/, double deltaTime) {
    const Ref<RobotAvatar> avatar = robot();
    if (!avatar || !mBall) {
        return;
    }
    const RobotAvatarMovementData& movement = avatar->pMovementData;
    // With speed times deltaTime at 0.1, each update adds 1.5 degrees and the step nears 7.5,
    // where damping takes away as much. Strafe is subtracted, so a positive one turns the ball the
    // negative way about Z.
    mStepX = std::clamp(mStepX - movement.pStrafeSpeed * deltaTime * BALL_FACTOR, -MAX, MAX);
    mStepZ = std::clamp(mStepZ + movement.pForwardSpeed * deltaTime * BALL_FACTOR, -MAX, MAX);
    // A ball at rest is left as it is.
    if (mStepZ != 0) {
        mBall->rotateX(mStepZ);
    }
    if (mStepX != 0) {
        mBall->rotateZ(mStepX);
    }
    mStepX = settle(mStepX);
    mStepZ = settle(mStepZ);
}

void RobotAvatarSpheroMovementBehavior::OnDispose() {
    mBall = nullptr;
    RobotAvatarBaseChassisBehavior::OnDispose();
}

}  // namespace tl
