#include "client/utils/voxel/meshing/ChunkBorderKeys.h"

#include <array>
#include <utility>
#include <vector>

#include "client/config/VoxelConfig.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/utils/voxel/meshing/ChunkPackedReader.h"

namespace tl::chunkgeometry {

namespace {

// The neighbour beyond each side of a chunk (`ChunkBorderBands::SideOf`): left, right, bottom, top, back, front.
constexpr int32_t SIDE_NEIGHBORS[ChunkBorderBands::SIDE_COUNT] = {CC::NEIGHBOR_LEFT,   CC::NEIGHBOR_RIGHT,
                                                                  CC::NEIGHBOR_BOTTOM, CC::NEIGHBOR_TOP,
                                                                  CC::NEIGHBOR_BACK,   CC::NEIGHBOR_FRONT};
constexpr int32_t OWN_BAND_LAYERS = 2;

// The height map's columns under the bands, kept between builds.
std::vector<int32_t> gBandHeights;

// The keys of the cells along a chunk's sides, read from the padded copy for its own cells and from the
// neighbouring chunks for theirs.
struct BandKeyReader {
    // The columns of the height map that the bands reach: the chunk's and two more on each side.
    static constexpr int32_t HEIGHT_MARGIN = 2;

    const BuildContext& context;
    const PaddedChunk& pad;
    std::vector<int32_t>& heights;

    // Reads the height map's columns under the bands once, rather than once for each of their cells.
    void ReadHeights(const VoxelConfig& config) const {
        const Chunk& chunk = context.chunk;
        const int32_t span = pad.size + 2 * HEIGHT_MARGIN;
        heights.assign(static_cast<size_t>(span) * span, 0);
        if (!chunk.pHeightMap) {
            return;
        }
        for (int32_t x = 0; x < span; ++x) {
            for (int32_t z = 0; z < span; ++z) {
                const int32_t worldX = chunk.pWorldGridX + x - HEIGHT_MARGIN;
                const int32_t worldZ = chunk.pWorldGridZ + z - HEIGHT_MARGIN;
                if (worldX >= 0 && worldX < config.pVoxelsPerWidth && worldZ >= 0 && worldZ < config.pVoxelsPerDepth) {
                    heights[static_cast<size_t>(x) * span + z] =
                        chunk.pHeightMap->GetByRealIndex(worldX * config.pVoxelsPerDepth + worldZ);
                }
            }
        }
    }

    int32_t HeightAt(int32_t worldX, int32_t worldZ) const {
        const Chunk& chunk = context.chunk;
        const int32_t span = pad.size + 2 * HEIGHT_MARGIN;
        const int32_t x = worldX - chunk.pWorldGridX + HEIGHT_MARGIN;
        const int32_t z = worldZ - chunk.pWorldGridZ + HEIGHT_MARGIN;
        return heights[static_cast<size_t>(x) * span + z];
    }

