#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "client/utils/voxel/meshing/ChunkBorderBands.h"
#include "client/utils/voxel/meshing/ChunkFaceOrder.h"

namespace tl {
class Chunk;
}

namespace tl::chunkgeometry {

/// The bits of what the unpacking reads of a cell, for the padded copy's rows: whether it is not empty, holds a
/// block, sees through, and, as a cube, covers the faces of opaque and see-through blocks beside it.
struct CellInfo {
    static constexpr uint8_t OCCUPIED = 1 << 0;
    static constexpr uint8_t BLOCK = 1 << 1;
    static constexpr uint8_t SEES_THROUGH = 1 << 2;
    static constexpr uint8_t CUBE_COVERS_OPAQUE = 1 << 3;
    static constexpr uint8_t CUBE_COVERS_SEE_THROUGH = 1 << 4;
    static constexpr uint8_t CUBE_COVERS = CUBE_COVERS_OPAQUE | CUBE_COVERS_SEE_THROUGH;
    /// As an unturned cube, every face of the block joins the faces beside it that look alike: a plain kind at the
    /// border bands, whose faces a build may take plane by plane.
    static constexpr uint8_t PLAIN_CUBE = 1 << 5;
    /// The bits of the tile codes that the planes file in a face's look beside its shades and colour: a block
    /// whose tile code needs more goes cell by cell, as one of another kind.
    static constexpr int32_t PLAIN_TILE_BITS = 23;
    /// A block the catalogue does not know: it shows nothing and covers nothing.
    static constexpr uint8_t UNKNOWN_BLOCK = OCCUPIED | BLOCK;
    static constexpr int32_t BLOCK_SHIFT = 1;
    static constexpr int32_t COVERS_OPAQUE_SHIFT = 3;
    static constexpr int32_t COVERS_SEE_THROUGH_SHIFT = 4;
    /// The bits that only a cell holding a cube keeps.
    static constexpr uint8_t CUBE_ONLY = CUBE_COVERS | PLAIN_CUBE;
};
static_assert(CellInfo::BLOCK == 1 << CellInfo::BLOCK_SHIFT &&
              CellInfo::CUBE_COVERS_OPAQUE == 1 << CellInfo::COVERS_OPAQUE_SHIFT &&
              CellInfo::CUBE_COVERS_SEE_THROUGH == 1 << CellInfo::COVERS_SEE_THROUGH_SHIFT);

/// What a build needs of each tile code's block, looked up once per build rather than once per cell.
struct TileCovers {
    std::vector<uint8_t> coversOpaque;
    std::vector<uint8_t> coversSeeThrough;
    /// The block looks at its neighbours as a see-through one does.
    std::vector<uint8_t> seesThrough;
    /// The block's faces are shaded by the cells around their corners.
    std::vector<uint8_t> shaded;
    /// How a cube of the block meets a chunk's side (`ChunkBorderBands::Kind`).
    std::vector<ChunkBorderBands::Kind> cubeKinds;
    /// Per tile, what the unpacking needs of a cell that holds it (`CellInfo` bits), before its shape; one entry
    /// more, at `UnknownTile`, for every tile code beyond the catalogue's.
    std::vector<uint8_t> cellInfo;
    /// `cellInfo` for every tile code that a byte holds, those beyond the catalogue's at the unknown tile's entry:
    /// a row of a channel that packs a tile a byte is looked up with no bound to check.
    std::array<uint8_t, 256> cellInfoOfByte{};
    /// Per tile, the part of a cell's border key that it decides (`ChunkBorderBands::TileKey`): as a cube at
    /// `2 * tile`, as any other shape at `2 * tile + 1`.
    std::vector<uint64_t> borderKeys;

    /// Makes the table for `blocks`, unless the one it holds was made from blocks that read the same, block by block:
    /// the table depends on nothing else, and comparing what it was made from costs a fraction of making it.
    void Prepare(const std::vector<Ref<Block>>& blocks, bool customMaterials);
    /// The entry of `cellInfo` for the tile codes that the catalogue does not hold.
    int32_t UnknownTile() const { return static_cast<int32_t>(cellInfo.size()) - 1; }
    ChunkBorderBands::Kind KindOf(int32_t tile, int32_t shape) const;
    /// The part of the border key of a cell of `tile` (not 0) and `shape` that they decide.
    uint64_t BorderKeyOf(int32_t tile, int32_t shape) const {
        if (tile >= static_cast<int32_t>(coversOpaque.size())) {
            return ChunkBorderBands::TileKey(tile, false, false, ChunkBorderBands::Kind::None);
        }
        return borderKeys[2 * static_cast<size_t>(tile) + (shape == CC::VOXEL_SHAPE_TYPE_CUBE ? 0 : 1)];
    }
    /// Whether a cell covers the faces beside it of opaque blocks and of see-through ones, as the padded copy marks.
    std::pair<bool, bool> CoversOf(int32_t tile, int32_t shape) const {
        if (shape != CC::VOXEL_SHAPE_TYPE_CUBE || tile < CC::VOXEL_TYPE_NORMAL ||
            tile >= static_cast<int32_t>(coversOpaque.size())) {
            return {false, false};
        }
        return {coversOpaque[tile] != 0, coversSeeThrough[tile] != 0};
    }

private:
    /// What the table reads of one tile code's block: the block, its properties and scrolling faces, and the tile of
    /// each face order, whose presence the table reads (a tile changed for another makes the table again).
    struct TileSource {
        const Block* block = nullptr;
        int32_t properties = 0;
        int32_t scrollFaces = 0;
        std::array<const VoxelTileConfig*, FACE_ORDER_COUNT> faceTiles{};

        bool operator==(const TileSource&) const = default;
        static TileSource Of(const Block* block);
    };
    bool MadeFrom(const std::vector<Ref<Block>>& blocks, bool customMaterials) const;
    void Make(const std::vector<Ref<Block>>& blocks, bool customMaterials);

    /// What the table was made from, by tile code, and with which setting of the custom materials.
    std::vector<TileSource> mSources;
    bool mMadeWithCustomMaterials = false;
    bool mMade = false;
};

/// The catalogue's blocks by tile code, or none before the catalogue has loaded.
const std::vector<Ref<Block>>& BlockTable();

/// What every stage of one build reads: the chunk, the blocks by tile code and what they cover.
struct BuildContext {
    Chunk& chunk;
    const std::vector<Ref<Block>>& blocks;
    const TileCovers& covers;
    bool customMaterials;

    const Block* BlockOf(int32_t code) const {
        return code >= 0 && code < static_cast<int32_t>(blocks.size()) ? blocks[code].get() : nullptr;
    }
};

}  // namespace tl::chunkgeometry
