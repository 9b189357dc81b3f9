#pragma once

#include <cstdint>
#include <optional>

#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

class RobotAvatarCheckVoxelBelowBehavior;

/// Landing of an object: a ring of dust puffs thrown up around it.
class BaseLandingBehavior : public Behavior {
public:
    static constexpr const char* DUST_VIEW_ID = "mesh.cloud";

    explicit BaseLandingBehavior(int32_t type) : Behavior(type) {}

    /// Between `mMinParticles` and `mMaxParticles` puffs at the object's feet, in random directions.
    void SpawnParticles(int32_t amount);

protected:
    int32_t mMaxParticles = 6;
    int32_t mMinParticles = 3;
    double mScale = 0.5;
};

/// Keeps the own robot's on-floor flags and, on a hard landing, throws up dust and plays the chassis's landing
/// sound.
class RobotAvatarLandBehavior final : public BaseLandingBehavior {
public:
    static constexpr double PARTICLE_THRESHOLD = -100;
    static constexpr double DOWNWARD_MAX_VELOCITY = -500;

    RobotAvatarLandBehavior() : BaseLandingBehavior(BehaviorType::BEHAVIOR_LANDING_PARTICLES) {}

protected:
    void OnLateInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void landHard(double velocity);

    Weak<RobotAvatarCheckVoxelBelowBehavior> mSampler;
    /// The body's vertical velocity at the end of the previous update; none before the first.
    std::optional<double> mLastFrameVelocity;
};

}  // namespace tl
