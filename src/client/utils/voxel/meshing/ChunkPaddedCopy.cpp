#include "client/utils/voxel/meshing/ChunkPaddedCopy.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "client/config/VoxelConfig.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/utils/voxel/meshing/ChunkPackedReader.h"

namespace tl::chunkgeometry {

namespace {

// A bit for each of the first `count` bytes (at most 32) that has `bit` set, the first byte in the lowest bit.
uint32_t BitsOfBytes(const uint8_t* bytes, int32_t count, uint8_t bit) {
#if defined(__SSE2__)
    if (count == 16) {
        const __m128i row = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
        const __m128i set = _mm_cmpeq_epi8(_mm_and_si128(row, _mm_set1_epi8(static_cast<char>(bit))),
                                           _mm_set1_epi8(static_cast<char>(bit)));
        return static_cast<uint32_t>(_mm_movemask_epi8(set));
    }
#endif
    uint32_t bits = 0;
    for (int32_t k = 0; k < count; ++k) {
        bits |= static_cast<uint32_t>((bytes[k] & bit) != 0) << k;
    }
    return bits;
}

// Writes bit `shift` of each of the first `count` bytes (at most 32) as a byte of 0 or 1.
void CopyBitOfBytes(const uint8_t* bytes, int32_t count, int32_t shift, uint8_t* out) {
#if defined(__SSE2__)
    if (count == 16) {
        const __m128i row = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
        // Shifted as 16-bit lanes: the bits that cross from a lane's high byte into its low one are masked off.
        const __m128i bit = _mm_and_si128(_mm_srl_epi16(row, _mm_cvtsi32_si128(shift)), _mm_set1_epi8(1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bit);
        return;
    }
#endif
    for (int32_t k = 0; k < count; ++k) {
        out[k] = (bytes[k] >> shift) & 1;
    }
}

// A cube of a known block covers the faces next to it; slopes, billboards, items and unknown blocks cover nothing.
// The tables are held as plain pointers, so that marking a cell reads no vector again.
struct CoverMarker {
    const uint8_t* tileCoversOpaque;
    const uint8_t* tileCoversSeeThrough;
    int32_t tileCount;
    uint8_t* coversOpaque;
    uint8_t* coversSeeThrough;
    uint32_t* rowsOpaque;
    uint32_t* rowsSeeThrough;

    CoverMarker(PaddedChunk& pad, const TileCovers& covers)
        : tileCoversOpaque(covers.coversOpaque.data()), tileCoversSeeThrough(covers.coversSeeThrough.data()),
          tileCount(static_cast<int32_t>(covers.coversOpaque.size())), coversOpaque(pad.coversOpaque.data()),
          coversSeeThrough(pad.coversSeeThrough.data()), rowsOpaque(pad.rowsOpaque.data()),
          rowsSeeThrough(pad.rowsSeeThrough.data()) {}

    /// Marks the cell at padded x `paddedX` of padded row `paddedRow`, whose index is `paddedIndex`.
    void Mark(int32_t paddedIndex, int32_t paddedRow, int32_t paddedX, int32_t tile, int32_t shape) const {
        if (shape != CC::VOXEL_SHAPE_TYPE_CUBE || tile < CC::VOXEL_TYPE_NORMAL || tile >= tileCount) {
            return;
        }
        const uint8_t opaque = tileCoversOpaque[tile];
        const uint8_t seeThrough = tileCoversSeeThrough[tile];
        coversOpaque[paddedIndex] = opaque;
        coversSeeThrough[paddedIndex] = seeThrough;
        rowsOpaque[paddedRow] |= static_cast<uint32_t>(opaque) << paddedX;
        rowsSeeThrough[paddedRow] |= static_cast<uint32_t>(seeThrough) << paddedX;
    }
};

// Sets `count` bytes from `to` to `value`: a row of a chunk or of its padded copy, of 16 to 32 bytes, by two
// stores that may overlap, where a call to the library would cost more than the bytes.
void FillRowBytes(uint8_t* to, uint8_t value, int32_t count) {
#if defined(__SSE2__)
    if (count >= 16 && count <= 32) {
        const __m128i bytes = _mm_set1_epi8(static_cast<char>(value));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), bytes);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + count - 16), bytes);
        return;
    }
#endif
    std::memset(to, value, static_cast<size_t>(count));
}

