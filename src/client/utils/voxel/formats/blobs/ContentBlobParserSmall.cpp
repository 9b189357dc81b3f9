/*
 * Reads and writes the blobs of prefabs, pets and photos. Each Import inflates the bytes, checks
 * the version byte, lets its tag loop fill a scratch record and then passes the result to the
 * caller's record; a DecodeError on the way becomes a failed result that names the kind. Prefabs
 * and photos hand over only the fields whose tags were met, while pets start from the caller's
 * accessories and hand the whole list back. Each Export writes the version and the tagged values,
 * and compresses last.
 */
#include "client/utils/voxel/formats/blobs/ContentBlobParserSmall.h"

#include <vector>

#include "base/DecodeError.h"
#include "client/utils/voxel/formats/blobs/BlobTagReader.h"
#include "client/utils/voxel/formats/prefabs/PrefabParser.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"

namespace tl {
namespace {

// The only version that pets and photos accept, and the lowest of the range 1 to 3 that prefabs
// accept.
constexpr int8_t SMALL_BLOB_VERSION_1 = 1;
constexpr int8_t PREFAB_BLOB_VERSION_3 = 3;
// Width of one accessory id in the stream, an int32; it must match the readInt in the loop that
// reads the ids.
constexpr size_t PET_ACCESSORY_ID_BYTES = 4;

// Record appears only in the return type, so callers have to name it. Refuse with "pet" and
// "unknown version 2" gives the error "pet blob: unknown version 2".
template <class Record>
Result<Ref<Record>> Refuse(std::string_view kind, const std::string& why) {
    return Result<Ref<Record>>::Fail(std::string(kind) + " blob: " + why);
}

}  // namespace

// Tag numbers have meaning only within one kind of blob: 2 is the layout id here, but the item
// data in a world blob. A repeated tag overwrites the earlier value.
void ContentBlobParserPrefabV1::Import(ByteArray& bytes, UserPrefabValueObject& out, uint32_t& seen) {
    using Tags = ContentBlobParserPrefab;
    while (bytes.bytesAvailable() > 0) {
        const int8_t tag = bytes.readByte();
        switch (tag) {
        case Tags::TYPE_CHUNK_DATA:
            out.ChunkData = BlobTagReader::ReadBytesField(bytes);
            break;
        case Tags::TYPE_CHUNK_DATA_VERSION:
            out.ChunkDataVersion = bytes.readInt();
            break;
        case Tags::TYPE_LAYOUT_ID:
            out.LayoutId = bytes.readUTF();
            break;
        case Tags::TYPE_ITEM_SELECTOR:
            out.ItemSelectorData = BlobTagReader::ReadBytesField(bytes);
            break;
        case Tags::TYPE_CAMERA_DATA:
            out.setCameraData(BlobTagReader::ReadBytesField(bytes));
            break;
        default:
            BlobTagReader::UnknownTag("prefab", tag);
        }
        BlobTagReader::MarkSeen(seen, tag);
    }
}

Result<Ref<UserPrefabValueObject>> ContentBlobParserPrefab::Import(std::span<const uint8_t> rawBytes,
                                                                   Ref<UserPrefabValueObject> out) const {
    if (!out) {
        out = New<UserPrefabValueObject>();
    }
    if (rawBytes.empty()) {
        return out;
    }
    try {
        // When the bytes do not inflate, their first byte is taken as the version, so bytes of
        // some other format are turned down by the version check or the tag loop, not by the
        // inflation.
        ByteArray bytes = BlobTagReader::InflateOrAsItCame(rawBytes);
        const int8_t version = bytes.readByte();
        if (version < SMALL_BLOB_VERSION_1 || version > PREFAB_BLOB_VERSION_3) {
            return Refuse<UserPrefabValueObject>("prefab", "unknown version " + std::to_string(version));
        }
        auto read = New<UserPrefabValueObject>();
        uint32_t seen = 0;
        ContentBlobParserPrefabV1::Import(bytes, *read, seen);
        // The scratch record is dropped on return, so its values can be moved out. Fields whose
        // tag did not come keep what the caller's record had.
        if (BlobTagReader::WasSeen(seen, TYPE_CHUNK_DATA)) {
            out->ChunkData = std::move(read->ChunkData);
        }
        if (BlobTagReader::WasSeen(seen, TYPE_CHUNK_DATA_VERSION)) {
            out->ChunkDataVersion = read->ChunkDataVersion;
        }
        if (BlobTagReader::WasSeen(seen, TYPE_LAYOUT_ID)) {
            out->LayoutId = std::move(read->LayoutId);
        }
        if (BlobTagReader::WasSeen(seen, TYPE_ITEM_SELECTOR)) {
            out->ItemSelectorData = std::move(read->ItemSelectorData);
        }
        if (BlobTagReader::WasSeen(seen, TYPE_CAMERA_DATA)) {
            out->setCameraData(read->CameraData());
        }
        return out;
    } catch (const DecodeError& error) {
        return Refuse<UserPrefabValueObject>("prefab", error.what());
    }
}

Result<Bytes> ContentBlobParserPrefab::Export(const ChunkManager& chunkManager, const std::string& layoutId) const {
    const auto prefab = PrefabParser::Export(chunkManager);
    if (!prefab.ok()) {
        // Passes the parser's error on as it is, without the kind prefix that Refuse adds.
        return Result<Bytes>::Fail(prefab.error());
    }
    ByteArray out;
    // Item selector and camera data get no entry, so reading this blob into an existing record
    // keeps that record's own.
    out.writeByte(CURRENT_VERSION);
    out.writeByte(TYPE_CHUNK_DATA);
    BlobTagReader::WriteBytesField(out, prefab.value());
    out.writeByte(TYPE_CHUNK_DATA_VERSION);
    out.writeInt(PrefabParser::CurrentVersion());
    out.writeByte(TYPE_LAYOUT_ID);
    out.writeUTF(layoutId);
    out.compress();
    return out.takeBytes();
}

// Keeps no mask of tags: the caller puts the accessories to keep into the record beforehand and
// takes the whole list back afterwards.
void ContentBlobParserPetV1::Import(ByteArray& bytes, UserPetValueObject& out) {
    using Tags = ContentBlobParserPet;
    while (bytes.bytesAvailable() > 0) {
        const int8_t tag = bytes.readByte();
        if (tag == Tags::TYPE_ACCESSORIES) {
            const int32_t count = bytes.readInt();
            // Must come before the cast below, which would turn -1 into a huge unsigned number.
            if (count < 0) {
                throw DecodeError("negative count of accessories");
            }
            // Checks the whole list before any accessory is created: a count of 3 needs 12 bytes.
            bytes.require(static_cast<size_t>(count) * PET_ACCESSORY_ID_BYTES, "accessories");
            std::vector<Ref<BasePetAccessoryMeshValueObject>> accessories;
            for (int32_t i = 0; i < count; ++i) {
                auto accessory = New<BasePetAccessoryMeshValueObject>();
                accessory->UniqueId = bytes.readInt();
                accessories.push_back(accessory);
            }
            out.Accessories = std::move(accessories);
        } else if (tag == Tags::TYPE_ACCESSORY_COLORS) {
            // The colour block runs to the end of the blob: it carries no length of its own.
            const Bytes block(bytes.data() + bytes.position(), bytes.data() + bytes.length());
            // The block was taken through pointers, which does not move the position. Without this
            // step the loop would go on to read the colours as tags.
            bytes.setPosition(bytes.length());
            if (!out.SetColorsFromByteArray(block)) {
                throw DecodeError("accessory colours");
            }
        } else {
            BlobTagReader::UnknownTag("pet", tag);
        }
    }
}

Result<Ref<UserPetValueObject>> ContentBlobParserPet::Import(std::span<const uint8_t> rawBytes,
                                                             Ref<UserPetValueObject> out) const {
    if (!out) {
        out = New<UserPetValueObject>();
    }
    if (rawBytes.empty()) {
        return out;
    }
    try {
        ByteArray bytes = BlobTagReader::Inflate(rawBytes);
        const int8_t version = bytes.readByte();
        if (version != SMALL_BLOB_VERSION_1) {
            return Refuse<UserPetValueObject>("pet", "unknown version " + std::to_string(version));
        }
        auto read = New<UserPetValueObject>();
        // Gives the colour entry accessories to work on when the blob has no list of its own; a
        // list in the blob replaces these.
        read->Accessories = out->Accessories;
        ContentBlobParserPetV1::Import(bytes, *read);
        out->Accessories = read->Accessories;
        // Derived from the list, so it is set again after each read; a missing list and an empty
        // one both give false.
        out->HasAccessories = out->Accessories && !out->Accessories->empty();
        return out;
    } catch (const DecodeError& error) {
        return Refuse<UserPetValueObject>("pet", error.what());
    }
}

Bytes ContentBlobParserPet::Export(const UserPetValueObject& pet) const {
    ByteArray out;
    out.writeByte(CURRENT_VERSION);
    out.writeByte(TYPE_ACCESSORIES);
    // No list and an empty list both go out as a count of 0, which Import reads back as an empty
    // list.
    const size_t count = pet.Accessories ? pet.Accessories->size() : 0;
    out.writeInt(static_cast<int32_t>(count));
    for (size_t i = 0; i < count; ++i) {
        out.writeInt((*pet.Accessories)[i]->UniqueId);
    }
    // Has to stay the last entry: the colours are written without a length and the reader takes
    // everything up to the end, so an accessory list after them would be read as colours.
    out.writeByte(TYPE_ACCESSORY_COLORS);
    out.writeBytes(pet.GetColorsAsByteArray());
    out.compress();
    return out.takeBytes();
}

void ContentBlobParserPhotoV1::Import(ByteArray& bytes, UserPhotoValueObject& out, uint32_t& seen) {
    using Tags = ContentBlobParserPhoto;
    while (bytes.bytesAvailable() > 0) {
        const int8_t tag = bytes.readByte();
        if (tag == Tags::TYPE_RAW_IMAGE) {
            out.PhotoRawData = BlobTagReader::ReadBytesField(bytes);
        } else if (tag == Tags::TYPE_FILTER) {
            out.FilterId = bytes.readInt();
        } else {
            BlobTagReader::UnknownTag("photo", tag);
        }
        // Only tags 0 and 1 get here, as UnknownTag throws for the rest.
        BlobTagReader::MarkSeen(seen, tag);
    }
}

Result<Ref<UserPhotoValueObject>> ContentBlobParserPhoto::Import(std::span<const uint8_t> rawBytes,
                                                                 Ref<UserPhotoValueObject> out) const {
    if (!out) {
        out = New<UserPhotoValueObject>();
    }
    if (rawBytes.empty()) {
        return out;
    }
    try {
        ByteArray bytes = BlobTagReader::Inflate(rawBytes);
        const int8_t version = bytes.readByte();
        if (version != SMALL_BLOB_VERSION_1) {
            return Refuse<UserPhotoValueObject>("photo", "unknown version " + std::to_string(version));
        }
        auto read = New<UserPhotoValueObject>();
        uint32_t seen = 0;
        ContentBlobParserPhotoV1::Import(bytes, *read, seen);
        // A blob with only a filter entry changes the filter and keeps the caller's picture.
        if (BlobTagReader::WasSeen(seen, TYPE_RAW_IMAGE)) {
            out->PhotoRawData = std::move(read->PhotoRawData);
        }
        if (BlobTagReader::WasSeen(seen, TYPE_FILTER)) {
            out->FilterId = read->FilterId;
        }
        return out;
    } catch (const DecodeError& error) {
        return Refuse<UserPhotoValueObject>("photo", error.what());
    }
}

Bytes ContentBlobParserPhoto::Export(const UserPhotoValueObject& photo) const {
    ByteArray out;
    out.writeByte(CURRENT_VERSION);
    out.writeByte(TYPE_RAW_IMAGE);
    // A missing picture goes out as a field of length 0, which Import reads back as an empty
    // picture, not a missing one.
    BlobTagReader::WriteBytesField(out, photo.PhotoRawData.value_or(Bytes{}));
    out.writeByte(TYPE_FILTER);
    out.writeInt(photo.FilterId);
    out.compress();
    return out.takeBytes();
}

}  // namespace tl
