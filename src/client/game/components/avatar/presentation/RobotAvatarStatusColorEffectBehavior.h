#pragma once

#include <array>

#include "client/game/components/objects/Behavior.h"

namespace tl {

class ShaderMaterial3D;

/// A red flash of a robot's voxel body after each hit, fading out over 660 ms.
class RobotAvatarStatusColorEffectBehavior : public Behavior {
public:
    static constexpr double STATUS_COLOR_DURATION = 660;
    static constexpr double NEVER_HIT = -100000;

    RobotAvatarStatusColorEffectBehavior();

    /// Starts a flash now.
    void Show();
    /// Ends the flash at once.
    void Hide();
    void Reset() override { Hide(); }

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

    /// Red, green, blue and alpha of the material's "status_color".
    std::array<float, 4> mStatusColorParam{1, 0, 0, 0};

private:
    void write();

    Ref<ShaderMaterial3D> mMaterial;
    double mLastHitTime = NEVER_HIT;
};

}  // namespace tl
