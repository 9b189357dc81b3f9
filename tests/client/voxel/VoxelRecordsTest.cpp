#include <gtest/gtest.h>

#include "VoxelTestWorld.h"
#include "client/config/VoxelLayoutConfig.h"
#include "client/utils/voxel/CompositionDataEntry.h"

namespace tl {
namespace {

TEST(VoxelConfigCopyTest, CopiesKeepChunkValuesAndRecomputeUnits) {
    auto source = test::WorldConfig(2, 2, 2, 16, 16);
    source->pChunksRayMaxDistance = 886;
    source->pOffsetTileX = -16;
    source->pOffsetTileXInUnits = 12345;
    auto copy = source->Clone();
    EXPECT_EQ(copy->pOffsetTileXInUnits, -256);
    EXPECT_EQ(copy->pChunksRayMaxDistance, 886);

    auto resized = source->CloneAndResize(4, 3, 5, 2);
    EXPECT_EQ(resized->pVoxelsPerWidth, 64);
    EXPECT_EQ(resized->pVoxelsPerHeight, 48);
    EXPECT_EQ(resized->pWidthInUnits, 128);
    EXPECT_EQ(resized->pChunksSizeInUnits, 32);
    EXPECT_EQ(resized->pBase, 12);
    EXPECT_EQ(resized->pTotalChunks, 60);
    EXPECT_EQ(resized->pChunkTotalVoxels, 4096);
    EXPECT_EQ(resized->pOffsetTileXInUnits, -32);
    EXPECT_DOUBLE_EQ(resized->pWorldWidthWithOffset, -32 + 128);
}

TEST(VoxelLayoutConfigTest, ParsesSizesOffsetsAndLevels) {
    EXPECT_EQ(VoxelLayoutConfig::CreateFromString(""), nullptr);

    auto plain = VoxelLayoutConfig::CreateFromString("w:2|d:2|[[1-1-1-1];[1-0-0-1]]");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->pWidth, 2);
    EXPECT_EQ(plain->pDepth, 2);
    EXPECT_EQ(plain->pHeight, 2);
    EXPECT_EQ(plain->pOffsetX, 0);
    EXPECT_EQ(plain->Get(1, 1, 0), 0);
    EXPECT_EQ(plain->Get(1, 1, 1), 1);
    EXPECT_EQ(plain->pBaseWidth, 2);
    EXPECT_EQ(plain->pBaseDepth, 2);
    EXPECT_DOUBLE_EQ(plain->pBaseDeltaY, 1);

    auto offset = VoxelLayoutConfig::CreateFromString("w:3|d:1|oX:1|oY:2|[[0-1-0]]");
    ASSERT_TRUE(offset);
    EXPECT_EQ(offset->pOffsetX, 1);
    EXPECT_EQ(offset->pOffsetZ, 2);
    EXPECT_EQ(offset->pBaseWidth, 1);
    EXPECT_EQ(offset->pBaseDepth, 1);
    // One cell wide over the whole depth of 1: every delta is half a cell.
    EXPECT_DOUBLE_EQ(offset->pBaseDeltaY, 0.5);

    auto single = VoxelLayoutConfig::CreateFromString("w:2|d:2|[[0-0-0-1]]");
    EXPECT_EQ(single->pBaseWidth, 1);
    EXPECT_EQ(single->pBaseDepth, 1);
    EXPECT_DOUBLE_EQ(single->pBaseDeltaX, 0.5);
    EXPECT_DOUBLE_EQ(single->pBaseDeltaY, 1);

