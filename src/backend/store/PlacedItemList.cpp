/*
 * Turns placed-item lists and single item records between compressed bytes and `PlacedItem`
 * values. The readers inflate first, then walk the bytes through one shared position that each
 * helper advances, so helpers have to run in the order of the stored fields. A tagged record goes
 * field by field through `ReadPlacementField` and, for what that declines, `SkipExtra`. Room
 * records also keep the fields that are neither placement nor the room's, and `WriteRoomRecord`
 * appends them again. A `DecodeError` from any helper ends the whole read and becomes an empty
 * optional in the public methods.
 */
#include "backend/store/PlacedItemList.h"

#include <string_view>

#include "backend/store/CreationBlobs.h"
#include "backend/store/LobbyStore.h"
#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Log.h"

namespace tl::backend {
namespace {

constexpr size_t INT_BYTES = 4;
constexpr size_t CELL_BYTES = 12;

// A linked cell's coordinate when the item is linked to none.
constexpr int32_t NOT_CONNECTED = -1;

// The tags of a version 2 record.
enum PlacedItemTag : int8_t {
    // These numbers are stored in the records, so renumbering one makes existing data unreadable.
    // `WidthOfExtra` repeats several of them as plain numbers, which have to stay in step with
    // this list.
    TAG_CATALOG = 0,
    TAG_UNIQUE_ID = 1,
    TAG_ROTATION = 2,
    TAG_GRID_POS = 3,
    TAG_FACE = 4,
    TAG_TILE_COUNT = 5,
    TAG_CONNECTED_POS = 6,
    TAG_SKIN = 7,
    TAG_TEXT = 8,
    TAG_STATE = 13,
    TAG_EXPIRATION = 14,
    TAG_SERVER_ID = 15,
    TAG_EXTRA_BYTES = 17,
    TAG_OWNER_ID = 18,
    TAG_OWNER_NAME = 19,
    TAG_OWNER_SITE = 20,
    TAG_EXTRA_ROTATION = 26,
    TAG_USERS_INTERACTED = 27,
    TAG_OWNER_SOCIAL_ID = 30,
    TAG_OWNER_PROFILE_ID = 31,
};

/// Whether a record's field is one that the room sets itself, or a picture's bytes, which travel apart.
bool IsRoomField(int8_t tag) {
    // A tag listed here is dropped on reading, so that the placer's value does not survive beside
    // the one that `WriteRoomRecord` stamps. The server id, the extra bytes and the owner's social
    // id are dropped without being stamped again. A new field stamped there belongs here too, or
    // the record would carry it twice.
    switch (tag) {
    case TAG_TEXT:
    case TAG_STATE:
    case TAG_EXPIRATION:
    case TAG_SERVER_ID:
    case TAG_EXTRA_BYTES:
    case TAG_OWNER_ID:
    case TAG_OWNER_NAME:
    case TAG_OWNER_SITE:
    case TAG_USERS_INTERACTED:
    case TAG_OWNER_SOCIAL_ID:
    case TAG_OWNER_PROFILE_ID:
        return true;
    default:
        return false;
    }
}

// How the value of a tag that the backend does not keep is laid out, so that it can be passed over.
enum class ValueWidth : uint8_t { Text, Int, Double, Short, Bytes, Ints, Unknown };

// A tagged field stores no length of its own, so the tag alone tells where the next field begins.
// The placement's own tags, 0 to 7, come out as `Unknown`; callers therefore offer a tag to
// `ReadPlacementField` first.
ValueWidth WidthOfExtra(int8_t tag) {
    switch (tag) {
    case 8:   // text
    case 10:  // content country
    case 15:  // server id
    case 19:  // owner name
    case 20:  // owner site
    case 22:  // content name
    case 31:  // owner profile id
        return ValueWidth::Text;
    case 9:
    case 11:
    case 12:
    case 13:
    case 16:
    case 18:
    case 23:
    case 24:
    case 25:
    case 28:
    case 29:
    case 30:
        return ValueWidth::Int;
    case 14:  // expiration date
        return ValueWidth::Double;
    case TAG_EXTRA_ROTATION:
        return ValueWidth::Short;
    case TAG_EXTRA_BYTES:
        return ValueWidth::Bytes;
    case TAG_USERS_INTERACTED:
        return ValueWidth::Ints;
    default:
        return ValueWidth::Unknown;
    }
}

/// A count read from the data, checked against the bytes that its entries need.
size_t CheckedCount(ByteArray& bytes, size_t entryBytes, std::string_view what) {
    const int32_t count = bytes.readInt();
    if (count < 0) {
        throw DecodeError("a negative count of " + std::string(what));
    }
    // The count is widened before it is multiplied, so the product is not formed in 32 bits. Three
    // cells of 12 bytes, for example, ask for 36 bytes to be left.
    bytes.require(static_cast<size_t>(count) * entryBytes, what);
    return static_cast<size_t>(count);
}

GridCell ReadCell(ByteArray& bytes) {
    GridCell cell{};
    for (int32_t& axis : cell) {
        axis = bytes.readInt();
    }
    return cell;
}

std::vector<GridCell> ReadCells(ByteArray& bytes) {
    const size_t count = CheckedCount(bytes, CELL_BYTES, "occupied cells");
    std::vector<GridCell> cells;
    // This reservation is bounded by the data, since `CheckedCount` has already asked for 12 bytes
    // per cell.
    cells.reserve(count);
    for (size_t index = 0; index < count; ++index) {
        cells.push_back(ReadCell(bytes));
    }
    return cells;
}

// Leaves the position on the next tag. The values are read and discarded, or jumped over where a
// count gives their size.
void SkipExtra(ByteArray& bytes, int8_t tag) {
    switch (WidthOfExtra(tag)) {
    case ValueWidth::Text:
        bytes.readUTF();
        return;
    case ValueWidth::Int:
        bytes.readInt();
        return;
    case ValueWidth::Double:
        bytes.readDouble();
        return;
    case ValueWidth::Short:
        bytes.readShort();
        return;
    case ValueWidth::Bytes: {
        // The count is read before the position is taken: it comes first.
        const size_t length = CheckedCount(bytes, 1, "extra bytes");
        bytes.setPosition(bytes.position() + length);
        return;
    }
    case ValueWidth::Ints: {
        const size_t count = CheckedCount(bytes, INT_BYTES, "actors");
        bytes.setPosition(bytes.position() + count * INT_BYTES);
        return;
    }
    case ValueWidth::Unknown:
        // A value of unknown width: whatever follows cannot be trusted.
        throw DecodeError("an unknown placed-item tag " + std::to_string(tag));
    }
}

/// Reads the value of one of the placement's own tags into the item; false for any other tag, whose value is left.
bool ReadPlacementField(ByteArray& bytes, int8_t tag, PlacedItem& item) {
    // A field that comes twice overwrites the earlier value. The return value tells the caller
    // whether the bytes after the tag have been consumed.
    switch (tag) {
    case TAG_CATALOG:
        item.catalogId = bytes.readUTF();
        return true;
    case TAG_UNIQUE_ID:
        item.uniqueId = bytes.readInt();
        return true;
    case TAG_ROTATION:
        item.rotation = bytes.readInt();
        return true;
    case TAG_GRID_POS:
        item.cell = ReadCell(bytes);
        return true;
    case TAG_FACE:
        item.face = bytes.readInt();
        return true;
    case TAG_TILE_COUNT:
        item.cells = ReadCells(bytes);
        return true;
    case TAG_CONNECTED_POS:
        // One coordinate of -1 is enough to mean no link: (5, -1, 2) leaves `connected` as it was,
        // just as (-1, -1, -1) does. The tag still counts as handled, because its 12 bytes have
        // been read.
        if (const GridCell cell = ReadCell(bytes);
            cell[0] != NOT_CONNECTED && cell[1] != NOT_CONNECTED && cell[2] != NOT_CONNECTED) {
            item.connected = cell;
        }
        return true;
    case TAG_SKIN:
        item.skinId = bytes.readInt();
        return true;
    default:
        return false;
    }
}

// Reads up to the end of the bytes, so the array must hold exactly one record. Fields may come in
// any order, and one that is absent keeps its default, such as -1 for the skin.
PlacedItem ReadTaggedRecord(ByteArray& bytes) {
    PlacedItem item;
    while (bytes.bytesAvailable() > 0) {
        const int8_t tag = bytes.readByte();
        if (!ReadPlacementField(bytes, tag, item)) {
            SkipExtra(bytes, tag);
        }
    }
    return item;
}

// Sorts each field into one of four fates: the placer's text is kept apart, placement fields fill
// the item, the room's fields are dropped, and the rest are copied unread into `otherFields`.
RoomItemRecord ReadRoomItemRecord(ByteArray& bytes) {
    RoomItemRecord record;
    ByteArray others;
    while (bytes.bytesAvailable() > 0) {
        // Taken before the tag is read, so that a copied field includes its tag byte.
        const size_t start = bytes.position();
        const int8_t tag = bytes.readByte();
        // The text has to be caught before `SkipExtra`, which would read past it and lose it.
        if (tag == TAG_TEXT) {
            record.text = bytes.readUTF();
            continue;
        }
        if (ReadPlacementField(bytes, tag, record.item)) {
            continue;
        }
        SkipExtra(bytes, tag);
        if (!IsRoomField(tag)) {
            // The field goes on as it came: the tag and its value.
            const size_t end = bytes.position();
            // Skipping the value was the way to find its end; now the same stretch is read again
            // as raw bytes. An int field starting at 40 ends at 45, so 5 bytes are copied and the
            // position is back at 45 for the next tag.
            bytes.setPosition(start);
            others.writeBytes(bytes.readBytes(end - start));
        }
    }
    record.otherFields = others.takeBytes();
    return record;
}

// A version 1 record has no tags: its fields follow one another in this fixed order, and changing
// the order of the reads would misread all that follows. It carries no skin, so `skinId` stays -1.
PlacedItem ReadLegacyRecord(ByteArray& bytes) {
    PlacedItem item;
    item.catalogId = bytes.readUTF();
    item.uniqueId = bytes.readInt();
    item.rotation = bytes.readInt();
    item.cell = ReadCell(bytes);
    item.face = bytes.readInt();
    item.cells = ReadCells(bytes);
    const int16_t linkLength = bytes.readShort();
    // The link is passed over, not decoded, so `connected` stays empty for version 1 items. A
    // length of zero or less skips nothing.
    if (linkLength > 0) {
        bytes.require(static_cast<size_t>(linkLength), "a link");
        bytes.setPosition(bytes.position() + static_cast<size_t>(linkLength));
    }
    return item;
}

// The inflated list is a record count, the byte size of the record area, then the area itself,
// where each record follows its own length.
std::vector<PlacedItem> ReadList(ByteArray& list, int32_t version) {
    if (version != PlacedItemList::VERSION_1 && version != PlacedItemList::VERSION_2) {
        throw DecodeError("an unknown placed-item list version " + std::to_string(version));
    }
    // An entry size of 0 checks only the sign here, because the area that holds the records is not
    // yet known. The count is held against that area below, before anything is reserved: 3 records
    // need at least 12 bytes of lengths.
    const size_t count = CheckedCount(list, 0, "records");
    const int32_t area = list.readInt();
    if (area < 0) {
        throw DecodeError("a negative record area");
    }
    list.require(static_cast<size_t>(area), "the record area");
    ByteArray records(list.readBytes(static_cast<size_t>(area)));
    // Each record needs at least its length.
    records.require(count * INT_BYTES, "record lengths");
    std::vector<PlacedItem> items;
    items.reserve(count);
    for (size_t index = 0; index < count; ++index) {
        const size_t length = CheckedCount(records, 1, "a record");
        // Each record gets an array of its own, which gives `ReadTaggedRecord` its end and keeps a
        // misread record from running into its neighbour.
        ByteArray record(records.readBytes(length));
        items.push_back(version == PlacedItemList::VERSION_2 ? ReadTaggedRecord(record) : ReadLegacyRecord(record));
    }
    return items;
}

void WriteCell(ByteArray& out, const GridCell& cell) {
    for (const int32_t axis : cell) {
        out.writeInt(axis);
    }
}

// Returns the record uncompressed, since `Write` packs many into one compressed list and
// `WriteRoomRecord` appends more fields before compressing.
ByteArray WriteTaggedRecord(const PlacedItem& item) {
    ByteArray record;
    record.writeByte(TAG_CATALOG);
    record.writeUTF(item.catalogId);
    record.writeByte(TAG_UNIQUE_ID);
    record.writeInt(item.uniqueId);
    record.writeByte(TAG_SKIN);
    record.writeInt(item.skinId);
    record.writeByte(TAG_ROTATION);
    record.writeInt(item.rotation);
    record.writeByte(TAG_GRID_POS);
    WriteCell(record, item.cell);
    record.writeByte(TAG_FACE);
    record.writeInt(item.face);
    record.writeByte(TAG_TILE_COUNT);
    record.writeInt(static_cast<int32_t>(item.cells.size()));
    for (const GridCell& cell : item.cells) {
        WriteCell(record, cell);
    }
    // An unlinked item gets no field at all, which reads back as an empty `connected`.
    if (item.connected) {
        record.writeByte(TAG_CONNECTED_POS);
        WriteCell(record, *item.connected);
    }
    return record;
}

void WriteUtfField(ByteArray& out, int8_t tag, const std::string& text) {
    out.writeByte(tag);
    out.writeUTF(text);
}

void WriteIntField(ByteArray& out, int8_t tag, int32_t value) {
    out.writeByte(tag);
    out.writeInt(value);
}

}  // namespace

// The records are built first because the header in front of them states their total size. Records
// of 60 and 70 bytes make an area of 138, as each also has a 4-byte length. An empty span still
// yields a compressed header with two zeros, not empty bytes.
Bytes PlacedItemList::Write(std::span<const PlacedItem> items) {
    ByteArray area;
    for (const PlacedItem& item : items) {
        const ByteArray record = WriteTaggedRecord(item);
        area.writeInt(static_cast<int32_t>(record.length()));
        area.writeBytes(record);
    }
    ByteArray list;
    list.writeInt(static_cast<int32_t>(items.size()));
    list.writeInt(static_cast<int32_t>(area.length()));
    list.writeBytes(area);
    list.compress();
    return list.takeBytes();
}

std::optional<std::vector<PlacedItem>> PlacedItemList::Read(std::span<const uint8_t> list, int32_t version) {
    // Callers can tell an empty list from an unreadable one: the first is an empty vector, the
    // second an empty optional.
    if (list.empty()) {
        return std::vector<PlacedItem>();
    }
    try {
        ByteArray inflated(list);
        inflated.uncompress(INFLATE_LIMIT);
        return ReadList(inflated, version);
    } catch (const DecodeError& error) {
        LogInfo("store: a placed-item list does not read: {}", error.what());
        return std::nullopt;
    }
}

std::optional<PlacedItem> PlacedItemList::ReadRecord(std::span<const uint8_t> record) {
    // Unlike in `Read`, empty bytes count as no record here, not as an item with default values.
    if (record.empty()) {
        return std::nullopt;
    }
    try {
        ByteArray inflated(record);
        inflated.uncompress(INFLATE_LIMIT);
        return ReadTaggedRecord(inflated);
    } catch (const DecodeError& error) {
        LogInfo("store: a placed-item record does not read: {}", error.what());
        return std::nullopt;
    }
}

std::optional<RoomItemRecord> PlacedItemList::ReadRoomRecord(std::span<const uint8_t> record) {
    if (record.empty()) {
        return std::nullopt;
    }
    try {
        ByteArray inflated(record);
        inflated.uncompress(INFLATE_LIMIT);
        return ReadRoomItemRecord(inflated);
    } catch (const DecodeError& error) {
        LogInfo("store: a room item's record does not read: {}", error.what());
        return std::nullopt;
    }
}

// Takes the message from the stamp and ignores `record.text`, which is the placer's wording before
// moderation.
Bytes PlacedItemList::WriteRoomRecord(const RoomItemRecord& record, const RoomItemStamp& stamp) {
    ByteArray out = WriteTaggedRecord(record.item);
    WriteIntField(out, TAG_OWNER_ID, stamp.ownerActorId);
    WriteUtfField(out, TAG_OWNER_NAME, stamp.ownerName);
    WriteUtfField(out, TAG_OWNER_SITE, stamp.ownerSite);
    WriteUtfField(out, TAG_OWNER_PROFILE_ID, stamp.ownerProfileId);
    if (!stamp.text.empty()) {
        WriteUtfField(out, TAG_TEXT, stamp.text);
    }
    WriteIntField(out, TAG_STATE, stamp.state);
    out.writeByte(TAG_EXPIRATION);
    out.writeDouble(stamp.expirationMs);
    out.writeByte(TAG_USERS_INTERACTED);
    out.writeInt(static_cast<int32_t>(stamp.usedBy.size()));
    for (const int32_t actor : stamp.usedBy) {
        out.writeInt(actor);
    }
    // These bytes already hold whole fields with their tags, so they can follow the others without
    // a count. They have to be added before the compression, which covers the record as one piece.
    out.writeBytes(record.otherFields);
    out.compress();
    return out.takeBytes();
}

// Without a stored version the list is read as version 2. Other groups give an empty vector, not
// an empty optional; `RobotDefaultWeapon::For` relies on that difference, as it mounts a weapon
// only when the list was read and is empty.
std::optional<std::vector<PlacedItem>> PlacedItemList::OfCreation(const CreationRow& creation) {
    const WireObject& fields = creation.fields;
    switch (creation.group) {
    case CreationBlobs::GROUP_WORLD:
    case CreationBlobs::GROUP_HOME:
        return Read(fields.getBytes("m"), fields.containsKey("mdv") ? fields.getInt("mdv") : VERSION_2);
    case CreationBlobs::GROUP_ROBOT:
        return Read(fields.getBytes("l"), fields.containsKey("wdv") ? fields.getInt("wdv") : VERSION_2);
    default:
        return std::vector<PlacedItem>();
    }
}

}  // namespace tl::backend
