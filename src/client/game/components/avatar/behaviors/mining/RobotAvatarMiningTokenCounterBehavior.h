#pragma once

#include <cstdint>
#include <optional>

#include "client/game/components/objects/Behavior.h"

namespace tl {

class MiningUpgradesCatalogItemCollection;

/// Counts the own player's mining tokens until they first pay for an upgrade of the bot's laser or storage; then the
/// bot's help view shows the way to the upgrader, and the counter is done. Given only to players who have not yet
/// been shown the upgrades.
class RobotAvatarMiningTokenCounterBehavior final : public Behavior {
public:
    RobotAvatarMiningTokenCounterBehavior();

    /// What the cheaper of the next laser and the next storage upgrade costs in tokens; none when both are at their
    /// last step or cost nothing in tokens.
    static std::optional<int32_t> NextUpgradeCost(const MiningUpgradesCatalogItemCollection& upgrades,
                                                  int32_t laserOrder, int32_t storageOrder);

private:
    void OnUpdate(double time, double deltaTime) override;

    /// The tokens held at the last look; the costs are looked at again only when they change.
    int32_t mTokensSeen = -1;
};

}  // namespace tl
