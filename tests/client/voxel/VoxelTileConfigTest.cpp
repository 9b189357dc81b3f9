/*
 * Checks the texture rectangle that VoxelTileConfig works out from a tile index, a set of faces
 * and a block's scroll settings. The atlas layout comes from the shared game parameters, so each
 * test first holds a SixteenColumnAtlas, then constructs tiles and passes them to ExpectRect. A
 * tile constructed without that guard alive would be measured against another layout, and the
 * expected numbers would not apply.
 */
#include <gtest/gtest.h>

#include "client/constants/ChunkConstants.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/utils/voxel/VoxelTextureConfig.h"
#include "client/utils/voxel/VoxelTileConfig.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"

namespace tl {
namespace {

using CC = ChunkConstants;

// Edge of one tile in UV units: 64 / 1024 = 0.0625. FIX is two texels on the same scale, 2 / 1024.
constexpr double TILE = 1.0 / 16;
constexpr double FIX = 2.0 / 1024;
constexpr int32_t SIDES = CC::FACE_LEFT + CC::FACE_RIGHT + CC::FACE_BACK + CC::FACE_FRONT;

/// An atlas of 1024 texels in 16 columns of 64-texel tiles, for as long as it lives.
class SixteenColumnAtlas {
public:
    // The initialiser reads the old layout before the body overwrites it, so the destructor has
    // the real values to put back, even when an assertion ends the test early.
    SixteenColumnAtlas() : mSaved(Read()) { Write({1024, 64, TILE, FIX, 16, 4}); }
    ~SixteenColumnAtlas() { Write(mSaved); }
    // A copy would restore the saved layout when it died, while the first guard was still in use.
    SixteenColumnAtlas(const SixteenColumnAtlas&) = delete;
    SixteenColumnAtlas& operator=(const SixteenColumnAtlas&) = delete;

private:
    // Both brace lists fill this by position, so a reordered field must be moved in Read() and in
    // the constructor too.
    struct Values {
        int32_t size, tileSize;
        double relation, fix;
        int32_t columns;
        double columnsPow;
    };

    static Values Read() {
        const VoxelTextureConfig& atlas = *CatalogsModel::pGameParameters->pVoxelsTextureConfig;
        return {atlas.pTilesTextureSize,          atlas.pTilesTextureTileSize, atlas.pTilesTextureUVRelation,
                atlas.pTilesTextureUVRelationFix, atlas.pTilesTextureColumns,  atlas.pTilesTextureColumnsPow};
    }
    static void Write(const Values& values) {
        VoxelTextureConfig& atlas = *CatalogsModel::pGameParameters->pVoxelsTextureConfig;
        atlas.pTilesTextureSize = values.size;
        atlas.pTilesTextureTileSize = values.tileSize;
        atlas.pTilesTextureUVRelation = values.relation;
        atlas.pTilesTextureUVRelationFix = values.fix;
        atlas.pTilesTextureColumns = values.columns;
        atlas.pTilesTextureColumnsPow = values.columnsPow;
    }

    Values mSaved;
};

struct Rect {
    double minU, minV, maxU, maxV;
};

void ExpectRect(const VoxelTileConfig& tile, const Rect& expected, const std::string& what) {
    EXPECT_DOUBLE_EQ(tile.uvMinX, expected.minU) << what;
    EXPECT_DOUBLE_EQ(tile.uvMinY, expected.minV) << what;
    EXPECT_DOUBLE_EQ(tile.uvMaxX, expected.maxU) << what;
    EXPECT_DOUBLE_EQ(tile.uvMaxY, expected.maxV) << what;
}

TEST(VoxelTileConfigTest, TilesLieRowByRowAndAreInsetByTwoTexels) {
    const SixteenColumnAtlas atlas;
    const auto block = New<BaseBlockCatalogItemValueObject>();
    struct Case {
        int32_t index;
        int32_t column, row;
    };
    // The column is the index modulo 16 and the row is the index divided by 16: 17 gives column 1,
    // row 1. 31 and 32 sit on either side of a row change.
    const Case cases[] = {{0, 0, 0}, {17, 1, 1}, {31, 15, 1}, {32, 0, 2}};
    for (const Case& c : cases) {
        const VoxelTileConfig tile(c.index, CC::ALL_FACES, *block);
        EXPECT_EQ(tile.tileIndex, c.index);
        ExpectRect(tile,
                   {c.column * TILE + FIX, c.row * TILE + FIX, (c.column + 1) * TILE - FIX, (c.row + 1) * TILE - FIX},
                   "tile " + std::to_string(c.index));
    }
    // Written as literals so that the check does not lean on TILE and FIX: 2 / 1024 and 62 / 1024.
    ExpectRect(VoxelTileConfig(0, CC::ALL_FACES, *block), {0.001953125, 0.001953125, 0.060546875, 0.060546875},
               "tile 0 exactly");
}

TEST(VoxelTileConfigTest, AScrollingTileKeepsTheEdgesAlongWhichItScrolls) {
    const SixteenColumnAtlas atlas;
    const auto block = New<BaseBlockCatalogItemValueObject>();
    block->ScrollFaces = CC::FACE_TOP;
    struct Case {
        const char* what;
        int32_t faces, speedX, speedY;
        Rect rect;
    };
    // Across the scroll direction a smaller inset remains: 0.4 of two texels, or 0.8 of a texel.
    const double small = 0.4 * FIX;
    // Scrolling along u leaves u at the full 0 to TILE and insets only v; along v it is the
    // reverse. With both speeds 0, a scrolling face gets no inset at all. One face outside
    // ScrollFaces is enough to bring back the full inset on every edge.
    const Case cases[] = {
        {"top, scrolling along u", CC::FACE_TOP, 2, 0, {0, small, TILE, TILE - small}},
        {"top, scrolling along v", CC::FACE_TOP, 0, 3, {small, 0, TILE - small, TILE}},
        {"top, both speeds 0", CC::FACE_TOP, 0, 0, {0, 0, TILE, TILE}},
        {"the sides do not scroll", SIDES, 2, 0, {FIX, FIX, TILE - FIX, TILE - FIX}},
        {"top and bottom: not all of them scroll",
         CC::FACE_TOP + CC::FACE_BOTTOM,
         2,
         0,
         {FIX, FIX, TILE - FIX, TILE - FIX}},
    };
    for (const Case& c : cases) {
        block->ScrollSpeedX = c.speedX;
        block->ScrollSpeedY = c.speedY;
        ExpectRect(VoxelTileConfig(0, c.faces, *block), c.rect, c.what);
    }
}

}  // namespace
}  // namespace tl
