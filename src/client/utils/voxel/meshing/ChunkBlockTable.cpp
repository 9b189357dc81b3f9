#include "client/utils/voxel/meshing/ChunkBlockTable.h"

#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"

namespace tl::chunkgeometry {

namespace {

// Whether every face of a cube of the block joins the faces beside it that look alike, however the cube is turned:
// each face has a still tile and goes to the chunk's default mesh, and the block shows only its open faces.
bool JoinsOnEveryFace(const Block& block, bool customMaterials) {
    constexpr int32_t APART = Block::BLOCK_PROPERTY_UV_SCROLL | Block::BLOCK_PROPERTY_UV_FRAME_ANIMATION |
                              Block::BLOCK_PROPERTY_ONLY_FULLY_OCLUDDED;
    if ((block.BlockProperties & APART) != 0 || block.ScrollFaces != 0 ||
        (customMaterials && (block.BlockProperties & Block::BLOCK_PROPERTY_TRANSPARENT) != 0)) {
        return false;
    }
    for (int32_t order = 0; order < FACE_ORDER_COUNT; ++order) {
        if (!TileOfFace(block, order)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void TileCovers::Prepare(const std::vector<Ref<Block>>& blocks, bool customMaterials) {
    using Kind = ChunkBorderBands::Kind;
    coversOpaque.assign(blocks.size(), 0);
    coversSeeThrough.assign(blocks.size(), 0);
    seesThrough.assign(blocks.size(), 0);
    shaded.assign(blocks.size(), 0);
    cubeKinds.assign(blocks.size(), Kind::None);
    cellInfo.assign(blocks.size(), CellInfo::OCCUPIED);
    if (!cellInfo.empty()) {
        cellInfo[0] = 0;
    }
    for (size_t tile = CC::VOXEL_TYPE_NORMAL; tile < blocks.size(); ++tile) {
        cellInfo[tile] = CellInfo::OCCUPIED | CellInfo::BLOCK;
    }
    for (size_t tile = CC::VOXEL_TYPE_NORMAL; tile < blocks.size(); ++tile) {
        if (const Block* block = blocks[tile].get()) {
            const bool seeThrough = (block->BlockProperties & Block::BLOCK_PROPERTY_TRANSPARENT_OCCLUSION) != 0;
            coversOpaque[tile] = !customMaterials || !seeThrough;
            coversSeeThrough[tile] = !customMaterials || seeThrough;
            seesThrough[tile] = customMaterials && seeThrough;
            shaded[tile] = (block->BlockProperties & Block::BLOCK_PROPERTY_OCCLUSION) != 0;
            cellInfo[tile] |= static_cast<uint8_t>((seesThrough[tile] ? CellInfo::SEES_THROUGH : 0) |
                                                   (coversOpaque[tile] ? CellInfo::CUBE_COVERS_OPAQUE : 0) |
                                                   (coversSeeThrough[tile] ? CellInfo::CUBE_COVERS_SEE_THROUGH : 0));
            const bool plainCode = tile < (size_t{1} << CellInfo::PLAIN_TILE_BITS);
            cubeKinds[tile] = !plainCode || !JoinsOnEveryFace(*block, customMaterials) ? Kind::Other
                              : seesThrough[tile]                                      ? Kind::PlainSeeThrough
                                                                                       : Kind::PlainOpaque;
            if (cubeKinds[tile] != Kind::Other) {
                cellInfo[tile] |= CellInfo::PLAIN_CUBE;
            }
        }
    }
    cellInfo.push_back(CellInfo::UNKNOWN_BLOCK);
    // As `CoversOf` and `KindOf` give them; the tiles below the blocks' cover nothing and have no kind.
    borderKeys.resize(2 * blocks.size());
    for (size_t tile = 0; tile < blocks.size(); ++tile) {
        const auto code = static_cast<int32_t>(tile);
        const bool holdsBlock = code >= CC::VOXEL_TYPE_NORMAL;
        const Kind kind = holdsBlock ? cubeKinds[tile] : Kind::None;
        borderKeys[2 * tile] = ChunkBorderBands::TileKey(code, holdsBlock && coversOpaque[tile] != 0,
                                                         holdsBlock && coversSeeThrough[tile] != 0, kind);
        borderKeys[2 * tile + 1] =
            ChunkBorderBands::TileKey(code, false, false, kind == Kind::None ? kind : Kind::Other);
    }
}

ChunkBorderBands::Kind TileCovers::KindOf(int32_t tile, int32_t shape) const {
    using Kind = ChunkBorderBands::Kind;
    if (tile < CC::VOXEL_TYPE_NORMAL || tile >= static_cast<int32_t>(cubeKinds.size())) {
        return Kind::None;
    }
    if (shape == CC::VOXEL_SHAPE_TYPE_CUBE) {
        return cubeKinds[tile];
    }
    // A block the catalogue does not know shows nothing, whatever its shape.
    return cubeKinds[tile] == Kind::None ? Kind::None : Kind::Other;
}

const std::vector<Ref<Block>>& BlockTable() {
    static const std::vector<Ref<Block>> none;
    return CatalogsModel::pGameBlocksCatalog ? CatalogsModel::pGameBlocksCatalog->pTileIdDictionary : none;
}

}  // namespace tl::chunkgeometry
