#pragma once

#include <array>

#include "client/game/components/objects/Behavior.h"

namespace tl {

class ShaderMaterial3D;

/// The glow of a robot that has just come back into play and cannot be hurt yet: its voxel body pulses gold for a
/// while. The room ends the invincibility when the player is playing again, which removes the behaviour.
class RobotAvatarInvincibleEffectBehavior final : public Behavior {
public:
    /// How long the glow pulses, and the time of one pulse, in ms.
    static constexpr double GLOW_DURATION = 3000;
    static constexpr double PULSE_PERIOD = 400;
    /// The strongest tint of a pulse.
    static constexpr double PEAK_ALPHA = 0.45;

    RobotAvatarInvincibleEffectBehavior();

    /// Starts the glow again from now.
    void Reset() override;
    /// The tint's strength now, 0 once the glow is over.
    double glowAlpha() const { return mStatusColorParam[ALPHA]; }

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    static constexpr size_t ALPHA = 3;

    void write();

    Ref<ShaderMaterial3D> mMaterial;
    std::array<float, 4> mStatusColorParam{1, 0.84f, 0.3f, 0};
    double mStartTime = -1;
};

}  // namespace tl
