#pragma once

#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

/// The own robot's body in the physics world, with the voxel collision neighbourhood around it.
class RobotAvatarPhysicsBehavior final : public Behavior {
public:
    RobotAvatarPhysicsBehavior() : Behavior(BehaviorType::BEHAVIOR_PHYSICS) {}
    /// Drops the robot onto the highest voxel of its column when it floats above it.
    void MoveToGroundLevel();
    /// Moves the voxel collision neighbourhood to a point predicted within a physics sub-step.
    void UpdateToWorldPosition(double x, double y, double z);
};

}  // namespace tl
