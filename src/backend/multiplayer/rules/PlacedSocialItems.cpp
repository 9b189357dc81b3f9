/*
 * Keeps the placed items in one list from placement to expiry. Place appends without testing
 * anything, so MayStand must be asked before it. Use counts an item down and brings its end
 * forward, and a later Expire removes it. A pointer or reference from Find or Place must not be
 * kept across Expire, which may erase its item.
 */
#include "backend/multiplayer/rules/PlacedSocialItems.h"

#include <algorithm>

namespace tl::backend {
namespace {

bool InsideWorld(const GridCell& cell) {
    return cell[0] >= 0 && cell[1] >= 0 && cell[2] >= 0 && cell[0] < PlacedSocialItems::MAX_WORLD_CELLS_X &&
           cell[1] < PlacedSocialItems::MAX_WORLD_CELLS_Y && cell[2] < PlacedSocialItems::MAX_WORLD_CELLS_Z;
}

/// Every cell that a placement takes: its own, and those its record lists.
std::vector<GridCell> CellsOf(const PlacedItem& placement) {
    std::vector<GridCell> cells = placement.cells;
    // The record may or may not list the item's own cell; adding it only when absent keeps it from
    // appearing twice.
    if (std::find(cells.begin(), cells.end(), placement.cell) == cells.end()) {
        cells.push_back(placement.cell);
    }
    return cells;
}

}  // namespace

void PlacedSocialItems::Expire(int64_t nowMs) {
    // An item goes at the very millisecond of its end, not one later.
    std::erase_if(mItems, [nowMs](const Item& item) { return item.endMs <= nowMs; });
}

int32_t PlacedSocialItems::CountOf(int32_t uniqueId) const {
    return static_cast<int32_t>(
        std::ranges::count_if(mItems, [uniqueId](const Item& item) { return item.uniqueId == uniqueId; }));
}

int32_t PlacedSocialItems::CountOf(int32_t uniqueId, int32_t ownerUserId) const {
    return static_cast<int32_t>(std::ranges::count_if(
        mItems, [&](const Item& item) { return item.uniqueId == uniqueId && item.ownerUserId == ownerUserId; }));
}

bool PlacedSocialItems::MayStand(const PlacedItem& placement) const {
    for (const GridCell& cell : CellsOf(placement)) {
        if (!InsideWorld(cell)) {
            return false;
        }
        for (const Item& standing : mItems) {
            // Whole footprints are compared, so one shared cell refuses the placement. An item
            // past its end still blocks until Expire has run.
            const std::vector<GridCell> taken = CellsOf(standing.record.item);
            if (std::find(taken.begin(), taken.end(), cell) != taken.end()) {
                return false;
            }
        }
    }
    return true;
}

PlacedSocialItems::Item& PlacedSocialItems::Place(Item item) {
    mItems.push_back(std::move(item));
    return mItems.back();
}

PlacedSocialItems::Item* PlacedSocialItems::Find(const std::string& serverId) {
    const auto found = std::ranges::find_if(mItems, [&](const Item& item) { return item.serverId == serverId; });
    return found == mItems.end() ? nullptr : &*found;
}

PlacedSocialItems::UseResult PlacedSocialItems::Use(Item& item, int32_t actorId, int64_t nowMs) {
    std::vector<int32_t>& usedBy = item.stamp.usedBy;
    const bool usedBefore = std::find(usedBy.begin(), usedBy.end(), actorId) != usedBy.end();
    // An item without a count of uses (a sign, a portal, a selfie camera) is never used up.
    const bool counted = item.stamp.state != UNCOUNTED;
    // Tested before anything changes, so a refused use costs no count and records no actor.
    if ((counted && item.stamp.state <= 0) || (item.singleUse && usedBefore)) {
        return UseResult::Refused;
    }
    if (item.singleUse) {
        usedBy.push_back(actorId);
    }
    if (!counted) {
        return UseResult::Used;
    }
    // With two uses left, the first returns Used, the second UsedUp, and a third is refused above.
    --item.stamp.state;
    if (item.stamp.state > 0) {
        return UseResult::Used;
    }
    // Only ever shortens the item's life: one due to end before the linger is over keeps its
    // earlier end.
    item.endMs = std::min(item.endMs, nowMs + SPENT_LINGER_MS);
    return UseResult::UsedUp;
}

Bytes PlacedSocialItems::RecordOf(const Item& item) {
    return PlacedItemList::WriteRoomRecord(item.record, item.stamp);
}

WireObject PlacedSocialItems::ObjectOf(const Item& item) {
    WireObject object;
    object.putInt("o", item.ownerUserId);
    object.putInt("u", item.uniqueId);
    object.putBytes("b", RecordOf(item));
    object.putText("g", item.serverId);
    if (!item.picture.empty()) {
        object.putBytes("d", item.picture);
    }
    object.putLong("e", item.endMs);
    return object;
}

// Does not look at end times, so Expire has to run first if ended items are to be left out.
WireValue::Array PlacedSocialItems::Snapshot() const {
    WireValue::Array items;
    for (const Item& item : mItems) {
        items.push_back(WireValue::FromObject(ObjectOf(item)));
    }
    return items;
}

}  // namespace tl::backend
