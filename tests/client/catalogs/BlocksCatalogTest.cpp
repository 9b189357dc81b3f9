/*
 * Checks how a block item turns its raw keys into colours, property bits, sounds and face tiles,
 * and how the block catalogue arranges such items in a table indexed by tile id. The item tests
 * load one block without a catalogue, many of them row by row from a list of cases. The catalogue
 * tests load whole maps of blocks and then look the same block up by id, unique id and tile id.
 * Several checks compare references, because sharing or keeping the same object is the point
 * there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CatalogTestSupport.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/voxel/VoxelTileConfig.h"

namespace tl {
namespace {

using test::CatalogObject;

Ref<BaseBlockCatalogItemValueObject> LoadedBlock(const Value& object) {
    auto block = New<BaseBlockCatalogItemValueObject>();
    block->LoadFromObject(object);
    return block;
}

// The length of the list matters as much as its numbers, since it decides which faces share a
// tile.
Value BlockTiles(std::initializer_list<Value> tiles) {
    return Value::MakeList(tiles);
}

TEST(BlockItemTest, ColoursAndTheirDarkerShadesAreTruncatedIn64BitReals) {
    struct Case {
        const char* what;
        Value object;
        uint32_t hex;
        uint32_t dark;
        uint32_t darkness;
    };
    // The dark shades are 80 % and 70 % of each channel with the fraction cut off. For 255 that
    // gives 204 (0xCC) and 178.5, cut to 178 (0xB2), where rounding would give 0xB3. For 10 the
    // second product has to end just under 7 and be cut to 6, so a change in the order or width of
    // the arithmetic can break this row.
    const std::vector<Case> cases = {
        {"no colour is white", CatalogObject({{"TileId", 10}}), 0xFFFFFF, 0xCCCCCC, 0xB2B2B2},
        {"channels of 10 fall just below 7 at 70 %", CatalogObject({{"Color", 0x0A0A0A}}), 0x0A0A0A, 0x080808,
         0x060606},
        {"channels of 255", CatalogObject({{"Color", 0xFFFFFF}}), 0xFFFFFF, 0xCCCCCC, 0xB2B2B2},
        {"one channel each", CatalogObject({{"Color", 0xFF0000}}), 0xFF0000, 0xCC0000, 0xB20000},
    };
    for (const Case& c : cases) {
        const auto block = LoadedBlock(c.object);
        EXPECT_EQ(block->HexColor, c.hex) << c.what;
        EXPECT_EQ(block->DarkHexColor, c.dark) << c.what;
        EXPECT_EQ(block->DarknessHexColor, c.darkness) << c.what;
        // The list is optional, so its presence is settled before it is dereferenced. Its single
        // entry is the colour of the block itself.
        ASSERT_TRUE(block->DefaultColors()) << c.what;
        EXPECT_EQ(*block->DefaultColors(), std::vector<uint32_t>{c.hex}) << c.what;
    }
}

TEST(BlockItemTest, BlockTypesScrollingAndGlowSetThePropertyBits) {
    struct Case {
        const char* what;
        Value object;
        // A sum of bits, written out in the cases so that each part can be seen. Bit 2 gives way
        // to bit 4 for the transparent block and the billboard.
        int32_t properties;
        // One bit for each scrolling face: "all" is 2 + 4 + 8 + 16 + 32 + 64 = 126, the wheel is 2
        // + 4 + 32 + 64 = 102, and the top alone is 32.
        int32_t scrollFaces;
        int32_t speedX;
        int32_t speedY;
    };
    // Bit 8 marks a block that scrolls. The boost has all its face bits set and yet gets 256 in
    // place of 8. Speeds are read from the effects whatever the scroll type is, so the unknown
    // type keeps speed 3 with no face to use it on. Fractions are cut: 2.7 becomes 2.
    const std::vector<Case> cases = {
        {"a plain block is occluded", CatalogObject({}), 2, 0, 0, 0},
        {"transparent and glowing", CatalogObject({{"BlockType", Value::MakeList({"7"})}, {"Glowness", 2}}),
         4 + 16 + 128, 0, 0, 0},
        {"a boost animates by frames instead of scrolling",
         CatalogObject({{"BlockType", Value::MakeList({"12"})},
                        {"ScrollType", "all"},
                        {"Effects", Value::MakeList({"scrollspeedx:1"})}}),
         2 + 256, 126, 1, 0},
        {"a billboard is drawn whole", CatalogObject({{"BlockType", Value::MakeList({"9"})}}), 4 + 64, 0, 0, 0},
        {"a wheel scrolls four faces with the speeds of its effects",
         CatalogObject({{"ScrollType", "wheel"}, {"Effects", Value::MakeList({"scrollspeedx:3"})}}), 2 + 8, 102, 3, 0},
        {"the top scrolls", CatalogObject({{"ScrollType", "top"}, {"Effects", Value::MakeList({"scrollspeedy:2.7"})}}),
         2 + 8, 32, 0, 2},
        {"an unknown scroll kind scrolls nothing",
         CatalogObject({{"ScrollType", "sideways"}, {"Effects", Value::MakeList({"scrollspeedx:3"})}}), 2, 0, 3, 0},
    };
    for (const Case& c : cases) {
        const auto block = LoadedBlock(c.object);
        EXPECT_EQ(block->BlockProperties, c.properties) << c.what;
        EXPECT_EQ(block->ScrollFaces, c.scrollFaces) << c.what;
        EXPECT_EQ(block->ScrollSpeedX, c.speedX) << c.what;
        EXPECT_EQ(block->ScrollSpeedY, c.speedY) << c.what;
    }
}

TEST(BlockItemTest, KeysReadAlwaysGiveTheirEmptyValueAndCodesAreAskedByText) {
    // An empty object shows the value of each key that is missing. Effects and sound stay null
    // here, so code that reads them has to test for that first.
    const auto bare = LoadedBlock(CatalogObject({}));
    EXPECT_EQ(bare->ForcedShape, 0);
    EXPECT_FALSE(bare->IsType("4"));
    EXPECT_EQ(bare->GibColor, 0xFFFFFFu);
    EXPECT_EQ(bare->Glowness, 0);
    EXPECT_EQ(bare->Effects, nullptr);
    EXPECT_EQ(bare->pSoundconfig, nullptr);
    // Searching backwards from position 0 can only match at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(bare->GetPreviewViewId(true).rfind("cube.preview.", 0), 0u);

    // Two type codes at once: the block answers to each of them and to no other. Its own sound is
    // named after the block id, while the sounds for placing and removing it are named after the
    // Sound key.
    const auto music = LoadedBlock(CatalogObject({{"Id", "block_drum"},
                                                  {"BlockType", Value::MakeList({"4", "3"})},
                                                  {"Sound", "wood"},
                                                  {"Effects", Value::MakeList({"force:900"})},
                                                  {"Collide", true}}));
    EXPECT_TRUE(music->IsType("4"));
    EXPECT_TRUE(music->IsType(BaseBlockCatalogItemValueObject::BLOCK_TYPE_JUMP));
    EXPECT_FALSE(music->IsType("1"));
    ASSERT_NE(music->pSoundconfig, nullptr);
    EXPECT_EQ(music->pSoundconfig->pPath, "sound.block.music.block_drum");
    EXPECT_EQ(music->pSoundconfig->pPriority, 5);
    EXPECT_EQ(music->pSoundconfig->pMaxInstances, 8);
    EXPECT_EQ(music->pAddSound->pPath, "sound.block.placement.wood_add");
    EXPECT_EQ(music->pRemoveSound->pPath, "sound.block.placement.wood_remove");
    // Effects are written as "name:number" text and are read back as numbers by name.
    EXPECT_EQ(music->Effects->GetValue("force"), 900);
    EXPECT_TRUE(music->Collide);
    // Blocks that name one sound share its configuration.
    EXPECT_EQ(LoadedBlock(CatalogObject({{"Sound", "wood"}}))->pAddSound, music->pAddSound);
}

TEST(BlockItemTest, FacesListedTogetherShareOneTile) {
    // With five entries the order is front, back, both sides, top, bottom. The sides get one tile
    // object between them, not two equal ones, so a change to one side's tile also reaches the
    // other.
    const auto five = LoadedBlock(CatalogObject({{"DoubleTextureTileIdsConfig", BlockTiles({1, 2, 3, 4, 5})}}));
    ASSERT_NE(five->LeftTile, nullptr);
    EXPECT_EQ(five->LeftTile, five->RightTile);
    EXPECT_NE(five->FrontTile, five->BackTile);
    EXPECT_EQ(five->FrontTile->tileIndex, 1);
    EXPECT_EQ(five->BackTile->tileIndex, 2);
    EXPECT_EQ(five->LeftTile->tileIndex, 3);
    EXPECT_EQ(five->TopTile->tileIndex, 4);
    EXPECT_EQ(five->BottomTile->tileIndex, 5);

    // With two entries, front pairs with left and back with right, while top and bottom share the
    // second tile.
    const auto two = LoadedBlock(CatalogObject({{"DoubleTextureTileIdsConfig", BlockTiles({7, 8})}}));
    EXPECT_EQ(two->FrontTile, two->LeftTile);
    EXPECT_EQ(two->BackTile, two->RightTile);
    EXPECT_EQ(two->TopTile, two->BottomTile);
    EXPECT_EQ(two->TopTile->tileIndex, 8);

    // Seven entries match no known layout, and the faces stay null instead of taking the first
    // six.
    const auto seven = LoadedBlock(CatalogObject({{"DoubleTextureTileIdsConfig", BlockTiles({1, 2, 3, 4, 5, 6, 7})}}));
    EXPECT_EQ(seven->FrontTile, nullptr);
    EXPECT_EQ(seven->TopTile, nullptr);
}

// Builds blocks whose tile ids run from 10 without a gap, which lets each of them fit into the
// table. Shop order runs the other way: of five blocks, block_0 gets 5 and block_4 gets 1.
Value DenseBlocks(int32_t count, int32_t firstUniqueId = 500) {
    Value blocks = Value::MakeMap();
    for (int32_t index = 0; index < count; ++index) {
        const std::string id = "block_" + std::to_string(index);
        blocks.set(id, CatalogObject({{"Id", id},
                                      {"UniqueId", firstUniqueId + index},
                                      {"TileId", 10 + index},
                                      {"ShopOrder", count - index},
                                      {"DoubleTextureTileIdsConfig", BlockTiles({index})}}));
    }
    return blocks;
}

TEST(BlocksCatalogTest, TheTileTableHasASlotForEveryTileIdAndTheBuiltInBlockAtOne) {
    auto blocks = New<GameBlocksCatalogItemCollection>();
    blocks->LoadFromObject(DenseBlocks(5), "1");
    // Ten slots below the first tile id plus one for each of the five blocks make 15, so 14 is the
    // last valid index.
    ASSERT_EQ(blocks->pTileIdDictionary.size(), 15u);
    EXPECT_EQ(blocks->pTileIdDictionary[1], BaseBlockCatalogItemValueObject::FAKE_MESH_VO());
    // Slots without a block are null, and so are ids beyond either end of the table; callers get
    // no error for them.
    for (int32_t empty : {0, 2, 3, 9}) {
        EXPECT_EQ(blocks->GetValueObjectByTileId(empty), nullptr) << empty;
    }
    for (int32_t tile = 10; tile < 15; ++tile) {
        ASSERT_NE(blocks->GetValueObjectByTileId(tile), nullptr) << tile;
        EXPECT_EQ(blocks->GetValueObjectByTileId(tile)->TileId, tile);
    }
    EXPECT_EQ(blocks->GetValueObjectByTileId(15), nullptr);
    EXPECT_EQ(blocks->GetValueObjectByTileId(-1), nullptr);
    // The list is sorted by shop order, so the block that was added last comes first.
    EXPECT_EQ(blocks->valueObjects().front()->Id, "block_4");

    // The built-in block is not the same as a block loaded from an empty object: its forced shape
    // is -1 instead of 0, and it has no property bits where a plain block has 2.
    const auto& white = *BaseBlockCatalogItemValueObject::FAKE_MESH_VO();
    EXPECT_EQ(white.TileId, 1);
    EXPECT_EQ(white.HexColor, 0xFFFFFFu);
    EXPECT_EQ(white.DarkHexColor, 0xCCCCCCu);
    EXPECT_EQ(white.DarknessHexColor, 0xB2B2B2u);
    EXPECT_EQ(white.ForcedShape, -1);
    EXPECT_EQ(white.BlockProperties, 0);
    ASSERT_NE(white.TopTile, nullptr);
    EXPECT_EQ(white.TopTile, white.BottomTile);
    EXPECT_EQ(white.TopTile->tileIndex, 0);
}

TEST(BlocksCatalogTest, AReloadKeepsTheBlockOfAUniqueIdAndWhatTheNewDataLeavesOut) {
    auto blocks = New<GameBlocksCatalogItemCollection>();
    blocks->LoadFromObject(CatalogObject({{"ice", CatalogObject({{"Id", "ice"},
                                                                 {"UniqueId", 7},
                                                                 {"TileId", 10},
                                                                 {"BlockType", Value::MakeList({"2"})},
                                                                 {"Effects", Value::MakeList({"force:5"})},
                                                                 {"DoubleTextureTileIdsConfig", BlockTiles({3})}})}}),
                           "1");
    // These references keep the first objects alive, so the checks after the reload can compare
    // identity and not just equal content.
    const Ref<BaseBlockCatalogItemValueObject> held = blocks->GetValueObject("ice");
    const Ref<VoxelTileConfig> heldTile = held->TopTile;
    // Marking comes first because a catalogue that still counts as loaded ignores a new load.
    blocks->MarkToRefresh();
    blocks->LoadFromObject(CatalogObject({{"ice2", CatalogObject({{"Id", "ice2"}, {"UniqueId", 7}, {"TileId", 10}})},
                                          {"rock", CatalogObject({{"Id", "rock"}, {"UniqueId", 8}, {"TileId", 11}})}}),
                           "2");
    // Unique id 7 ties the new data to the old object, even though the id changed from "ice" to
    // "ice2". Lookup by id follows the new name only. Type, effects and tiles are absent from the
    // second object and therefore stay.
    EXPECT_EQ(blocks->GetByUniqueId(7), held);
    EXPECT_EQ(blocks->GetValueObjectByTileId(10), held);
    EXPECT_EQ(blocks->GetValueObject("ice2"), held);
    EXPECT_EQ(blocks->GetValueObject("ice"), nullptr);
    EXPECT_TRUE(held->IsType("2"));
    EXPECT_EQ(held->Effects->GetValue("force"), 5);
    EXPECT_EQ(held->TopTile, heldTile);
    EXPECT_EQ(blocks->pTileIdDictionary.size(), 12u);
}

TEST(BlocksCatalogTest, ABlockOutsideTheTableIsLeftOutAndVipBlocksAreFoundByKey) {
    auto blocks = New<GameBlocksCatalogItemCollection>();
    blocks->LoadFromObject(
        CatalogObject({{"far", CatalogObject({{"Id", "far"}, {"UniqueId", 1}, {"TileId", 400}})},
                       {"vip", CatalogObject({{"Id", "vip"}, {"UniqueId", 2}, {"TileId", 10}, {"BuyRules", "vip"}})}}),
        "1");
    // The size follows the number of blocks, 10 + 2 = 12, and not the highest tile id. Tile 400
    // finds no slot, but the block can still be looked up by its id.
    EXPECT_EQ(blocks->pTileIdDictionary.size(), 12u);
    EXPECT_EQ(blocks->GetValueObjectByTileId(400), nullptr);
    EXPECT_NE(blocks->GetValueObject("far"), nullptr);
    // The keys are taken as block ids. One that names no block is passed over, and the search goes
    // on to the next.
    EXPECT_TRUE(blocks->IsAnyVipBlock(KeyValueCollection::CreateFromString("nothing:1;vip:2").get()));
    EXPECT_FALSE(blocks->IsAnyVipBlock(KeyValueCollection::CreateFromString("far:1").get()));
    EXPECT_FALSE(blocks->IsAnyVipBlock(nullptr));
}

}  // namespace
}  // namespace tl
