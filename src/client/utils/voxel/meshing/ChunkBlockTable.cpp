/*
 * Turns the block catalogue into flat tables indexed by tile code, so that meshing can read a
 * cell's covering, shading and border kind without visiting its block. `Prepare` compares the
 * blocks with a snapshot of what the tables were made from and calls `Make` only when something
 * differs. `Make` fills the per-block bytes first, then derives the border keys from them, and
 * last extends the cell bits to codes beyond the catalogue. The lookups rely on `Prepare` having
 * run for the current catalogue and material setting.
 */
#include "client/utils/voxel/meshing/ChunkBlockTable.h"

#include <algorithm>
#include <array>

#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"

namespace tl::chunkgeometry {

namespace {

// Whether every face of a cube of the block joins the faces beside it that look alike, however the cube is turned:
// each face has a still tile and goes to the chunk's default mesh, and the block shows only its open faces.
bool JoinsOnEveryFace(const Block& block, bool customMaterials) {
    // One of these properties is enough to keep a block apart; transparency does so only with
    // custom materials, as tested below.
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

/// The tile of each face order of `block`, or null.
std::array<const VoxelTileConfig*, FACE_ORDER_COUNT> FaceTilesOf(const Block& block) {
    std::array<const VoxelTileConfig*, FACE_ORDER_COUNT> tiles{};
#pragma GCC unroll 6
    for (int32_t order = 0; order < FACE_ORDER_COUNT; ++order) {
        tiles[order] = TileOfFace(block, order).get();
    }
    return tiles;
}

/// Whether the tiles of `block`'s faces are `tiles`, compared face by face.
bool HasFaceTiles(const Block& block, const std::array<const VoxelTileConfig*, FACE_ORDER_COUNT>& tiles) {
#pragma GCC unroll 6
    for (int32_t order = 0; order < FACE_ORDER_COUNT; ++order) {
        if (TileOfFace(block, order).get() != tiles[order]) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The pointers kept here are only compared, never followed, so a snapshot may outlast the blocks
// it was taken from. A null block leaves the other fields at their defaults.
TileCovers::TileSource TileCovers::TileSource::Of(const Block* block) {
    TileSource source;
    source.block = block;
    if (block) {
        source.properties = block->BlockProperties;
        source.scrollFaces = block->ScrollFaces;
        source.faceTiles = FaceTilesOf(*block);
    }
    return source;
}

bool TileCovers::MadeFrom(const std::vector<Ref<Block>>& blocks, bool customMaterials) const {
    // `mMade` matters for an empty catalogue: the sizes would match at 0 although `cellInfo` still
    // lacks its entry for unknown tiles. Equal sizes also keep `source` within the snapshot during
    // the loop.
    if (!mMade || mMadeWithCustomMaterials != customMaterials || mSources.size() != blocks.size()) {
        return false;
    }
    // Field by field, each tile's block first: most codes hold none.
    const TileSource* source = mSources.data();
    for (const Ref<Block>& entry : blocks) {
        const Block* block = entry.get();
        if (block != source->block) {
            return false;
        }
        // The same block object may have been changed in place, so an equal pointer does not
        // settle it; the fields that the tables read are compared too.
        if (block && (block->BlockProperties != source->properties || block->ScrollFaces != source->scrollFaces ||
                      !HasFaceTiles(*block, source->faceTiles))) {
            return false;
        }
        ++source;
    }
    return true;
}

void TileCovers::Prepare(const std::vector<Ref<Block>>& blocks, bool customMaterials) {
    if (MadeFrom(blocks, customMaterials)) {
        return;
    }
    Make(blocks, customMaterials);
    mSources.resize(blocks.size());
    for (size_t tile = 0; tile < blocks.size(); ++tile) {
        mSources[tile] = TileSource::Of(blocks[tile].get());
    }
    mMadeWithCustomMaterials = customMaterials;
    mMade = true;
}

void TileCovers::Make(const std::vector<Ref<Block>>& blocks, bool customMaterials) {
    using Kind = ChunkBorderBands::Kind;
    const size_t count = blocks.size();
    coversOpaque.assign(count, 0);
    coversSeeThrough.assign(count, 0);
    seesThrough.assign(count, 0);
    shaded.assign(count, 0);
    cubeKinds.assign(count, Kind::None);
    cellInfo.assign(count, CellInfo::OCCUPIED);
    borderKeys.resize(2 * count);
    // The tables held as plain pointers: a byte's store could otherwise change any vector's, which each cell would
    // then read again.
    uint8_t* const opaqueOf = coversOpaque.data();
    uint8_t* const seeThroughOf = coversSeeThrough.data();
    uint8_t* const seesThroughOf = seesThrough.data();
    uint8_t* const shadedOf = shaded.data();
    Kind* const kindOf = cubeKinds.data();
    uint8_t* const infoOf = cellInfo.data();
    uint64_t* const keysOf = borderKeys.data();
    if (count > 0) {
        // Code 0 is the empty cell and loses its `OCCUPIED` bit. Codes from `VOXEL_TYPE_NORMAL` up
        // gain `BLOCK` next, whether or not the catalogue has an entry for them.
        infoOf[0] = 0;
    }
    for (size_t tile = CC::VOXEL_TYPE_NORMAL; tile < count; ++tile) {
        infoOf[tile] = CellInfo::OCCUPIED | CellInfo::BLOCK;
    }
    for (size_t tile = CC::VOXEL_TYPE_NORMAL; tile < count; ++tile) {
        // A code with a null entry keeps the values set above: it covers nothing, its kind is
        // `None` and its bits equal `UNKNOWN_BLOCK`.
        if (const Block* block = blocks[tile].get()) {
            // Without custom materials, a known block covers both sorts of neighbour and none sees
            // through. With them, a block with transparent occlusion covers see-through faces
            // only, and any other block covers opaque faces only.
            const bool seeThrough = (block->BlockProperties & Block::BLOCK_PROPERTY_TRANSPARENT_OCCLUSION) != 0;
            const bool opaque = !customMaterials || !seeThrough;
            const bool ofSeeThrough = !customMaterials || seeThrough;
            const bool looksThrough = customMaterials && seeThrough;
            opaqueOf[tile] = opaque;
            seeThroughOf[tile] = ofSeeThrough;
            seesThroughOf[tile] = looksThrough;
            shadedOf[tile] = (block->BlockProperties & Block::BLOCK_PROPERTY_OCCLUSION) != 0;
            infoOf[tile] |= static_cast<uint8_t>((looksThrough ? CellInfo::SEES_THROUGH : 0) |
                                                 (opaque ? CellInfo::CUBE_COVERS_OPAQUE : 0) |
                                                 (ofSeeThrough ? CellInfo::CUBE_COVERS_SEE_THROUGH : 0));
            // With 23 bits, 8388607 is the last code that can be plain; a block with a higher code
            // gets kind `Other` even if all its faces join.
            const bool plainCode = tile < (size_t{1} << CellInfo::PLAIN_TILE_BITS);
            kindOf[tile] = !plainCode || !JoinsOnEveryFace(*block, customMaterials) ? Kind::Other
                           : looksThrough                                           ? Kind::PlainSeeThrough
                                                                                    : Kind::PlainOpaque;
            if (kindOf[tile] != Kind::Other) {
                infoOf[tile] |= CellInfo::PLAIN_CUBE;
            }
        }
    }
    // As `CoversOf` and `KindOf` give them; the tiles below the blocks' cover nothing and have no kind.
    for (size_t tile = 0; tile < count; ++tile) {
        const auto code = static_cast<int32_t>(tile);
        const bool holdsBlock = code >= CC::VOXEL_TYPE_NORMAL;
        const Kind kind = holdsBlock ? kindOf[tile] : Kind::None;
        // Each tile has two neighbouring keys: tile 7 has its cube key at 14 and the key for other
        // shapes at 15.
        keysOf[2 * tile] = ChunkBorderBands::TileKey(code, holdsBlock && opaqueOf[tile] != 0,
                                                     holdsBlock && seeThroughOf[tile] != 0, kind);
        // A shape other than a cube covers nothing and cannot be plain, so any kind but `None`
        // becomes `Other`.
        keysOf[2 * tile + 1] = ChunkBorderBands::TileKey(code, false, false, kind == Kind::None ? kind : Kind::Other);
    }
    // Appended only after the last use of `infoOf`, since growing the vector may move its storage.
    // It also has to come before the byte table, which reads this last entry.
    cellInfo.push_back(CellInfo::UNKNOWN_BLOCK);
    for (size_t tile = 0; tile < cellInfoOfByte.size(); ++tile) {
        // With 100 catalogue entries `cellInfo` holds 101, so byte 99 reads its own entry and byte
        // 200 reads entry 100, the unknown one. A larger catalogue has just its first 256 codes
        // here.
        cellInfoOfByte[tile] = cellInfo[std::min(tile, cellInfo.size() - 1)];
    }
}

ChunkBorderBands::Kind TileCovers::KindOf(int32_t tile, int32_t shape) const {
    using Kind = ChunkBorderBands::Kind;
    // The range test comes first because the code indexes `cubeKinds` directly; codes below the
    // blocks or beyond the catalogue have no kind.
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
    // Static because the function returns a reference, which has to stay valid after the call.
    static const std::vector<Ref<Block>> none;
    return CatalogsModel::pGameBlocksCatalog ? CatalogsModel::pGameBlocksCatalog->pTileIdDictionary : none;
}

}  // namespace tl::chunkgeometry