    auto full = VoxelLayoutConfig::CreateFull(2, 3, 2);
    EXPECT_EQ(full->Get(1, 2, 1), 1);
    EXPECT_FALSE(full->isEqual(*plain));
    EXPECT_TRUE(plain->isEqual(*VoxelLayoutConfig::CreateFromString("a:2|b:2|[[1-1-1-1];[1-0-0-1]]")));
}

TEST(VoxelLayoutConfigTest, TheFootprintRunsFromTheFirstToTheLastOccupiedBottomCellVisitedColumnByColumn) {
    struct Case {
        const char* text;
        int32_t baseWidth, baseDepth;
        double deltaX, deltaY, deltaZ;
    };
    const Case cases[] = {
        // One cell wide and occupied along its whole depth: a single-cell footprint.
        {"w:1|d:3|[[1-1-1]]", 1, 1, 0.5, 0.5, 0.5},
        // An empty bottom level counts as one cell.
        {"w:2|d:2|[[0-0-0-0];[1-1-1-1]]", 1, 1, 0.5, 1, 0.5},
        {"w:3|d:2|[[0-1-1-0-1-1]]", 2, 2, 1, 1, 1},
        // The last occupied cell is (1, 0): x is the outer loop, so the corner (0, 1) does not widen the depth.
        {"w:2|d:2|[[1-1-1-0]]", 2, 1, 1, 1, 0.5},
        // A level written as "0" has no cell list: the footprint is the width by the number of levels.
        {"w:3|d:2|[0;0]", 3, 2, 1.5, 1, 1},
    };
    for (const Case& c : cases) {
        const Ref<VoxelLayoutConfig> layout = VoxelLayoutConfig::CreateFromString(c.text);
        ASSERT_TRUE(layout) << c.text;
        EXPECT_FALSE(layout->pIsFull) << c.text;
        EXPECT_EQ(std::make_pair(layout->pBaseWidth, layout->pBaseDepth), std::make_pair(c.baseWidth, c.baseDepth))
            << c.text;
        EXPECT_DOUBLE_EQ(layout->pBaseDeltaX, c.deltaX) << c.text;
        EXPECT_DOUBLE_EQ(layout->pBaseDeltaY, c.deltaY) << c.text;
        EXPECT_DOUBLE_EQ(layout->pBaseDeltaZ, c.deltaZ) << c.text;
    }
    EXPECT_EQ(VoxelLayoutConfig::CreateFromString("w:3|d:2|[0;0]")->pHeight, 2);
    // A full layout of one cell's footprint stands half a cell up; a wider one a whole cell.
    EXPECT_DOUBLE_EQ(VoxelLayoutConfig::CreateFull(1, 2, 1)->pBaseDeltaY, 0.5);
    EXPECT_DOUBLE_EQ(VoxelLayoutConfig::CreateFull(2, 1, 1)->pBaseDeltaY, 1);
    EXPECT_TRUE(VoxelLayoutConfig::CreateFull(2, 1, 1)->isEqual(*VoxelLayoutConfig::CreateFull(2, 1, 1)));
    EXPECT_FALSE(VoxelLayoutConfig::CreateFromString("w:2|d:1|[[1-1]]")
                     ->isEqual(*VoxelLayoutConfig::CreateFromString("w:2|d:1|[[1-0]]")));
}

TEST(CompositionDataEntryTest, HorizontalTurnsAndClearing) {
    for (int32_t code : {0, 4, 31, 34}) {
        EXPECT_TRUE(CompositionDataEntry(0, 0, 0, 10, -1, code).HasHorizontalRotationCase()) << code;
    }
    for (int32_t code : {8, 12, 1, 63}) {
        EXPECT_FALSE(CompositionDataEntry(0, 0, 0, 10, -1, code).HasHorizontalRotationCase()) << code;
    }
    CompositionDataEntry entry(1, 2, 3, 12, 0xFF0000, 5, 1);
    entry.ClearData();
    EXPECT_EQ(entry.pTileId, 0);
    EXPECT_EQ(entry.pColor, -1);
    EXPECT_EQ(entry.pRotation, 0);
    EXPECT_EQ(entry.pX, 1);
    EXPECT_EQ(entry.pZ, 3);
}

}  // namespace
}  // namespace tl