// Clears the border of a padded grid of `padded` cells an edge, x fastest: the own cells inside are written whole by
// each build.
void ClearBorderCells(uint8_t* cells, int32_t padded) {
    const size_t plane = static_cast<size_t>(padded) * padded;
    std::memset(cells, 0, plane);
    std::memset(cells + (padded - 1) * plane, 0, plane);
    constexpr uint16_t TWO_CELLS = 0;
    for (int32_t z = 1; z < padded - 1; ++z) {
        uint8_t* layer = cells + z * plane;
        FillRowBytes(layer, 0, padded);
        FillRowBytes(layer + static_cast<size_t>(padded - 1) * padded, 0, padded);
        // A row's last cell and the next row's first lie side by side: one store clears both.
#pragma GCC unroll 4
        for (int32_t y = 0; y < padded - 1; ++y) {
            std::memcpy(layer + y * padded + padded - 1, &TWO_CELLS, sizeof(TWO_CELLS));
        }
    }
}

// Clears the padded rows (z, y) of the border; the own rows are written whole by each build.
void ClearBorderRows(uint32_t* rows, int32_t padded) {
    std::fill(rows, rows + padded, 0);
    std::fill(rows + (padded - 1) * padded, rows + padded * padded, 0);
    for (int32_t z = 1; z < padded - 1; ++z) {
        rows[z * padded] = 0;
        rows[z * padded + padded - 1] = 0;
    }
}

}  // namespace

void PaddedChunk::Prepare(int32_t chunkSize) {
    if (size != chunkSize) {
        size = chunkSize;
        padded = chunkSize + 2;
        const size_t own = static_cast<size_t>(size) * size * size;
        const size_t all = static_cast<size_t>(padded) * padded * padded;
        tiles.assign(own, 0);
        shapes.assign(own, 0);
        rotations.assign(own, 0);
        coversOpaque.assign(all, 0);
        coversSeeThrough.assign(all, 0);
        borderBlocks.assign(all, 0);
        rowsOpaque.assign(static_cast<size_t>(padded) * padded, 0);
        rowsSeeThrough.assign(static_cast<size_t>(padded) * padded, 0);
        ownRows.assign(static_cast<size_t>(size) * size, 0);
        ownRowsBlocks.assign(static_cast<size_t>(size) * size, 0);
        ownRowsSeeThrough.assign(static_cast<size_t>(size) * size, 0);
        ownRowsPlainCubes.assign(static_cast<size_t>(size) * size, 0);
        for (int32_t id = 0; id < CC::NEIGHBOR_COUNT; ++id) {
            const CC::Offset& o = CC::VOXEL_NEIGHBORS_OFFSETS[id];
            neighborDelta[id] = (o.z * padded + o.y) * padded + o.x;
        }
        occlusionGathers.clear();
    }
    const auto& occlusionIds = CC::OCCLUSION_NEIGHBORS_PER_VERTEX_PER_FACE;
    if (occlusionGathers.size() != occlusionIds.size()) {
        occlusionGathers.resize(occlusionIds.size());
        for (size_t face = 0; face < occlusionIds.size(); ++face) {
            occlusionGathers[face].Prepare(occlusionIds[face], neighborDelta);
        }
    }
    // Only the border holds what an earlier build marked: the own cells are unpacked anew, and the own cells of
    // `borderBlocks` are never marked.
    ClearBorderCells(coversOpaque.data(), padded);
    ClearBorderCells(coversSeeThrough.data(), padded);
    ClearBorderCells(borderBlocks.data(), padded);
    ClearBorderRows(rowsOpaque.data(), padded);
    ClearBorderRows(rowsSeeThrough.data(), padded);
}

