/*
 * Takes worlds, pets, photos, prefabs and robots through their compressed blobs and back, and
 * checks what a refused blob leaves behind. Inside the compression a blob is a version byte
 * followed by entries, each a tag byte and its value. Tests that need a particular layout write
 * this plain form by hand or inflate an exported blob, change or cut it, and compress it again
 * before Import. Records are filled with marker values beforehand, because a failed import must
 * leave them as they were.
 */
#include <gtest/gtest.h>

#include "ArenaTestWorld.h"
#include "base/ByteArray.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/utils/voxel/formats/blobs/BlobTagReader.h"
#include "client/utils/voxel/formats/blobs/ContentBlobParser.h"
#include "client/utils/voxel/formats/blobs/ContentBlobParserSmall.h"
#include "client/utils/voxel/formats/chunks/ChunkParser.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

using test::DIRT_BLOCK;
using test::PlacedItem;
using test::PLAIN_BLOCK;
using test::PutBlock;
using test::STONE_BLOCK;

constexpr int32_t GRASS_BLOCK = 58;

/// A small hand-built world: a hill with a slope and a turned stone, two placed items, water and scenery.
Bytes Compressed(const Bytes& plain) {
    // Works on a copy: the buffer is compressed in place and its bytes are then handed out,
    // leaving the argument unchanged.
    ByteArray bytes(plain);
    bytes.compress();
    return bytes.takeBytes();
}

// Builds the voxels in a temporary chunk manager, exports them into the record and disposes the
// manager, so the returned record carries the world as bytes. The scenery numbers differ from one
// another, which lets a test notice two swapped fields.
Ref<UserArenaValueObject> HandBuiltWorld() {
    auto builder = test::MakeWorld(2, 2, 2);
    // Covers the ground layer at y = 0 with 32 * 32 = 1024 blocks; everything else stands on it
    // from y = 1 upwards.
    for (int32_t x = 0; x < 32; ++x) {
        for (int32_t z = 0; z < 32; ++z) {
            PutBlock(*builder, x, 0, z, GRASS_BLOCK);
        }
    }
    for (int32_t y = 1; y < 4; ++y) {
        PutBlock(*builder, 10, y, 10, DIRT_BLOCK);
    }
    // These two blocks carry values beyond the plain block id, which gives the later comparison of
    // shapes, rotations and colours something other than defaults to check.
    PutBlock(*builder, 11, 1, 10, GRASS_BLOCK, 1, 31);
    PutBlock(*builder, 5, 1, 20, STONE_BLOCK, 0, 4, 0x3366CC);
    auto record = New<UserArenaValueObject>();
    record->LayoutId = "world_layout_01";
    record->ChunkData = ChunkParser::Export(*builder);
    // The version is stored beside the data it belongs to; both come from the same parser.
    record->ChunkDataVersion = ChunkParser::CurrentVersion();
    record->ParsedMeshesData = std::vector<Ref<BaseVoxelMeshValueObject>>{PlacedItem("world_item_spawn_point", 3, 1, 3),
                                                                          PlacedItem("world_item_trampoline", 6, 1, 8)};
    record->setFloorColors(std::vector<uint32_t>{0x7CCB5A, 0x6BBE4B});
    record->setSkydomeColors(std::vector<uint32_t>{0x89DFFF, 0xFFFFFF});
    record->SkydomeUniqueId = 0;
    record->LandscapeUniqueId = 1;
    record->FogIntensity = 2;
    record->WaterLevel = 20;
    record->WaterFogColor = 0x3FC6F0;
    record->WorldMusicId = 3;
    record->ItemSelectorData = Bytes{1, 2, 3};
    record->setCameraData(Bytes{9, 8});
    builder->Dispose();
    return record;
}

// Compares two worlds column by column and voxel by voxel. The bounds come from the first world
// alone, so the second must be at least as large. A failed assertion ends only this helper: the
// calling test is marked as failed but runs on.
void ExpectSameWorld(const ChunkManager& a, const ChunkManager& b) {
    const VoxelConfig& config = *a.pVoxelsConfig;
    for (int32_t x = 0; x < config.pVoxelsPerWidth; ++x) {
        for (int32_t z = 0; z < config.pVoxelsPerDepth; ++z) {
            ASSERT_EQ(a.GetHeightAt(x, z), b.GetHeightAt(x, z)) << x << "," << z;
            for (int32_t y = 0; y < config.pVoxelsPerHeight; ++y) {
                ASSERT_EQ(a.GetCompositionEntry(x, y, z).pTileId, b.GetCompositionEntry(x, y, z).pTileId);
                ASSERT_EQ(a.GetVoxelRotationCaseInTile(x, y, z), b.GetVoxelRotationCaseInTile(x, y, z));
                ASSERT_EQ(a.GetVoxelShapeInTile(x, y, z), b.GetVoxelShapeInTile(x, y, z));
                ASSERT_EQ(a.GetVoxelColorCaseInTile(x, y, z), b.GetVoxelColorCaseInTile(x, y, z));
            }
        }
    }
}

