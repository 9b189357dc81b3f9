#pragma once

#include "base/math/Vec3.h"
#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

class RobotAvatar;
class RobotAvatarCheckVoxelBelowBehavior;

/// Carries the own robot along a conveyor block it stands on, in the direction the block faces, at the block's
/// "force" effect in units a second.
class RobotAvatarCheckConveyorBehavior final : public Behavior {
public:
    RobotAvatarCheckConveyorBehavior() : Behavior(BehaviorType::BEHAVIOR_VOXEL_CONVEYOR_CHECK) {}

    bool pHasSpeed = false;
    double pGlobalSpeedX = 0;
    double pGlobalSpeedZ = 0;

protected:
    void OnLateInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    Weak<RobotAvatarCheckVoxelBelowBehavior> mSampler;
};

/// A horizontal push given to the own robot (a wedge-shaped jump block's throw), which fades out over about a
/// second.
class RobotAvatarApplyForceBehavior final : public Behavior {
public:
    /// The share of the push kept after each 60-fps frame.
    static constexpr double DECAY_PER_FRAME = 0.95;
    /// Below this speed the push is dropped.
    static constexpr double MIN_SPEED = 1;

    RobotAvatarApplyForceBehavior() : Behavior(BehaviorType::BEHAVIOR_APPLY_FORCE) {}

    /// Adds a horizontal push to the one under way.
    void ApplyForce(const Vec3& force);
    void Reset() override { mPush.init(0, 0, 0); }

    const Vec3& push() const { return mPush; }

protected:
    void OnUpdate(double time, double deltaTime) override;

private:
    Vec3 mPush;
};

/// The speeds that the world gives the own robot, summed into its movement data's world speed, which the
/// robot's movement applies every frame: the conveyor under it and the pushes it was given.
class RobotAvatarWorldSpeedBundle final : public Behavior {
public:
    RobotAvatarWorldSpeedBundle();

    Ref<RobotAvatarCheckConveyorBehavior> pConveyorBehavior;
    Ref<RobotAvatarApplyForceBehavior> pForceBehavior;

    void Reset() override;

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;
};

}  // namespace tl
