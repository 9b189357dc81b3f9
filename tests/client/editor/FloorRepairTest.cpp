// The world editor's floor repair on a real world: a floor with a hole at a corner gets its holes filled with the
// repair block, while the floor's own blocks and the cells that placed items take stay as they were; a floor
// whose corners hold blocks is left alone.
#include <utility>

#include "EditorSceneFixture.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/utils/voxel/CompositionDataEntry.h"

namespace tl::test {
namespace {

/// A tile below the first block's: a cell that a placed item takes.
constexpr int32_t ITEM_CELL_TILE = 2;
constexpr uint32_t PAINTED = 0x3366CC;

struct FloorRepairTest : EditorSceneFixture {
    void Put(int32_t x, int32_t z, int32_t tile, uint32_t color = 0) {
        CompositionDataEntry cell(x, 0, z, tile, static_cast<int32_t>(color), 0, 0);
        chunks().SetVoxelData(x, 0, z, cell, true, true, true, true, false);
    }
};

TEST_F(FloorRepairTest, HolesAreFilledAndBlocksAndItemCellsKept) {
    Put(0, 0, ArenaCreatorScene::EMPTY_TILE);
    Put(5, 5, ArenaCreatorScene::PLACEHOLDER_TILE);
    Put(6, 6, ITEM_CELL_TILE);
    Put(7, 7, GRASS_BLOCK, PAINTED);

    ASSERT_TRUE(ArenaCreatorScene::RepairFloor(chunks()));

    for (const auto& [x, z] : {std::pair{0, 0}, std::pair{5, 5}}) {
        EXPECT_EQ(chunks().GetVoxelInTile(x, 0, z), ArenaCreatorScene::FLOOR_REPAIR_TILE) << x << "," << z;
    }
    EXPECT_EQ(chunks().GetVoxelInTile(6, 0, 6), ITEM_CELL_TILE);
    EXPECT_EQ(chunks().GetVoxelInTile(7, 0, 7), GRASS_BLOCK);
    EXPECT_EQ(chunks().GetVoxelInTile(3, 0, 3), DIRT_BLOCK) << "the floor's own block";
}

TEST_F(FloorRepairTest, AFloorWhoseCornersHoldBlocksIsLeftAlone) {
    Put(5, 5, ArenaCreatorScene::EMPTY_TILE);
    EXPECT_FALSE(ArenaCreatorScene::RepairFloor(chunks()));
    EXPECT_EQ(chunks().GetVoxelInTile(5, 0, 5), ArenaCreatorScene::EMPTY_TILE);
}

}  // namespace
}  // namespace tl::test
