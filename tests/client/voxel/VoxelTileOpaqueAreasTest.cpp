#include <gtest/gtest.h>

#include <memory>

#include "client/utils/voxel/VoxelTileOpaqueAreas.h"
#include "platform/image/Bitmap.h"

namespace tl {
namespace {

using Area = VoxelTileOpaqueAreas::Area;

// An atlas of 2 x 2 tiles of 8 texels.
constexpr int32_t ATLAS_EDGE = 16;
constexpr int32_t TILE_EDGE = 8;
constexpr uint32_t OPAQUE_WHITE = 0xFFFFFFFF;
const Area FIRST_TILE{0, 0, 0.5, 0.5};
const Area SECOND_TILE{0.5, 0, 1, 0.5};
const Area LAST_TILE{0.5, 0.5, 1, 1};

class VoxelTileOpaqueAreasTest : public testing::Test {
protected:
    void TearDown() override { VoxelTileOpaqueAreas::Forget(); }

    Ref<Bitmap> atlas = New<Bitmap>(ATLAS_EDGE, ATLAS_EDGE, true, 0);
};

void ExpectArea(const std::optional<Area>& area, const Area& expected) {
    ASSERT_TRUE(area);
    EXPECT_DOUBLE_EQ(area->uMin, expected.uMin);
    EXPECT_DOUBLE_EQ(area->vMin, expected.vMin);
    EXPECT_DOUBLE_EQ(area->uMax, expected.uMax);
    EXPECT_DOUBLE_EQ(area->vMax, expected.vMax);
}

// A stripe two texels wide across the edge of two texels of the next mip level keeps both of them there, each half
// opaque, so the area reaches the whole square of four, and a texel beyond it.
TEST_F(VoxelTileOpaqueAreasTest, ATileShowsWhereAnyOfItsMipLevelsKeepsATexel) {
    atlas->fillRect({1, 0, 2, 4}, OPAQUE_WHITE);
    VoxelTileOpaqueAreas::Measure(*atlas, TILE_EDGE);
    ExpectArea(VoxelTileOpaqueAreas::AreaWithin(FIRST_TILE), {0, 0, 5.0 / ATLAS_EDGE, 5.0 / ATLAS_EDGE});
}

// A texel is kept from alpha 128 of 255 on: one of 127 alone leaves its tile showing nothing, at any level.
TEST_F(VoxelTileOpaqueAreasTest, HalfOpaqueIsTheEdgeOfWhatShows) {
    atlas->setPixel32(12, 4, 0x80808080);
    atlas->setPixel32(4, 12, 0x7F7F7F7F);
    VoxelTileOpaqueAreas::Measure(*atlas, TILE_EDGE);
    ExpectArea(VoxelTileOpaqueAreas::AreaWithin(SECOND_TILE),
               {11.0 / ATLAS_EDGE, 3.0 / ATLAS_EDGE, 14.0 / ATLAS_EDGE, 6.0 / ATLAS_EDGE});
    EXPECT_FALSE(VoxelTileOpaqueAreas::AreaWithin({0, 0.5, 0.5, 1}));
}

// The area is clipped to the rectangle that a block's faces show of the tile, and only a rectangle within one
// measured tile has one.
TEST_F(VoxelTileOpaqueAreasTest, AnAreaLiesWithinTheRectangleOfOneMeasuredTile) {
    EXPECT_FALSE(VoxelTileOpaqueAreas::AreaWithin(LAST_TILE)) << "nothing is measured yet";
    atlas->fillRect({8, 8, 8, 8}, OPAQUE_WHITE);
    VoxelTileOpaqueAreas::Measure(*atlas, TILE_EDGE);
    const Area inset{0.5 + 1.0 / ATLAS_EDGE, 0.5 + 1.0 / ATLAS_EDGE, 1 - 1.0 / ATLAS_EDGE, 1 - 1.0 / ATLAS_EDGE};
    ExpectArea(VoxelTileOpaqueAreas::AreaWithin(inset), inset);
    EXPECT_FALSE(VoxelTileOpaqueAreas::AreaWithin({0.25, 0.5, 0.75, 1})) << "across two tiles";
    EXPECT_FALSE(VoxelTileOpaqueAreas::AreaWithin(FIRST_TILE)) << "a tile that shows nothing";

    // Tiles that do not cut the atlas into whole powers of two are not measured.
    VoxelTileOpaqueAreas::Measure(*atlas, 6);
    EXPECT_FALSE(VoxelTileOpaqueAreas::AreaWithin(LAST_TILE));
    VoxelTileOpaqueAreas::Measure(*atlas, 12);
    EXPECT_FALSE(VoxelTileOpaqueAreas::AreaWithin(LAST_TILE));
}

// Only a tile that keeps every texel at every level of its own has nothing to cut out: a texel of alpha 127 makes
// one that may, one of 144 does not, and where nothing is measured or a rectangle reads two tiles anything may be.
TEST_F(VoxelTileOpaqueAreasTest, OnlyATileKeepingEveryTexelHasNothingToCutOut) {
    EXPECT_TRUE(VoxelTileOpaqueAreas::CutsOutWithin(FIRST_TILE)) << "nothing is measured yet";
    atlas->fillRect({0, 0, ATLAS_EDGE, ATLAS_EDGE}, OPAQUE_WHITE);
    atlas->setPixel32(12, 3, 0x7F7F7F7F);
    atlas->fillRect({0, 8, 8, 8}, 0x90909090);
    const uint32_t before = VoxelTileOpaqueAreas::revision();
    VoxelTileOpaqueAreas::Measure(*atlas, TILE_EDGE);
    EXPECT_NE(VoxelTileOpaqueAreas::revision(), before);
    EXPECT_FALSE(VoxelTileOpaqueAreas::CutsOutWithin(FIRST_TILE)) << "opaque all over";
    EXPECT_TRUE(VoxelTileOpaqueAreas::CutsOutWithin(SECOND_TILE)) << "one texel under half opaque";
    EXPECT_FALSE(VoxelTileOpaqueAreas::CutsOutWithin({0, 0.5, 0.5, 1})) << "more than half opaque all over";
    EXPECT_FALSE(VoxelTileOpaqueAreas::CutsOutWithin(LAST_TILE));
    EXPECT_TRUE(VoxelTileOpaqueAreas::CutsOutWithin({0.25, 0.5, 0.75, 1})) << "across two tiles";
    EXPECT_TRUE(VoxelTileOpaqueAreas::CutsOutWithin({1.5, 0, 2, 0.5})) << "outside the atlas";

    const uint32_t measured = VoxelTileOpaqueAreas::revision();
    VoxelTileOpaqueAreas::Measure(*atlas, TILE_EDGE);
    EXPECT_EQ(VoxelTileOpaqueAreas::revision(), measured) << "the same atlas again";
    VoxelTileOpaqueAreas::Forget();
    EXPECT_NE(VoxelTileOpaqueAreas::revision(), measured);
    EXPECT_TRUE(VoxelTileOpaqueAreas::CutsOutWithin(FIRST_TILE)) << "forgotten";
}

/// Writes an atlas whose last tile alone is opaque, in two halves.
class LastTileFill final : public PixelFill {
public:
    bool writeSome(std::span<uint32_t> words, size_t) override {
        const size_t half = words.size() / 2;
        for (size_t index = mNext; index < mNext + half; ++index) {
            const bool lastTile = index / ATLAS_EDGE >= TILE_EDGE && index % ATLAS_EDGE >= TILE_EDGE;
            words[index] = lastTile ? OPAQUE_WHITE : 0;
        }
        mNext += half;
        return mNext == words.size();
    }

private:
    size_t mNext = 0;
};

// An atlas still being written is measured as soon as its pixels are, and a question asked before then has them
// written first, so that no answer is the unmeasured one.
TEST_F(VoxelTileOpaqueAreasTest, AnAtlasStillBeingWrittenIsMeasuredBeforeAnyAnswer) {
    auto beingWritten = New<Bitmap>(ATLAS_EDGE, ATLAS_EDGE, true, std::make_unique<LastTileFill>());
    const uint32_t revision = VoxelTileOpaqueAreas::revision();
    VoxelTileOpaqueAreas::MeasureWhenFilled(beingWritten, TILE_EDGE);
    EXPECT_TRUE(beingWritten->filling());
    EXPECT_FALSE(VoxelTileOpaqueAreas::CutsOutWithin(LAST_TILE));
    EXPECT_FALSE(beingWritten->filling());
    EXPECT_NE(VoxelTileOpaqueAreas::revision(), revision);
    ExpectArea(VoxelTileOpaqueAreas::AreaWithin(LAST_TILE), LAST_TILE);

    // Written by its frames instead, it is measured as its last part comes in.
    VoxelTileOpaqueAreas::Forget();
    auto byFrames = New<Bitmap>(ATLAS_EDGE, ATLAS_EDGE, true, std::make_unique<LastTileFill>());
    VoxelTileOpaqueAreas::MeasureWhenFilled(byFrames, TILE_EDGE);
    EXPECT_FALSE(byFrames->fillSome(1));
    EXPECT_TRUE(byFrames->fillSome(1));
    ExpectArea(VoxelTileOpaqueAreas::AreaWithin(LAST_TILE), LAST_TILE);

    // A measurement asked for in the meantime stands when an older atlas ends its writing.
    auto older = New<Bitmap>(ATLAS_EDGE, ATLAS_EDGE, true, std::make_unique<LastTileFill>());
    VoxelTileOpaqueAreas::MeasureWhenFilled(older, TILE_EDGE);
    VoxelTileOpaqueAreas::Measure(*atlas, TILE_EDGE);
    older->words();
    EXPECT_FALSE(VoxelTileOpaqueAreas::AreaWithin(LAST_TILE)) << "the clear atlas's answer";
}

}  // namespace
}  // namespace tl
