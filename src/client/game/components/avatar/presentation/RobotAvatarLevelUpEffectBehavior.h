#pragma once

#include "client/game/components/objects/Behavior.h"

namespace tl {

class IParticleRenderer;

/// A robot whose player reached a new level in a battle: a burst of stars rises round it with a chime, and the
/// behaviour leaves the robot when the stars are done.
class RobotAvatarLevelUpEffectBehavior final : public Behavior {
public:
    static constexpr const char* PARTICLE = "level_up_stars";
    static constexpr double DURATION = 2000;
    static constexpr double SOUND_RADIUS = 300;

    RobotAvatarLevelUpEffectBehavior();

    double elapsed() const { return mElapsed; }

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    Ref<IParticleRenderer> mStars;
    double mElapsed = 0;
};

}  // namespace tl