    // Whether the top face of a cell of `holder`, when it shows, lies in the height map's shadow, as the build
    // shades it: its column's highest block lies higher, and no cube above covers it. `OWN` says whether the holder
    // is the chunk being built, whose covers the padded copy holds.
    template <bool OWN>
    bool TopInShadow(const Chunk& holder, const int32_t cell[3], int32_t tile, int32_t shape) const {
        if (HeightAt(holder.pWorldGridX + cell[0], holder.pWorldGridZ + cell[2]) <= holder.pWorldGridY + cell[1]) {
            return false;
        }
        if (shape == CC::VOXEL_SHAPE_TYPE_TRIANGLE) {
            return true;
        }
        const TileCovers& covers = context.covers;
        const bool seesThrough = tile < static_cast<int32_t>(covers.seesThrough.size()) && covers.seesThrough[tile];
        if constexpr (OWN) {
            const int32_t above = pad.PaddedIndex(cell[0], cell[1] + 1, cell[2]);
            return (seesThrough ? pad.coversSeeThrough[above] : pad.coversOpaque[above]) == 0;
        }
        const Chunk* above = &holder;
        int32_t aboveY = cell[1] + 1;
        if (aboveY == pad.size) {
            above = holder.pNeighborChunks[CC::NEIGHBOR_TOP];
            aboveY = 0;
        }
        if (!above || above->pVoxelsActiveCount <= 0 || !above->hasStorage()) {
            return true;
        }
        const int32_t index = (cell[2] * pad.size + aboveY) * pad.size + cell[0];
        const int32_t aboveTile = above->pVoxels.GetByRealIndex(index);
        if (aboveTile < CC::VOXEL_TYPE_NORMAL || aboveTile >= static_cast<int32_t>(covers.coversOpaque.size()) ||
            above->pShapesTypes.GetByRealIndex(index) != CC::VOXEL_SHAPE_TYPE_CUBE) {
            return true;
        }
        return (seesThrough ? covers.coversSeeThrough[aboveTile] : covers.coversOpaque[aboveTile]) == 0;
    }

    template <bool OWN>
    uint64_t Key(const Chunk& holder, const int32_t cell[3], int32_t tile, int32_t shape, int32_t rotation,
                 int32_t colorHex) const {
        const bool bareFloor = context.chunk.pConfig.improveFloor && holder.pWorldGridY + cell[1] == 0;
        return ChunkBorderBands::CellKey(context.covers.BorderKeyOf(tile, shape), shape, rotation, colorHex,
                                         TopInShadow<OWN>(holder, cell, tile, shape), bareFloor);
    }

    uint64_t CoverKey(int32_t tile, int32_t shape) const {
        return ChunkBorderBands::CoverKeyOf(context.covers.BorderKeyOf(tile, shape));
    }

    // A billboard's faces stand off the lattice, turned across the cell, and cover nothing: to the faces along a
    // side it is as an empty cell.
    static bool IsBillboard(int32_t shape) {
        return shape == CC::VOXEL_SHAPE_TYPE_DOUBLE_CENTERED_BILLBOARD ||
               shape == CC::VOXEL_SHAPE_TYPE_CENTERED_BILLBOARD;
    }

    /// The key of cell `cell` of `holder`, at `index`, which holds `tile` (not 0); its shape, rotation and colour
    /// are read through `cells`. `OUTER` for the outer layers, whose keys say only what the cell covers.
    template <bool OWN, bool OUTER, typename Cells>
    uint64_t KeyOf(const Chunk& holder, const Cells& cells, const int32_t cell[3], int32_t index, int32_t tile) const {
        const int32_t shape = cells.ShapeAt(index);
        if (IsBillboard(shape)) {
            return 0;
        }
        if constexpr (OUTER) {
            return CoverKey(tile, shape);
        }
        return Key<OWN>(holder, cell, tile, shape, cells.RotationAt(index), holder.pColorCases[index]);
    }
};

// The cells of the chunk being built, as the padded copy holds them unpacked.
struct OwnBandCells {
    const PaddedChunk& pad;

    int32_t TileAt(int32_t index) const { return pad.tiles[index]; }
    int32_t ShapeAt(int32_t index) const { return pad.shapes[index]; }
    int32_t RotationAt(int32_t index) const { return pad.rotations[index]; }
};

// The cells of a neighbouring chunk, read from its packed channels.
struct NeighbourBandCells {
    PackedChannelReader tiles;
    PackedChannelReader shapes;
    PackedChannelReader rotations;

    explicit NeighbourBandCells(const Chunk& neighbour)
        : tiles(neighbour.pVoxels), shapes(neighbour.pShapesTypes), rotations(neighbour.pRotationCases) {}

