/*
 * Reads and writes the blob of a world. Import inflates the bytes, lets the tag loop fill a
 * scratch record and a bit mask of the tags met, parses the placed items, and only then copies the
 * marked fields to the caller's record. Export works the other way: it takes chunks and items from
 * the live arena and the scenery from its record, writes them as tagged entries and compresses the
 * whole stream.
 */
#include "client/utils/voxel/formats/blobs/ContentBlobParserArena.h"

#include <string>

#include "base/DecodeError.h"
#include "client/game/components/voxel/Arena.h"
#include "client/utils/voxel/formats/blobs/BlobTagReader.h"
#include "client/utils/voxel/formats/chunks/ChunkParser.h"
#include "client/utils/voxel/formats/items/MeshParser.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {
namespace {

using ArenaTags = ContentBlobParserArena;

// Import accepts either number and then reads both through the same tag loop, so the version only
// decides whether a blob is read at all.
constexpr int8_t WORLD_VERSION_1 = 1;
constexpr int8_t WORLD_VERSION_2 = 2;

/// Copies what a blob held from the record it was read into; the rest of `target` stays.
void ApplyWorld(const UserArenaValueObject& read, uint32_t tags, UserArenaValueObject& target) {
    // A tag counts as seen even when its value was empty or zero, so a blob can clear a field,
    // while a missing tag keeps the target's value. With tags 0b10001, bits 0 and 4, only the
    // chunk data and the layout id are copied.
    const auto seen = [tags](int8_t tag) {
        return BlobTagReader::WasSeen(tags, tag);
    };
    if (seen(ArenaTags::TYPE_CHUNK_DATA)) {
        target.ChunkData = read.ChunkData;
    }
    if (seen(ArenaTags::TYPE_CHUNK_DATA_VERSION)) {
        target.ChunkDataVersion = read.ChunkDataVersion;
    }
    if (seen(ArenaTags::TYPE_MESH_DATA)) {
        target.MeshesData = read.MeshesData;
    }
    if (seen(ArenaTags::TYPE_MESH_DATA_VERSION)) {
        target.MeshesDataVersion = read.MeshesDataVersion;
    }
    if (seen(ArenaTags::TYPE_LAYOUT_ID)) {
        target.LayoutId = read.LayoutId;
    }
    if (seen(ArenaTags::TYPE_FLOOR_COLORS)) {
        target.setFloorColors(read.FloorColors());
    }
    if (seen(ArenaTags::TYPE_SKYDOME_COLORS)) {
        target.setSkydomeColors(read.SkydomeColors());
    }
    if (seen(ArenaTags::TYPE_SKYDOME_ID)) {
        target.SkydomeUniqueId = read.SkydomeUniqueId;
    }
    if (seen(ArenaTags::TYPE_LANDSCAPE_ID)) {
        target.LandscapeUniqueId = read.LandscapeUniqueId;
    }
    if (seen(ArenaTags::TYPE_ITEM_SELECTOR)) {
        target.ItemSelectorData = read.ItemSelectorData;
    }
    if (seen(ArenaTags::TYPE_CAMERA_DATA)) {
        target.setCameraData(read.CameraData());
    }
    if (seen(ArenaTags::TYPE_FOG_INTENSITY)) {
        target.FogIntensity = read.FogIntensity;
    }
    if (seen(ArenaTags::TYPE_WATER_LEVEL)) {
        target.WaterLevel = read.WaterLevel;
    }
    if (seen(ArenaTags::TYPE_WATER_FOG_COLOR)) {
        target.WaterFogColor = read.WaterFogColor;
    }
    if (seen(ArenaTags::TYPE_OFFICIAL_WORLD_MARKER)) {
        target.OfficalWorldMarker = read.OfficalWorldMarker;
    }
    if (seen(ArenaTags::TYPE_WORLD_MUSIC_ID)) {
        target.WorldMusicId = read.WorldMusicId;
    }
}

}  // namespace

