/*
 * Throws a falling robot back up when it touches the trampoline's collider. OnInitialize builds
 * the collider from the placed mesh, and OnUpdate turns the robot's last fall speed into an upward
 * impulse through BounceFor.
 */
#include "client/game/components/worlditems/hazards/TrampolineWorldItemBehavior.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/utils/Utils.h"
#include "engine3d/Collider.h"

namespace tl {

TrampolineWorldItemBehavior::TrampolineWorldItemBehavior()
    : WorldItemBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_TRAMPOLINE) {}

void TrampolineWorldItemBehavior::OnInitialize() {
    WorldItemBehavior::OnInitialize();
    if (const Ref<VoxelMeshObject> placed = mesh(); placed && placed->pVO) {
        mCollider = Utils::CreateColliderFor(placed, COLLIDER_WIDTH, COLLIDER_HEIGHT, COLLIDER_DEPTH);
    }
}

// A speed of -1 gives 0, -100 gives 125, -1500 still gives 1875, and -1600 gives 1520.
double TrampolineWorldItemBehavior::BounceFor(double fallSpeed) {
    if (fallSpeed > FALLING_SPEED) {
        return 0;
    }
    const double speed = -fallSpeed;
    return speed > FAST_FALL ? speed * FAST_BOUNCE : speed * BOUNCE;
}

void TrampolineWorldItemBehavior::OnUpdate(double, double) {
    const Ref<RobotAvatar> robot = HasTouchCollider(mCollider);
    mRobot = robot;
    if (!robot || !robot->collider) {
        return;
    }
    // Uses the previous frame's speed, as the contact itself may already have slowed the robot.
    const double bounce = BounceFor(robot->pMovementData.pVelocityLastFrameY);
    if (bounce <= 0) {
        return;
    }
    // The fall is cancelled first, or it would eat up part of the impulse.
    robot->collider->linearVelocity.y = 0;
    robot->collider->applyImpulse(0, bounce, 0);
}

void TrampolineWorldItemBehavior::OnDispose() {
    WorldItemBehavior::OnDispose();
    DisposeCollider(mCollider);
    mCollider = nullptr;
    mRobot.reset();
}

}  // namespace tl
