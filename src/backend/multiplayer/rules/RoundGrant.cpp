/*
 * Turns a final ranking into awards, has the lobby book them, and queues the resulting pushes.
 * `Grant` derives places from the order of the span and leaves the booking to `Deliver`, which
 * also takes rewards worked out elsewhere. The award stored on the player is shared state: it is
 * set before the lobby is asked and cut back to the bare place if the lobby grants nothing.
 */
#include "backend/multiplayer/rules/RoundGrant.h"

#include <algorithm>

#include "backend/lobby/LobbyService.h"
#include "backend/multiplayer/rules/RoomOutbox.h"

namespace tl::backend {
namespace {

constexpr int32_t VIP_FACTOR = 2;
constexpr int32_t XP_PER_BONUS = 2;
/// The level in the lobby's "uvm".
constexpr const char* LEVEL_KEY = "lvl";

}  // namespace

// With bonuses {50, 30}, a player in place 2 with 10 coins and score 200 gets 10 + 30 = 40 coins
// and 200 + 2 * 30 = 260 experience, or 80 and 520 as VIP.
RoundAward RoundGrant::AwardFor(const RoomPlayer& player, int32_t place) const {
    // Clamped before the cast, since a negative number would become a huge index; a place below 1
    // therefore takes the first bonus.
    const size_t index = static_cast<size_t>(std::max(place - 1, 0));
    const int32_t bonus = index < mPlaceBonus.size() ? std::max(mPlaceBonus[index], 0) : 0;
    RoundAward award;
    award.coins = player.coins() + bonus;
    award.xp = player.score() + XP_PER_BONUS * bonus;
    award.vipCoins = VIP_FACTOR * award.coins;
    award.vipXp = VIP_FACTOR * award.xp;
    award.finalPlace = place;
    return award;
}

void RoundGrant::Grant(std::span<RoomPlayer* const> ranking, int32_t levelId, LobbyService* lobby,
                       RoomOutbox& outbox) const {
    std::vector<RoundReward> rewards;
    rewards.reserve(ranking.size());
    for (size_t index = 0; index < ranking.size(); ++index) {
        RoomPlayer& player = *ranking[index];
        player.award = AwardFor(player, static_cast<int32_t>(index) + 1);
        const bool vip = player.vip();
        // The award keeps both the plain and the VIP amounts, but the lobby is sent just the pair
        // that applies.
        rewards.push_back({player.actorId(),
                           vip ? player.award.vipCoins : player.award.coins,
                           vip ? player.award.vipXp : player.award.xp,
                           {}});
    }
    Deliver(ranking, rewards, levelId, lobby, outbox);
}

void RoundGrant::Deliver(std::span<RoomPlayer* const> ranking, const std::vector<RoundReward>& rewards, int32_t levelId,
                         LobbyService* lobby, RoomOutbox& outbox) {
    // Without a lobby the awards stay as worked out and nothing is pushed.
    if (!lobby) {
        return;
    }
    std::optional<std::vector<LobbyPush>> pushes = lobby->GrantRound(rewards, levelId);
    if (!pushes) {
        // Nothing was granted, so nothing is reported as earned.
        for (RoomPlayer* player : ranking) {
            player->award = RoundAward{0, 0, 0, 0, player->award.finalPlace};
        }
        return;
    }
    for (LobbyPush& push : *pushes) {
        // A level that the grant raised shows in the room too, with its level-up.
        for (RoomPlayer* player : ranking) {
            // The level has to be read here, before the parameters are moved into the outbox
            // below.
            if (player->actorId() == push.actorId && push.params.containsKey(LEVEL_KEY)) {
                player->setLevel(push.params.getInt(LEVEL_KEY));
            }
        }
        outbox.ToLobbyOf(push.actorId, std::move(push.command), std::move(push.params));
    }
}

}  // namespace tl::backend
