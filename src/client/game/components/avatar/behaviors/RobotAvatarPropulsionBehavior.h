#pragma once

#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

class RobotAvatarCheckVoxelBelowBehavior;

/// Rocket pads (block type "propulsion") shoot the own robot up by the block's "force", with the pad's roar, and
/// the robot flies half as fast again until it lands off the pad.
class RobotAvatarPropulsionBehavior final : public Behavior {
public:
    static constexpr double DEFAULT_FORCE = 600;
    /// The share of the force left to a robot whose top is under water.
    static constexpr double UNDERWATER_FORCE = 0.2;
    /// The robot's movement multiplier from a launch to the next landing.
    static constexpr double FLIGHT_SPEED = 1.5;

    RobotAvatarPropulsionBehavior() : Behavior(BehaviorType::BEHAVIOR_VOXEL_PROPULSION) {}

    /// Whether the robot is in a rocket's flight: launched and not yet landed.
    bool flying() const { return mFlying; }
    int32_t launches() const { return mLaunches; }

protected:
    void OnLateInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void launch(double force);
    void land();

    Weak<RobotAvatarCheckVoxelBelowBehavior> mSampler;
    bool mFlying = false;
    // Stood on a pad at the last frame on the floor.
    bool mOnPad = false;
    int32_t mLaunches = 0;
};

}  // namespace tl
