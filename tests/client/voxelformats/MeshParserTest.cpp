/*
 * Round-trips placed-object records through the mesh parsers and feeds them damaged input.
 * MeshParser handles whole lists and single records by version and reports failure in its result,
 * whereas MeshParserV3 is called directly where a thrown DecodeError is the subject.
 * MeshParserLegacy supplies the version one records. Most tests start from Portal(), change the
 * fields they care about, and compare what comes back.
 */
#include <gtest/gtest.h>

#include <limits>

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "client/utils/voxel/IntVector.h"
#include "client/utils/voxel/formats/items/MeshParser.h"
#include "client/utils/voxel/formats/items/MeshParserLegacy.h"
#include "client/utils/voxel/formats/items/MeshParserV3.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"

namespace tl {
namespace {

// Builds a new record on each call, so a test can alter its copy without touching another's. All
// three ConnectedTo coordinates are set, which makes it a linked object.
Ref<BaseVoxelMeshValueObject> Portal() {
    auto vo = New<BaseVoxelMeshValueObject>();
    vo->CatalogId = "world_item_portal";
    vo->UniqueId = 12;
    vo->Rotation = 3;
    vo->Face = 32;
    vo->GridX = 4;
    vo->GridY = 1;
    vo->GridZ = 7;
    vo->TileList = std::vector<Ref<IntVector>>{New<IntVector>(4, 1, 7), New<IntVector>(4, 2, 7)};
    vo->ConnectedToGridX = 9;
    vo->ConnectedToGridY = 1;
    vo->ConnectedToGridZ = 2;
    vo->MeshSkinId = 5;
    return vo;
}

// On failure this records the error and returns a default record, so the caller's comparisons
// still have an object to read.
Ref<BaseVoxelMeshValueObject> ReadBackSingle(const BaseVoxelMeshValueObject& vo) {
    auto read = MeshParser::ImportSingle(MeshParser::ExportSingle(vo), MeshParser::VERSION_2);
    EXPECT_TRUE(read.ok()) << read.error();
    return read.ok() ? read.value() : New<BaseVoxelMeshValueObject>();
}

// The skin and the extra data are left out because version one records are compared here too, and
// those read back with defaults for both.
void ExpectSamePlacement(const BaseVoxelMeshValueObject& a, const BaseVoxelMeshValueObject& b) {
    EXPECT_EQ(a.CatalogId, b.CatalogId);
    EXPECT_EQ(a.UniqueId, b.UniqueId);
    EXPECT_EQ(a.Rotation, b.Rotation);
    EXPECT_EQ(a.Face, b.Face);
    EXPECT_EQ(std::tie(a.GridX, a.GridY, a.GridZ), std::tie(b.GridX, b.GridY, b.GridZ));
    EXPECT_EQ(std::tie(a.ConnectedToGridX, a.ConnectedToGridY, a.ConnectedToGridZ),
              std::tie(b.ConnectedToGridX, b.ConnectedToGridY, b.ConnectedToGridZ));
    // An absent list and an empty one count as different, so presence is compared before size.
    // These assertions leave only this helper; the calling test goes on.
    ASSERT_EQ(a.TileList.has_value(), b.TileList.has_value());
    if (a.TileList) {
        ASSERT_EQ(a.TileList->size(), b.TileList->size());
        for (size_t i = 0; i < a.TileList->size(); ++i) {
            EXPECT_TRUE((*a.TileList)[i]->equals(*(*b.TileList)[i]));
        }
    }
}

TEST(MeshParserTest, ListsReadBackInStoredOrderWithEveryField) {
    auto first = Portal();
    auto second = Portal();
    second->CatalogId = "world_item_spawn";
    // Only Y is unset, while X stays 9 and Z stays 2.
    second->ConnectedToGridY = -1;
    const Bytes bytes = MeshParser::ExportRecords({first, second});

    auto read = MeshParser::Import(bytes, MeshParser::VERSION_2);
    ASSERT_TRUE(read.ok()) << read.error();
    ASSERT_EQ(read.value().size(), 2u);
    ExpectSamePlacement(*read.value()[0], *first);
    EXPECT_EQ(read.value()[0]->MeshSkinId, 5);
    // A link with one coordinate unset is not a link: all three read back unset.
    EXPECT_FALSE(read.value()[1]->IsConnectedToOtherObject());
    // X was written from a record holding 9, so the reset to -1 happens on the way through the
    // parser.
    EXPECT_EQ(read.value()[1]->ConnectedToGridX, -1);
}

// Two kinds of nothing give a successful empty list: the bytes exported for a null list, and no
// bytes at all.
TEST(MeshParserTest, EmptyListsAndMissingInput) {
    auto empty = MeshParser::Import(MeshParser::Export(nullptr), MeshParser::VERSION_2);
    ASSERT_TRUE(empty.ok());
    EXPECT_TRUE(empty.value().empty());
    auto nothing = MeshParser::Import({}, MeshParser::VERSION_2);
    ASSERT_TRUE(nothing.ok());
    EXPECT_TRUE(nothing.value().empty());
}

TEST(MeshParserTest, ExtraDataKeepsTheDifferenceBetweenAbsentAndEmpty) {
    auto vo = Portal();
    // An absent tile list does not survive the trip: it reads back as present but empty.
    vo->TileList.reset();
    MeshExtraData& extra = *vo->ExtraData;
    // Four empty strings go in, with two outcomes: the text and content name come back absent,
    // while the server GUID and owner profile id come back present and empty.
    extra.pText = "";
    extra.pContentName = "";
    extra.pServerGUID = "";
    extra.pOwnerProfileId = "";
    extra.pBinaryData = std::make_shared<Bytes>();
    extra.pIsActive = 1;
    extra.pRotation = -1;
    extra.pExpirationDate = 1234.5;
    extra.pContentId = 77;

    auto read = ReadBackSingle(*vo);
    const MeshExtraData& back = *read->ExtraData;
    EXPECT_FALSE(back.pText.has_value());
    EXPECT_FALSE(back.pContentName.has_value());
    EXPECT_EQ(back.pServerGUID, std::optional<std::string>(""));
    EXPECT_EQ(back.pOwnerProfileId, std::optional<std::string>(""));
    ASSERT_TRUE(back.pBinaryData);
    EXPECT_TRUE(back.pBinaryData->empty());
    // The tag after an empty byte field still lands in its own field.
    EXPECT_EQ(back.pIsActive, 1);
    EXPECT_EQ(back.pRotation, -1);
    EXPECT_EQ(back.pExpirationDate, 1234.5);
    EXPECT_EQ(back.pContentId, 77);
    ASSERT_TRUE(read->TileList.has_value());
    EXPECT_TRUE(read->TileList->empty());
}

TEST(MeshParserTest, TurnsOutsideSixteenBitsKeepTheirLowBits) {
    auto vo = Portal();
    // The low 16 bits of 0x18001 are 0x8001, which is 32769 unsigned and 32769 - 65536 = -32767 as
    // a signed value.
    vo->ExtraData->pRotation = 0x18001;
    EXPECT_EQ(ReadBackSingle(*vo)->ExtraData->pRotation, -32767);
}

TEST(MeshParserTest, VersionOneRecordsHaveNoSkinAndDefaultExtraData) {
    auto vo = Portal();
    ByteArray legacy = MeshParserLegacy::Export(*vo);
    auto read = MeshParserLegacy::Import(legacy);
    ExpectSamePlacement(*read, *vo);
    // Portal() sets skin 5, but the older record does not carry it, so the default shows.
    EXPECT_EQ(read->MeshSkinId, -1);
    EXPECT_EQ(read->ExtraData->pContentId, -1);

    // Frames a version one list by hand: the record count, then the entry's size, then the
    // record's own length and bytes. The added 4 covers the length field itself.
    ByteArray list;
    list.writeInt(1);
    list.writeInt(static_cast<int32_t>(legacy.length() + 4));
    list.writeInt(static_cast<int32_t>(legacy.length()));
    list.writeBytes(legacy);
    list.compress();
    auto fromList = MeshParser::Import(list.bytes(), MeshParser::VERSION_1);
    ASSERT_TRUE(fromList.ok()) << fromList.error();
    ASSERT_EQ(fromList.value().size(), 1u);
    ExpectSamePlacement(*fromList.value()[0], *vo);
}

TEST(MeshParserTest, DamagedListsFailWholeAndReportWhy) {
    const Bytes good = MeshParser::ExportRecords({Portal(), Portal()});
    // Cutting the compressed bytes would mostly test decompression, so the list is inflated first
    // and cut in its plain form.
    ByteArray inflated(good);
    inflated.uncompress();
    const Bytes plain = inflated.bytes();

    // Every cut of the inflated list fails; none yields part of a list.
    for (size_t cut = 1; cut < plain.size(); ++cut) {
        // Each shortened list is compressed again, so it unpacks properly and the failure has to
        // come from reading the list.
        ByteArray shortened(std::span<const uint8_t>(plain.data(), cut));
        shortened.compress();
        auto read = MeshParser::Import(shortened.bytes(), MeshParser::VERSION_2);
        EXPECT_FALSE(read.ok()) << "cut at " << cut;
    }
    EXPECT_FALSE(MeshParser::Import(Bytes{1, 2, 3}, MeshParser::VERSION_2).ok());
    // The bytes are the valid list from above, so the unsupported version number alone causes this
    // refusal.
    EXPECT_FALSE(MeshParser::Import(good, 3).ok());

    // A count that claims more cells than the bytes hold is refused before anything is made.
    ByteArray record;
    record.writeByte(MeshParserV3::TILE_COUNT);
    record.writeInt(std::numeric_limits<int32_t>::max());
    record.compress();
    EXPECT_FALSE(MeshParser::ImportSingle(record.bytes(), MeshParser::VERSION_2).ok());

    // A tag without an entry has a value of unknown width: the record is refused, not misread.
    ByteArray unknown;
    unknown.writeByte(MeshParserV3::EXTRA_PROPERTY_UNUSED);
    // A well-formed id follows the unknown tag. A reader that merely skipped the tag would succeed
    // with id 4, so the refusal shows that it does not.
    unknown.writeByte(MeshParserV3::UNIQUE_ID);
    unknown.writeInt(4);
    unknown.compress();
    EXPECT_FALSE(MeshParser::ImportSingle(unknown.bytes(), MeshParser::VERSION_2).ok());
}

TEST(MeshParserTest, DecodingIntoARecordReplacesItOnlyWhenWhole) {
    auto target = Portal();
    ByteArray cut = MeshParserV3::Export(*Portal());
    // Dropping the last two bytes lets decoding start normally and run out near the end, after
    // earlier fields have been read.
    cut.setLength(cut.length() - 2);
    EXPECT_THROW(MeshParserV3::Import(cut, target), DecodeError);
    EXPECT_EQ(target->UniqueId, 12);

    auto other = Portal();
    other->UniqueId = 99;
    ByteArray whole = MeshParserV3::Export(*other);
    // The same target object now takes the new id, 99 in place of 12, because the whole record
    // could be decoded.
    MeshParserV3::Import(whole, target);
    EXPECT_EQ(target->UniqueId, 99);
}

}  // namespace
}  // namespace tl