    int32_t TileAt(int32_t index) const { return tiles.At(index); }
    int32_t ShapeAt(int32_t index) const { return shapes.At(index); }
    int32_t RotationAt(int32_t index) const { return rotations.At(index); }
};

// Where a layer of a side's band lies across the side, in the coordinates of the chunk that holds it.
int32_t BandLayerPlace(int32_t layer, bool own, bool high, int32_t size) {
    return own == high ? size - OWN_BAND_LAYERS + layer : layer - OWN_BAND_LAYERS;
}

// Calls `visit` with each cell of a layer of a side's band and its index, by the side's first axis along it, then
// its second, until it returns false; returns whether it went through them all.
template <typename Visit>
bool ForEachBandCell(int32_t side, int32_t layer, bool own, int32_t size, Visit&& visit) {
    const int32_t axis = side / 2;
    const bool high = side % 2 != 0;
    const std::array<int32_t, 2> along = ChunkBorderBands::AxesAlong(axis);
    // A step of one along x, y and z in a chunk's cells.
    const int32_t steps[3] = {1, size, size * size};
    int32_t cell[3];
    cell[axis] = BandLayerPlace(layer, own, high, size);
    int32_t first = cell[axis] * steps[axis];
    for (cell[along[0]] = 0; cell[along[0]] < size; ++cell[along[0]], first += steps[along[0]]) {
        int32_t index = first;
        for (cell[along[1]] = 0; cell[along[1]] < size; ++cell[along[1]], index += steps[along[1]]) {
            if (!visit(cell, index)) {
                return false;
            }
        }
    }
    return true;
}

bool IsOwnBandLayer(int32_t side, int32_t layer) {
    return side % 2 != 0 ? layer < OWN_BAND_LAYERS : layer >= OWN_BAND_LAYERS;
}

// Whether one chunk's half of a side's band holds a cell with faces or covers: anything but empty cells and
// billboards, as the keys tell. `tileAt` and `shapeAt` read the cells of that chunk.
template <typename TileAt, typename ShapeAt>
bool BandHalfHoldsCells(int32_t side, bool own, int32_t size, TileAt&& tileAt, ShapeAt&& shapeAt) {
    for (int32_t layer = 0; layer < ChunkBorderBands::LAYERS; ++layer) {
        if (IsOwnBandLayer(side, layer) != own) {
            continue;
        }
        const bool empty = ForEachBandCell(side, layer, own, size, [&](const int32_t* /*cell*/, int32_t index) {
            return tileAt(index) == 0 || BandKeyReader::IsBillboard(shapeAt(index));
        });
        if (!empty) {
            return true;
        }
    }
    return false;
}

// Whether both chunks of a side have a cell in its band, so that their faces along it may meet.
bool BandMeets(const PaddedChunk& pad, const Chunk& neighbour, int32_t side) {
    const int32_t s = pad.size;
    if (neighbour.pVoxelsActiveCount <= 0 || !neighbour.hasStorage()) {
        return false;
    }
    return BandHalfHoldsCells(
               side, true, s, [&](int32_t index) { return pad.tiles[index]; },
               [&](int32_t index) { return static_cast<int32_t>(pad.shapes[index]); }) &&
           BandHalfHoldsCells(
               side, false, s, [&](int32_t index) { return neighbour.pVoxels.GetByRealIndex(index); },
               [&](int32_t index) { return static_cast<int32_t>(neighbour.pShapesTypes.GetByRealIndex(index)); });
}

// Writes the keys of one layer of a side's band, whose cells `holder` holds and `cells` reads.
template <bool OWN, bool OUTER, typename Cells>
void FillBandLayerOf(const BandKeyReader& reader, const Chunk& holder, const Cells& cells, int32_t side, int32_t layer,
                     uint64_t* keys) {
    ForEachBandCell(side, layer, OWN, reader.pad.size, [&](const int32_t cell[3], int32_t index) {
        // Most cells along a side are empty, whose key is 0 whatever else they hold.
        const int32_t tile = cells.TileAt(index);
        *keys++ = tile == 0 ? 0 : reader.KeyOf<OWN, OUTER>(holder, cells, cell, index, tile);
        return true;
    });
}

template <bool OWN, typename Cells>
void FillBandLayer(const BandKeyReader& reader, const Chunk& holder, const Cells& cells, int32_t side, int32_t layer,
                   bool outer, uint64_t* keys) {
    if (outer) {
        FillBandLayerOf<OWN, true>(reader, holder, cells, side, layer, keys);
    } else {
        FillBandLayerOf<OWN, false>(reader, holder, cells, side, layer, keys);
    }
}

}  // namespace

// Per side of the chunk whose faces meet the neighbour's (`ChunkBorderBands::meets`), its two layers of cells next
// to it and the neighbour's two beyond, in the world's order across the side, and their digest.
void FillBorderBands(const BuildContext& context, const PaddedChunk& pad, ChunkBorderBands& bands) {
    const BandKeyReader reader{context, pad, gBandHeights};
    const Chunk& chunk = context.chunk;
    const int32_t s = pad.size;
    bands.Prepare(s);
    bool heightsRead = false;
    for (int32_t side = 0; side < ChunkBorderBands::SIDE_COUNT; ++side) {
        const Chunk* neighbour = chunk.pNeighborChunks[SIDE_NEIGHBORS[side]];
        if (!neighbour || !BandMeets(pad, *neighbour, side)) {
            continue;
        }
        if (!heightsRead) {
            reader.ReadHeights(*chunk.pVoxelConfig);
            heightsRead = true;
        }
        bands.setMeets(side, true);
        const OwnBandCells ownCells{pad};
        const NeighbourBandCells neighbourCells(*neighbour);
        for (int32_t layer = 0; layer < ChunkBorderBands::LAYERS; ++layer) {
            const bool own = IsOwnBandLayer(side, layer);
            const bool outer = layer < ChunkBorderBands::LOW_FACE_LAYER || layer > ChunkBorderBands::HIGH_FACE_LAYER;
            uint64_t* keys = bands.Layer(side, layer);
            if (own) {
                FillBandLayer<true>(reader, chunk, ownCells, side, layer, outer, keys);
            } else {
                FillBandLayer<false>(reader, *neighbour, neighbourCells, side, layer, outer, keys);
            }
        }
        bands.FinishDigest(side);
    }
}

// Keeps the digests of the cells along the chunk's sides as this build read them, and has a neighbour that read
// them otherwise built again, so that both decide alike where their faces along the side end.
void RecordBorderDigests(Chunk& chunk, const ChunkBorderBands& bands) {
    for (int32_t side = 0; side < ChunkBorderBands::SIDE_COUNT; ++side) {
        Chunk* neighbour = chunk.pNeighborChunks[SIDE_NEIGHBORS[side]];
        if (!neighbour) {
            continue;
        }
        const uint64_t digest = bands.digest(side);
        chunk.pBorderDigests[side] = digest;
        const int32_t facing = side ^ 1;
        if (neighbour->pHasBorderDigests && neighbour->pVoxelsActiveCount > 0 &&
            neighbour->pBorderDigests[facing] != digest) {
            neighbour->pDirty = true;
            neighbour->pIsFullyBlocked = false;
        }
    }
    chunk.pHasBorderDigests = true;
}

// A chunk emptied since its last joined build: its neighbours decided their faces' ends by its cells.
void ForgetBorderDigests(Chunk& chunk) {
    if (!chunk.pHasBorderDigests) {
        return;
    }
    chunk.pHasBorderDigests = false;
    for (const int32_t id : SIDE_NEIGHBORS) {
        Chunk* neighbour = chunk.pNeighborChunks[id];
        if (neighbour && neighbour->pVoxelsActiveCount > 0) {
            neighbour->pDirty = true;
            neighbour->pIsFullyBlocked = false;
        }
    }
}

}  // namespace tl::chunkgeometry
