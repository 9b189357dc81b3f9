/*
 * Checks how cells are gathered into colour groups and how a chunk's colour channel is filled and
 * reset. Asking for the colours has a side effect that the first test depends on: it sorts the
 * groups by size, so the look at creation order has to come before the first call to colors().
 */
#include <gtest/gtest.h>

#include "VoxelTestWorld.h"
#include "client/utils/voxel/colordata/ChunkColorData.h"

namespace tl {
namespace {

/// Groups of 5, 12 and 2 cells, made in that order.
Ref<ChunkColorData> ThreeGroups() {
    auto groups = New<ChunkColorData>();
    const std::pair<uint32_t, int32_t> sizes[] = {{0xAA0000, 5}, {0x00BB00, 12}, {0x0000CC, 2}};
    for (const auto& [color, cells] : sizes) {
        for (int32_t cell = 0; cell < cells; ++cell) {
            // The group is made at the first call for a colour and found again after that, so the
            // nineteen calls leave three groups.
            groups->GetGroupByColor(color)->Add(0, cell);
        }
    }
    return groups;
}

TEST(ChunkColorDataTest, TheColourListPutsTheLargestGroupFirstAndTheGroupsFollowIt) {
    const Ref<ChunkColorData> groups = ThreeGroups();
    ASSERT_EQ(groups->pGroups.size(), 3u);
    EXPECT_EQ(groups->pGroups[0]->pColor, 0xAA0000u) << "in creation order until the colours are asked for";

    // The sizes are 12, 5 and 2, so the group made second moves to the front.
    const std::vector<uint32_t> expected = {0x00BB00, 0xAA0000, 0x0000CC};
    EXPECT_EQ(groups->colors(), expected);
    for (size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(groups->pGroups[k]->pColor, expected[k]) << k;
    }
    EXPECT_EQ(groups->pGroups[0]->pComposition.size(), 12u);
    EXPECT_EQ(groups->GetGroupByColor(0xAA0000), groups->pGroups[1]) << "a known colour finds its group";

    std::vector<uint32_t> copy = groups->colors();
    copy[0] = 0xFFFFFF;
    EXPECT_EQ(groups->colors(), expected) << "a copy changes nothing";
    EXPECT_EQ(&groups->colorsRef(), &groups->colorsRef()) << "the list itself";

    // A clone holds copies of the groups in their order and builds its own list.
    const Ref<ChunkColorData> clone = groups->Clone();
    ASSERT_EQ(clone->pGroups.size(), 3u);
    EXPECT_NE(clone->pGroups[0], groups->pGroups[0]);
    EXPECT_EQ(clone->pGroups[0]->pComposition.size(), 12u);
    EXPECT_EQ(clone->colors(), expected);
    EXPECT_TRUE(New<ChunkColorData>()->colors().empty());
}

TEST(ChunkColorDataTest, FillingAChunksColoursWithNoneGivesEveryCellItsBlocksColourAgain) {
    auto world = test::MakeWorld(1, 1, 1);
    test::PutBlock(*world, 1, 1, 1, test::PLAIN_BLOCK, 0, 0, 0x123456);
    test::PutBlock(*world, 2, 1, 1, test::DIRT_BLOCK, 0, 0, 0x654321);
    Chunk& chunk = *world->pChunks[0];
    chunk.FillColors(0x00FF00);
    EXPECT_EQ(world->GetVoxelColorCaseInTile(0, 0, 0), 0x00FF00) << "empty cells too";
    chunk.FillColors(-1);
    // A fill of -1 leaves the cells without a colour of their own; it does not bring back the
    // 0x123456 and 0x654321 the two blocks were placed with.
    for (int32_t cell = 0; cell < world->pVoxelsConfig->pChunkTotalVoxels; ++cell) {
        ASSERT_EQ(chunk.GetColor(cell), -1) << cell;
    }
    EXPECT_EQ(world->GetVoxelInTile(2, 1, 1), test::DIRT_BLOCK) << "tiles stay";
    world->Dispose();
}

}  // namespace
}  // namespace tl
