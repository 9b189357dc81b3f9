/*
 * Runs the interactive items of a hub world on the room's clock: towers, flames, portals, keys and
 * door cells. The constructor sorts the placed items into lists by catalogue type, with timers
 * relative to zero; the first Tick moves them onto the real clock. Later ticks run the step
 * methods at intervals, and these collect their changes in one Update that goes to the room as a
 * single push. Portal moves also need an answer from the player, which Confirm matches against the
 * pending Teleport that StepPortals recorded.
 */
#include "backend/multiplayer/rules/hubs/RoomWorldItems.h"

#include <algorithm>
#include <limits>

#include "backend/multiplayer/rules/RoomOutbox.h"
#include "backend/multiplayer/rules/RoomPlayers.h"
#include "backend/store/CatalogPrices.h"
#include "base/ByteArray.h"

namespace tl::backend {
namespace {

constexpr const char* HUB_ITEMS_CATALOGUE = "worldItems";
constexpr int32_t HUB_ITEM_PROPERTY_SLOTS = 4;
// The masks keep 11 bits of x, 10 of y and 11 of z, which together fill 32 bits exactly; the
// shifts have to match these widths.
constexpr uint32_t HUB_PACKED_X_MASK = 2047;
constexpr uint32_t HUB_PACKED_Y_MASK = 1023;
constexpr int HUB_PACKED_Y_SHIFT = 11;
constexpr int HUB_PACKED_Z_SHIFT = 21;

/// A catalogue item's named property ("Property_N" names it, "Property_N_Value" holds it); 0 without.
double HubItemProperty(const CatalogPrice& item, const std::string& name) {
    for (int32_t slot = 1; slot <= HUB_ITEM_PROPERTY_SLOTS; ++slot) {
        const std::string key = "Property_" + std::to_string(slot);
        if (item.text(key) == name) {
            return item.number(key + "_Value");
        }
    }
    // A missing property reads as 0 and is not an error: a tower without "maxcharges" counts as
    // fully charged from the start, and one without "range" reaches no further than its own centre
    // point.
    return 0;
}

const CatalogPrice* HubItemOf(const CatalogPrices& catalogues, const std::string& catalogId) {
    const auto& items = catalogues.Catalogue(HUB_ITEMS_CATALOGUE);
    const auto found = items.find(catalogId);
    return found == items.end() ? nullptr : &found->second;
}

bool HubPlaying(const RoomPlayer& player) {
    return player.state() == RoomPlayer::STATE_PLAYING || player.state() == RoomPlayer::STATE_RESPAWNED;
}

}  // namespace

// Cell (1, 2, 3) packs to 1 + 2 * 2048 + 3 * 2097152 = 6295553. Going through unsigned keeps the
// low bits of negative coordinates, so x = -1 packs like x = 2047. A z of 1024 or more sets the
// top bit and makes the result negative.
int32_t RoomWorldItems::PackCell(const GridCell& cell) {
    const uint32_t packed = (static_cast<uint32_t>(cell[0]) & HUB_PACKED_X_MASK) |
                            ((static_cast<uint32_t>(cell[1]) & HUB_PACKED_Y_MASK) << HUB_PACKED_Y_SHIFT) |
                            ((static_cast<uint32_t>(cell[2]) & HUB_PACKED_X_MASK) << HUB_PACKED_Z_SHIFT);
    return static_cast<int32_t>(packed);
}

void RoomWorldItems::Update::Add(int32_t uniqueId, const GridCell& cell, int8_t action,
                                 std::initializer_list<int32_t> ints) {
    // The three outputs run in parallel: the n-th id, the n-th cell and the n-th part of the bytes
    // belong together. A part has no length in front of it, so a reader has to know from the
    // action byte how many ints follow.
    ids.push_back(WireValue::Int(uniqueId));
    cells.push_back(WireValue::Int(PackCell(cell)));
    ByteArray part;
    part.writeByte(action);
    for (const int32_t value : ints) {
        part.writeInt(value);
    }
    bytes.insert(bytes.end(), part.bytes().begin(), part.bytes().end());
}

RoomWorldItems::RoomWorldItems(const std::vector<PlacedItem>& items, const std::string& layoutId,
                               const CatalogPrices& catalogues)
    : mGrid(WorldGrid::Of(layoutId, catalogues)) {
    // The clock is not known yet, so the deadlines set below are plain delays until Start adds the
    // time of the first tick.
    constexpr int64_t nowMs = 0;
    std::vector<std::pair<const PlacedItem*, int32_t>> portalEnds;
    for (const PlacedItem& placed : items) {
        const CatalogPrice* item = HubItemOf(catalogues, placed.catalogId);
        if (!item) {
            continue;
        }
        // Rooms address an item by its catalogue unique id and its cell, as the clients find it.
        const auto uniqueId = static_cast<int32_t>(item->number("UniqueId"));
        switch (static_cast<int32_t>(item->number("Type"))) {
        case TYPE_TESLA_TOWER:
            // The range is stored squared because StepTowers compares it with squared distances,
            // which saves a root for each player.
            mTowers.push_back({uniqueId, placed.cell, mGrid.FloorCentre(placed.cell),
                               HubItemProperty(*item, "range") * HubItemProperty(*item, "range"),
                               static_cast<int32_t>(HubItemProperty(*item, "maxcharges")),
                               static_cast<int64_t>(HubItemProperty(*item, "firedelay")), 0, nowMs + CHARGE_STEP_MS});
            break;
        case TYPE_FIRE_EMITTER: {
            const auto burn = static_cast<int64_t>(HubItemProperty(*item, "chargetime"));
            const auto pause = static_cast<int64_t>(HubItemProperty(*item, "fireduration"));
            mFlames.push_back({uniqueId, placed.cell, false, burn, pause, nowMs + pause});
            break;
        }
        case TYPE_PORTAL:
            // A portal that names no other end leads nowhere and is left out; it never triggers.
            if (placed.connected) {
                portalEnds.push_back({&placed, uniqueId});
            }
            break;
        case TYPE_KEY:
            mKeys.push_back({uniqueId, placed.cell, mGrid.FloorCentre(placed.cell), {}});
            break;
        case TYPE_DOOR:
            // A door may cover several cells, and HasDoorAt has to answer for all of them as well
            // as for the cell it is placed at. The set drops the duplicate when that cell is in
            // both.
            mDoorCells.insert(placed.cells.begin(), placed.cells.end());
            mDoorCells.insert(placed.cell);
            break;
        default:
            break;
        }
    }
    // A pair is two ends that name each other; each pair is kept once.
    for (size_t first = 0; first < portalEnds.size(); ++first) {
        for (size_t second = first + 1; second < portalEnds.size(); ++second) {
            const PlacedItem& a = *portalEnds[first].first;
            const PlacedItem& b = *portalEnds[second].first;
            if (*a.connected == b.cell && *b.connected == a.cell) {
                // An end without listed cells covers just the cell it is placed at. The cells are
                // copied, so a portal does not depend on the placed items after construction.
                mPortals.push_back(
                    {{portalEnds[first].second, a.cell, a.cells.empty() ? std::vector<GridCell>{a.cell} : a.cells},
                     {portalEnds[second].second, b.cell, b.cells.empty() ? std::vector<GridCell>{b.cell} : b.cells}});
            }
        }
    }
}

void RoomWorldItems::Start(int64_t nowMs) {
    mStarted = true;
    mLastStepMs = nowMs;
    for (Tower& tower : mTowers) {
        // Turns a delay into a time: a delay of 3000 ms with a first tick at 10'000 gives 13'000.
        // Doing this twice would push the deadlines far into the future, hence the mStarted flag.
        tower.nextChargeAtMs += nowMs;
    }
    for (Flame& flame : mFlames) {
        flame.switchAtMs += nowMs;
    }
}

void RoomWorldItems::Tick(int64_t nowMs, const RoomPlayers& players, RoomOutbox& outbox) {
    if (!mStarted) {
        Start(nowMs);
        return;
    }
    if (nowMs - mLastStepMs < STEP_MS) {
        return;
    }
    // Counted from this tick and not from when the step was due, so a late tick delays the
    // following steps and missed ones are not made up.
    mLastStepMs = nowMs;
    Update update;
    StepTowers(nowMs, players, update);
    StepFlames(nowMs, update);
    StepPortals(nowMs, players, update);
    StepKeys(players, update);
    // Quiet steps send nothing.
    if (update.ids.empty()) {
        return;
    }
    WireObject push;
    push.putArray("i", std::move(update.ids));
    push.putArray("p", std::move(update.cells));
    push.putBytes("b", std::move(update.bytes));
    outbox.ToRoom("wiu", std::move(push));
}

void RoomWorldItems::StepTowers(int64_t nowMs, const RoomPlayers& players, Update& update) {
    for (Tower& tower : mTowers) {
        if (nowMs < tower.nextChargeAtMs) {
            continue;
        }
        // A tower with 3 charges announces levels 1, 2 and 3, one per CHARGE_STEP_MS, and looks
        // for a target when the next deadline has passed.
        if (tower.charge < tower.maxCharges) {
            ++tower.charge;
            tower.nextChargeAtMs = nowMs + CHARGE_STEP_MS;
            update.Add(tower.uniqueId, tower.cell, TESLA_CHARGE_LEVEL, {tower.charge});
            continue;
        }
        // Fully charged: the nearest playing robot in range is struck, and the tower rests before charging again.
        const RoomPlayer* nearest = nullptr;
        double best = std::numeric_limits<double>::max();
        for (const RoomPlayer& player : players.all()) {
            const double squared = player.position().DistanceSquaredTo(tower.at);
            // The strict comparison with best leaves a tie to the player who comes first in the
            // list.
            if (HubPlaying(player) && squared <= tower.rangeSquared && squared < best) {
                best = squared;
                nearest = &player;
            }
        }
        // The deadline stays in the past here, so a charged tower looks again on each step and
        // fires as soon as someone comes into range.
        if (!nearest) {
            continue;
        }
        // The strike is only announced; no damage is dealt here. The drop to level 0 goes out as a
        // second update after it, in the order in which clients receive them.
        update.Add(tower.uniqueId, tower.cell, TESLA_FIRING, {nearest->userId()});
        tower.charge = 0;
        update.Add(tower.uniqueId, tower.cell, TESLA_CHARGE_LEVEL, {tower.charge});
        tower.nextChargeAtMs = nowMs + tower.fireDelayMs;
    }
}

void RoomWorldItems::StepFlames(int64_t nowMs, Update& update) {
    for (Flame& flame : mFlames) {
        if (nowMs < flame.switchAtMs) {
            continue;
        }
        flame.burning = !flame.burning;
        // The state has just been flipped, so this picks the length of the phase now beginning. At
        // most one switch happens per step, even if a long gap covered several.
        flame.switchAtMs = nowMs + (flame.burning ? flame.burnMs : flame.pauseMs);
        update.Add(flame.uniqueId, flame.cell, flame.burning ? FLAME_START : FLAME_STOP, {});
    }
}

bool RoomWorldItems::InEnd(const PortalEnd& end, const RoomPoint& point) const {
    return std::any_of(end.cells.begin(), end.cells.end(),
                       [&](const GridCell& cell) { return mGrid.Contains(cell, point, 0); });
}

// The pointer leads into mTeleports and is invalid once an entry is added or erased.
RoomWorldItems::Teleport* RoomWorldItems::TeleportOf(int32_t userId) {
    const auto found = std::find_if(mTeleports.begin(), mTeleports.end(),
                                    [&](const Teleport& teleport) { return teleport.userId == userId; });
    return found == mTeleports.end() ? nullptr : &*found;
}

void RoomWorldItems::StepPortals(int64_t nowMs, const RoomPlayers& players, Update& update) {
    if (mPortals.empty()) {
        return;
    }
    for (const RoomPlayer& player : players.all()) {
        const bool inAnyEnd = std::any_of(mPortals.begin(), mPortals.end(), [&](const Portal& portal) {
            return InEnd(portal.a, player.position()) || InEnd(portal.b, player.position());
        });
        // While a player has an entry here, portals ignore it. Without this, arriving in the exit
        // would trigger the way back at once. Someone who stays inside an end after the timeout
        // also has to step out before a portal works again.
        if (Teleport* moved = TeleportOf(player.userId())) {
            // Checked again once confirmed (or given up on) and seen outside every end.
            if ((moved->confirmed || nowMs >= moved->untilMs) && !inAnyEnd) {
                std::erase_if(mTeleports, [&](const Teleport& teleport) { return teleport.userId == player.userId(); });
            }
            continue;
        }
        if (!HubPlaying(player) || !inAnyEnd) {
            continue;
        }
        for (const Portal& portal : mPortals) {
            // End a wins if the point lies in both ends, and the first matching portal ends the
            // loop, so a player triggers at most one portal per step.
            const bool inA = InEnd(portal.a, player.position());
            if (!inA && !InEnd(portal.b, player.position())) {
                continue;
            }
            const PortalEnd& entry = inA ? portal.a : portal.b;
            const PortalEnd& exit = inA ? portal.b : portal.a;
            const int32_t packedExit = PackCell(exit.cell);
            update.Add(entry.uniqueId, entry.cell, PORTAL_TRIGGERED, {player.userId(), packedExit});
            // The packed exit is kept because the confirmation has to name the same cell.
            mTeleports.push_back({player.userId(), packedExit, nowMs + TELEPORT_CONFIRM_MS, false});
            break;
        }
    }
}

bool RoomWorldItems::Confirm(int32_t userId, int32_t packedCell) {
    Teleport* moved = TeleportOf(userId);
    // Refuses a player with no pending move, a different exit and a second confirmation. A late
    // answer is still accepted while the entry exists. Confirming moves nobody: it lets
    // StepPortals drop the entry before the timeout.
    if (!moved || moved->packedCell != packedCell || moved->confirmed) {
        return false;
    }
    moved->confirmed = true;
    return true;
}

void RoomWorldItems::StepKeys(const RoomPlayers& players, Update& update) {
    const double reachSquared = KEY_REACH * KEY_REACH;
    for (Key& key : mKeys) {
        for (const RoomPlayer& player : players.all()) {
            // A key is taken per player and stays available to the others, so two players in reach
            // during the same step both get a pickup.
            if (!HubPlaying(player) || key.takenBy.contains(player.userId()) ||
                player.position().DistanceSquaredTo(key.at) > reachSquared) {
                continue;
            }
            key.takenBy.insert(player.userId());
            update.Add(key.uniqueId, key.cell, KEY_PICKUP, {player.userId()});
        }
    }
}

void RoomWorldItems::Forget(int32_t userId) {
    std::erase_if(mTeleports, [&](const Teleport& teleport) { return teleport.userId == userId; });
    for (Key& key : mKeys) {
        // A player who comes back can pick the key up again.
        key.takenBy.erase(userId);
    }
}

bool RoomWorldItems::HasDoorAt(const GridCell& cell) const {
    return mDoorCells.contains(cell);
}

}  // namespace tl::backend
