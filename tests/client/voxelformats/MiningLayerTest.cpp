/*
 * Exports a voxel world to the bytes of a mining layer and imports them into a second world, so
 * that the bytes alone carry blocks and items across. Input that cannot be imported must leave the
 * target world without a block. The last test checks two helpers on their own: which row is the
 * deepest to show, and how crystals are stored by chunk.
 */
#include <gtest/gtest.h>

#include "base/ByteArray.h"
#include "client/game/scenes/mining/MiningChunkHider.h"
#include "client/game/scenes/mining/MiningModeCrystals.h"
#include "client/utils/voxel/formats/mining/MiningLayerParser.h"
#include "client/utils/voxel/formats/mining/MiningLayerParserV3.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/voxel/VoxelTestWorld.h"

namespace tl {
namespace {

using test::DIRT_BLOCK;
using test::MakeWorld;
using test::PutBlock;
using test::STONE_BLOCK;

TEST(MiningLayerTest, ALayerReadsBackIntoItsRowsWithItsItems) {
    auto source = MakeWorld(1, 1, 1, 8);
    PutBlock(*source, 1, 7, 2, DIRT_BLOCK);
    PutBlock(*source, 3, 0, 5, STONE_BLOCK);
    auto item = New<BaseVoxelMeshValueObject>();
    item->CatalogId = "world_item_chest";
    const Bytes layer = MiningLayerParserV3::ExportMiningLayer(*source, {item});

    auto mine = MakeWorld(1, 1, 1, 8);
    std::vector<Ref<BaseVoxelMeshValueObject>> items;
    ASSERT_TRUE(MiningLayerParser::Import(*mine, 0, layer, items).ok());
    EXPECT_EQ(mine->GetVoxelInTile(1, 7, 2), DIRT_BLOCK);
    EXPECT_EQ(mine->GetVoxelInTile(3, 0, 5), STONE_BLOCK);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->CatalogId, std::optional<std::string>("world_item_chest"));

    // The same layer one layer further down no longer fits the mine.
    auto deeper = MakeWorld(1, 1, 1, 8);
    // The item list still holds the chest from the first import, so the check that nothing was
    // imported here looks at the block count of a fresh world.
    EXPECT_FALSE(MiningLayerParser::Import(*deeper, 1, layer, items).ok());
    EXPECT_EQ(deeper->pTotalActiveVoxels, 0);
    source->Dispose();
    mine->Dispose();
    deeper->Dispose();
}

TEST(MiningLayerTest, OtherVersionsAndDamagedLayersLeaveTheMineAlone) {
    auto mine = MakeWorld(1, 1, 1, 8);
    std::vector<Ref<BaseVoxelMeshValueObject>> items;
    ByteArray older;
    older.writeByte(2);
    older.writeInt(1);
    older.compress();
    const auto read = MiningLayerParser::Import(*mine, 0, older.bytes(), items);
    ASSERT_TRUE(read.ok());
    // An older version is no error: the result is ok but holds false, so callers have to look at
    // both.
    EXPECT_FALSE(read.value());

    auto source = MakeWorld(1, 1, 1, 8);
    PutBlock(*source, 1, 7, 2, DIRT_BLOCK);
    ByteArray whole(MiningLayerParserV3::ExportMiningLayer(*source, {}));
    whole.uncompress();
    // The cuts are 1, 98, 195 and so on, and stop short of the whole layer. Each piece is
    // compressed again, so that it still inflates and the failure has to come from reading the
    // layer itself.
    for (size_t cut = 1; cut + 1 < whole.length(); cut += 97) {
        ByteArray shortened(std::span<const uint8_t>(whole.data(), cut));
        shortened.compress();
        EXPECT_FALSE(MiningLayerParser::Import(*mine, 0, shortened.bytes(), items).ok()) << cut;
    }
    // One world and one item list serve every cut, so a block or item left behind by any of them
    // shows up here.
    EXPECT_EQ(mine->pTotalActiveVoxels, 0);
    EXPECT_TRUE(items.empty());
    EXPECT_FALSE(MiningLayerParser::Import(*mine, 0, Bytes{1, 2, 3}, items).ok());
    source->Dispose();
    mine->Dispose();
}

TEST(MiningLayerTest, TheHiderUncoversRowByRowAndCrystalMapsEmptyAgain) {
    MiningChunkHider hider;
    hider.Reset(2);
    EXPECT_EQ(hider.pDeepestVisible, 4);
    // Visiting row 4, the deepest one showing, uncovers row 3. Row 5 lies above what already
    // shows, so visiting it changes nothing.
    hider.VisitChunkY(4);
    EXPECT_EQ(hider.pDeepestVisible, 3);
    hider.VisitChunkY(5);
    EXPECT_EQ(hider.pDeepestVisible, 3);

    MiningModeCrystals crystals;
    // The index runs x, then y, then z in steps of 16: 1 + 16 * (2 + 48) = 801, read back below as
    // cell 1, 2, 3.
    crystals.AddChunkWithId(3).SetByRealIndex(1 + 16 * (2 + 16 * 3), 7);
    EXPECT_EQ(crystals.GetCrystalAt(3, 1, 2, 3), 7);
    // Adding a chunk under an id already in use starts it empty, and a chunk that was not added,
    // such as 9, reads as 0.
    crystals.AddChunkWithId(3);
    EXPECT_EQ(crystals.GetCrystalAt(3, 1, 2, 3), 0);
    EXPECT_EQ(crystals.GetCrystalAt(9, 0, 0, 0), 0);
}

}  // namespace
}  // namespace tl
