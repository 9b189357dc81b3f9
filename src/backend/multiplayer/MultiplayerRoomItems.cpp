/*
 * Places social items in a room and lets players use them. Placing checks the item against the
 * catalogue and the room's standing items, asks the lobby to spend it, and broadcasts the stored
 * item. Using one finds it by its server id, takes one use, keeps a picture if the type allows it,
 * and may grant a bag's reward through the lobby. Both paths share the room's placedItems and
 * expire it first, so that ended items neither block a place, count towards a limit nor get used.
 */
#include <string>

#include "backend/lobby/LobbyService.h"
#include "backend/multiplayer/MultiplayerWorld.h"
#include "backend/store/CatalogPrices.h"
#include "backend/store/PlacedItemList.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Random.h"

namespace tl::backend {
namespace {

constexpr const char* ITEMS_CATALOGUE = "zozozaVadms";
constexpr const char* COLLECTIBLES_CATALOGUE = "collectibles";
constexpr int32_t PLACED = 0;
// These type numbers are compared with the catalogue's "Type", which placing copies onto the item.
constexpr int32_t SELFIE_TYPE = 8;
constexpr int32_t BAG_OF_COLLECTIBLES_TYPE = 19;
constexpr int32_t BAG_OF_GIFTS_TYPE = 31;
/// The client's catalogue space of collectibles, as its rewards name them.
constexpr int32_t COLLECTIBLE_SPACE = 11;
/// The coins in a bag of gifts, by its reward tier 1, 2 and 3.
constexpr int32_t GIFT_COINS[] = {10, 25, 50};

int32_t GiftCoins(int32_t rewardTier) {
    const int32_t tiers = static_cast<int32_t>(std::size(GIFT_COINS));
    // Tiers outside the table take the nearest end, which keeps the index in range: tier 0 gives
    // 10 coins, tier 2 gives 25 and tier 9 gives 50.
    return GIFT_COINS[std::clamp(rewardTier, 1, tiers) - 1];
}

}  // namespace

// Nothing is stored until the lobby has accepted the use; the checks that need no lobby request
// come before it, so a badly placed item costs the player nothing.
void MultiplayerWorld::OnPlaceRoomItem(MultiplayerPeer& peer, const WireObject& params) {
    Room* room = RoomOf(peer);
    if (!peer.entered || !mLobby || !room) {
        ReplyError(peer, "uri", ERROR_INVALID_PARAMETERS);
        return;
    }
    const int64_t now = mClock();
    const int32_t uniqueId = params.getInt("u");
    const auto item = mLobby->prices().FindByUniqueId(ITEMS_CATALOGUE, uniqueId);
    std::optional<RoomItemRecord> record = PlacedItemList::ReadRoomRecord(params.getBytes("b"));
    room->placedItems.Expire(now);
    // The id comes twice, as a parameter and inside the record, and both must agree. Otherwise one
    // item could be looked up and paid for while another is placed.
    if (!item || !record || record->item.uniqueId != uniqueId || !room->placedItems.MayStand(record->item)) {
        LogInfo("multiplayer: user {} cannot place social item {} there", peer.userId, uniqueId);
        ReplyError(peer, "uri", ERROR_INVALID_PARAMETERS);
        return;
    }
    WireObject use;
    use.putInt("u", uniqueId);
    // The lobby gets the number of this item standing in the room and the number of those that are
    // this user's, both without the one being placed.
    use.putInt("rr", room->placedItems.CountOf(uniqueId));
    use.putInt("ru", room->placedItems.CountOf(uniqueId, peer.userId));
    const LobbyOutcome outcome = mLobby->UseRoomItem(peer.claims, use);
    if (outcome.errorCode != 0 || !outcome.reply) {
        ReplyError(peer, "uri", outcome.errorCode != 0 ? outcome.errorCode : ERROR_INVALID_PARAMETERS);
        return;
    }
    const int32_t result = outcome.reply->getInt("r");
    if (result != PLACED) {
        // Only the player hears of a refusal.
        WireObject refused;
        refused.putInt("o", peer.userId);
        refused.putInt("u", uniqueId);
        refused.putByte("r", static_cast<int8_t>(result));
        Reply(peer, "uri", refused);
        return;
    }
    const CatalogPrice& catalogue = *item->second;
    PlacedSocialItems::Item placed;
    // The room id and a running counter make up the id by which players later name the item: room
    // 12 with the counter at 5 gives "item-12-5", and the next placement uses 6.
    placed.serverId = "item-" + std::to_string(room->id) + "-" + std::to_string(mNextPlacedItem++);
    placed.uniqueId = uniqueId;
    placed.type = ToInt32(catalogue.number("Type"));
    placed.ownerUserId = peer.userId;
    placed.singleUse = catalogue.number("SingleInteraction") != 0;
    placed.rewardTier = ToInt32(catalogue.number("RewardTier"));
    placed.endMs = outcome.reply->getLong("e");
    // Who placed it comes from the verified token, and its message is moderated as a chat line is.
    placed.stamp.ownerActorId = peer.claims.actorId;
    placed.stamp.ownerName = peer.accountName.empty() ? peer.userName : peer.accountName;
    placed.stamp.ownerProfileId = peer.claims.profileId;
    placed.stamp.text = record->text.empty() ? std::string() : mModeration.ModerateText(record->text).filtered;
    const int32_t uses = ToInt32(catalogue.number("InitialState"));
    // A positive "InitialState" is the number of uses, so 3 starts the item at 3. Zero or less
    // marks it as uncounted.
    placed.stamp.state = uses > 0 ? uses : PlacedSocialItems::UNCOUNTED;
    placed.stamp.expirationMs = static_cast<double>(placed.endMs);
    // Moved last, because the message text above is still read from the record.
    placed.record = std::move(*record);
    // From here on the stored item is used, as placed has been moved from.
    const PlacedSocialItems::Item& standing = room->placedItems.Place(std::move(placed));
    WireObject push = PlacedSocialItems::ObjectOf(standing);
    push.putByte("r", static_cast<int8_t>(PLACED));
    LogInfo("multiplayer: user {} placed social item {} as {} in room {}", peer.userId, uniqueId, standing.serverId,
            room->id);
    Broadcast(peer, "uri", push, true);
}

void MultiplayerWorld::OnInteractWithItem(MultiplayerPeer& peer, const WireObject& params) {
    Room* room = RoomOf(peer);
    if (!peer.entered || !room) {
        ReplyError(peer, "iwi", ERROR_INVALID_PARAMETERS);
        return;
    }
    const int64_t now = mClock();
    // Expiring comes before the search, so an ended item is not found and the pointer is taken
    // from the list as it stands afterwards.
    room->placedItems.Expire(now);
    PlacedSocialItems::Item* item = room->placedItems.Find(params.getText("u"));
    if (!item) {
        ReplyError(peer, "iwi", ERROR_INVALID_PARAMETERS);
        return;
    }
    // Uses are judged by actor id rather than user id. This happens before the picture is looked
    // at, so a use counts even when its picture is ignored.
    const PlacedSocialItems::UseResult result = room->placedItems.Use(*item, peer.claims.actorId, now);
    if (result == PlacedSocialItems::UseResult::Refused) {
        // A use that came too late for the last piece: the others' games show it gone already.
        LogInfo("multiplayer: user {} cannot use {}: none is left for them", peer.userId, item->serverId);
        return;
    }
    const Bytes& picture = params.getBytes("b");
    // An empty or oversized picture, or one for another type, leaves the item's earlier picture in
    // place, and that one is sent below.
    if (item->type == SELFIE_TYPE && !picture.empty() && picture.size() <= PlacedSocialItems::MAX_PICTURE_BYTES) {
        item->picture = picture;
    }
    WireObject push;
    push.putInt("u", peer.userId);
    push.putText("ui", item->serverId);
    if (!item->picture.empty()) {
        push.putBytes("b", item->picture);
    }
    // The reward entries go into the player's own copy only; the others get the message without
    // "ir".
    WireObject own = push;
    own.putArray("ir", GrantBagReward(peer, *item));
    LogInfo("multiplayer: user {} used {} ({} left)", peer.userId, item->serverId, item->stamp.state);
    Reply(peer, "iwi", own);
    Broadcast(peer, "iwi", push, false);
}

// Returns the entries to show the player, which are empty for other item types, without a lobby or
// when the grant fails. A bag of gifts grants coins but adds no entry, so its list is empty on
// success too.
WireValue::Array MultiplayerWorld::GrantBagReward(MultiplayerPeer& peer, const PlacedSocialItems::Item& item) {
    WireValue::Array entries;
    if (!mLobby || (item.type != BAG_OF_COLLECTIBLES_TYPE && item.type != BAG_OF_GIFTS_TYPE)) {
        return entries;
    }
    RoundReward reward;
    reward.actorId = peer.claims.actorId;
    if (item.type == BAG_OF_GIFTS_TYPE) {
        reward.coins = GiftCoins(item.rewardTier);
    } else {
        const auto& collectibles = mLobby->prices().Catalogue(COLLECTIBLES_CATALOGUE);
        // An empty catalogue must stop here, since there would be no entry to draw and
        // dereference.
        if (collectibles.empty()) {
            return entries;
        }
        auto drawn = collectibles.begin();
        // The number drawn has to be below the catalogue's size, as the iterator is read right
        // after the step.
        std::advance(drawn, RandomCustom::Integer(static_cast<int32_t>(collectibles.size())));
        reward.holdings.emplace_back(drawn->first, 1);
        WireObject entry;
        entry.putInt("cs", COLLECTIBLE_SPACE);
        entry.putInt("ui", drawn->second.uniqueId);
        entry.putInt("a", 1);
        entries.push_back(WireValue::FromObject(std::move(entry)));
    }
    const std::optional<std::vector<LobbyPush>> pushes = mLobby->GrantRound({reward}, -1);
    if (!pushes) {
        // Nothing was granted, so the player's game is told of nothing.
        return {};
    }
    for (const LobbyPush& push : *pushes) {
        PushToLobby(push);
    }
    return entries;
}

}  // namespace tl::backend
