#include "client/utils/voxel/formats/blobs/ContentBlobParserSmall.h"

#include <optional>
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

constexpr int8_t SMALL_BLOB_VERSION_1 = 1;
constexpr int8_t PREFAB_BLOB_VERSION_3 = 3;
constexpr size_t PET_ACCESSORY_ID_BYTES = 4;

template <class Record>
Result<Ref<Record>> Refuse(std::string_view kind, const std::string& why) {
    return Result<Ref<Record>>::Fail(std::string(kind) + " blob: " + why);
}

}  // namespace

Result<Ref<UserPrefabValueObject>> ContentBlobParserPrefab::Import(std::span<const uint8_t> rawBytes,
                                                                   Ref<UserPrefabValueObject> out) const {
    if (!out) {
        out = New<UserPrefabValueObject>();
    }
    if (rawBytes.empty()) {
        return out;
    }
    try {
        ByteArray bytes = BlobTagReader::InflateOrAsItCame(rawBytes);
        const int8_t version = bytes.readByte();
        if (version < SMALL_BLOB_VERSION_1 || version > PREFAB_BLOB_VERSION_3) {
            return Refuse<UserPrefabValueObject>("prefab", "unknown version " + std::to_string(version));
        }
        std::optional<Bytes> chunkData;
        std::optional<int32_t> chunkVersion;
        std::optional<std::string> layoutId;
        std::optional<Bytes> selector;
        std::optional<Bytes> camera;
        while (bytes.bytesAvailable() > 0) {
            const int8_t tag = bytes.readByte();
            switch (tag) {
            case TYPE_CHUNK_DATA:
                chunkData = BlobTagReader::ReadBytesField(bytes);
                break;
            case TYPE_CHUNK_DATA_VERSION:
                chunkVersion = bytes.readInt();
                break;
            case TYPE_LAYOUT_ID:
                layoutId = bytes.readUTF();
                break;
            case TYPE_ITEM_SELECTOR:
                selector = BlobTagReader::ReadBytesField(bytes);
                break;
            case TYPE_CAMERA_DATA:
                camera = BlobTagReader::ReadBytesField(bytes);
                break;
            default:
                BlobTagReader::UnknownTag("prefab", tag);
            }
        }
        if (chunkData) {
            out->ChunkData = std::move(chunkData);
        }
        if (chunkVersion) {
            out->ChunkDataVersion = *chunkVersion;
        }
        if (layoutId) {
            out->LayoutId = std::move(layoutId);
        }
        if (selector) {
            out->ItemSelectorData = std::move(*selector);
        }
        if (camera) {
            out->setCameraData(*camera);
        }
        return out;
    } catch (const DecodeError& error) {
        return Refuse<UserPrefabValueObject>("prefab", error.what());
    }
}

Result<Bytes> ContentBlobParserPrefab::Export(const ChunkManager& chunkManager, const std::string& layoutId) const {
    const auto prefab = PrefabParser::Export(chunkManager);
    if (!prefab.ok()) {
        return Result<Bytes>::Fail(prefab.error());
    }
    ByteArray out;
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
        std::optional<std::vector<Ref<BasePetAccessoryMeshValueObject>>> accessories;
        std::optional<Bytes> colorBlock;
        while (bytes.bytesAvailable() > 0) {
            const int8_t tag = bytes.readByte();
            if (tag == TYPE_ACCESSORIES) {
                const int32_t count = bytes.readInt();
                if (count < 0) {
                    throw DecodeError("negative count of accessories");
                }
                bytes.require(static_cast<size_t>(count) * PET_ACCESSORY_ID_BYTES, "accessories");
                accessories.emplace();
                for (int32_t i = 0; i < count; ++i) {
                    auto accessory = New<BasePetAccessoryMeshValueObject>();
                    accessory->UniqueId = bytes.readInt();
                    accessories->push_back(accessory);
                }
            } else if (tag == TYPE_ACCESSORY_COLORS) {
                // The colour block runs to the end of the blob: it carries no length of its own.
                const size_t start = bytes.position();
                colorBlock = Bytes(bytes.data() + start, bytes.data() + bytes.length());
                bytes.setPosition(bytes.length());
            } else {
                BlobTagReader::UnknownTag("pet", tag);
            }
        }
        auto read = New<UserPetValueObject>();
        read->Accessories = accessories ? accessories : out->Accessories;
        if (colorBlock && !read->SetColorsFromByteArray(*colorBlock)) {
            throw DecodeError("accessory colours");
        }
        out->Accessories = read->Accessories;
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
    const size_t count = pet.Accessories ? pet.Accessories->size() : 0;
    out.writeInt(static_cast<int32_t>(count));
    for (size_t i = 0; i < count; ++i) {
        out.writeInt((*pet.Accessories)[i]->UniqueId);
    }
    out.writeByte(TYPE_ACCESSORY_COLORS);
    out.writeBytes(pet.GetColorsAsByteArray());
    out.compress();
    return out.takeBytes();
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
        std::optional<Bytes> picture;
        std::optional<int32_t> filter;
        while (bytes.bytesAvailable() > 0) {
            const int8_t tag = bytes.readByte();
            if (tag == TYPE_RAW_IMAGE) {
                picture = BlobTagReader::ReadBytesField(bytes);
            } else if (tag == TYPE_FILTER) {
                filter = bytes.readInt();
            } else {
                BlobTagReader::UnknownTag("photo", tag);
            }
        }
        if (picture) {
            out->PhotoRawData = std::move(picture);
        }
        if (filter) {
            out->FilterId = *filter;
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
    BlobTagReader::WriteBytesField(out, photo.PhotoRawData.value_or(Bytes{}));
    out.writeByte(TYPE_FILTER);
    out.writeInt(photo.FilterId);
    out.compress();
    return out.takeBytes();
}

}  // namespace tl
