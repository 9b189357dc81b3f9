#include "backend/multiplayer/rules/hubs/HubRules.h"

#include "backend/store/CatalogPrices.h"

namespace tl::backend {
namespace {

constexpr const char* HUB_TELEPORT_CONFIRMATION = "tcm";
constexpr const char* HUB_TELEPORT_CELL = "c";

}  // namespace

HubRules::HubRules(RoomSetup setup)
    : RoomRules(setup), mItems(setup.placedItems, setup.layoutId, *setup.catalogues), mWorldRead(setup.worldRead) {}

void HubRules::OnLeft(const RoomPlayer& player, int64_t) {
    mItems.Forget(player.userId());
}

bool HubRules::OnCommand(RoomPlayer& player, const std::string& command, const WireObject& params, int64_t) {
    if (command != HUB_TELEPORT_CONFIRMATION) {
        return false;
    }
    // Only the moved player confirms, and only the exit that the room named: anything else is ignored.
    mItems.Confirm(player.userId(), params.getInt(HUB_TELEPORT_CELL));
    return true;
}

void HubRules::OnTick(int64_t nowMs) {
    mItems.Tick(nowMs, players(), outbox());
}

}  // namespace tl::backend
