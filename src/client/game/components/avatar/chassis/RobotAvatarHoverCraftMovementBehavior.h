#pragma once

#include <vector>

#include "client/game/components/avatar/chassis/RobotAvatarBaseChassisBehavior.h"

namespace tl {

class Pivot3D;

/// Spins a hovercraft's wheel nodes about Y all the time, each its own way round.
class RobotAvatarHoverCraftMovementBehavior final : public RobotAvatarBaseChassisBehavior {
public:
    /// Degrees per frame when the chassis skin names no speed of its own.
    static constexpr double DEFAULT_ROTATION_SPEED = 20;

    RobotAvatarHoverCraftMovementBehavior();

protected:
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    /// +1 when a node's name ends in an odd digit, -1 otherwise.
    static double directionOf(const Pivot3D& node);

    std::vector<Ref<Pivot3D>> mWheels;
    std::vector<double> mDirections;
    double mRotationSpeed = DEFAULT_ROTATION_SPEED;
};

}  // namespace tl
