#pragma once

#include <cstdint>
#include <vector>

#include "base/Bytes.h"
#include "base/Ref.h"

namespace tl {

/// The positions of the players of one "es" push: entry i of every list belongs to the same player. Coordinates
/// are packed two to a word, each plus 1000, as the play scene decodes them.
class PositionInfo final : public virtual Object {
public:
    void Clear();

    /// Server user ids.
    std::vector<int32_t> pIds;
    /// Position x in bits 0-15, z in bits 16-31.
    std::vector<int32_t> pOriginsXZ;
    /// Position y in bits 0-15, look-at y in bits 16-31.
    std::vector<int32_t> pOriginsDirectionsY;
    /// Look-at x in bits 0-15, z in bits 16-31.
    std::vector<int32_t> pDirectionsXZ;
    /// Forward speed (sign bit 0, tenths in bits 1-11) and rotation speed (sign bit 12, tenths in bits 13-23).
    std::vector<int32_t> pSpeeds;
    /// The jump count; 0 when not jumping.
    std::vector<int32_t> pJumping;
    /// Strafe speed: tenths in bits 0-4, sign in bit 5.
    std::vector<int32_t> pStrafes;
};

/// The world-item updates of one "wiu" push, in list order.
class WorldItemUpdateInfo final : public virtual Object {
public:
    void Clear();

    /// Catalogue unique id of each updated world item.
    std::vector<int32_t> pIds;
    /// Its grid cell: x in bits 0-10, y in bits 11-20, z in bits 21-31.
    std::vector<int32_t> pPositions;
    /// The payloads one after the other; each item reads its own, whose first byte is the action.
    Bytes pRawActions;
};

/// One door's state, announced by the room or held in its entry snapshot.
class WorldItemDoorUpdatedInfo final : public virtual Object {
public:
    static constexpr int32_t STATE_OPENED = 1;
    static constexpr int32_t STATE_CLOSED = 2;

    WorldItemDoorUpdatedInfo(int32_t x, int32_t y, int32_t z, int32_t state) : x(x), y(y), z(z), state(state) {}

    /// The door's first occupied grid cell.
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    int32_t state = 0;
};

}  // namespace tl
