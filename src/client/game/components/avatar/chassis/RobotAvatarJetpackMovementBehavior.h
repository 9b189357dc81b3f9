#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "client/game/components/avatar/chassis/RobotAvatarBaseChassisBehavior.h"

namespace tl {

class IParticleRenderer;
class Pivot3D;

/// Spins a jet pack's turbines with the robot's forward speed and keeps a thrust flame on each of its thrust
/// points while the robot is drawn.
class RobotAvatarJetpackMovementBehavior final : public RobotAvatarBaseChassisBehavior {
public:
    static constexpr std::string_view LEFT_TURBINE = "Turbine_rotation_dummy_01";
    static constexpr std::string_view RIGHT_TURBINE = "Turbine_rotation_dummy_02";
    static constexpr std::string_view WHEEL_1 = "effect_pivot_wheel_01";
    static constexpr std::string_view WHEEL_2 = "effect_pivot_wheel_02";
    static constexpr std::string_view WHEEL_3 = "effect_pivot_wheel_03";
    static constexpr std::string_view WHEEL_4 = "effect_pivot_wheel_04";
    static constexpr std::string_view THRUST_EFFECT = "jet_thrust";

    RobotAvatarJetpackMovementBehavior();

    double leftSpin() const { return mSpins[0]; }
    const std::vector<Ref<IParticleRenderer>>& thrustEffects() const { return mEffects; }

protected:
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void addThrustPoints(const RobotAvatar& robot, bool skeleton);

    std::array<Ref<Pivot3D>, 2> mTurbines;
    std::array<double, 2> mSpins{};
    std::vector<Ref<IParticleRenderer>> mEffects;
    /// Nodes made to follow bones of a skinned chassis; disposed with the behaviour.
    std::vector<Ref<Pivot3D>> mCreatedPoints;
};

}  // namespace tl
