// The backend's reader of placed-item lists, against the content compiler's writers and against lists that lie.
#include <cstdio>

#include "GameRoomsFixture.h"
#include "backend/multiplayer/rules/SpawnPoints.h"
#include "backend/store/FeaturedCreations.h"

namespace tl::backend::test {
namespace {

/// What a Python expression over the compiler's writers gives, as bytes (tests run from the source folder).
Bytes FromCompilerWriters(const std::string& expression) {
    // The shell sees the Python code in single quotes, so an expression may hold double quotes but
    // no single quote. PYTHONPATH is relative, which ties the call to the working folder. Python's
    // error output is merged into the pipe, so a failing expression shows its message in the
    // expectation below.
    const std::string command =
        "PYTHONPATH=content /usr/bin/python3 -c 'import sys\nfrom compiler.writers import itemlist, contentblob\n"
        "sys.stdout.write((" +
        expression + ").hex())' 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) {
        output += buffer;
    }
    // The pipe is closed after it has been read to its end, and its exit status must be 0; a pipe
    // that did not open counts as -1. This is an EXPECT because ASSERT needs a function that
    // returns void.
    EXPECT_EQ(pipe ? pclose(pipe) : -1, 0) << output;
    Bytes bytes;
    // Two hex digits make one byte: "0a1f" gives 0x0a and 0x1f. The bound leaves out a lone last
    // digit, and no output gives no bytes.
    for (size_t index = 0; index + 1 < output.size(); index += 2) {
        bytes.push_back(static_cast<uint8_t>(std::stoi(output.substr(index, 2), nullptr, 16)));
    }
    return bytes;
}

// The two records differ in their optional arguments: the first names a rotation and no skin, the
// second a skin, a connection and two cells. Tests paste this text into larger expressions as
// well, so it has to remain one Python expression.
constexpr const char* TWO_ITEMS =
    "itemlist.encode([itemlist.record(\"world_item_respawn_point\", 132, (4, 3, 26), [(4, 3, 26)], rotation=2),"
    " itemlist.record(\"weapon_blaster\", 7, (1, 2, 3), [(1, 2, 3), (1, 2, 4)], skin=31, connected_to=(0, 0, 1))])";

TEST(PlacedItemListTest, TheCompilersListsReadWithEveryField) {
    const std::optional<std::vector<PlacedItem>> items = PlacedItemList::Read(FromCompilerWriters(TWO_ITEMS), 2);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 2U);
    const PlacedItem& spawn = items->at(0);
    EXPECT_EQ(spawn.catalogId, "world_item_respawn_point");
    EXPECT_EQ(spawn.uniqueId, 132);
    EXPECT_EQ(spawn.rotation, 2);
    EXPECT_EQ(spawn.cell, (GridCell{4, 3, 26}));
    // The expression names neither a skin nor a face for this item, so -1 and 32 are what an item
    // gets without them.
    EXPECT_EQ(spawn.skinId, -1);
    EXPECT_EQ(spawn.face, 32);
    const PlacedItem& weapon = items->at(1);
    EXPECT_EQ(weapon.skinId, 31);
    EXPECT_EQ(weapon.cells, (std::vector<GridCell>{{1, 2, 3}, {1, 2, 4}}));
    EXPECT_TRUE(PlacedItemList::Read({}, 2).value().empty()) << "no bytes are no items";
}

TEST(PlacedItemListTest, TheBackendWritesListsAsTheCompilerDoes) {
    const std::optional<std::vector<PlacedItem>> items = PlacedItemList::Read(FromCompilerWriters(TWO_ITEMS), 2);
    ASSERT_TRUE(items);
    // Both lists are inflated before they are compared, as two deflaters may pack the same content
    // into different bytes. The comparison is thus of counts, lengths and records, including the
    // order of the fields.
    ByteArray written(PlacedItemList::Write(*items));
    written.uncompress();
    ByteArray compiled(FromCompilerWriters(TWO_ITEMS));
    compiled.uncompress();
    EXPECT_EQ(written.bytes(), compiled.bytes());
}