namespace {

// What the unpacking keeps of a cell whose tile's bits are `known` (`CellInfo`): only a cube covers the faces next to
// it, and only an unturned one is taken plane by plane. Without a branch, as the cells of a surface change from cell
// to cell.
uint8_t InfoOfCell(uint8_t known, int32_t shape, int32_t rotation) {
    const int32_t notCube = shape != CC::VOXEL_SHAPE_TYPE_CUBE;
    const int32_t turned = rotation != 0;
    return static_cast<uint8_t>(known & ~(CellInfo::CUBE_ONLY * notCube) & ~(CellInfo::PLAIN_CUBE * turned));
}

// The bits of the first `count` cells of a row (`CellInfo`), from the bits of their tiles, `infoOfTile` (the tile
// codes beyond the catalogue's at `unknownTile`), and their shapes and rotations. The tiles' bits are looked up
// first; the shapes and rotations then take a row's cells at once.
void InfoOfRow(const int32_t* __restrict tiles, const uint8_t* __restrict shapes, const uint8_t* __restrict rotations,
               int32_t count, const uint8_t* __restrict infoOfTile, int32_t unknownTile, uint8_t* __restrict info) {
    const auto tileInfo = [&](int32_t x) {
        return infoOfTile[std::min(tiles[x], unknownTile)];
    };
#if defined(__SSE2__)
    if (count == 16) {
        // The tiles' bits gathered into two words, then one vector: stored a byte at a time, they would be read back
        // whole only once the sixteen stores had landed.
        constexpr int32_t HALF = 8;
        uint64_t low = 0;
        uint64_t high = 0;
#pragma GCC unroll 8
        for (int32_t x = 0; x < HALF; ++x) {
            low |= static_cast<uint64_t>(tileInfo(x)) << (HALF * x);
            high |= static_cast<uint64_t>(tileInfo(x + HALF)) << (HALF * x);
        }
        const __m128i known = _mm_set_epi64x(static_cast<int64_t>(high), static_cast<int64_t>(low));
        const auto load = [](const uint8_t* bytes) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
        };
        const __m128i cube = _mm_cmpeq_epi8(load(shapes), _mm_set1_epi8(static_cast<char>(CC::VOXEL_SHAPE_TYPE_CUBE)));
        const __m128i unturned = _mm_cmpeq_epi8(load(rotations), _mm_setzero_si128());
        // A bit that only a cube keeps, or only an unturned one, is cleared where the cell is not.
        const __m128i cleared =
            _mm_or_si128(_mm_andnot_si128(cube, _mm_set1_epi8(static_cast<char>(CellInfo::CUBE_ONLY))),
                         _mm_andnot_si128(unturned, _mm_set1_epi8(static_cast<char>(CellInfo::PLAIN_CUBE))));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(info), _mm_andnot_si128(cleared, known));
        return;
    }
#endif
    for (int32_t x = 0; x < count; ++x) {
        info[x] = InfoOfCell(tileInfo(x), shapes[x], rotations[x]);
    }
}

// Whether the `count` cells of a row hold one tile, shape and rotation, read without a branch a cell: most rows of a
// world lie in its air or its ground.
bool RowIsUniform(const int32_t* tiles, const uint8_t* shapes, const uint8_t* rotations, int32_t count) {
#if defined(__SSE2__)
    if (count == 16) {
        constexpr int32_t TILES_A_VECTOR = 4;
        const __m128i tile = _mm_set1_epi32(tiles[0]);
        __m128i same = _mm_and_si128(
            _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(shapes)), _mm_set1_epi8(shapes[0])),
            _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(rotations)), _mm_set1_epi8(rotations[0])));
        for (int32_t x = 0; x < count; x += TILES_A_VECTOR) {
            same = _mm_and_si128(same,
                                 _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(tiles + x)), tile));
        }
        return _mm_movemask_epi8(same) == 0xFFFF;
    }
#endif
    int32_t differs = 0;
    for (int32_t x = 0; x < count; ++x) {
        differs |= (tiles[x] ^ tiles[0]) | (shapes[x] ^ shapes[0]) | (rotations[x] ^ rotations[0]);
    }
    return differs == 0;
}

// Writes own row `row` (padded row `paddedRow`) whose cells' bits are `info`, one a cell.
void WriteRow(PaddedChunk& pad, int32_t row, int32_t paddedRow, const uint8_t* info) {
    const int32_t s = pad.size;
    const int32_t paddedFirst = paddedRow * pad.padded + 1;
    CopyBitOfBytes(info, s, CellInfo::COVERS_OPAQUE_SHIFT, pad.coversOpaque.data() + paddedFirst);
    CopyBitOfBytes(info, s, CellInfo::COVERS_SEE_THROUGH_SHIFT, pad.coversSeeThrough.data() + paddedFirst);
    pad.rowsOpaque[paddedRow] = BitsOfBytes(info, s, CellInfo::CUBE_COVERS_OPAQUE) << 1;
    pad.rowsSeeThrough[paddedRow] = BitsOfBytes(info, s, CellInfo::CUBE_COVERS_SEE_THROUGH) << 1;
    pad.ownRows[row] = BitsOfBytes(info, s, CellInfo::OCCUPIED);
    pad.ownRowsBlocks[row] = BitsOfBytes(info, s, CellInfo::BLOCK);
    pad.ownRowsSeeThrough[row] = BitsOfBytes(info, s, CellInfo::SEES_THROUGH);
    pad.ownRowsPlainCubes[row] = BitsOfBytes(info, s, CellInfo::PLAIN_CUBE);
}

