#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Bytes.h"

namespace tl::backend {

struct CreationRow;

/// A cell of a voxel grid.
using GridCell = std::array<int32_t, 3>;

/// One item placed in a stored world or robot, as its placed-item list records it.
struct PlacedItem {
    std::string catalogId;
    int32_t uniqueId = 0;
    /// The skin's unique id; -1 for the item's default skin.
    int32_t skinId = -1;
    int32_t rotation = 0;
    int32_t face = 0;
    GridCell cell{};
    /// Every cell that the item takes, its own cell among them.
    std::vector<GridCell> cells;
    /// The cell of the item that this one is linked to (the other end of a portal), if any.
    std::optional<GridCell> connected;
};

/// What a room sets in the record of an item that a player placed in it, in place of what the placer's game wrote.
struct RoomItemStamp {
    int32_t ownerActorId = 0;
    std::string ownerName;
    std::string ownerProfileId;
    std::string ownerSite;
    /// The placer's message, as moderation left it; empty for none.
    std::string text;
    /// The uses left; -1 for an item without uses.
    int32_t state = -1;
    double expirationMs = 0;
    /// The actors who have used a single-use item.
    std::vector<int32_t> usedBy;
};

/// A room item's placement record as read: the placement, the placer's message, and the record's other fields
/// (the linked creation's) as they came, re-written whole after the room's own fields.
struct RoomItemRecord {
    PlacedItem item;
    std::string text;
    Bytes otherFields;
};

/// The backend's own reader of placed-item lists (version 2 of tagged records; version 1 read), bounded as the
/// client's decoder is: inflation has a limit, and every count is checked against the bytes left before anything
/// is allocated. A list reads wholly or not at all.
class PlacedItemList final {
public:
    static constexpr int32_t VERSION_1 = 1;
    static constexpr int32_t VERSION_2 = 2;
    static constexpr size_t INFLATE_LIMIT = 16 * 1024 * 1024;

    /// The items of a compressed list; none for a list that does not read. No bytes are no items.
    static std::optional<std::vector<PlacedItem>> Read(std::span<const uint8_t> list, int32_t version);
    /// One compressed tagged record, as a room item's placement carries it; none when it does not read.
    static std::optional<PlacedItem> ReadRecord(std::span<const uint8_t> record);
    /// A room item's compressed tagged record with the fields that the room sets apart; none when it does not read.
    static std::optional<RoomItemRecord> ReadRoomRecord(std::span<const uint8_t> record);
    /// The compressed record of a room item, with the room's own fields written over the placer's.
    static Bytes WriteRoomRecord(const RoomItemRecord& record, const RoomItemStamp& stamp);
    /// The items of a stored world or home (its save's "m") or robot (its weapons, "l"); none when unreadable.
    static std::optional<std::vector<PlacedItem>> OfCreation(const CreationRow& creation);
    /// A compressed list of version 2, as the game writes it: every field of each item, a linked cell only when
    /// the item has one.
    static Bytes Write(std::span<const PlacedItem> items);
};

}  // namespace tl::backend