TEST(PlacedItemListTest, ACompiledWorldGivesItsSpawnPointsInWorldUnits) {
    // The doubled backslash leaves the escape for Python to resolve, so the blob's first argument
    // is a single byte of value 1.
    const Bytes blob =
        FromCompilerWriters(std::string("contentblob.world(b\"\\x01\", ") + TWO_ITEMS + ", \"world_layout_01\")");
    std::optional<CreationRow> world = FeaturedCreations::FromWorldBlob(blob);
    ASSERT_TRUE(world);
    world->group = CreationBlobs::GROUP_WORLD;
    const std::optional<std::vector<PlacedItem>> items = PlacedItemList::OfCreation(*world);
    ASSERT_TRUE(items);
    CatalogPrices catalogues;
    ASSERT_TRUE(catalogues.LoadBundle(ShortRoundsBundle()));
    const SpawnPoints spawns = SpawnPoints::OfWorld(*items, world->fields.getText("laid"), catalogues);
    ASSERT_EQ(spawns.all().size(), 1U) << "the weapon is no spawn point";
    // Cells of 16 units, the layout's offset of -256, the middle of the cell at its floor.
    const SpawnPoint& point = spawns.all().front();
    // For cell (4, 3, 26) this is x = -184, y = 48 and z = 168. Height gets neither the offset nor
    // the half cell.
    EXPECT_DOUBLE_EQ(point.position.x, 4 * 16 - 256 + 8);
    EXPECT_DOUBLE_EQ(point.position.y, 3 * 16);
    EXPECT_DOUBLE_EQ(point.position.z, 26 * 16 - 256 + 8);
    // The record's rotation of 2 comes out as a heading of 180 degrees.
    EXPECT_EQ(point.heading, 180);
}

TEST(PlacedItemListTest, ALegacyListReads) {
    ByteArray record;
    record.writeUTF("world_item_spawn_point");
    // A version 1 record has no tags, so the order alone gives the values their meaning: after the
    // id 110 come the rotation 1 and the cell 5, 6, 7, then 32, a count of one cell and that cell
    // again.
    for (int32_t value : {110, 1, 5, 6, 7, 32, 1, 5, 6, 7}) {
        record.writeInt(value);
    }
    record.writeShort(12);
    for (int32_t value : {0, 0, 0}) {
        record.writeInt(value);
    }
    ByteArray list;
    list.writeInt(1);
    // The area counts the record's own four-byte length too, hence the 4 on top of the record's
    // size.
    list.writeInt(static_cast<int32_t>(record.length() + 4));
    list.writeInt(static_cast<int32_t>(record.length()));
    list.writeBytes(record.bytes());
    const std::optional<std::vector<PlacedItem>> items = PlacedItemList::Read(ZlibDeflate(list.bytes()), 1);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 1U);
    EXPECT_EQ(items->at(0).cell, (GridCell{5, 6, 7}));
    EXPECT_EQ(items->at(0).rotation, 1);
}

TEST(PlacedItemListTest, ARoomItemsRecordReadsPastItsPictureAndItsUsersWithTheLinkedCreationKept) {
    RoomItemRecord record;
    record.item.catalogId = "social_item";
    record.item.uniqueId = 12;
    record.item.cell = {3, 1, 4};
    record.item.cells = {{3, 1, 4}};
    ByteArray others;
    // A linked creation's id (tag 9), which the room passes on as it came.
    others.writeByte(9);
    others.writeInt(4711);
    // The other fields are kept raw, tag byte and value together, so these are five bytes that
    // must come back unchanged.
    record.otherFields = others.takeBytes();
    RoomItemStamp stamp;
    stamp.text = "hello";
    stamp.usedBy = {7, 8};
    stamp.state = 3;
    // The stamp's text, users and state are written into the same record. Comparing the other
    // fields afterwards shows that none of the stamp's fields leaks into them.
    const std::optional<RoomItemRecord> read =
        PlacedItemList::ReadRoomRecord(PlacedItemList::WriteRoomRecord(record, stamp));
    ASSERT_TRUE(read) << "the actors' list is passed over by its count";
    EXPECT_EQ(read->item.cell, (GridCell{3, 1, 4}));
    EXPECT_EQ(read->text, "hello");
    EXPECT_EQ(read->otherFields, record.otherFields);
    // The plain reader gets the same bytes and has to pass over the room's fields to return the
    // placement alone.
    const std::optional<PlacedItem> placement =
        PlacedItemList::ReadRecord(PlacedItemList::WriteRoomRecord(record, stamp));
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->uniqueId, 12);
}

