#pragma once

#include <string_view>

#include "client/game/components/avatar/chassis/RobotAvatarBaseChassisBehavior.h"

namespace tl {

class Pivot3D;

/// Rolls a sphere chassis's ball with the robot's forward and sideways speed.
class RobotAvatarSpheroMovementBehavior final : public RobotAvatarBaseChassisBehavior {
public:
    static constexpr std::string_view BALL_NODE_NAME = "ball_rotation";
    /// Degrees per frame at most, on each axis.
    static constexpr double MAX = 15;

    RobotAvatarSpheroMovementBehavior();

protected:
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    Ref<Pivot3D> mBall;
    double mStepX = 0;
    double mStepZ = 0;
};

}  // namespace tl
