#pragma once

#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

class RobotAvatarCheckVoxelBelowBehavior;
class RobotAvatarEnvironmentVoxelBehavior;

/// The game's own gravity on the own robot, since the physics world applies none: it holds a grounded robot
/// still, leaves one frame of grace after it leaves the ground, then pulls at 625 units a second squared.
class RobotAvatarGravityBehavior final : public Behavior {
public:
    /// Downward speed gained per millisecond at multipliers 1.
    static constexpr double BASE_GRAVITY = 0.625;
    static constexpr double MAX_VELOCITY = 1500;
    /// A frame is never simulated longer than this for gravity.
    static constexpr double MAX_FRAME_MS = 100;
    /// The frame assumed before the body has ever met anything.
    static constexpr double FIRST_FRAME_MS = 16;

    RobotAvatarGravityBehavior() : Behavior(BehaviorType::BEHAVIOR_GRAVITY) {}

protected:
    void OnLateInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    bool isGrounded() const;

    Weak<RobotAvatarCheckVoxelBelowBehavior> mSampler;
    Weak<RobotAvatarEnvironmentVoxelBehavior> mEnvironment;
    bool mOnGroundLastFrame = false;
    double mLastFrameVelocity = 0;
};

}  // namespace tl
