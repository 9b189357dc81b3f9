/*
 * Steps the game's physics world in sub-steps, with its moving colliders also held in a list of
 * their own. Adding and removing keep that list in step with the base world, and customStep gives
 * the full set of colliders to the first sub-step and the moving ones alone to the later ones. On
 * the way it may have the robot's physics behaviour brought up to a point ahead of the robot.
 */
#include "client/game/scenes/game/physics/CustomPhysics.h"

#include <algorithm>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarPhysicsBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/scenes/game/physics/CustomBroadPhase.h"
#include "engine3d/Collider.h"
#include "engine3d/physics/colliders/EmbeddedMeshSlope.h"

namespace tl {

namespace {

Ref<IBroadPhase> CustomPhysicsBroadPhase() {
    // The slope model comes first: robot behaviours of the scenes over this world ask for its tables.
    EmbeddedMeshSlope::LoadMesh();
    return New<CustomBroadPhase>();
}

}  // namespace

CustomPhysics::CustomPhysics() : Physics3D(CustomPhysicsBroadPhase()) {
    setAllowedOverlap(ALLOWED_OVERLAP);
}

Ref<Collider> CustomPhysics::addCollider(const Ref<Collider>& collider) {
    Ref<Collider> added = Physics3D::addCollider(collider);
    if (added && !added->isStatic) {
        mMoving.push_back(added);
    }
    return added;
}

void CustomPhysics::removeCollider(const Ref<Collider>& collider) {
    if (!hasCollider(collider)) {
        return;
    }
    Physics3D::removeCollider(collider);
    // Looked for whatever its static flag says now, so that a flag changed in the world leaves nothing behind.
    auto found = std::find(mMoving.begin(), mMoving.end(), collider);
    if (found != mMoving.end()) {
        mMoving.erase(found);
    }
}

void CustomPhysics::customStep(int32_t movePerCount, int32_t count, int32_t iterations, double timeStep) {
    // Keeps the world alive until the loop ends, even if something run by a step drops the last
    // other reference.
    Ref<CustomPhysics> self(this);
    Ref<RobotAvatar> robot = pRobot.lock();
    const bool robotHasBody =
        robot && As<RobotAvatarPhysicsBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_PHYSICS));
    int32_t travelled = 0;
    for (int32_t subStep = 0; subStep < count; ++subStep) {
        travelled += movePerCount;
        // With a movePerCount of 8 the sum runs 8, 16, 24: the third sub-step looks ahead before
        // it steps, and the sum starts again from 0.
        if (robotHasBody && travelled >= LOOK_AHEAD_TRAVEL) {
            travelled = 0;
            lookAhead(*robot, timeStep);
        }
        stepColliders(subStep == 0 ? colliders() : mMoving, iterations, timeStep, subStep == 0);
    }
}

void CustomPhysics::lookAhead(RobotAvatar& robot, double timeStep) {
    Ref<Collider> collider = robot.collider;
    auto body = As<RobotAvatarPhysicsBehavior>(robot.GetBehaviorByType(BehaviorType::BEHAVIOR_PHYSICS));
    if (!collider || !body) {
        return;
    }
    const double reach = LOOK_AHEAD_SUB_STEPS * timeStep;
    // At a velocity of 500 and a time step of 0.004 the reach is 0.008 seconds, so the point lies
    // 4 units ahead.
    body->UpdateToWorldPosition(collider->position.x + collider->linearVelocity.x * reach,
                                collider->position.y + collider->linearVelocity.y * reach,
                                collider->position.z + collider->linearVelocity.z * reach);
}

}  // namespace tl
