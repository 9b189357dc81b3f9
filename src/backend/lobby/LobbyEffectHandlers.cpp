/*
 * Spends held social items on a player's robot, a pet or a room, and tells the client how long the
 * effect lasts. Each use finds the item by its unique id, checks its category and that one is
 * held, compares the uses already running with the item's limits, and only then takes one from the
 * inventory. Timed robot effects are the only ones stored here. For session, pet and room effects
 * the request brings what is running, so those checks rest on its parameters "se", "pr", "rr" and
 * "ru".
 */
#include <algorithm>

#include "backend/lobby/LobbyHandlers.h"
#include "backend/store/CatalogPrices.h"
#include "base/Log.h"

namespace tl::backend {
namespace {

// Pairs the inventory id with the catalogue row. The pointer is borrowed from the request's prices
// and must not outlive them; FindSocialItem returns no value at all for an unknown id, so its
// callers need no null check.
struct SocialItem {
    std::string id;
    const CatalogPrice* item = nullptr;
};

std::optional<SocialItem> FindSocialItem(const LobbyRequest& request, int32_t uniqueId) {
    const auto found = request.prices.FindByUniqueId(LobbyEffectHandlers::CATALOGUE, uniqueId);
    if (!found) {
        return std::nullopt;
    }
    return SocialItem{found->first, found->second};
}

// Items with an equal number here are of one kind and compete for the same place on a robot.
int32_t TypeOf(const CatalogPrice& item) {
    return static_cast<int32_t>(item.number("Type"));
}

/// The session effects that the room keeps for the player, by unique id.
std::vector<int32_t> SessionEffects(const LobbyRequest& request) {
    std::vector<int32_t> ids;
    for (const WireValue& id : request.params.getArray("se")) {
        ids.push_back(id.asInt());
    }
    return ids;
}

// A refusal sends an end of 0 and no session flag; the type is sent either way.
void ReplyUse(LobbyRequest& request, int32_t result, bool session, int64_t end, int32_t type) {
    WireObject reply;
    reply.putInt("r", result);
    reply.putBool("ss", session);
    reply.putLong("e", end);
    reply.putInt("t", type);
    request.Reply(std::move(reply));
}

}  // namespace

WireValue::Array LobbyEffectHandlers::EffectList(LobbyRequest& request) {
    WireValue::Array effects;
    for (const PlayerEffectRow& row : request.store.PlayerEffects(request.account.actorId, request.nowMs)) {
        WireObject entry;
        entry.putInt("u", row.uniqueId);
        entry.putLong("s", 0);
        entry.putLong("e", row.expiresOn);
        effects.push_back(WireValue::FromObject(std::move(entry)));
    }
    return effects;
}

void LobbyEffectHandlers::ListEffects(LobbyRequest& request) {
    WireObject reply;
    reply.putArray("pe", EffectList(request));
    request.Reply(std::move(reply));
}

void LobbyEffectHandlers::UseEffect(LobbyRequest& request) {
    const int32_t uniqueId = request.params.getInt("u");
    const std::optional<SocialItem> found = FindSocialItem(request, uniqueId);
    const int32_t actorId = request.account.actorId;
    // The lookup result is tested before it is dereferenced, and the category keeps room items
    // from being used on a robot.
    if (!found || found->item->text("Category") != CATEGORY_USER_EFFECT ||
        request.store.InventoryAmount(actorId, found->id) < 1) {
        LogInfo("lobby: actor {} cannot use social item {} on their robot", actorId, uniqueId);
        request.Fail(LobbyService::ERROR_INVALID_PARAMETERS);
        return;
    }
    const CatalogPrice& item = *found->item;
    const int32_t type = TypeOf(item);
    const std::vector<PlayerEffectRow> timed = request.store.PlayerEffects(actorId, request.nowMs);
    const std::vector<int32_t> sessions = SessionEffects(request);
    // A session effect of the same kind holds its place until the stay ends, as the client also knows.
    const bool sessionOfType = std::ranges::any_of(sessions, [&](int32_t id) {
        const std::optional<SocialItem> other = FindSocialItem(request, id);
        return other && TypeOf(*other->item) == type;
    });
    const auto running = std::ranges::count(sessions, uniqueId) +
                         std::ranges::count_if(timed, [uniqueId](const auto& row) { return row.uniqueId == uniqueId; });
    // The limit is at least 1. With a UserLimit of 0, an item whose timed effect is still running
    // is refused, and nothing is taken.
    const int64_t limit = std::max<int64_t>(static_cast<int64_t>(item.number("UserLimit")), 1);
    if (sessionOfType || running >= limit) {
        ReplyUse(request, RESULT_PLAYER_LIMIT, false, 0, type);
        return;
    }
    // Taken only after the limits are checked, so a refused use costs no item.
    request.store.AddInventory(actorId, found->id, -1, request.nowMs);
    // The catalogue gives durations in minutes; an item without one lasts the stay.
    const double minutes = item.number("Duration");
    const bool session = minutes <= 0;
    // The product is formed before the cast, so fractions of a minute count: a Duration of 1.5
    // ends 90000 ms from now. A session effect gets an end 24 hours ahead.
    const int64_t end = request.nowMs + (session ? SESSION_EFFECT_MS : static_cast<int64_t>(minutes * MS_PER_MINUTE));
    if (!session) {
        // One timed effect of a kind: another item of the same type gives way.
        for (const PlayerEffectRow& row : timed) {
            const std::optional<SocialItem> other = FindSocialItem(request, row.uniqueId);
            // The item's own row is skipped because the write below gives it its new end. A stored
            // effect whose item has left the catalogue has no known type and stays.
            if (row.uniqueId != uniqueId && other && TypeOf(*other->item) == type) {
                request.store.RemovePlayerEffect(actorId, row.uniqueId, request.nowMs);
            }
        }
        request.store.PutPlayerEffect(actorId, {uniqueId, end});
    }
    ReplyUse(request, RESULT_OK, session, end, type);
}

// Unlike UseEffect, this does not look for other effects of the same type: only the uses of this
// very item are limited, and the type is merely passed back.
void LobbyEffectHandlers::UsePetEffect(LobbyRequest& request) {
    const int32_t uniqueId = request.params.getInt("u");
    const std::optional<SocialItem> found = FindSocialItem(request, uniqueId);
    const int32_t actorId = request.account.actorId;
    if (!found || found->item->text("Category") != CATEGORY_USER_EFFECT ||
        request.store.InventoryAmount(actorId, found->id) < 1) {
        LogInfo("lobby: actor {} cannot use social item {} on their pet", actorId, uniqueId);
        request.Fail(LobbyService::ERROR_INVALID_PARAMETERS);
        return;
    }
    const CatalogPrice& item = *found->item;
    const int32_t type = TypeOf(item);
    const int64_t limit = std::max<int64_t>(static_cast<int64_t>(item.number("UserLimit")), 1);
    // With a limit of 1, a "pr" of 0 goes through and a "pr" of 1 is refused before an item is
    // taken.
    if (request.params.getInt("pr") >= limit) {
        ReplyUse(request, RESULT_PLAYER_LIMIT, false, 0, type);
        return;
    }
    request.store.AddInventory(actorId, found->id, -1, request.nowMs);
    const double minutes = item.number("Duration");
    const bool session = minutes <= 0;
    const int64_t end = request.nowMs + (session ? SESSION_EFFECT_MS : static_cast<int64_t>(minutes * MS_PER_MINUTE));
    ReplyUse(request, RESULT_OK, session, end, type);
}

void LobbyEffectHandlers::UseRoomEffect(LobbyRequest& request) {
    UseRoomHolding(request, CATEGORY_ROOM_EFFECT, SESSION_EFFECT_MS);
}

void LobbyEffectHandlers::UseRoomItem(LobbyRequest& request) {
    UseRoomHolding(request, CATEGORY_ROOM_ITEM, ROOM_ITEM_DEFAULT_MS);
}

// Shared by room effects and room items, which differ only in the category they demand and in how
// long a use without a Duration lasts: 24 hours for an effect, ten minutes for an item.
void LobbyEffectHandlers::UseRoomHolding(LobbyRequest& request, const std::string& category, int64_t defaultMs) {
    const int32_t uniqueId = request.params.getInt("u");
    const std::optional<SocialItem> found = FindSocialItem(request, uniqueId);
    const int32_t actorId = request.account.actorId;
    if (!found || found->item->text("Category") != category || request.store.InventoryAmount(actorId, found->id) < 1) {
        LogInfo("lobby: actor {} cannot use social item {} in the room", actorId, uniqueId);
        request.Fail(LobbyService::ERROR_INVALID_PARAMETERS);
        return;
    }
    const CatalogPrice& item = *found->item;
    // Here a limit of 0 or less means no limit, whereas UseEffect and UsePetEffect raise such a
    // UserLimit to 1.
    const int64_t roomLimit = static_cast<int64_t>(item.number("RoomLimit"));
    const int64_t userLimit = static_cast<int64_t>(item.number("UserLimit"));
    WireObject reply;
    // The room's limit is tested first, so when both limits are reached the result is 1 and not 2.
    if (roomLimit > 0 && request.params.getInt("rr") >= roomLimit) {
        reply.putInt("r", RESULT_ROOM_LIMIT);
    } else if (userLimit > 0 && request.params.getInt("ru") >= userLimit) {
        reply.putInt("r", RESULT_PLAYER_LIMIT);
    } else {
        // This is the only branch that takes the item, and the only one whose reply carries an end
        // time.
        request.store.AddInventory(actorId, found->id, -1, request.nowMs);
        const double minutes = item.number("Duration");
        reply.putInt("r", RESULT_OK);
        // A Duration of 0.5 ends 30000 ms from now; 0 or less falls back to the default that the
        // caller passed.
        reply.putLong("e", request.nowMs + (minutes > 0 ? static_cast<int64_t>(minutes * MS_PER_MINUTE) : defaultMs));
    }
    request.Reply(std::move(reply));
}

void LobbyEffectHandlers::ClearEffect(LobbyRequest& request) {
    const int32_t uniqueId = request.params.getInt("u");
    // The removal itself reports whether the effect was running, so no separate lookup is needed.
    // Clearing an effect early does not give the item back.
    if (!request.store.RemovePlayerEffect(request.account.actorId, uniqueId, request.nowMs)) {
        request.Fail(LobbyService::ERROR_INVALID_PARAMETERS);
        return;
    }
    request.Reply(WireObject());
}

}  // namespace tl::backend
