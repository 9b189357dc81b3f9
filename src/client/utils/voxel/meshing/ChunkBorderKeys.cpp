#include "client/utils/voxel/meshing/ChunkBorderKeys.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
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
    // The columns of the height map that the bands reach: the chunk's and the line beyond each of its four sides
    // along x and z. The four corners' columns lie under no band and stay 0.
    static constexpr int32_t HEIGHT_MARGIN = 1;

    const BuildContext& context;
    const PaddedChunk& pad;
    std::vector<int32_t>& heights;

    // Reads the height map's columns under the bands once, rather than once for each of their cells. The chunk's
    // own columns are the build's (`ownHeights`, `ReadOwnColumnHeights`) wherever they all lie in the world.
    void ReadHeights(const VoxelConfig& config, const int32_t* ownHeights) const {
        const Chunk& chunk = context.chunk;
        const int32_t s = pad.size;
        const int32_t span = s + 2 * HEIGHT_MARGIN;
        heights.assign(static_cast<size_t>(span) * span, 0);
        if (!chunk.pHeightMap) {
            return;
        }
        const PackedChannelReader map(*chunk.pHeightMap);
        const auto read = [&](int32_t x, int32_t z) {
            const int32_t worldX = chunk.pWorldGridX + x - HEIGHT_MARGIN;
            const int32_t worldZ = chunk.pWorldGridZ + z - HEIGHT_MARGIN;
            if (worldX >= 0 && worldX < config.pVoxelsPerWidth && worldZ >= 0 && worldZ < config.pVoxelsPerDepth) {
                heights[static_cast<size_t>(x) * span + z] = map.At(worldX * config.pVoxelsPerDepth + worldZ);
            }
        };
        const bool ownInWorld = chunk.pWorldGridX >= 0 && chunk.pWorldGridX + s <= config.pVoxelsPerWidth &&
                                chunk.pWorldGridZ >= 0 && chunk.pWorldGridZ + s <= config.pVoxelsPerDepth;
        for (int32_t x = HEIGHT_MARGIN; x < s + HEIGHT_MARGIN; ++x) {
            if (ownInWorld) {
                std::copy_n(ownHeights + static_cast<size_t>(x - HEIGHT_MARGIN) * s, s,
                            heights.begin() + static_cast<ptrdiff_t>(x) * span + HEIGHT_MARGIN);
            } else {
                for (int32_t z = HEIGHT_MARGIN; z < s + HEIGHT_MARGIN; ++z) {
                    read(x, z);
                }
            }
            // The lines beyond the sides across z, at this x.
            read(x, 0);
            read(x, span - 1);
        }
        // The lines beyond the sides across x.
        for (int32_t z = HEIGHT_MARGIN; z < s + HEIGHT_MARGIN; ++z) {
            read(0, z);
            read(span - 1, z);
        }
    }

    // The height of a column that `ReadHeights` read: the chunk's own, or one of the line beyond a side. Only the
    // keys of the two layers next to a side ask, which lie no further out than that line.
    int32_t HeightAt(int32_t worldX, int32_t worldZ) const {
        const Chunk& chunk = context.chunk;
        const int32_t span = pad.size + 2 * HEIGHT_MARGIN;
        const int32_t x = worldX - chunk.pWorldGridX + HEIGHT_MARGIN;
        const int32_t z = worldZ - chunk.pWorldGridZ + HEIGHT_MARGIN;
        assert(x >= 0 && x < span && z >= 0 && z < span && "a column beyond the bands' height map");
        return heights[static_cast<size_t>(x) * span + z];
    }

    // Whether nothing at padded cell `above` covers a top face below it, of a see-through block or of an opaque one.
    bool PaddedInShadow(int32_t above, bool seesThrough) const {
        return (seesThrough ? pad.coversSeeThrough[above] : pad.coversOpaque[above]) == 0;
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
        int32_t aboveY = cell[1] + 1;
        if constexpr (OWN) {
            return PaddedInShadow(pad.PaddedIndex(cell[0], aboveY, cell[2]), seesThrough);
        }
        // Below the top row of a neighbour beside the chunk across x or z, the cell above lies in the padded copy's
        // border too, where the border's fill marked the same covers as read below from the neighbour's cells.
        if (holder.pWorldGridY == context.chunk.pWorldGridY && aboveY < pad.size) {
            return PaddedInShadow(pad.PaddedIndex(holder.pWorldGridX - context.chunk.pWorldGridX + cell[0], aboveY,
                                                  holder.pWorldGridZ - context.chunk.pWorldGridZ + cell[2]),
                                  seesThrough);
        }
        const Chunk* above = &holder;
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
        return Key<OWN>(holder, cell, tile, shape, cells.RotationAt(index), holder.colors()[index]);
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

// Calls `visit` with each cell of a layer of a side's band whose coordinate along `axis`, one of the two along the
// side, is `row`: the cell, its index in its chunk and the place of its key in the layer.
template <typename Visit>
void ForEachBandRowCell(int32_t side, int32_t layer, bool own, int32_t size, int32_t axis, int32_t row, Visit&& visit) {
    const int32_t across = side / 2;
    const std::array<int32_t, 2> along = ChunkBorderBands::AxesAlong(across);
    // The axis that the row runs along.
    const int32_t line = 3 - across - axis;
    const int32_t steps[3] = {1, size, size * size};
    int32_t cell[3];
    cell[across] = BandLayerPlace(layer, own, side % 2 != 0, size);
    cell[axis] = row;
    // A layer keeps its keys by the side's first axis along it, then its second.
    const int32_t keyStep = along[0] == line ? size : 1;
    int32_t key = along[0] == axis ? row * size : row;
    int32_t index = cell[across] * steps[across] + row * steps[axis];
    for (cell[line] = 0; cell[line] < size; ++cell[line], index += steps[line], key += keyStep) {
        visit(cell, index, key);
    }
}

bool IsOwnBandLayer(int32_t side, int32_t layer) {
    return side % 2 != 0 ? layer < OWN_BAND_LAYERS : layer >= OWN_BAND_LAYERS;
}

bool IsOuterBandLayer(int32_t layer) {
    return layer < ChunkBorderBands::LOW_FACE_LAYER || layer > ChunkBorderBands::HIGH_FACE_LAYER;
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

// Writes the keys of one row of a layer of a side's band, whose cells `holder` holds and `cells` reads.
template <bool OWN, bool OUTER, typename Cells>
void FillBandRowOf(const BandKeyReader& reader, const Chunk& holder, const Cells& cells, int32_t side, int32_t layer,
                   int32_t axis, int32_t row, uint64_t* keys) {
    ForEachBandRowCell(side, layer, OWN, reader.pad.size, axis, row,
                       [&](const int32_t cell[3], int32_t index, int32_t key) {
                           // Most cells along a side are empty, whose key is 0 whatever else they hold.
                           const int32_t tile = cells.TileAt(index);
                           keys[key] = tile == 0 ? 0 : reader.KeyOf<OWN, OUTER>(holder, cells, cell, index, tile);
                       });
}

template <bool OWN, typename Cells>
void FillBandRow(const BandKeyReader& reader, const Chunk& holder, const Cells& cells, int32_t side, int32_t layer,
                 int32_t axis, int32_t row, uint64_t* keys) {
    if (IsOuterBandLayer(layer)) {
        FillBandRowOf<OWN, true>(reader, holder, cells, side, layer, axis, row, keys);
    } else {
        FillBandRowOf<OWN, false>(reader, holder, cells, side, layer, axis, row, keys);
    }
}

// What the keys of a side's band are made from, as 32-bit values for the side's digest: per chunk, the packed
// words of its cells' tiles and shapes in the band with the channels' layouts, the rotations and colours of its
// layer next to the side and, across x or z, what the chunk above holds over the band; and the height map's columns
// under the two layers next to the side. Only those layers' keys take colours, rotations and the height map's shadow:
// the outer layers' say only what their cells cover. Both chunks of a side read the same, so that their digests agree;
// a word read whole for a few of its cells only moves the digest more often than the keys do, which costs the
// neighbour a build, never a missed one.
class BandDigestInput {
public:
    BandDigestInput(const BandKeyReader& reader, std::vector<uint32_t>& values) : mReader(reader), mValues(values) {
        const int32_t s = reader.pad.size;
        const auto edge = static_cast<size_t>(s);
        const size_t most =
            2 * (MOST_VALUES_A_CELL * edge * edge + MOST_VALUES_AN_EDGE * edge + MOST_VALUES_A_CHUNK) + edge * edge;
        if (mValues.size() < most) {
            mValues.resize(most);
        }
        mOut = mValues.data();
    }

    /// The values of the side across `axis` between the chunks `low` and `high`, in the world's order.
    void AddSide(const Chunk& low, const Chunk& high, int32_t axis) {
        const int32_t s = mReader.pad.size;
        AddHalf(low, axis, s - OWN_BAND_LAYERS, s - 1);
        AddHalf(high, axis, 0, 0);
        AddHeights(low, axis, s - 1);
        if (axis != 1) {
            AddHeights(high, axis, 0);
        }
    }

    const uint32_t* values() const { return mValues.data(); }
    size_t count() const { return static_cast<size_t>(mOut - mValues.data()); }

private:
    // At most, for one chunk's half of a band: two words of each of its three channels and a colour for each cell
    // of a layer (a range of two cells may take two words), four words for each cell of the chunk above's edge, and
    // the layouts and the flag.
    static constexpr size_t MOST_VALUES_A_CELL = 7;
    static constexpr size_t MOST_VALUES_AN_EDGE = 4;
    static constexpr size_t MOST_VALUES_A_CHUNK = 16;

    // A packed channel's words and how many values each holds, as a shift.
    struct ChannelWords {
        const int32_t* words;
        int32_t shift;

        explicit ChannelWords(const CompressedIntVector& channel)
            : words(channel.pIntPackagesList.data()),
              shift(std::countr_zero(static_cast<uint32_t>(channel.pDivisions))) {}
    };

    // Calls `visit(first, last)` with the ranges of cell indices that hold `layers` layers of a chunk across `axis`
    // from `place`.
    template <typename Visit>
    static void ForEachLayersRange(int32_t axis, int32_t place, int32_t layers, int32_t size, Visit&& visit) {
        const int32_t plane = size * size;
        if (axis == 2) {
            visit(place * plane, (place + layers) * plane);
        } else if (axis == 1) {
            for (int32_t z = 0; z < size; ++z) {
                visit(z * plane + place * size, z * plane + (place + layers) * size);
            }
        } else {
            for (int32_t row = 0; row < plane; ++row) {
                visit(row * size + place, row * size + place + layers);
            }
        }
    }

    // The same for the cells of a chunk's bottom row under two layers across x (0) or z (2).
    template <typename Visit>
    static void ForEachBottomRange(int32_t axis, int32_t place, int32_t size, Visit&& visit) {
        const int32_t plane = size * size;
        if (axis == 2) {
            for (int32_t z = place; z < place + OWN_BAND_LAYERS; ++z) {
                visit(z * plane, z * plane + size);
            }
        } else {
            for (int32_t z = 0; z < size; ++z) {
                visit(z * plane + place, z * plane + place + OWN_BAND_LAYERS);
            }
        }
    }

    void Add(uint32_t value) { *mOut++ = value; }

    // `count` values `stride` apart from `first`, in their own loop: the compiler keeps `mOut` in a register there.
    void AddStrided(const int32_t* first, int32_t stride, int32_t count) {
        uint32_t* out = mOut;
#pragma GCC unroll 4
        for (int32_t k = 0; k < count; ++k) {
            out[k] = static_cast<uint32_t>(first[static_cast<ptrdiff_t>(k) * stride]);
        }
        mOut += count;
    }

    void AddLayout(const CompressedIntVector& channel) {
        Add(static_cast<uint32_t>(channel.pDivisions));
        Add(static_cast<uint32_t>(channel.pBitShiftStep));
    }

    // The words of a channel that hold the cells from `first` to `last`.
    void AddWords(const ChannelWords& channel, int32_t first, int32_t last) {
        const int32_t from = first >> channel.shift;
        AddStrided(channel.words + from, 1, ((last - 1) >> channel.shift) - from + 1);
    }

    // The words of a channel that hold `layers` layers of a chunk across `axis` from `place`.
    void AddLayersWords(const ChannelWords& channel, int32_t axis, int32_t place, int32_t layers) {
        const int32_t s = mReader.pad.size;
        const int32_t perWord = 1 << channel.shift;
        if (axis != 0 || s % perWord != 0) {
            ForEachLayersRange(axis, place, layers, s,
                               [&](int32_t first, int32_t last) { AddWords(channel, first, last); });
            return;
        }
        // Across x each row holds its cells of the layers in the same of its words, a row's words apart.
        const int32_t rowWords = s / perWord;
        const int32_t from = place >> channel.shift;
        const int32_t to = (place + layers - 1) >> channel.shift;
        const int32_t rows = s * s;
        if (from == to) {
            // The usual case: the layers' cells of a row share one word.
            AddStrided(channel.words + from, rowWords, rows);
            return;
        }
        const int32_t* row = channel.words;
        for (int32_t left = rows; left > 0; --left, row += rowWords) {
            for (int32_t word = from; word <= to; ++word) {
                Add(static_cast<uint32_t>(row[word]));
            }
        }
    }

    // The colours of a chunk's layer at `inner` across `axis`.
    void AddColors(const int32_t* colors, int32_t axis, int32_t inner) {
        const int32_t s = mReader.pad.size;
        if (axis == 0) {
            // A cell of each row, a row apart.
            AddStrided(colors + inner, s, s * s);
            return;
        }
        ForEachLayersRange(axis, inner, 1, s,
                           [&](int32_t first, int32_t last) { AddStrided(colors + first, 1, last - first); });
    }

    // One chunk's two layers from `place`, whose layer next to the side is at `inner`.
    void AddHalf(const Chunk& holder, int32_t axis, int32_t place, int32_t inner) {
        for (const CompressedIntVector* channel : {&holder.pVoxels, &holder.pShapesTypes}) {
            AddLayout(*channel);
            AddLayersWords(ChannelWords(*channel), axis, place, OWN_BAND_LAYERS);
        }
        AddLayout(holder.pRotationCases);
        AddLayersWords(ChannelWords(holder.pRotationCases), axis, inner, 1);
        AddColors(holder.colors(), axis, inner);
        if (axis != 1) {
            AddAbove(holder, axis, place);
        }
    }

    // What the chunk above holds over the layers' top row, which may cover its top faces.
    void AddAbove(const Chunk& holder, int32_t axis, int32_t place) {
        const Chunk* above = holder.pNeighborChunks[CC::NEIGHBOR_TOP];
        const bool holds = above && above->pVoxelsActiveCount > 0 && above->hasStorage();
        Add(holds ? 1 : 0);
        if (!holds) {
            return;
        }
        for (const CompressedIntVector* channel : {&above->pVoxels, &above->pShapesTypes}) {
            AddLayout(*channel);
            const ChannelWords words(*channel);
            ForEachBottomRange(axis, place, mReader.pad.size,
                               [&](int32_t first, int32_t last) { AddWords(words, first, last); });
        }
    }

    // The height map's columns under a chunk's layer at `inner`, by which the top faces there lie in its shadow;
    // across y, every column of the chunk.
    void AddHeights(const Chunk& holder, int32_t axis, int32_t inner) {
        const int32_t s = mReader.pad.size;
        const int32_t from = axis == 1 ? 0 : inner;
        const int32_t to = axis == 1 ? s : inner + 1;
        for (int32_t across = from; across < to; ++across) {
            for (int32_t along = 0; along < s; ++along) {
                const int32_t x = axis == 2 ? along : across;
                const int32_t z = axis == 2 ? across : along;
                Add(static_cast<uint32_t>(mReader.HeightAt(holder.pWorldGridX + x, holder.pWorldGridZ + z)));
            }
        }
    }

    const BandKeyReader& mReader;
    std::vector<uint32_t>& mValues;
    uint32_t* mOut = nullptr;
};

// The values of a side's digest, kept between builds.
std::vector<uint32_t> gDigestValues;

}  // namespace

void BorderBandKeys::Prepare(ChunkBorderBands& bands) {
    const BandKeyReader reader{mContext, mPad, gBandHeights};
    const Chunk& chunk = mContext.chunk;
    const int32_t s = mPad.size;
    bands.Prepare(s, *this);
    mNeighbours.fill(nullptr);
    bool heightsRead = false;
    for (int32_t side = 0; side < ChunkBorderBands::SIDE_COUNT; ++side) {
        const Chunk* neighbour = chunk.pNeighborChunks[SIDE_NEIGHBORS[side]];
        if (!neighbour || !BandMeets(mPad, *neighbour, side)) {
            continue;
        }
        if (!heightsRead) {
            reader.ReadHeights(*chunk.pVoxelConfig, mOwnHeights);
            heightsRead = true;
        }
        bands.setMeets(side, true);
        mNeighbours[side] = neighbour;
        const bool high = side % 2 != 0;
        BandDigestInput input(reader, gDigestValues);
        input.AddSide(high ? chunk : *neighbour, high ? *neighbour : chunk, side / 2);
        bands.FinishDigest(side, input.values(), input.count());
    }
}

void BorderBandKeys::FillRow(int32_t side, int32_t axis, int32_t row, const ChunkBorderBands::LayerKeys& layers) const {
    const BandKeyReader reader{mContext, mPad, gBandHeights};
    const Chunk& neighbour = *mNeighbours[side];
    const OwnBandCells ownCells{mPad};
    const NeighbourBandCells neighbourCells(neighbour);
    for (int32_t layer = 0; layer < ChunkBorderBands::LAYERS; ++layer) {
        if (IsOwnBandLayer(side, layer)) {
            FillBandRow<true>(reader, mContext.chunk, ownCells, side, layer, axis, row, layers[layer]);
        } else {
            FillBandRow<false>(reader, neighbour, neighbourCells, side, layer, axis, row, layers[layer]);
        }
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
