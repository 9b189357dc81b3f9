#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "backend/lobby/LobbyService.h"
#include "backend/multiplayer/rules/RoomPlayer.h"

namespace tl::backend {

class LobbyService;
class RoomOutbox;

/// What one player earns at the end of a round, before the grant.
struct RoundEarning {
    int32_t actorId = 0;
    int32_t coins = 0;
    int32_t xp = 0;
};

/// The end-of-round grant: each ranked player gets the round's coins plus the place bonus, and the score plus
/// twice the bonus as experience, twice both for a VIP player. The lobby grants it all in one SQLite
/// transaction with one play counted on the world, and then each account's lobby connections hear "uvm".
class RoundGrant final {
public:
    /// `placeBonus` by place from the first; places beyond it get none.
    explicit RoundGrant(std::vector<int32_t> placeBonus) : mPlaceBonus(std::move(placeBonus)) {}

    /// Works out each player's award (kept on the player for "gprd"), grants it through the lobby when there is
    /// one and queues the "uvm" pushes after the commit; a level that the grant raised becomes the player's level
    /// in the room. A failed grant leaves every award at 0.
    void Grant(std::span<RoomPlayer* const> ranking, int32_t levelId, LobbyService* lobby, RoomOutbox& outbox) const;
    /// A player's award for a final place (from 1).
    RoundAward AwardFor(const RoomPlayer& player, int32_t place) const;
    /// Grants rewards worked out already (one a ranked player, each player's award set) through the lobby when
    /// there is one, and queues the "uvm" pushes after the commit; a failed grant leaves every award at 0.
    static void Deliver(std::span<RoomPlayer* const> ranking, const std::vector<RoundReward>& rewards, int32_t levelId,
                        LobbyService* lobby, RoomOutbox& outbox);

private:
    std::vector<int32_t> mPlaceBonus;
};

}  // namespace tl::backend
