/*
 * Turns the length of a frame and the robot's speed into a number of sub-steps, a time step and an
 * allowed overlap, then runs the physics world once with them.
 */
#include "client/game/scenes/game/physics/SmartPhysicsSolver.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Numbers.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/game/physics/CustomPhysics.h"
#include "engine3d/Collider.h"

namespace tl {

SmartPhysicsSolver::SmartPhysicsSolver(Ref<CustomPhysics> physics, Ref<RobotAvatar> robot)
    : mPhysics(std::move(physics)), mRobot(robot) {}

double SmartPhysicsSolver::SteppedMs(double deltaTime) {
    return deltaTime >= LONG_FRAME_MS ? NORMAL_FRAME_MS : deltaTime;
}

void SmartPhysicsSolver::Update(double deltaTime) {
    if (!mPhysics) {
        return;
    }
    // A clock that went backwards must not run the world backwards: such a frame steps for no time.
    const int32_t frameMs = std::max(0, ToInt32(SteppedMs(ToInt32(deltaTime))));
    const double fastest = fastestRobotAxis();
    // A fastest axis of 250 gives 5 + 2.5, cut to 7 sub-steps.
    mSteps = ToInt32(DEFAULT_SUB_STEPS + fastest / SPEED_PER_EXTRA_SUB_STEP);
    // A frame of 0 ms gives an infinite rate here, hence the normal overlap and a time step of 0.
    const double fps = 1000.0 / frameMs;
    if (fps <= LOW_FRAME_RATE) {
        // At 80 ms a frame the rate is 12.5 and the overlap 0.75 - 0.4375 = 0.3125.
        CustomPhysics::setAllowedOverlap(LOW_RATE_OVERLAP - LOW_RATE_OVERLAP_PER_FPS * fps);
    } else {
        CustomPhysics::setAllowedOverlap(NORMAL_OVERLAP);
    }
    const double timeStep = 1 / fps / mSteps;
    const int32_t movePerCount = ToInt32(fastest * (frameMs * 0.001 / mSteps));
    mPhysics->customStep(movePerCount, mSteps, ITERATIONS, timeStep);
}

double SmartPhysicsSolver::fastestRobotAxis() {
    Ref<RobotAvatar> robot = mRobot.lock();
    // Without a body the speed counts as 0, which leaves the default number of sub-steps.
    if (!robot || !robot->collider) {
        return 0;
    }
    mVelocity = robot->collider->linearVelocity;
    mAbsoluteVelocity.init(std::abs(mVelocity.x), std::abs(mVelocity.y), std::abs(mVelocity.z));
    return std::max({mAbsoluteVelocity.x, mAbsoluteVelocity.y, mAbsoluteVelocity.z});
}

}  // namespace tl
