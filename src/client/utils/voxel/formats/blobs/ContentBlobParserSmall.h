#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "base/ByteArray.h"
#include "base/Bytes.h"
#include "base/Ref.h"
#include "base/Result.h"

namespace tl {

class ChunkManager;
class UserPetValueObject;
class UserPhotoValueObject;
class UserPrefabValueObject;

/// The tag reader of prefab blobs, versions 1 to 3, into a fresh record.
class ContentBlobParserPrefabV1 final {
public:
    /// Reads every entry to the end, setting bit t of `seen` for each tag t met; throws `DecodeError` for a cut
    /// value or an unknown tag.
    static void Import(ByteArray& bytes, UserPrefabValueObject& out, uint32_t& seen);
};

/// Prefab blobs (world prefabs and robot parts): the prefab data, its version and the layout it was made in.
class ContentBlobParserPrefab final {
public:
    static constexpr int8_t TYPE_CHUNK_DATA = 0;
    static constexpr int8_t TYPE_CHUNK_DATA_VERSION = 1;
    static constexpr int8_t TYPE_LAYOUT_ID = 2;
    static constexpr int8_t TYPE_ITEM_SELECTOR = 3;
    static constexpr int8_t TYPE_CAMERA_DATA = 4;
    static constexpr int8_t CURRENT_VERSION = 1;

    Result<Ref<UserPrefabValueObject>> Import(std::span<const uint8_t> rawBytes,
                                              Ref<UserPrefabValueObject> out = nullptr) const;
    /// The blob of the prefab that a chunk manager holds; fails when its prefab data cannot be written.
    Result<Bytes> Export(const ChunkManager& chunkManager, const std::string& layoutId) const;
};

/// The tag reader of pet blobs, version 1. The colour block colours the accessories that `out` holds when it is
/// met: those of the blob's own list, or those `out` came with when the blob has none.
class ContentBlobParserPetV1 final {
public:
    /// Reads every entry to the end; throws `DecodeError` for a cut value, an unknown tag or colours that do not
    /// read.
    static void Import(ByteArray& bytes, UserPetValueObject& out);
};

/// Pet blobs: the worn accessories and their colours.
class ContentBlobParserPet final {
public:
    static constexpr int8_t TYPE_ACCESSORIES = 0;
    static constexpr int8_t TYPE_ACCESSORY_COLORS = 1;
    static constexpr int8_t CURRENT_VERSION = 1;

    Result<Ref<UserPetValueObject>> Import(std::span<const uint8_t> rawBytes,
                                           Ref<UserPetValueObject> out = nullptr) const;
    Bytes Export(const UserPetValueObject& pet) const;
};

/// The tag reader of photo blobs, version 1, into a fresh record.
class ContentBlobParserPhotoV1 final {
public:
    /// Reads every entry to the end, setting bit t of `seen` for each tag t met; throws `DecodeError` for a cut
    /// value or an unknown tag.
    static void Import(ByteArray& bytes, UserPhotoValueObject& out, uint32_t& seen);
};

/// Photo blobs: the picture and its filter.
class ContentBlobParserPhoto final {
public:
    static constexpr int8_t TYPE_RAW_IMAGE = 0;
    static constexpr int8_t TYPE_FILTER = 1;
    static constexpr int8_t CURRENT_VERSION = 1;

    Result<Ref<UserPhotoValueObject>> Import(std::span<const uint8_t> rawBytes,
                                             Ref<UserPhotoValueObject> out = nullptr) const;
    Bytes Export(const UserPhotoValueObject& photo) const;
};

}  // namespace tl