// Entries may come in any order, and a repeated tag overwrites the value read before. For example,
// tag 11 followed by the int32 50 sets FogIntensity to 50 and sets bit 11 of the mask, 0x800.
void ContentBlobParserArenaV1::Import(ByteArray& bytes, UserArenaValueObject& out, uint32_t& seen) {
    while (bytes.bytesAvailable() > 0) {
        const int8_t tag = bytes.readByte();
        switch (tag) {
        case ArenaTags::TYPE_CHUNK_DATA:
            out.ChunkData = BlobTagReader::ReadBytesField(bytes);
            break;
        case ArenaTags::TYPE_CHUNK_DATA_VERSION:
            out.ChunkDataVersion = bytes.readInt();
            break;
        case ArenaTags::TYPE_MESH_DATA:
            out.MeshesData = BlobTagReader::ReadBytesField(bytes);
            break;
        case ArenaTags::TYPE_MESH_DATA_VERSION:
            out.MeshesDataVersion = bytes.readInt();
            break;
        case ArenaTags::TYPE_LAYOUT_ID:
            out.LayoutId = bytes.readUTF();
            break;
        case ArenaTags::TYPE_FLOOR_COLORS:
            out.setFloorColors(BlobTagReader::ReadColorsField(bytes));
            break;
        case ArenaTags::TYPE_SKYDOME_COLORS:
            out.setSkydomeColors(BlobTagReader::ReadColorsField(bytes));
            break;
        case ArenaTags::TYPE_SKYDOME_ID:
            out.SkydomeUniqueId = bytes.readInt();
            break;
        case ArenaTags::TYPE_LANDSCAPE_ID:
            out.LandscapeUniqueId = bytes.readInt();
            break;
        case ArenaTags::TYPE_ITEM_SELECTOR:
            // Reading again replaces the selector's state; it never grows by the blobs read before.
            out.ItemSelectorData = BlobTagReader::ReadBytesField(bytes);
            break;
        case ArenaTags::TYPE_CAMERA_DATA:
            out.setCameraData(BlobTagReader::ReadBytesField(bytes));
            break;
        case ArenaTags::TYPE_FOG_INTENSITY:
            out.FogIntensity = bytes.readInt();
            break;
        case ArenaTags::TYPE_WATER_LEVEL:
            out.WaterLevel = bytes.readInt();
            break;
        case ArenaTags::TYPE_WATER_FOG_COLOR:
            out.WaterFogColor = bytes.readInt();
            break;
        case ArenaTags::TYPE_OFFICIAL_WORLD_MARKER:
            // Only a byte above zero sets the marker. Export writes no entry for it, so reading an
            // exported blob leaves the target's marker alone.
            out.OfficalWorldMarker = bytes.readByte() > 0;
            break;
        case ArenaTags::TYPE_WORLD_MUSIC_ID:
            out.WorldMusicId = bytes.readInt();
            break;
        default:
            BlobTagReader::UnknownTag("world", tag);
        }
        // UnknownTag throws, so only tags with a case above get here; they run from 0 to 15 and
        // fit the 32 bits of the mask.
        BlobTagReader::MarkSeen(seen, tag);
    }
}

Result<Ref<UserArenaValueObject>> ContentBlobParserArena::Import(std::span<const uint8_t> rawBytes,
                                                                 Ref<UserArenaValueObject> out) const {
    if (!out) {
        out = New<UserArenaValueObject>();
    }
    // No bytes count as success: the record goes back as it is, its parsed items included.
    if (rawBytes.empty()) {
        return out;
    }
    try {
        // Unlike prefab and robot blobs, world blobs have no fallback to the raw bytes: a failed
        // inflation goes to the catch below and becomes a failed result.
        ByteArray bytes = BlobTagReader::Inflate(rawBytes);
        const int8_t version = bytes.readByte();
        if (version != WORLD_VERSION_1 && version != WORLD_VERSION_2) {
            return Result<Ref<UserArenaValueObject>>::Fail("world blob of unknown version " + std::to_string(version));
        }
        auto read = New<UserArenaValueObject>();
        uint32_t tags = 0;
        ContentBlobParserArenaV1::Import(bytes, *read, tags);
        // The item bytes and their version are separate entries, and a blob may hold just one of
        // them. Each is therefore taken from the blob when its tag was met and from the caller's
        // record otherwise; a blob with only a version entry has the record's stored items parsed
        // under that version.
        const bool hasItems =
            BlobTagReader::WasSeen(tags, TYPE_MESH_DATA) ? read->MeshesData.has_value() : out->MeshesData.has_value();
        // Refers to the bytes inside one of the two records, so neither may change before the
        // parse below is done.
        const std::optional<Bytes>& items =
            BlobTagReader::WasSeen(tags, TYPE_MESH_DATA) ? read->MeshesData : out->MeshesData;
        const int32_t itemsVersion =
            BlobTagReader::WasSeen(tags, TYPE_MESH_DATA_VERSION) ? read->MeshesDataVersion : out->MeshesDataVersion;
        // Stays empty when there are no item bytes, and then replaces the record's earlier parsed
        // items with nothing.
        MeshParser::Records parsed;
        if (hasItems && !items->empty()) {
            auto list = MeshParser::Import(*items, itemsVersion);
            if (!list.ok()) {
                return Result<Ref<UserArenaValueObject>>::Fail("world blob: " + list.error());
            }
            parsed = std::move(list.value());
        }
        // The first write to the caller's record. Moved above the item parse, it would leave a
        // half-applied world behind when the items do not read.
        ApplyWorld(*read, tags, *out);
        out->ParsedMeshesData = std::move(parsed);
        return out;
    } catch (const DecodeError& error) {
        return Result<Ref<UserArenaValueObject>>::Fail(std::string("world blob: ") + error.what());
    }
}

