/*
 * Answers two lobby queries about the collectibles a player holds, one for all of them and one
 * narrowed to a tag, by joining that player's inventory with the collectibles catalogue and
 * echoing the request's keys in the reply.
 */
#include <algorithm>

#include "backend/lobby/LobbyHandlers.h"
#include "backend/store/CatalogPrices.h"

namespace tl::backend {
namespace {

// The collectibles that a player holds, by unique id; with a tag, only those that carry it.
WireValue::Array HeldCollectibles(LobbyRequest& request, int32_t actorId, const std::string* tag) {
    const std::map<std::string, CatalogPrice>& collectibles =
        request.prices.Catalogue(LobbyWallHandlers::COLLECTIBLES_CATALOGUE);
    WireValue::Array held;
    for (const InventoryRow& holding : request.store.Inventory(actorId)) {
        const auto found = collectibles.find(holding.catalogId);
        // A row counts only if the collectibles catalogue knows its id and its amount is above
        // zero, so a holding that stands at 0 is left out.
        if (found == collectibles.end() || holding.amount <= 0) {
            continue;
        }
        const std::vector<std::string>& tags = found->second.tags;
        // A null tag lets everything through; otherwise one of the entry's tags must equal it
        // exactly.
        if (tag && std::find(tags.begin(), tags.end(), *tag) == tags.end()) {
            continue;
        }
        WireObject entry;
        entry.putInt("u", found->second.uniqueId);
        entry.putInt("a", holding.amount);
        held.push_back(WireValue::FromObject(std::move(entry)));
    }
    return held;
}

}  // namespace

void LobbyWallHandlers::GetCollectibles(LobbyRequest& request) {
    // The player asked about comes from the parameters and need not be the caller.
    const int32_t actorId = request.params.getInt("ai");
    WireObject reply;
    reply.putInt("ai", actorId);
    reply.putArray("rcl", HeldCollectibles(request, actorId, nullptr));
    request.Reply(std::move(reply));
}

void LobbyWallHandlers::GetCollectiblesByTag(LobbyRequest& request) {
    const int32_t actorId = request.params.getInt("ai");
    const std::string& tag = request.params.getText("t");
    WireObject reply;
    reply.putInt("ai", actorId);
    reply.putText("t", tag);
    reply.putArray("rcl", HeldCollectibles(request, actorId, &tag));
    request.Reply(std::move(reply));
}

}  // namespace tl::backend
