/*
 * Feeds hand-made wire entries and byte blobs to the content parsers and checks the records that
 * come out. The entries are keyed, so a missing key leaves a default, while the robot summary and
 * the backend's blobs are compressed with zlib and have to be complete to count. Blobs for the
 * good cases come from the backend's own writer, which ties the two sides to one layout. The
 * damaged ones are made by changing the content before it is compressed, so that the failure
 * happens in the parser and not in zlib.
 */
#include <gtest/gtest.h>

#include "backend/store/CreationBlobs.h"
#include "base/Base64.h"
#include "base/ByteArray.h"
#include "base/Zlib.h"
#include "client/online/connections/sfs/parser/UserContentParser.h"
#include "client/utils/Utils.h"
#include "client/utils/voxel/formats/blobs/ContentBlobParser.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

// Uses the client's own encoder, so the tests depend on colours surviving the round trip and not
// on a byte layout written out here.
Bytes ColourBytes(std::vector<uint32_t> colours) {
    return Utils::ColorToBytearray(std::optional<std::vector<uint32_t>>(std::move(colours))).bytes();
}

struct ContentParsersTest : ::testing::Test {
    // The parsers are reached through static members of UserContentParser, which have to be set up
    // before a test uses them.
    void SetUp() override { UserContentParser::Initialize(); }
};

TEST_F(ContentParsersTest, ARobotEntryTakesItsDefaultsForTheKeysThatItLacks) {
    WireObject entry;
    entry.putInt("f", 12);
    entry.putText("k", "DE");
    // The middle piece is no number and becomes 0 in its place, so 7 stays in the third slot and
    // does not move up.
    entry.putText("ps", "12,x,7");
    entry.putBytes("bc", ColourBytes({0xFF0000, 0x00FF00}));
    // The item bar as two Base64 pieces, joined in order.
    const Bytes itemBar = {1, 2, 3, 4, 5, 6};
    // The six bytes are cut into {1,2,3} and {4,5,6}. Each piece is encoded by itself, so each
    // must be decoded by itself before the results are joined.
    entry.putArray("is", {WireValue::Text(EncodeBase64(std::span(itemBar).first(3))),
                          WireValue::Text(EncodeBase64(std::span(itemBar).subspan(3)))});
    Ref<UserVehicleValueObject> robot = UserContentParser::VehicleParser->ParseEntry(entry);
    EXPECT_EQ(robot->ContentId, 12);
    EXPECT_EQ(robot->ContentSocialRegion, "de");
    // From here on the expectations mix given keys with missing ones: the skin falls back to -1,
    // the weapon data version to 1 and the robot counts as public.
    EXPECT_EQ(robot->ChassisSkinUniqueId, -1);
    EXPECT_EQ(robot->WeaponDataVersion, 1);
    EXPECT_TRUE(robot->Public);
    ASSERT_TRUE(robot->ParsedPassiveSkills);
    // Only the first three slots are compared, since the list may be filled up with empty slots
    // beyond what was sent.
    EXPECT_EQ(std::vector<int32_t>(robot->ParsedPassiveSkills->begin(), robot->ParsedPassiveSkills->begin() + 3),
              (std::vector<int32_t>{12, 0, 7}));
    EXPECT_EQ(robot->ChassisColors(), (std::vector<uint32_t>{0xFF0000, 0x00FF00}));
    // Colours that were not sent are absent, which is different from a list of colours that is
    // empty.
    EXPECT_FALSE(robot->WeaponColors().has_value());
    EXPECT_EQ(robot->ItemSelectorData, itemBar);
}

TEST_F(ContentParsersTest, AWorldSummaryLowerCasesItsSiteAndHasAnEmptyOneWithout) {
    WireObject entry;
    entry.putInt("lid", 5);
    entry.putText("sr", "GB");
    EXPECT_EQ(UserContentParser::ArenaParser->ParseEntry(entry)->ContentSocialRegion, "gb");
    // Takes the key out of the same entry, so nothing but the missing region can explain the empty
    // string.
    entry.remove("sr");
    EXPECT_EQ(UserContentParser::ArenaParser->ParseEntry(entry)->ContentSocialRegion, "");
    EXPECT_TRUE(UserContentParser::ArenaParser->PaserLevelList({}).empty());
}

