#pragma once

#include "client/game/components/avatar/behaviors/VoxelEnvironmentModifier.h"
#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

class RobotAvatarCheckVoxelBelowBehavior;

/// Publishes how the ground under the own robot handles: ordinary blocks, ice that keeps it sliding, sticky goo
/// that holds it back. In the air the ground it left still counts, so a jump off ice slides on.
class RobotAvatarEnvironmentVoxelBehavior final : public Behavior {
public:
    RobotAvatarEnvironmentVoxelBehavior() : Behavior(BehaviorType::BEHAVIOR_VOXEL_ENVIRONMENT) {}

    VoxelEnvironmentModifier pModifier;

protected:
    void OnLateInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    Weak<RobotAvatarCheckVoxelBelowBehavior> mSampler;
};

}  // namespace tl
