#pragma once

#include <cstdint>
#include <span>

#include "base/ByteArray.h"
#include "base/Bytes.h"
#include "base/Ref.h"
#include "base/Result.h"

namespace tl {

class Arena;
class UserArenaValueObject;

/// The tag reader of world blobs, versions 1 and 2: it reads the entries after the version byte into a fresh
/// record and says which tags it met.
class ContentBlobParserArenaV1 final {
public:
    /// Reads every entry to the end, setting bit t of `seen` for each tag t met; throws `DecodeError` for a cut
    /// value or an unknown tag.
    static void Import(ByteArray& bytes, UserArenaValueObject& out, uint32_t& seen);
};

/// World blobs (homes too): the chunk data, the placed items and the scenery of a world.
class ContentBlobParserArena final {
public:
    static constexpr int8_t TYPE_CHUNK_DATA = 0;
    static constexpr int8_t TYPE_CHUNK_DATA_VERSION = 1;
    static constexpr int8_t TYPE_MESH_DATA = 2;
    static constexpr int8_t TYPE_MESH_DATA_VERSION = 3;
    static constexpr int8_t TYPE_LAYOUT_ID = 4;
    static constexpr int8_t TYPE_FLOOR_COLORS = 5;
    static constexpr int8_t TYPE_SKYDOME_COLORS = 6;
    static constexpr int8_t TYPE_SKYDOME_ID = 7;
    static constexpr int8_t TYPE_LANDSCAPE_ID = 8;
    static constexpr int8_t TYPE_ITEM_SELECTOR = 9;
    static constexpr int8_t TYPE_CAMERA_DATA = 10;
    static constexpr int8_t TYPE_FOG_INTENSITY = 11;
    static constexpr int8_t TYPE_WATER_LEVEL = 12;
    static constexpr int8_t TYPE_WATER_FOG_COLOR = 13;
    static constexpr int8_t TYPE_OFFICIAL_WORLD_MARKER = 14;
    static constexpr int8_t TYPE_WORLD_MUSIC_ID = 15;
    static constexpr int8_t CURRENT_VERSION = 1;

    /// Fills `out` (a new record when null) from a world blob: whole, or not at all with the reason. No bytes fill
    /// nothing; a version other than 1 or 2 is refused.
    Result<Ref<UserArenaValueObject>> Import(std::span<const uint8_t> rawBytes,
                                             Ref<UserArenaValueObject> out = nullptr) const;
    /// The blob of an arena: its chunks, its placed items and its record's scenery.
    Bytes Export(Arena& arena) const;
};

}  // namespace tl