class WorldBlobTest : public testing::Test {
protected:
    // The catalogues are loaded before each test, ahead of any arena that looks up its blocks and
    // items.
    void SetUp() override { test::LoadArenaCatalogues(); }
};

TEST_F(WorldBlobTest, AWorldSurvivesItsBlobIntoAFreshArena) {
    auto first = New<Arena>(true, true, std::nullopt, true, false);
    ASSERT_TRUE(first->Init(HandBuiltWorld()));
    const Bytes blob = first->ToBytearray();

    auto second = New<Arena>(true, true, std::nullopt, true, false);
    auto record = New<UserArenaValueObject>();
    // Reads the blob into a second arena and, on the way, fills the empty record, which the checks
    // below compare with the first arena's record.
    ASSERT_TRUE(second->InitFromBytearray(blob, record));
    ExpectSameWorld(*first->pChunkManager, *second->pChunkManager);
    ASSERT_EQ(second->gameObjects().size(), 2u);
    // One of the two items was placed at cell (6, 1, 8), so finding a mesh there shows that the
    // position survived, not just the count.
    EXPECT_TRUE(second->GetMeshAt(6, 1, 8));
    EXPECT_EQ(record->FloorColors(), first->pVo->FloorColors());
    EXPECT_EQ(record->SkydomeColors(), first->pVo->SkydomeColors());
    // Tying the five fields compares them in one step with the numbers set in the hand-built
    // world.
    EXPECT_EQ(std::tie(record->LandscapeUniqueId, record->FogIntensity, record->WaterLevel, record->WaterFogColor,
                       record->WorldMusicId),
              std::make_tuple(1, 2, 20, 0x3FC6F0, 3));
    EXPECT_EQ(record->ItemSelectorData, (Bytes{1, 2, 3}));
    EXPECT_EQ(record->CameraData(), (Bytes{9, 8}));
    EXPECT_FALSE(record->OfficalWorldMarker);

    // Reading the same blob again replaces the editor's state instead of adding to it.
    ASSERT_TRUE(ContentBlobParser::Arena.Import(blob, record).ok());
    EXPECT_EQ(record->ItemSelectorData, (Bytes{1, 2, 3}));
    first->Dispose();
    second->Dispose();
}

TEST_F(WorldBlobTest, EveryCutOfABlobFailsAndChangesNothing) {
    auto arena = New<Arena>(true, true, std::nullopt, true, false);
    ASSERT_TRUE(arena->Init(HandBuiltWorld()));
    ByteArray inflated(arena->ToBytearray());
    // Cuts are made in the inflated bytes and compressed again, so each attempt is a sound
    // compressed stream whose content ends early.
    inflated.uncompress();
    const Bytes plain = inflated.bytes();
    auto record = New<UserArenaValueObject>();
    // Marker values that differ from the blob's 20 and "world_layout_01", so a partly applied
    // import would be noticed.
    record->WaterLevel = 77;
    record->LayoutId = "kept";
    size_t refused = 0;
    // Cuts at the end of an entry are whole blobs of fewer entries; every other cut must be refused.
    for (size_t cut = 1; cut < plain.size(); ++cut) {
        ByteArray shortened(std::span<const uint8_t>(plain.data(), cut));
        shortened.compress();
        const auto read = ContentBlobParser::Arena.Import(shortened.bytes(), record);
        if (!read.ok()) {
            ++refused;
            ASSERT_EQ(record->WaterLevel, 77) << cut;
            ASSERT_EQ(record->LayoutId, std::optional<std::string>("kept")) << cut;
            // The voxel data was never set on this record, so it must still be absent after a
            // refusal.
            ASSERT_FALSE(record->ChunkData) << cut;
        } else {
            // An accepted cut may have filled the record, so the next attempt starts with a new
            // one holding the markers again.
            record = New<UserArenaValueObject>();
            record->WaterLevel = 77;
            record->LayoutId = "kept";
        }
    }
    // Of the size - 1 cuts at most 18 may be accepted, which leaves room for the ends of entries
    // and little else.
    EXPECT_GT(refused, plain.size() - 20);
    arena->Dispose();
}

