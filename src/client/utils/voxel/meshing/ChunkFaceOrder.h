#pragma once

#include <cstdint>

#include "client/constants/ChunkConstants.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"

namespace tl::chunkgeometry {

using Block = BaseBlockCatalogItemValueObject;
using CC = ChunkConstants;

/// The six faces of a cell in the order a build walks them.
constexpr int32_t FACE_ORDER_COUNT = 6;

/// Each own face and the neighbour it looks at before rotation, in the order faces are walked.
constexpr int32_t FACE_BITS[FACE_ORDER_COUNT] = {CC::FACE_LEFT,  CC::FACE_RIGHT, CC::FACE_BACK,
                                                 CC::FACE_FRONT, CC::FACE_TOP,   CC::FACE_BOTTOM};
constexpr int32_t FACE_NEIGHBORS[FACE_ORDER_COUNT] = {CC::NEIGHBOR_LEFT,  CC::NEIGHBOR_RIGHT, CC::NEIGHBOR_BACK,
                                                      CC::NEIGHBOR_FRONT, CC::NEIGHBOR_TOP,   CC::NEIGHBOR_BOTTOM};

/// The place of the lowest face bit, `FACE_LEFT`: the bits run in the order of `FACE_BITS`.
constexpr int32_t FACE_FIRST_BIT = 1;
static_assert(CC::FACE_LEFT == 1 << FACE_FIRST_BIT && CC::FACE_RIGHT == 1 << 2 && CC::FACE_BACK == 1 << 3 &&
              CC::FACE_FRONT == 1 << 4 && CC::FACE_TOP == 1 << 5 && CC::FACE_BOTTOM == 1 << 6);

/// The block's tile of each face, in walking order.
constexpr Ref<VoxelTileConfig> Block::*FACE_TILES[FACE_ORDER_COUNT] = {
    &Block::LeftTile, &Block::RightTile, &Block::BackTile, &Block::FrontTile, &Block::TopTile, &Block::BottomTile};

/// The block's tile for the face of walking order `order`: a load through a table, which the faces of one cell,
/// taking turns, would make a jump that is mispredicted at every face.
inline const Ref<VoxelTileConfig>& TileOfFace(const Block& block, int32_t order) {
    return block.*FACE_TILES[order];
}

/// Whether a cube's face shows a still tile, which a quad over several cells can repeat: not one that scrolls or
/// runs through frames, whose shader would move each cell's copy on its own.
inline bool TileRepeats(const Block& block, int32_t face, int32_t shape) {
    constexpr int32_t MOVING = Block::BLOCK_PROPERTY_UV_SCROLL | Block::BLOCK_PROPERTY_UV_FRAME_ANIMATION;
    return shape == CC::VOXEL_SHAPE_TYPE_CUBE && (block.BlockProperties & MOVING) == 0 &&
           (block.ScrollFaces & face) == 0;
}

/// Which tile corner goes on vertices one to four of each own face: 0 the minimum, 1 the maximum of u and of v.
struct UvCorners {
    uint8_t u[4];
    uint8_t v[4];
};
inline constexpr UvCorners FACE_UV_CORNERS[FACE_ORDER_COUNT] = {
    {{0, 1, 0, 1}, {0, 0, 1, 1}}, {{0, 1, 0, 1}, {0, 0, 1, 1}}, {{0, 1, 0, 1}, {0, 0, 1, 1}},
    {{1, 0, 1, 0}, {1, 1, 0, 0}}, {{1, 1, 0, 0}, {0, 1, 0, 1}}, {{1, 1, 0, 0}, {0, 1, 0, 1}},
};

/// The same as `JoinableFace::uvMaxCorners`: bits 0 to 3 the vertices at the tile's largest u, 4 to 7 at its largest v.
constexpr uint8_t UvMaxCornersOf(const UvCorners& uv) {
    uint8_t bits = 0;
    for (int32_t k = 0; k < 4; ++k) {
        bits |= static_cast<uint8_t>((uv.u[k] << k) | (uv.v[k] << (4 + k)));
    }
    return bits;
}
inline constexpr uint8_t FACE_UV_MAX_CORNERS[FACE_ORDER_COUNT] = {
    UvMaxCornersOf(FACE_UV_CORNERS[0]), UvMaxCornersOf(FACE_UV_CORNERS[1]), UvMaxCornersOf(FACE_UV_CORNERS[2]),
    UvMaxCornersOf(FACE_UV_CORNERS[3]), UvMaxCornersOf(FACE_UV_CORNERS[4]), UvMaxCornersOf(FACE_UV_CORNERS[5]),
};

}  // namespace tl::chunkgeometry
