/*
 * Stores a placed item as a run of tagged values, so that fields at their unset value can be left
 * out. `Export` writes the basic fields in every record and the others where they hold something.
 * `Import` loops over the tags until the buffer ends, letting `ReadTag` store each value in a
 * fresh record, and copies that into the caller's record only after the whole buffer has decoded.
 * A tag carries no length, so writer and reader must agree on the width of each value.
 */
#include "client/utils/voxel/formats/items/MeshParserV3.h"

#include <memory>
#include <optional>
#include <string>

#include "base/DecodeError.h"
#include "client/utils/voxel/IntVector.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"

namespace tl {
namespace {

// Three int32 coordinates per cell, used to check a stored count against the bytes left.
constexpr int32_t MESH_V3_CELL_BYTES = 12;
constexpr int32_t MESH_V3_ACTOR_BYTES = 4;

// Null and empty text are both left out, so an empty text reads back as the field's default.
void WriteTextIfSet(ByteArray& out, int8_t tag, const std::optional<std::string>& text) {
    if (text && !text->empty()) {
        out.writeByte(tag);
        out.writeUTF(*text);
    }
}

// Unlike `WriteTextIfSet`, this stores empty text too, so null and empty stay distinct after a
// round trip.
void WriteTextIfPresent(ByteArray& out, int8_t tag, const std::optional<std::string>& text) {
    if (text) {
        out.writeByte(tag);
        out.writeUTF(*text);
    }
}

// `unset` has to match the value that a fresh record holds, since that is what the reader keeps
// when the tag is absent. With -1 as unset, 0 is still written and takes 5 bytes, tag included.
void WriteIntIfSet(ByteArray& out, int8_t tag, int32_t value, int32_t unset) {
    if (value != unset) {
        out.writeByte(tag);
        out.writeInt(value);
    }
}

/// A count read from the data, checked against the bytes that its entries need before anything is allocated.
int32_t ReadCheckedCount(ByteArray& bytes, int32_t entryBytes, std::string_view what) {
    const int32_t count = bytes.readInt();
    if (count < 0) {
        throw DecodeError("negative count of " + std::string(what));
    }
    // Widened before multiplying so that a large count cannot overflow int32: 200,000,000 cells of
    // 12 bytes come to 2,400,000,000.
    bytes.require(static_cast<size_t>(count) * entryBytes, what);
    return count;
}

// Consumes exactly the value that belongs to the tag. One byte too many or too few would make the
// next tag be read from the middle of a value. Tags may come in any order, and a repeated one
// overwrites the earlier value.
void ReadTag(ByteArray& bytes, int8_t tag, BaseVoxelMeshValueObject& vo) {
    // Dereferenced for every tag, so the record must already have its extra data.
    MeshExtraData& extra = *vo.ExtraData;
    switch (tag) {
    case MeshParserV3::CATALOG:
        vo.CatalogId = bytes.readUTF();
        return;
    case MeshParserV3::UNIQUE_ID:
        vo.UniqueId = bytes.readInt();
        return;
    case MeshParserV3::ROTATION:
        vo.Rotation = bytes.readInt();
        return;
    case MeshParserV3::GRID_POS:
        vo.GridX = bytes.readInt();
        vo.GridY = bytes.readInt();
        vo.GridZ = bytes.readInt();
        return;
    case MeshParserV3::FACE:
        vo.Face = bytes.readInt();
        return;
    case MeshParserV3::TILE_COUNT: {
        const int32_t count = ReadCheckedCount(bytes, MESH_V3_CELL_BYTES, "occupied cells");
        std::vector<Ref<IntVector>> cells;
        cells.reserve(count);
        for (int32_t i = 0; i < count; ++i) {
            const int32_t x = bytes.readInt();
            const int32_t y = bytes.readInt();
            const int32_t z = bytes.readInt();
            cells.push_back(New<IntVector>(x, y, z));
        }
        // Replaces the list instead of appending, so a second cell tag does not add to the first.
        vo.TileList = std::move(cells);
        return;
    }
    case MeshParserV3::CONNECTED_POS:
        vo.ConnectedToGridX = bytes.readInt();
        vo.ConnectedToGridY = bytes.readInt();
        vo.ConnectedToGridZ = bytes.readInt();
        return;
    case MeshParserV3::SKIN:
        vo.MeshSkinId = bytes.readInt();
        return;
    case MeshParserV3::EXTRA_PROPERTY_TEXT:
        extra.pText = bytes.readUTF();
        return;
    case MeshParserV3::EXTRA_PROPERTY_CONTENT_ID:
        extra.pContentId = bytes.readInt();
        return;
    case MeshParserV3::EXTRA_PROPERTY_CONTENT_COUNTRY:
        extra.pContentCountry = bytes.readUTF();
        return;
    case MeshParserV3::EXTRA_PROPERTY_CONTENT_VERSION:
        extra.pContentVersion = bytes.readInt();
        return;
    case MeshParserV3::EXTRA_PROPERTY_CONTENT_GAME_MODE:
        extra.pGameMode = bytes.readInt();
        return;
    case MeshParserV3::EXTRA_PROPERTY_CONTENT_STATE:
        extra.pState = bytes.readInt();
        return;
    case MeshParserV3::EXTRA_PROPERTY_EXPIRATION_DATE:
        // Eight bytes, where most numeric tags take four.
        extra.pExpirationDate = bytes.readDouble();
        return;
    case MeshParserV3::EXTRA_PROPERTY_SERVER_GUID:
        extra.pServerGUID = bytes.readUTF();
        return;
    case MeshParserV3::EXTRA_PROPERTY_CONTENT_GROUP:
        extra.pContentGroup = bytes.readInt();
        return;
    case MeshParserV3::EXTRA_PROPERTY_EXTRA_BYTES: {
        // With entries of one byte, the checked count is itself the length of the block.
        const int32_t length = ReadCheckedCount(bytes, 1, "extra bytes");
        extra.pBinaryData = std::make_shared<Bytes>(bytes.readBytes(length));
        return;
    }
    case MeshParserV3::EXTRA_PROPERTY_OWNER_ID:
        extra.pOwnerId = bytes.readInt();
        return;
    case MeshParserV3::EXTRA_PROPERTY_OWNER_NAME:
        extra.pOwnerName = bytes.readUTF();
        return;
    case MeshParserV3::EXTRA_PROPERTY_OWNER_SITE:
        extra.pOwnerSite = bytes.readUTF();
        return;
    case MeshParserV3::EXTRA_PROPERTY_CONTENT_NAME:
        extra.pContentName = bytes.readUTF();
        return;
    case MeshParserV3::EXTRA_PROPERTY_CONTENT_LIKES:
        extra.pContentLikes = bytes.readInt();
        return;
    case MeshParserV3::EXTRA_PROPERTY_CONTENT_COMMENTS:
        extra.pContentComments = bytes.readInt();
        return;
    case MeshParserV3::EXTRA_PROPERTY_CONTENT_PLAYS:
        extra.pContentPlays = bytes.readInt();
        return;
    case MeshParserV3::EXTRA_PROPERTY_ROTATION:
        // Two bytes, matching `writeShort` in `Export`; reading four would swallow the next tag.
        extra.pRotation = bytes.readShort();
        return;
    // Accepted when reading, while `Export` writes no such tag.
    case MeshParserV3::EXTRA_PROPERTY_USERS_INTERACTED: {
        const int32_t count = ReadCheckedCount(bytes, MESH_V3_ACTOR_BYTES, "actors");
        auto actors = std::make_shared<std::vector<int32_t>>();
        actors->reserve(count);
        for (int32_t i = 0; i < count; ++i) {
            actors->push_back(bytes.readInt());
        }
        extra.pUsersInteracted = std::move(actors);
        return;
    }
    case MeshParserV3::EXTRA_PROPERTY_PET_ACTIONS:
        extra.pPetActions = bytes.readInt();
        return;
    case MeshParserV3::EXTRA_PROPERTY_IS_ACTIVE:
        extra.pIsActive = bytes.readInt();
        return;
    case MeshParserV3::EXTRA_PROPERTY_OWNER_SOCIAL_ID:
        // Read and discarded: the four bytes must still be passed over to reach the next tag.
        bytes.readInt();
        return;
    case MeshParserV3::EXTRA_PROPERTY_OWNER_PROFILE_ID:
        extra.pOwnerProfileId = bytes.readUTF();
        return;
    default:
        // A tag without an entry has a value of unknown width: whatever follows cannot be trusted.
        throw DecodeError("unknown placed-item tag " + std::to_string(tag));
    }
}

/// Moves every field of a decoded record into the caller's record.
void AssignRecord(BaseVoxelMeshValueObject& target, BaseVoxelMeshValueObject& source) {
    // Fields that the data left out are overwritten as well, with the fresh record's defaults, so
    // nothing of the target's former item remains. The source is spent afterwards, as its id and
    // cells have been moved away.
    target.UniqueId = source.UniqueId;
    target.GridX = source.GridX;
    target.GridY = source.GridY;
    target.GridZ = source.GridZ;
    target.Rotation = source.Rotation;
    target.CatalogId = std::move(source.CatalogId);
    target.TileList = std::move(source.TileList);
    target.Face = source.Face;
    target.ConnectedToGridX = source.ConnectedToGridX;
    target.ConnectedToGridY = source.ConnectedToGridY;
    target.ConnectedToGridZ = source.ConnectedToGridZ;
    target.MeshSkinId = source.MeshSkinId;
    // Both records refer to the same extra data after this, which is harmless as `Import` drops
    // the source right away.
    target.ExtraData = source.ExtraData;
}

}  // namespace

Ref<BaseVoxelMeshValueObject> MeshParserV3::Import(ByteArray& bytes, Ref<BaseVoxelMeshValueObject> out) {
    // Decoding into a separate record leaves `out` untouched when a tag or value throws.
    auto decoded = New<BaseVoxelMeshValueObject>();
    // `Export` writes no cell tag for an empty list, so the list is made present here and such a
    // record reads back with an empty list rather than null.
    decoded->TileList.emplace();
    // The end of the buffer is the only end mark, so `bytes` must hold one record and nothing
    // after it. An empty buffer gives a record of defaults.
    while (bytes.bytesAvailable() > 0) {
        ReadTag(bytes, bytes.readByte(), *decoded);
    }
    if (!out) {
        return decoded;
    }
    AssignRecord(*out, *decoded);
    return out;
}

ByteArray MeshParserV3::Export(const BaseVoxelMeshValueObject& mesh) {
    ByteArray out;
    // The record must have extra data; there is no fallback for null.
    const MeshExtraData& extra = *mesh.ExtraData;
    // From here to the face, every field is written whatever its value. Apart from the catalogue
    // id and its tag, this part takes 33 bytes: four single numbers of 5 bytes each and a grid
    // position of 13.
    out.writeByte(CATALOG);
    out.writeUTF(mesh.CatalogId.value_or(""));
    out.writeByte(UNIQUE_ID);
    out.writeInt(mesh.UniqueId);
    out.writeByte(SKIN);
    out.writeInt(mesh.MeshSkinId);
    out.writeByte(ROTATION);
    out.writeInt(mesh.Rotation);
    out.writeByte(GRID_POS);
    out.writeInt(mesh.GridX);
    out.writeInt(mesh.GridY);
    out.writeInt(mesh.GridZ);
    out.writeByte(FACE);
    out.writeInt(mesh.Face);
    // Null and empty lists both write nothing. Two cells take 29 bytes: the tag, the count and 24
    // bytes of coordinates.
    if (mesh.TileList && !mesh.TileList->empty()) {
        out.writeByte(TILE_COUNT);
        out.writeInt(static_cast<int32_t>(mesh.TileList->size()));
        for (const Ref<IntVector>& cell : *mesh.TileList) {
            out.writeInt(cell->pX);
            out.writeInt(cell->pY);
            out.writeInt(cell->pZ);
        }
    }
    // Without a link the tag is left out, and the reader keeps the link values of a fresh record.
    if (mesh.IsConnectedToOtherObject()) {
        out.writeByte(CONNECTED_POS);
        out.writeInt(mesh.ConnectedToGridX);
        out.writeInt(mesh.ConnectedToGridY);
        out.writeInt(mesh.ConnectedToGridZ);
    }
    WriteTextIfSet(out, EXTRA_PROPERTY_TEXT, extra.pText);
    // For the numbers here -1 means unset, so 0 is a real value and gets stored, such as a content
    // with 0 likes.
    WriteIntIfSet(out, EXTRA_PROPERTY_CONTENT_ID, extra.pContentId, -1);
    WriteTextIfSet(out, EXTRA_PROPERTY_CONTENT_COUNTRY, extra.pContentCountry);
    WriteIntIfSet(out, EXTRA_PROPERTY_CONTENT_VERSION, extra.pContentVersion, -1);
    WriteTextIfSet(out, EXTRA_PROPERTY_CONTENT_NAME, extra.pContentName);
    WriteIntIfSet(out, EXTRA_PROPERTY_CONTENT_LIKES, extra.pContentLikes, -1);
    WriteIntIfSet(out, EXTRA_PROPERTY_CONTENT_COMMENTS, extra.pContentComments, -1);
    WriteIntIfSet(out, EXTRA_PROPERTY_CONTENT_PLAYS, extra.pContentPlays, -1);
    WriteIntIfSet(out, EXTRA_PROPERTY_PET_ACTIONS, extra.pPetActions, -1);
    WriteIntIfSet(out, EXTRA_PROPERTY_CONTENT_GAME_MODE, extra.pGameMode, -1);
    WriteIntIfSet(out, EXTRA_PROPERTY_CONTENT_STATE, extra.pState, -1);
    if (extra.pExpirationDate != -1) {
        out.writeByte(EXTRA_PROPERTY_EXPIRATION_DATE);
        out.writeDouble(extra.pExpirationDate);
    }
    // Server GUID and owner profile id keep the difference between null and empty, unlike the
    // other texts.
    WriteTextIfPresent(out, EXTRA_PROPERTY_SERVER_GUID, extra.pServerGUID);
    WriteIntIfSet(out, EXTRA_PROPERTY_CONTENT_GROUP, extra.pContentGroup, -1);
    WriteIntIfSet(out, EXTRA_PROPERTY_OWNER_ID, extra.pOwnerId, -1);
    WriteTextIfPresent(out, EXTRA_PROPERTY_OWNER_PROFILE_ID, extra.pOwnerProfileId);
    // Zero is the value left out here, not -1, so a rotation of -1 is stored.
    if (extra.pRotation != 0) {
        out.writeByte(EXTRA_PROPERTY_ROTATION);
        out.writeShort(extra.pRotation);
    }
    WriteTextIfSet(out, EXTRA_PROPERTY_OWNER_NAME, extra.pOwnerName);
    WriteTextIfSet(out, EXTRA_PROPERTY_OWNER_SITE, extra.pOwnerSite);
    // Tests for presence, not size: an empty block is written with length 0 and comes back as an
    // empty block rather than null.
    if (extra.pBinaryData) {
        out.writeByte(EXTRA_PROPERTY_EXTRA_BYTES);
        out.writeInt(static_cast<int32_t>(extra.pBinaryData->size()));
        out.writeBytes(*extra.pBinaryData);
    }
    WriteIntIfSet(out, EXTRA_PROPERTY_IS_ACTIVE, extra.pIsActive, -1);
    // Writing leaves the position at the end, where `Import` would find no bytes and return a
    // record of defaults.
    out.setPosition(0);
    return out;
}

}  // namespace tl