Bytes ContentBlobParserArena::Export(Arena& arena) const {
    const UserArenaValueObject& record = *arena.pVo;
    // When the arena reports chunk data it could not read and the record still has the stored
    // bytes, those bytes are written back unchanged. Exporting the chunk manager in that case
    // would replace them with whatever it holds.
    const bool keepStoredChunks = arena.HasUnreadableChunkData() && record.ChunkData;
    const Bytes chunks = keepStoredChunks ? *record.ChunkData : ChunkParser::Export(*arena.pChunkManager);
    const Bytes items = MeshParser::Export(&arena.gameObjects());
    ByteArray out;
    out.writeByte(CURRENT_VERSION);
    // The order of the entries is free, since Import parses the items only after the last entry;
    // each value just has to follow its own tag.
    out.writeByte(TYPE_CHUNK_DATA);
    BlobTagReader::WriteBytesField(out, chunks);
    out.writeByte(TYPE_CHUNK_DATA_VERSION);
    // The version must belong to the bytes written above: stored chunks keep their stored version,
    // newly exported ones get the parser's current one.
    out.writeInt(keepStoredChunks ? record.ChunkDataVersion : ChunkParser::CurrentVersion());
    out.writeByte(TYPE_MESH_DATA);
    BlobTagReader::WriteBytesField(out, items);
    out.writeByte(TYPE_MESH_DATA_VERSION);
    out.writeInt(MeshParser::CURRENT_VERSION);
    out.writeByte(TYPE_LAYOUT_ID);
    out.writeUTF(record.LayoutId.value_or(""));
    out.writeByte(TYPE_FLOOR_COLORS);
    BlobTagReader::WriteColorsField(out, record.FloorColors());
    out.writeByte(TYPE_SKYDOME_COLORS);
    BlobTagReader::WriteColorsField(out, record.SkydomeColors());
    out.writeByte(TYPE_SKYDOME_ID);
    out.writeInt(record.SkydomeUniqueId);
    out.writeByte(TYPE_FOG_INTENSITY);
    out.writeInt(record.FogIntensity);
    out.writeByte(TYPE_WATER_LEVEL);
    out.writeInt(record.WaterLevel);
    out.writeByte(TYPE_WATER_FOG_COLOR);
    out.writeInt(record.WaterFogColor);
    out.writeByte(TYPE_LANDSCAPE_ID);
    out.writeInt(record.LandscapeUniqueId);
    out.writeByte(TYPE_ITEM_SELECTOR);
    BlobTagReader::WriteBytesField(out, record.ItemSelectorData);
    out.writeByte(TYPE_CAMERA_DATA);
    BlobTagReader::WriteBytesField(out, record.CameraData());
    out.writeByte(TYPE_WORLD_MUSIC_ID);
    out.writeInt(record.WorldMusicId);
    // Compresses the version byte along with the entries, which is why Import inflates before it
    // looks at the version.
    out.compress();
    return out.takeBytes();
}

}  // namespace tl