TEST_F(WorldBlobTest, VersionsTagsAndColourFields) {
    auto world = HandBuiltWorld();
    ByteArray blob;
    // The version byte comes first, then tag and value pairs up to the end; no count of entries is
    // written.
    blob.writeByte(2);
    blob.writeByte(ContentBlobParserArena::TYPE_OFFICIAL_WORLD_MARKER);
    blob.writeByte(1);
    blob.writeByte(ContentBlobParserArena::TYPE_SKYDOME_COLORS);
    // A colour count of 0 with no colours after it. It clears the list the record had, so an empty
    // list in the blob differs from a missing entry.
    blob.writeInt(0);
    blob.compress();
    auto record = New<UserArenaValueObject>();
    record->setSkydomeColors(std::vector<uint32_t>{1});
    ASSERT_TRUE(ContentBlobParser::Arena.Import(blob.bytes(), record).ok());
    EXPECT_TRUE(record->OfficalWorldMarker);
    EXPECT_FALSE(record->SkydomeColors());
    ASSERT_TRUE(record->ParsedMeshesData);
    // The blob has no entry for placed items, yet the import leaves an empty list instead of none.
    EXPECT_TRUE(record->ParsedMeshesData->empty());

    // The record comes in with the marker set by the import above, so the first pass also shows
    // that 0 clears it. 128 reads as false too: not every nonzero byte counts as set.
    for (const int32_t marker : {0, 128}) {
        ByteArray flag;
        flag.writeByte(1);
        flag.writeByte(ContentBlobParserArena::TYPE_OFFICIAL_WORLD_MARKER);
        flag.writeByte(marker);
        flag.compress();
        ASSERT_TRUE(ContentBlobParser::Arena.Import(flag.bytes(), record).ok());
        EXPECT_FALSE(record->OfficalWorldMarker) << marker;
    }

    ByteArray newer;
    // Version 2 was accepted above and 3 is refused for a world, even though the entry after it is
    // well formed.
    newer.writeByte(3);
    newer.writeByte(ContentBlobParserArena::TYPE_WATER_LEVEL);
    newer.writeInt(90);
    newer.compress();
    record->WaterLevel = 5;
    EXPECT_FALSE(ContentBlobParser::Arena.Import(newer.bytes(), record).ok());
    EXPECT_EQ(record->WaterLevel, 5);

    ByteArray unknownTag;
    unknownTag.writeByte(1);
    unknownTag.writeByte(ContentBlobParserArena::TYPE_WATER_LEVEL);
    unknownTag.writeInt(90);
    // The unknown tag follows a complete water level entry. The record must keep 5 and not take
    // 90, so entries may not be applied until the whole blob has been read.
    unknownTag.writeByte(99);
    unknownTag.compress();
    EXPECT_FALSE(ContentBlobParser::Arena.Import(unknownTag.bytes(), record).ok());
    EXPECT_EQ(record->WaterLevel, 5);
    // These bytes never went through compress(), so the import has to fail already while inflating
    // or reading them and report it as a result.
    EXPECT_FALSE(ContentBlobParser::Arena.Import(Bytes{1, 2, 3}, record).ok());
}

TEST_F(WorldBlobTest, AWorldWhoseVoxelsDoNotReadKeepsThemWhenSaved) {
    auto record = HandBuiltWorld();
    record->ChunkData = Bytes{0x78, 0x9C, 1, 2, 3};
    // Copied before Init receives the record, so the comparison at the end does not depend on what
    // the arena does with it.
    const Bytes original = *record->ChunkData;
    auto arena = New<Arena>(true, true, std::nullopt, true, false);
    // Init succeeds despite the broken voxels; the arena reports the condition through
    // HasUnreadableChunkData().
    ASSERT_TRUE(arena->Init(record));
    EXPECT_TRUE(arena->HasUnreadableChunkData());
    auto saved = New<UserArenaValueObject>();
    ASSERT_TRUE(ContentBlobParser::Arena.Import(arena->ToBytearray(), saved).ok());
    // Saving writes back the very bytes that could not be read. Exporting the arena's voxels
    // instead would replace the player's data with an empty world.
    EXPECT_EQ(saved->ChunkData, original);
    arena->Dispose();
}

