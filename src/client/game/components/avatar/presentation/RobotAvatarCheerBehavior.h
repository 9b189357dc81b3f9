#pragma once

#include <cstdint>

#include "client/game/components/objects/Behavior.h"

namespace tl {

class IParticleRenderer;

/// The own robot cheers: it cries out, stars burst over its head, and it bounces three times, stretching up and
/// squashing down, then the behaviour leaves it. A second cheer meanwhile starts the bounces again.
class RobotAvatarCheerBehavior final : public RenewableBehavior {
public:
    static constexpr const char* CHEER_SOUND = "sound.social_items.cheer_sound";
    static constexpr int32_t CHEER_SOUND_PRIORITY = 5;
    static constexpr int32_t CHEER_SOUND_INSTANCES = 8;
    static constexpr const char* STARS_PARTICLE = "level_up_stars";
    static constexpr int32_t CHEER_MS = 1800;
    static constexpr int32_t BOUNCES = 3;
    /// The tallest stretch of a bounce, as a share of the robot's height.
    static constexpr double STRETCH = 0.25;

    RobotAvatarCheerBehavior();

    void CopyFrom(const Ref<Behavior>& behavior) override;
    int32_t remaining() const { return mRemaining; }

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void cheer();

    int32_t mRemaining = CHEER_MS;
};

}  // namespace tl
