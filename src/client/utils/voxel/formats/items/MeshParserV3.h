#pragma once

#include <cstdint>

#include "base/ByteArray.h"
#include "base/Ref.h"

namespace tl {

class BaseVoxelMeshValueObject;

/// The tagged record of one placed item (list version 2): a tag byte and its value, up to the record's end.
class MeshParserV3 final {
public:
    static constexpr int8_t CATALOG = 0;
    static constexpr int8_t UNIQUE_ID = 1;
    static constexpr int8_t ROTATION = 2;
    static constexpr int8_t GRID_POS = 3;
    static constexpr int8_t FACE = 4;
    static constexpr int8_t TILE_COUNT = 5;
    static constexpr int8_t CONNECTED_POS = 6;
    static constexpr int8_t SKIN = 7;
    static constexpr int8_t EXTRA_PROPERTY_TEXT = 8;
    static constexpr int8_t EXTRA_PROPERTY_CONTENT_ID = 9;
    static constexpr int8_t EXTRA_PROPERTY_CONTENT_COUNTRY = 10;
    static constexpr int8_t EXTRA_PROPERTY_CONTENT_VERSION = 11;
    static constexpr int8_t EXTRA_PROPERTY_CONTENT_GAME_MODE = 12;
    static constexpr int8_t EXTRA_PROPERTY_CONTENT_STATE = 13;
    static constexpr int8_t EXTRA_PROPERTY_EXPIRATION_DATE = 14;
    static constexpr int8_t EXTRA_PROPERTY_SERVER_GUID = 15;
    static constexpr int8_t EXTRA_PROPERTY_CONTENT_GROUP = 16;
    static constexpr int8_t EXTRA_PROPERTY_EXTRA_BYTES = 17;
    static constexpr int8_t EXTRA_PROPERTY_OWNER_ID = 18;
    static constexpr int8_t EXTRA_PROPERTY_OWNER_NAME = 19;
    static constexpr int8_t EXTRA_PROPERTY_OWNER_SITE = 20;
    static constexpr int8_t EXTRA_PROPERTY_UNUSED = 21;
    static constexpr int8_t EXTRA_PROPERTY_CONTENT_NAME = 22;
    static constexpr int8_t EXTRA_PROPERTY_CONTENT_LIKES = 23;
    static constexpr int8_t EXTRA_PROPERTY_CONTENT_COMMENTS = 24;
    static constexpr int8_t EXTRA_PROPERTY_CONTENT_PLAYS = 25;
    static constexpr int8_t EXTRA_PROPERTY_ROTATION = 26;
    static constexpr int8_t EXTRA_PROPERTY_USERS_INTERACTED = 27;
    static constexpr int8_t EXTRA_PROPERTY_PET_ACTIONS = 28;
    static constexpr int8_t EXTRA_PROPERTY_IS_ACTIVE = 29;
    static constexpr int8_t EXTRA_PROPERTY_OWNER_SOCIAL_ID = 30;
    static constexpr int8_t EXTRA_PROPERTY_OWNER_PROFILE_ID = 31;

    /// Decodes the record that fills `bytes` from its position to its end into `out` (a new record when null).
    /// Throws `DecodeError` for a cut value or a tag without an entry, whose value could not be skipped; `out` is
    /// then unchanged, since the record is decoded into a fresh one first.
    static Ref<BaseVoxelMeshValueObject> Import(ByteArray& bytes, Ref<BaseVoxelMeshValueObject> out = nullptr);
    /// The record of `mesh`, uncompressed, with its position at 0.
    static ByteArray Export(const BaseVoxelMeshValueObject& mesh);
};

}  // namespace tl