// The voting pairs' generic objects: a robot's "j" is both its chunk data version and its content version, and a
// photo keeps its site as sent, where the photo list lower-cases it.
TEST_F(ContentParsersTest, GenericObjectsReadTheSharedKeysOverTheirKindsOwn) {
    WireObject robotEntry;
    robotEntry.putInt("id", 8);
    robotEntry.putInt("g", 4);
    robotEntry.putText("n", "Bolt");
    robotEntry.putInt("j", 3);
    robotEntry.putText("r", "body_a");
    Ref<UserVehicleValueObject> robot =
        As<UserVehicleValueObject>(UserContentParser::VehicleParser->ParseGenericObject(robotEntry));
    // The generic parser returns the base type, and the cast gives null if it built another kind
    // of record.
    ASSERT_TRUE(robot);
    EXPECT_EQ(robot->ContentId, 8);
    EXPECT_EQ(robot->ContentName, "Bolt");
    EXPECT_EQ(robot->ChunkDataVersion, 3);
    EXPECT_EQ(robot->ContentVersion, 3);
    // In a generic object the id comes under "id" and the body under "r", unlike the keys of the
    // robot entry in the first test.
    EXPECT_EQ(robot->ChassisCatalogId, "body_a");
    EXPECT_EQ(robot->WeaponDataVersion, 1);

    WireObject photoEntry;
    photoEntry.putInt("id", 9);
    photoEntry.putInt("p", 9);
    photoEntry.putText("k", "DE");
    // One entry is read in two ways, so the difference between "DE" and "de" comes from the parser
    // method alone.
    EXPECT_EQ(UserContentParser::PhotoParser->ParseGenericObject(photoEntry)->ContentSocialRegion, "DE");
    EXPECT_EQ(UserContentParser::PhotoParser->ParserEntry(photoEntry)->ContentSocialRegion, "de");
    EXPECT_TRUE(UserContentParser::VehicleParser->ParseVehicleList({}).empty());
}

TEST_F(ContentParsersTest, RobotSummaryBytesAreBoundedAndReadWholeOrNotAtAll) {
    // Writes the summary field by field in the order in which FromBytearray reads it; the fields
    // have no keys, so the order is the format. The lengths are written as claimed, but no colour
    // bytes ever follow, and a negative chunk length is written as it is with an empty chunk
    // behind it.
    auto summary = [](int32_t chunkLength, int32_t colourLength) {
        ByteArray bytes;
        bytes.writeInt(chunkLength);
        bytes.writeBytes(Bytes(static_cast<size_t>(std::max(chunkLength, 0)), 7));
        bytes.writeInt(3);
        // The length in front of each text must equal its number of bytes: 6 for "layout" and 4
        // for "body".
        bytes.writeInt(6);
        bytes.writeUTFBytes("layout");
        bytes.writeInt(4);
        bytes.writeUTFBytes("body");
        bytes.writeInt(9);
        bytes.writeInt(colourLength);
        return bytes.bytes();
    };
    // Kept in a variable because the parser empties the bytes that it is given.
    Bytes whole = ZlibDeflate(summary(2, 0));
    Ref<UserVehicleValueObject> robot = UserContentParser::VehicleParser->FromBytearray(whole);
    ASSERT_TRUE(robot);
    EXPECT_EQ(robot->ChunkData, (Bytes{7, 7}));
    EXPECT_EQ(robot->LayoutId, "layout");
    EXPECT_EQ(robot->ChassisCatalogId, "body");
    EXPECT_EQ(robot->ChassisSkinUniqueId, 9);
    EXPECT_FALSE(robot->ChassisColors().has_value()) << "a colour length of 0 is no colours";
    EXPECT_TRUE(whole.empty()) << "the given bytes are emptied";

    // Claims a million bytes of colours at the end of the data. The length must be checked against
    // what is left before anything is reserved or read.
    Bytes claimsTooMuch = ZlibDeflate(summary(2, 1'000'000));
    EXPECT_FALSE(UserContentParser::VehicleParser->FromBytearray(claimsTooMuch));
    // A length of -4 would turn into a huge size if it were converted to an unsigned number
    // without a check.
    Bytes negative = ZlibDeflate(summary(-4, 0));
    EXPECT_FALSE(UserContentParser::VehicleParser->FromBytearray(negative));
    Bytes notZlib = {1, 2, 3};
    EXPECT_FALSE(UserContentParser::VehicleParser->FromBytearray(notZlib));
    // Empty input is its own case: there is not even a zlib header to refuse.
    Bytes nothing;
    EXPECT_FALSE(UserContentParser::VehicleParser->FromBytearray(nothing));
}

