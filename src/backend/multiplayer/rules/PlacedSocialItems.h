#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/store/PlacedItemList.h"
#include "protocol/WireValue.h"

namespace tl::backend {

class CatalogPrice;

/// The social items that players have placed in one room: where each stands, whose it is, how many uses it has
/// left and who has used it. The room is their only authority: it counts the uses, not the players' games. They
/// end with the room, or at their end time; a used-up item ends 10 s after its last use.
class PlacedSocialItems final {
public:
    /// How long a used-up item still stands, in ms.
    static constexpr int64_t SPENT_LINGER_MS = 10000;
    /// The largest world the decoders accept, in cells: 16 x 9 x 16 chunks of 16.
    static constexpr int32_t MAX_WORLD_CELLS_X = 256;
    static constexpr int32_t MAX_WORLD_CELLS_Y = 144;
    static constexpr int32_t MAX_WORLD_CELLS_Z = 256;
    /// The most picture bytes that a use passes on to the room (a selfie's photo).
    static constexpr size_t MAX_PICTURE_BYTES = 64 * 1024;
    /// The state of an item without a count of uses ("InitialState"), which any number of uses leave standing.
    static constexpr int32_t UNCOUNTED = -1;

    struct Item {
        std::string serverId;
        int32_t uniqueId = 0;
        int32_t type = -1;
        int32_t ownerUserId = -1;
        bool singleUse = false;
        int32_t rewardTier = 0;
        RoomItemRecord record;
        RoomItemStamp stamp;
        /// The picture that the last use brought; empty for none.
        Bytes picture;
        int64_t endMs = 0;
    };

    /// What a use of an item came to.
    enum class UseResult { Refused, Used, UsedUp };

    /// Drops the items whose end has come.
    void Expire(int64_t nowMs);
    /// How many of an item stand, and how many of them one player placed.
    int32_t CountOf(int32_t uniqueId) const;
    int32_t CountOf(int32_t uniqueId, int32_t ownerUserId) const;
    /// Whether every cell of the record lies in a world and no standing item takes it.
    bool MayStand(const PlacedItem& placement) const;
    /// Places an item; its uses come from the catalogue's "InitialState".
    Item& Place(Item item);
    Item* Find(const std::string& serverId);
    /// One use by an actor: refused when none is left or the actor has used a single-use item; the last use
    /// shortens the item's life to `SPENT_LINGER_MS`.
    UseResult Use(Item& item, int32_t actorId, int64_t nowMs);
    /// The record of an item as it stands now, with its uses left and who used it.
    static Bytes RecordOf(const Item& item);
    /// The standing items as a room's snapshot lists them under "ri".
    WireValue::Array Snapshot() const;
    /// The wire object of an item, as "uri" and the snapshot carry it.
    static WireObject ObjectOf(const Item& item);

private:
    std::vector<Item> mItems;
};

}  // namespace tl::backend
