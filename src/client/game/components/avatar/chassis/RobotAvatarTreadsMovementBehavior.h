#pragma once

#include <string_view>
#include <vector>

#include "client/game/components/avatar/chassis/RobotAvatarBaseChassisBehavior.h"

namespace tl {

class Pivot3D;
class TextureMapFilter;

/// Scrolls a tracked chassis's tread textures and turns its rollers with the robot's speed.
class RobotAvatarTreadsMovementBehavior final : public RobotAvatarBaseChassisBehavior {
public:
    static constexpr std::string_view SURFACE_MATERIAL_NAME = "material_tank_treads";
    static constexpr std::string_view CUSTOM_SURFACE_MATERIAL_NAME = "Treads_custom_material";
    static constexpr std::string_view ROTATE_DUMMY = "Rotate_dummy";
    /// The treads scroll for a few frames after the behaviour starts, even without movement.
    static constexpr double START_ACCEL = 0.2;

    RobotAvatarTreadsMovementBehavior();

    const std::vector<Ref<TextureMapFilter>>& treadFilters() const { return mFilters; }

protected:
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void findTreads();
    void findRotationDummies();

    std::vector<Ref<TextureMapFilter>> mFilters;
    std::vector<Ref<Pivot3D>> mRotationDummies;
    double mAccel = START_ACCEL;
};

}  // namespace tl