TEST_F(ContentParsersTest, TheBlobsThatTheBackendServesReadBackIntoTheSameRecords) {
    backend::CreationRow world;
    world.group = backend::CreationBlobs::GROUP_WORLD;
    world.chunk = {4, 4, 2};
    world.chunkVersion = 3;
    world.fields.putText("laid", "layout_world");
    // Only the floor gets colours. The sky's are left out, so the reader must tell a part without
    // colours from the one beside it.
    world.fields.putBytes("fc", ColourBytes({0x123456}));
    world.fields.putInt("s", 8);
    world.fields.putInt("wl", 2);
    world.fields.putInt("mi", 5);
    auto record = New<UserArenaValueObject>();
    const Result<bool> worldRead = ContentBlobParser::Parse(record, backend::CreationBlobs::Of(world));
    ASSERT_TRUE(worldRead.ok()) << worldRead.error();
    EXPECT_EQ(record->ChunkData, world.chunk);
    EXPECT_EQ(record->ChunkDataVersion, 3);
    EXPECT_EQ(record->LayoutId, "layout_world");
    EXPECT_EQ(record->FloorColors(), (std::vector<uint32_t>{0x123456}));
    EXPECT_FALSE(record->SkydomeColors().has_value());
    EXPECT_EQ(record->SkydomeUniqueId, 8);
    EXPECT_EQ(record->WaterLevel, 2);
    EXPECT_EQ(record->WorldMusicId, 5);

    // The robot and the prefab below go through the same Parse call; the record type passed in has
    // to fit the group of the row.
    backend::CreationRow robot;
    robot.group = backend::CreationBlobs::GROUP_ROBOT;
    robot.chunk = {9};
    robot.chunkVersion = 3;
    robot.fields.putText("a", "body_wheels");
    robot.fields.putInt("as", 4);
    auto robotRecord = New<UserVehicleValueObject>();
    ASSERT_TRUE(ContentBlobParser::Parse(robotRecord, backend::CreationBlobs::Of(robot)));
    EXPECT_EQ(robotRecord->ChunkData, robot.chunk);
    EXPECT_EQ(robotRecord->ChassisCatalogId, "body_wheels");
    EXPECT_EQ(robotRecord->ChassisSkinUniqueId, 4);

    backend::CreationRow prefab;
    prefab.group = backend::CreationBlobs::GROUP_WORLD_PREFAB;
    prefab.chunk = {1, 1};
    prefab.chunkVersion = 3;
    prefab.fields.putText("pl", "layout_prefab");
    auto prefabRecord = New<UserPrefabValueObject>();
    ASSERT_TRUE(ContentBlobParser::Parse(prefabRecord, backend::CreationBlobs::Of(prefab)));
    EXPECT_EQ(prefabRecord->ChunkData, prefab.chunk);
    EXPECT_EQ(prefabRecord->LayoutId, "layout_prefab");
}

TEST_F(ContentParsersTest, ABlobCutShortOrOfAnotherVersionLeavesTheRecordAsItWas) {
    backend::CreationRow world;
    world.group = backend::CreationBlobs::GROUP_WORLD;
    world.chunk = {4, 4, 2};
    const Bytes blob = backend::CreationBlobs::Of(world);
    // The blob is opened up so that the damage can be done to its content. Cutting the compressed
    // bytes would only show that zlib notices.
    Bytes content = ZlibInflate(blob).value();
    // Eight bytes are kept and compressed again, so this inflates without error and ends in the
    // middle of the record.
    const Bytes cut = ZlibDeflate(std::span(content).first(8));
    Bytes otherVersion = content;
    // Only the first byte differs, so all the fields behind it are still readable and must be
    // ignored because of it.
    otherVersion[0] = 9;
    for (const Bytes& bad : {cut, ZlibDeflate(otherVersion), Bytes{1, 2, 3}}) {
        auto record = New<UserArenaValueObject>();
        // A value set beforehand shows whether a failed parse has written to the record on its
        // way.
        record->LayoutId = "kept";
        // The result is left unread on purpose: what matters here is the state of the record,
        // whichever way the refusal is reported.
        static_cast<void>(ContentBlobParser::Parse(record, bad));
        EXPECT_FALSE(record->ChunkData.has_value());
        EXPECT_EQ(record->LayoutId, "kept");
    }
}

}  // namespace
}  // namespace tl