TEST_F(WorldBlobTest, TheOtherKindsReadBackWhatTheyWrite) {
    auto pet = New<UserPetValueObject>();
    auto accessory = New<BasePetAccessoryMeshValueObject>();
    accessory->UniqueId = 44;
    accessory->Colors = std::vector<uint32_t>{0x112233};
    pet->Accessories = std::vector<Ref<BasePetAccessoryMeshValueObject>>{accessory};
    // Called without a record, Import creates one and returns it in the result; other tests pass a
    // record to be filled.
    auto petBack = ContentBlobParser::Pet.Import(ContentBlobParser::Pet.Export(*pet));
    ASSERT_TRUE(petBack.ok()) << petBack.error();
    ASSERT_TRUE(petBack.value()->Accessories);
    ASSERT_EQ(petBack.value()->Accessories->size(), 1u);
    EXPECT_EQ((*petBack.value()->Accessories)[0]->UniqueId, 44);
    EXPECT_EQ((*petBack.value()->Accessories)[0]->Colors, accessory->Colors);

    auto photo = New<UserPhotoValueObject>();
    photo->PhotoRawData = Bytes{5, 6, 7};
    photo->FilterId = 3;
    auto photoBack = ContentBlobParser::Photo.Import(ContentBlobParser::Photo.Export(*photo));
    ASSERT_TRUE(photoBack.ok());
    EXPECT_EQ(photoBack.value()->PhotoRawData, photo->PhotoRawData);
    EXPECT_EQ(photoBack.value()->FilterId, 3);

    auto body = test::MakeWorld(1, 1, 1);
    PutBlock(*body, 2, 2, 2, PLAIN_BLOCK);
    auto prefabBlob = ContentBlobParser::Prefab.Export(*body, "prefab_layout_03");
    // Unlike the pet and photo exports, the prefab export returns a result that can fail, so it is
    // checked before its value is used.
    ASSERT_TRUE(prefabBlob.ok());
    ByteArray asVersion3(prefabBlob.value());
    asVersion3.uncompress();
    ByteArray rewritten;
    rewritten.writeByte(3);
    // The offset of 1 skips the exported version byte, since a 3 has just been written in its
    // place; all entries follow unchanged.
    rewritten.writeBytes(asVersion3, 1);
    rewritten.compress();
    auto prefab = ContentBlobParser::Prefab.Import(rewritten.bytes());
    ASSERT_TRUE(prefab.ok()) << prefab.error();
    EXPECT_EQ(prefab.value()->LayoutId, std::optional<std::string>("prefab_layout_03"));
    EXPECT_TRUE(prefab.value()->ChunkData);
    body->Dispose();

    // A robot blob with three skills gives exactly those; one without keeps the record's own list.
    ByteArray robot;
    robot.writeByte(1);
    robot.writeByte(ContentBlobParserVehicle::TYPE_PASSIVE_SKILLS);
    // The number of skills comes before the skills themselves. The 0 in the middle must come
    // through as a value and not be dropped or end the list.
    robot.writeInt(3);
    for (const int32_t skill : {4, 0, 9}) {
        robot.writeInt(skill);
    }
    robot.compress();
    auto vehicle = ContentBlobParser::Vehicle.Import(robot.bytes());
    ASSERT_TRUE(vehicle.ok()) << vehicle.error();
    EXPECT_EQ(*vehicle.value()->ParsedPassiveSkills, (std::vector<int32_t>{4, 0, 9}));
    ByteArray plain;
    plain.writeByte(1);
    plain.compress();
    // This blob is nothing but a version byte, and it is read into the record that already holds
    // three skills. The missing entry must leave them alone.
    ASSERT_TRUE(ContentBlobParser::Vehicle.Import(plain.bytes(), vehicle.value()).ok());
    EXPECT_EQ(vehicle.value()->ParsedPassiveSkills->size(), 3u);

    auto painting = New<UserBlockPaintingValueObject>();
    const auto untouched = ContentBlobParser::Parse(painting, robot.bytes());
    ASSERT_TRUE(untouched.ok());
    // For a painting record Parse reports success with an empty value, even though the bytes hold
    // a robot's blob: no error, but nothing read either.
    EXPECT_FALSE(untouched.value());
}

