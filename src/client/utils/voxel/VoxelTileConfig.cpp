/*
 * Turns a tile index into a rectangle of atlas coordinates, then shrinks it by an inset that
 * depends on how the block scrolls. The atlas configuration is reached through CatalogsModel, so
 * the game parameters must be in place before construction.
 */
#include "client/utils/voxel/VoxelTileConfig.h"

#include "base/Numbers.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/utils/voxel/VoxelTextureConfig.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"

namespace tl {

namespace {

// A scrolling tile keeps its edges along the scroll direction and is inset less across it.
constexpr double SCROLL_INSET_FACTOR = 0.4;

}  // namespace

VoxelTileConfig::VoxelTileConfig(int32_t index, int32_t relatedFaces, const BaseBlockCatalogItemValueObject& block)
    : tileIndex(index) {
    const VoxelTextureConfig& atlas = *CatalogsModel::pGameParameters->pVoxelsTextureConfig;
    const double relation = atlas.pTilesTextureUVRelation;
    const double fix = atlas.pTilesTextureUVRelationFix;
    // The mask works as a remainder because the tiles per row are a power of two: with 16 of them,
    // index 35 gives column 3 and row 2.
    const int32_t column = index & (atlas.pTilesTextureColumns - 1);
    const int32_t row = index >> ToInt32(atlas.pTilesTextureColumnsPow);
    uvMinX = relation * column;
    uvMinY = relation * row;
    uvMaxX = uvMinX + relation;
    uvMaxY = uvMinY + relation;

    // One face of the group that does not scroll is enough for the full inset on all four sides.
    const bool allFacesScroll = block.ScrollFaces != 0 && (block.ScrollFaces & relatedFaces) == relatedFaces;
    if (!allFacesScroll) {
        uvMinX += fix;
        uvMinY += fix;
        uvMaxX -= fix;
        uvMaxY -= fix;
    } else if (block.ScrollSpeedX != 0) {
        uvMinY += SCROLL_INSET_FACTOR * fix;
        uvMaxY -= SCROLL_INSET_FACTOR * fix;
    } else if (block.ScrollSpeedY != 0) {
        uvMinX += SCROLL_INSET_FACTOR * fix;
        uvMaxX -= SCROLL_INSET_FACTOR * fix;
    }
}

}  // namespace tl
