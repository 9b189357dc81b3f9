#pragma once

#include "client/game/components/objects/Behavior.h"

namespace tl {

/// The own robot's body in the physics world, with the voxel collision neighbourhood around it.
class RobotAvatarPhysicsBehavior final : public Behavior {
public:
    /// Moves the voxel collision neighbourhood to a point predicted within a physics sub-step.
    void UpdateToWorldPosition(double x, double y, double z);
};

}  // namespace tl