// The same for a row whose every cell's bits are `cell`.
void WriteUniformRow(PaddedChunk& pad, int32_t row, int32_t paddedRow, uint8_t cell) {
    const int32_t s = pad.size;
    const int32_t paddedFirst = paddedRow * pad.padded + 1;
    FillRowBytes(pad.coversOpaque.data() + paddedFirst, (cell >> CellInfo::COVERS_OPAQUE_SHIFT) & 1, s);
    FillRowBytes(pad.coversSeeThrough.data() + paddedFirst, (cell >> CellInfo::COVERS_SEE_THROUGH_SHIFT) & 1, s);
    const uint32_t whole = (1u << s) - 1;
    const auto bits = [cell, whole](uint8_t flag) {
        return (cell & flag) != 0 ? whole : 0u;
    };
    pad.rowsOpaque[paddedRow] = bits(CellInfo::CUBE_COVERS_OPAQUE) << 1;
    pad.rowsSeeThrough[paddedRow] = bits(CellInfo::CUBE_COVERS_SEE_THROUGH) << 1;
    pad.ownRows[row] = bits(CellInfo::OCCUPIED);
    pad.ownRowsBlocks[row] = bits(CellInfo::BLOCK);
    pad.ownRowsSeeThrough[row] = bits(CellInfo::SEES_THROUGH);
    pad.ownRowsPlainCubes[row] = bits(CellInfo::PLAIN_CUBE);
}

}  // namespace

void FillOwnCells(PaddedChunk& pad, const BuildContext& context) {
    const Chunk& chunk = context.chunk;
    const int32_t s = pad.size;
    const int32_t cells = s * s * s;
    int32_t* tiles = pad.tiles.data();
    uint8_t* shapes = pad.shapes.data();
    PackedChannelReader(chunk.pVoxels).UnpackAll(cells, tiles);
    PackedChannelReader(chunk.pShapesTypes).UnpackAll(cells, shapes);
    uint8_t* rotations = pad.rotations.data();
    PackedChannelReader(chunk.pRotationCases).UnpackAll(cells, rotations);
    const uint8_t* infoOfTile = context.covers.cellInfo.data();
    const int32_t unknownTile = context.covers.UnknownTile();
    std::array<uint8_t, MAX_CHUNK_SIZE> info{};
    for (int32_t z = 0, row = 0; z < s; ++z) {
        for (int32_t y = 0; y < s; ++y, ++row) {
            const int32_t first = row * s;
            const int32_t paddedRow = (z + 1) * pad.padded + y + 1;
            if (RowIsUniform(tiles + first, shapes + first, rotations + first, s)) {
                const uint8_t known = infoOfTile[std::min(tiles[first], unknownTile)];
                WriteUniformRow(pad, row, paddedRow, InfoOfCell(known, shapes[first], rotations[first]));
                continue;
            }
            InfoOfRow(tiles + first, shapes + first, rotations + first, s, infoOfTile, unknownTile, info.data());
            WriteRow(pad, row, paddedRow, info.data());
        }
    }
}

namespace {

// Steps of one cell along an axis: in a neighbour's cells, in the padded copy's cells, in its rows (z, y) and in a
// row's bits.
struct BorderSteps {
    int32_t index;
    int32_t padded;
    int32_t row;
    int32_t bit;
};

// The cells of a neighbouring chunk that the padded copy's border holds: one cell across each axis on which the
// neighbour lies off the chunk, and the chunk's whole edge along the others. They are walked in lines along the
// longest of the three, so that a neighbour across x, whose cells lie one in each of the padded rows, is walked in
// lines of a whole edge too.
struct BorderBox {
    // Per axis: the neighbour's coordinate of the first cell, its padded coordinate, and how many cells.
    std::array<int32_t, 3> localFirst{};
    std::array<int32_t, 3> paddedFirst{};
    std::array<int32_t, 3> length{};
    // The axis of the lines, and the two across them, the outer one last.
    int32_t line = 0;
    int32_t middle = 0;
    int32_t outer = 0;

