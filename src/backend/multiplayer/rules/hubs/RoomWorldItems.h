#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "backend/multiplayer/rules/WorldGrid.h"
#include "backend/store/PlacedItemList.h"
#include "base/Bytes.h"
#include "protocol/WireValue.h"

namespace tl::backend {

class CatalogPrices;
class RoomOutbox;
class RoomPlayers;

/// The world items of a room that the room alone drives, stepped every 100 ms: tesla towers charge and strike,
/// flame throwers burn and pause, portals send robots from one end to the other, keys are taken. Each step tells
/// the room what changed in one world-item update "wiu"; nothing here deals damage.
class RoomWorldItems final {
public:
    static constexpr int64_t STEP_MS = 100;
    static constexpr int64_t CHARGE_STEP_MS = 1000;
    /// How long a robot sent through a portal goes unchecked while the room waits for its "tcm".
    static constexpr int64_t TELEPORT_CONFIRM_MS = 2000;
    /// How near a robot must come to a key to take it.
    static constexpr double KEY_REACH = 24;

    // The catalogue types of the items, and their actions as the clients read them.
    static constexpr int32_t TYPE_PORTAL = 0;
    static constexpr int32_t TYPE_FIRE_EMITTER = 1;
    static constexpr int32_t TYPE_TESLA_TOWER = 2;
    static constexpr int32_t TYPE_KEY = 52;
    static constexpr int32_t TYPE_DOOR = 85;
    static constexpr int8_t TESLA_CHARGE_LEVEL = 0;
    static constexpr int8_t TESLA_FIRING = 1;
    static constexpr int8_t FLAME_START = 0;
    static constexpr int8_t FLAME_STOP = 2;
    static constexpr int8_t PORTAL_TRIGGERED = 1;
    static constexpr int8_t KEY_PICKUP = 0;

    RoomWorldItems(const std::vector<PlacedItem>& items, const std::string& layoutId, const CatalogPrices& catalogues);

    /// One step of the items, when 100 ms have passed since the last; the update goes to the whole room.
    void Tick(int64_t nowMs, const RoomPlayers& players, RoomOutbox& outbox);
    /// A player's confirmation of a portal move ("tcm"); false when the room sent that player no such move.
    bool Confirm(int32_t userId, int32_t packedCell);
    /// A player left: their keys and portal moves are forgotten, so that a next visit takes the keys again.
    void Forget(int32_t userId);
    /// Whether a door of the room's world takes the cell.
    bool HasDoorAt(const GridCell& cell) const;

    /// A cell packed as "wiu" and "tcm" carry it: x in bits 0 to 10, y in 11 to 20, z in 21 to 31.
    static int32_t PackCell(const GridCell& cell);

    size_t towerCount() const { return mTowers.size(); }
    size_t flameCount() const { return mFlames.size(); }
    size_t portalCount() const { return mPortals.size(); }
    size_t keyCount() const { return mKeys.size(); }

private:
    struct Tower {
        int32_t uniqueId = 0;
        GridCell cell{};
        RoomPoint at;
        double rangeSquared = 0;
        int32_t maxCharges = 0;
        int64_t fireDelayMs = 0;
        int32_t charge = 0;
        int64_t nextChargeAtMs = 0;
    };
    struct Flame {
        int32_t uniqueId = 0;
        GridCell cell{};
        bool burning = false;
        /// The flame burns "chargetime" ms and pauses "fireduration" ms: the names are swapped, as worlds have them.
        int64_t burnMs = 0;
        int64_t pauseMs = 0;
        int64_t switchAtMs = 0;
    };
    struct PortalEnd {
        int32_t uniqueId = 0;
        GridCell cell{};
        std::vector<GridCell> cells;
    };
    struct Portal {
        PortalEnd a;
        PortalEnd b;
    };
    struct Key {
        int32_t uniqueId = 0;
        GridCell cell{};
        RoomPoint at;
        std::set<int32_t> takenBy;
    };
    /// A robot that a portal moved: unchecked until its confirmation or the time runs out, and then until it has
    /// been seen outside every portal end, so that the exit does not send it straight back.
    struct Teleport {
        int32_t userId = -1;
        int32_t packedCell = 0;
        int64_t untilMs = 0;
        bool confirmed = false;
    };

    /// One step's update: the items' parts in order.
    struct Update {
        WireValue::Array ids;
        WireValue::Array cells;
        Bytes bytes;
        void Add(int32_t uniqueId, const GridCell& cell, int8_t action, std::initializer_list<int32_t> ints);
    };

    void Start(int64_t nowMs);
    void StepTowers(int64_t nowMs, const RoomPlayers& players, Update& update);
    void StepFlames(int64_t nowMs, Update& update);
    void StepPortals(int64_t nowMs, const RoomPlayers& players, Update& update);
    void StepKeys(const RoomPlayers& players, Update& update);
    bool InEnd(const PortalEnd& end, const RoomPoint& point) const;
    Teleport* TeleportOf(int32_t userId);

    WorldGrid mGrid;
    std::vector<Tower> mTowers;
    std::vector<Flame> mFlames;
    std::vector<Portal> mPortals;
    std::vector<Key> mKeys;
    std::set<GridCell> mDoorCells;
    std::vector<Teleport> mTeleports;
    int64_t mLastStepMs = 0;
    /// The timers count from the room's first step, on the world's clock.
    bool mStarted = false;
};

}  // namespace tl::backend
