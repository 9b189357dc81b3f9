#pragma once

#include <cstdint>
#include <unordered_set>

#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

/// Tells the player, at the bottom of the screen, when the own robot comes near a collectible that the inventory
/// cannot take any more: each full kind at most once a check, and every notice puts the next check off.
class RobotAvatarCollectibleFullBehavior final : public Behavior {
public:
    /// Milliseconds between two checks of which collectibles are full.
    static constexpr double CHECK_INTERVAL = 10000;
    /// Squared distance in world units within which a pick-up counts as near (16 units).
    static constexpr double NEAR_SQUARED = 256;
    static constexpr const char* FULL_TEXT = "KT_COLLECTIBLES_FULL";

    RobotAvatarCollectibleFullBehavior() : Behavior(BehaviorType::BEHAVIOR_COLLECTIBLE_FULL) {}

    int32_t fullCount() const { return mFullCount; }

protected:
    void OnUpdate(double time, double deltaTime) override;

private:
    void checkFullCollectibles();
    void announceNearPickUps();

    double mCheckTimer = 0;
    int32_t mFullCount = 0;
    std::unordered_set<int32_t> mFullTypes;
};

}  // namespace tl