TEST(PlacedItemListTest, AListThatLiesReadsAsNothing) {
    const Bytes good = PlacedItemRecord("world_item_respawn_point", 132, {1, 1, 1}, 0);
    // Unlike PlacedItemListOf, this helper takes the count and the area as given, so that either
    // can disagree with the bytes that follow.
    const auto listOf = [](int32_t count, int32_t area, const Bytes& records) {
        ByteArray list;
        list.writeInt(count);
        list.writeInt(area);
        list.writeBytes(records);
        return ZlibDeflate(list.bytes());
    };
    ByteArray framed;
    framed.writeInt(static_cast<int32_t>(good.size()));
    framed.writeBytes(good);
    const int32_t area = static_cast<int32_t>(framed.length());
    // One byte, the tag 21, is added to the record, and the low byte of its length is raised to
    // match; the record is short enough that this never carries. With the area raised by one as
    // well, the framing is right and the tag is the one thing wrong.
    Bytes unknownTag = framed.bytes();
    unknownTag.push_back(21);
    unknownTag[3] = static_cast<uint8_t>(unknownTag[3] + 1);
    Bytes hugeCells = PlacedItemRecord("x", 1, {0, 0, 0}, 0);
    // The last 16 bytes are the cell count and the single cell. Cutting them leaves the tag of the
    // cells at the end, and the count written below takes their place.
    hugeCells.erase(hugeCells.end() - 16, hugeCells.end());
    ByteArray huge;
    huge.writeInt(static_cast<int32_t>(hugeCells.size() + 4));
    huge.writeBytes(hugeCells);
    // At 12 bytes a cell this count asks for 3,221,225,472 bytes, more than a signed 32-bit
    // product can hold, so the case tries the reader's arithmetic as well as its bounds.
    huge.writeInt(0x10000000);
    struct Case {
        const char* what;
        Bytes list;
        int32_t version;
    };
    // Each case spoils one thing. A count of 2 over one record sends the reader past the area for
    // the second, and the oversized run of zeros packs so small that its compressed size gives no
    // warning.
    const Case cases[] = {
        {"an unknown version", listOf(1, area, framed.bytes()), 3},
        {"more records than bytes", listOf(1'000'000, area, framed.bytes()), 2},
        {"a negative count", listOf(-1, area, framed.bytes()), 2},
        {"an area beyond the end", listOf(1, area + 1, framed.bytes()), 2},
        {"a record beyond its area", listOf(2, area, framed.bytes()), 2},
        {"a tag of unknown width", listOf(1, area + 1, unknownTag), 2},
        {"a cell count beyond the record", listOf(1, static_cast<int32_t>(huge.length()), huge.bytes()), 2},
        {"no zlib stream", Bytes{1, 2, 3, 4}, 2},
        {"a stream that inflates past the limit", ZlibDeflate(Bytes(PlacedItemList::INFLATE_LIMIT + 1, 0)), 2},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(PlacedItemList::Read(c.list, c.version)) << c.what;
    }
    // This control shows that the cases above fail through their own change and not through the
    // way listOf builds a list.
    EXPECT_TRUE(PlacedItemList::Read(listOf(1, area, framed.bytes()), 2)) << "the untouched list reads";
}

}  // namespace
}  // namespace tl::backend::test