    BorderBox(const CC::Offset& offset, int32_t size) {
        const int32_t place[3] = {offset.x, offset.y, offset.z};
        for (int32_t axis = 0; axis < 3; ++axis) {
            localFirst[axis] = place[axis] < 0 ? size - 1 : 0;
            paddedFirst[axis] = place[axis] < 0 ? 0 : place[axis] == 0 ? 1 : size + 1;
            length[axis] = place[axis] == 0 ? size : 1;
        }
        line = length[0] >= length[1] && length[0] >= length[2] ? 0 : length[1] >= length[2] ? 1 : 2;
        middle = line == 0 ? 1 : 0;
        outer = line == 2 ? 1 : 2;
    }
};

// A line of a neighbour's cells in the border: its first cell's index in the neighbour, its padded row and x, and
// its length.
struct BorderLine {
    int32_t index;
    int32_t paddedRow;
    int32_t paddedX;
    int32_t length;
};

// Marks the blocks of a line of the border along axis `LINE`, whose steps are `along`, in a padded copy of
// `paddedEdge` cells an edge: which of a row's bits and which row the line's cells take step as the axis says.
template <int32_t LINE>
void MarkBorderLine(const BorderLine& line, const BorderSteps& along, const PackedChannelReader& tiles,
                    const PackedChannelReader& shapes, const CoverMarker& marker, uint8_t* borderBlocks,
                    int32_t paddedEdge) {
    int32_t index = line.index;
    int32_t paddedRow = line.paddedRow;
    int32_t paddedX = line.paddedX;
    int32_t paddedIndex = paddedRow * paddedEdge + paddedX;
    for (int32_t k = 0; k < line.length; ++k) {
        const int32_t tile = tiles.At(index);
        if (tile >= CC::VOXEL_TYPE_NORMAL) {
            borderBlocks[paddedIndex] = 1;
            marker.Mark(paddedIndex, paddedRow, paddedX, tile, shapes.At(index));
        }
        index += along.index;
        paddedIndex += along.padded;
        if constexpr (LINE == 0) {
            ++paddedX;
        } else if constexpr (LINE == 1) {
            ++paddedRow;
        } else {
            paddedRow += paddedEdge;
        }
    }
}

}  // namespace

// The border: for each of the 26 neighbouring chunks, the layer of its cells that touches this one.
void FillBorder(PaddedChunk& pad, const BuildContext& context) {
    const int32_t s = pad.size;
    const int32_t p = pad.padded;
    const BorderSteps steps[3] = {{1, 1, 0, 1}, {s, p, 1, 0}, {s * s, p * p, p, 0}};
    const CoverMarker marker(pad, context.covers);
    uint8_t* borderBlocks = pad.borderBlocks.data();
    for (int32_t id = 0; id < CC::NEIGHBOR_COUNT; ++id) {
        const Chunk* neighbour = context.chunk.pNeighborChunks[id];
        if (!neighbour || neighbour->pVoxelsActiveCount <= 0 || !neighbour->hasStorage()) {
            continue;
        }
        const PackedChannelReader tiles(neighbour->pVoxels);
        const PackedChannelReader shapes(neighbour->pShapesTypes);
        const BorderBox box(CC::VOXEL_NEIGHBORS_OFFSETS[id], s);
        const BorderSteps& middle = steps[box.middle];
        const BorderSteps& outer = steps[box.outer];
        const int32_t firstIndex = (box.localFirst[2] * s + box.localFirst[1]) * s + box.localFirst[0];
        const int32_t firstRow = box.paddedFirst[2] * p + box.paddedFirst[1];
        for (int32_t o = 0; o < box.length[box.outer]; ++o) {
            for (int32_t m = 0; m < box.length[box.middle]; ++m) {
                const int32_t index = firstIndex + o * outer.index + m * middle.index;
                const int32_t paddedRow = firstRow + o * outer.row + m * middle.row;
                const int32_t paddedX = box.paddedFirst[0] + o * outer.bit + m * middle.bit;
                const BorderLine cells{index, paddedRow, paddedX, box.length[box.line]};
                switch (box.line) {
                case 0:
                    MarkBorderLine<0>(cells, steps[0], tiles, shapes, marker, borderBlocks, p);
                    break;
                case 1:
                    MarkBorderLine<1>(cells, steps[1], tiles, shapes, marker, borderBlocks, p);
                    break;
                default:
                    MarkBorderLine<2>(cells, steps[2], tiles, shapes, marker, borderBlocks, p);
                    break;
                }
            }
        }
    }
}

}  // namespace tl::chunkgeometry