TEST_F(WorldBlobTest, APrefabOrPhotoBlobCutInsideAValueChangesNothingAndThePrefabReadsTheTagsItDoesNotWrite) {
    ByteArray prefab;
    prefab.writeByte(2);
    prefab.writeByte(ContentBlobParserPrefab::TYPE_LAYOUT_ID);
    prefab.writeUTF("prefab_layout_03");
    prefab.writeByte(ContentBlobParserPrefab::TYPE_ITEM_SELECTOR);
    // Byte fields go through the reader's own helper, so the field layout matches what the import
    // expects.
    BlobTagReader::WriteBytesField(prefab, Bytes{4, 5});
    prefab.writeByte(ContentBlobParserPrefab::TYPE_CAMERA_DATA);
    BlobTagReader::WriteBytesField(prefab, Bytes{6});
    const auto whole = ContentBlobParser::Prefab.Import(Compressed(prefab.bytes()));
    ASSERT_TRUE(whole.ok()) << whole.error();
    EXPECT_EQ(whole.value()->LayoutId, std::optional<std::string>("prefab_layout_03"));
    EXPECT_EQ(whole.value()->ItemSelectorData, (Bytes{4, 5}));
    EXPECT_EQ(whole.value()->CameraData(), Bytes{6});

    // An exported photo, inflated again so that the cuts below fall inside its entries and not
    // inside the compressed stream.
    const Bytes photo = [] {
        auto record = New<UserPhotoValueObject>();
        record->PhotoRawData = Bytes{1, 2, 3};
        record->FilterId = 4;
        ByteArray plain(ContentBlobParser::Photo.Export(*record));
        plain.uncompress();
        return plain.bytes();
    }();
    // Cuts that end an entry are whole blobs of fewer entries; the others are refused and leave the record alone.
    const auto cutsOf = [](const Bytes& plain) {
        std::vector<Bytes> cuts;
        // Leaves out the empty and the complete blob; every length between becomes a compressed
        // blob of its own.
        for (size_t cut = 1; cut < plain.size(); ++cut) {
            cuts.push_back(Compressed(Bytes(plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(cut))));
        }
        return cuts;
    };
    for (const Bytes& cut : cutsOf(prefab.bytes())) {
        auto record = New<UserPrefabValueObject>();
        // A new record for each cut, so an accepted one cannot influence the next.
        record->LayoutId = "kept";
        if (!ContentBlobParser::Prefab.Import(cut, record).ok()) {
            // In a cut inside the item selector the layout id has already been read in full, yet
            // the record must still say "kept".
            EXPECT_EQ(record->LayoutId, std::optional<std::string>("kept"));
            EXPECT_TRUE(record->ItemSelectorData.empty());
        }
    }
    size_t refusedPhotos = 0;
    for (const Bytes& cut : cutsOf(photo)) {
        auto record = New<UserPhotoValueObject>();
        record->FilterId = 9;
        if (!ContentBlobParser::Photo.Import(cut, record).ok()) {
            ++refusedPhotos;
            EXPECT_EQ(record->FilterId, 9);
            EXPECT_FALSE(record->PhotoRawData);
        }
    }
    // The checks above run only for refused cuts, so without this line the loop would pass even if
    // every cut were accepted.
    EXPECT_GT(refusedPhotos, 0u);
}

TEST_F(WorldBlobTest, APetBlobWithoutAccessoriesColoursThoseTheRecordHas) {
    auto accessory = New<BasePetAccessoryMeshValueObject>();
    accessory->UniqueId = 44;
    accessory->Colors = std::vector<uint32_t>{0x112233};
    auto worn = New<UserPetValueObject>();
    worn->Accessories = std::vector<Ref<BasePetAccessoryMeshValueObject>>{accessory};
    // A blob with a colours entry but no entry for the accessories themselves, so the colours have
    // to find their place among those the record already has.
    ByteArray blob;
    blob.writeByte(1);
    blob.writeByte(ContentBlobParserPet::TYPE_ACCESSORY_COLORS);
    // The colour bytes follow the tag directly, without WriteBytesField.
    blob.writeBytes(worn->GetColorsAsByteArray());

    auto target = New<UserPetValueObject>();
    auto bare = New<BasePetAccessoryMeshValueObject>();
    // The same id as the accessory whose colours were written, but with no colours set, so any
    // found afterwards came from the blob.
    bare->UniqueId = 44;
    target->Accessories = std::vector<Ref<BasePetAccessoryMeshValueObject>>{bare};
    ASSERT_TRUE(ContentBlobParser::Pet.Import(Compressed(blob.bytes()), target).ok());
    ASSERT_TRUE(target->Accessories);
    ASSERT_EQ(target->Accessories->size(), 1u);
    EXPECT_EQ((*target->Accessories)[0]->Colors, accessory->Colors);
    EXPECT_TRUE(target->HasAccessories);
}

}  // namespace
}  // namespace tl
