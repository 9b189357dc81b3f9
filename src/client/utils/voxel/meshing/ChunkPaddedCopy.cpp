#include "client/utils/voxel/meshing/ChunkPaddedCopy.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <type_traits>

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

    /// Marks the cell at padded x `paddedX` of padded row `paddedRow`, whose index is `paddedIndex`, as a cell of
    /// `tile` and `shape` covers; one that covers nothing is written so too, as the border's cells are not cleared
    /// between builds.
    void Mark(int32_t paddedIndex, int32_t paddedRow, int32_t paddedX, int32_t tile, int32_t shape) const {
        if (shape != CC::VOXEL_SHAPE_TYPE_CUBE || tile < CC::VOXEL_TYPE_NORMAL || tile >= tileCount) {
            MarkUncovering(paddedIndex);
            return;
        }
        const uint8_t opaque = tileCoversOpaque[tile];
        const uint8_t seeThrough = tileCoversSeeThrough[tile];
        coversOpaque[paddedIndex] = opaque;
        coversSeeThrough[paddedIndex] = seeThrough;
        rowsOpaque[paddedRow] |= static_cast<uint32_t>(opaque) << paddedX;
        rowsSeeThrough[paddedRow] |= static_cast<uint32_t>(seeThrough) << paddedX;
    }
    /// Marks the cell whose index is `paddedIndex` as one that covers nothing: its rows' bits were cleared.
    void MarkUncovering(int32_t paddedIndex) const {
        coversOpaque[paddedIndex] = 0;
        coversSeeThrough[paddedIndex] = 0;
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

// Clears `count` bytes from `to`, a few rows of a padded copy: sixteen at a time, the last store overlapping the one
// before, where a call to the library would cost as much as the bytes.
void ClearSpan(uint8_t* to, size_t count) {
#if defined(__SSE2__)
    constexpr size_t VECTOR = 16;
    if (count >= VECTOR) {
        const __m128i zero = _mm_setzero_si128();
        for (size_t at = 0; at + VECTOR < count; at += VECTOR) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at), zero);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + count - VECTOR), zero);
        return;
    }
#endif
    std::memset(to, 0, count);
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
        shapesCleared = true;
        rotationsCleared = true;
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
        layerCleared.fill(true);
    }
    const auto& occlusionIds = CC::OCCLUSION_NEIGHBORS_PER_VERTEX_PER_FACE;
    if (occlusionGathers.size() != occlusionIds.size()) {
        occlusionGathers.resize(occlusionIds.size());
        for (size_t face = 0; face < occlusionIds.size(); ++face) {
            occlusionGathers[face].Prepare(occlusionIds[face], neighborDelta);
        }
    }
    // Only the border holds what an earlier build marked: the own cells are unpacked anew, and the own cells of
    // `borderBlocks` are never marked. The border's cells are written whole by `FillBorder`, a neighbour's layer each;
    // its rows' bits, which the neighbours' layers add to, are cleared here.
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

// Whether the `count` tiles from `tiles` are all the first's, read without a branch a tile.
template <typename Tile>
bool TilesAlike(const Tile* tiles, int32_t count) {
    int32_t differs = 0;
    for (int32_t x = 0; x < count; ++x) {
        differs |= tiles[x] ^ tiles[0];
    }
    return differs == 0;
}

// The bits (`CellInfo`) of the few tiles that a chunk's rows hold, as vectors of each tile and of its bits: a row of
// sixteen tiles that are all among them has its cells' bits by a compare a tile, where a look-up a cell took about
// seven steps. A chunk holds few tiles (air, and the ground's few layers), so the tiles are taken in as the rows meet
// them, up to `TILES`; a row that holds any other is looked up cell by cell, and once a row finds no place left for
// its tiles, so is every row after it.
class RecentTileInfos {
public:
    explicit RecentTileInfos(const uint8_t* infoOfByte) : mInfoOfByte(infoOfByte) {
#if defined(__SSE2__)
        // Every place holds the empty tile until another takes it, so that the places not taken match as it does.
        for (int32_t k = 0; k < TILES; ++k) {
            mTiles[k] = _mm_setzero_si128();
            mInfos[k] = _mm_set1_epi8(static_cast<char>(infoOfByte[0]));
        }
#endif
    }

#if defined(__SSE2__)
    /// The bits of the sixteen tiles `row`, in `known`, when every one is held; else takes in those it has room for
    /// and answers false.
    bool Find(__m128i row, __m128i& known) {
        if (mFull) {
            return false;
        }
        __m128i matched = _mm_setzero_si128();
        known = _mm_setzero_si128();
        for (int32_t k = 0; k < mTaken; ++k) {
            const __m128i same = _mm_cmpeq_epi8(row, mTiles[k]);
            matched = _mm_or_si128(matched, same);
            known = _mm_or_si128(known, _mm_and_si128(same, mInfos[k]));
        }
        constexpr uint32_t ALL = 0xFFFF;
        auto missing = static_cast<uint32_t>(_mm_movemask_epi8(matched)) ^ ALL;
        if (missing == 0) {
            return true;
        }
        std::array<uint8_t, 16> tiles;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(tiles.data()), row);
        while (missing != 0 && mTaken < TILES) {
            const uint8_t tile = tiles[std::countr_zero(missing)];
            mTiles[mTaken] = _mm_set1_epi8(static_cast<char>(tile));
            mInfos[mTaken] = _mm_set1_epi8(static_cast<char>(mInfoOfByte[tile]));
            missing &= ~static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(row, mTiles[mTaken])));
            ++mTaken;
        }
        // A chunk of more tiles than are held is looked up cell by cell from here on.
        mFull = missing != 0;
        return false;
    }
#endif

private:
    static constexpr int32_t TILES = 8;
    const uint8_t* mInfoOfByte;
#if defined(__SSE2__)
    __m128i mTiles[TILES];
    __m128i mInfos[TILES];
#endif
    // The empty tile is held from the start.
    int32_t mTaken = 1;
    bool mFull = false;
};

// The chunk's tiles as the unpacking reads them from the channel's own words, where it packs a tile a byte: a row's
// tiles are then its bytes as they lie, compared a vector at a time, their bits found by compares where their tiles
// are among `recent`'s and looked up with no bound to check.
struct ByteTiles {
    const uint8_t* tiles;
    const uint8_t* infoOfByte;
    RecentTileInfos* recent;

    uint8_t InfoAt(int32_t index) const { return infoOfByte[tiles[index]]; }
    int32_t At(int32_t index) const { return tiles[index]; }
    // Whether the sixteen tiles from `first` are all the first's.
    bool SixteenAlike(int32_t first) const {
#if defined(__SSE2__)
        const __m128i row = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tiles + first));
        return _mm_movemask_epi8(_mm_cmpeq_epi8(row, _mm_set1_epi8(static_cast<char>(tiles[first])))) == 0xFFFF;
#else
        return Alike(first, 16);
#endif
    }
    bool Alike(int32_t first, int32_t count) const {
        return TilesAlike(tiles + first, count);
    }
#if defined(__SSE2__)
    // The bits of the sixteen cells from `first`, when their tiles are all among the recent ones.
    bool SixteenKnown(int32_t first, __m128i& known) const {
        return recent->Find(_mm_loadu_si128(reinterpret_cast<const __m128i*>(tiles + first)), known);
    }
#endif
};

// The same from the tiles' unpacked codes, of any width: the codes beyond the catalogue's take the unknown tile's bits.
struct CodeTiles {
    const int32_t* tiles;
    const uint8_t* infoOfTile;
    int32_t unknownTile;

    uint8_t InfoAt(int32_t index) const { return infoOfTile[std::min(tiles[index], unknownTile)]; }
    bool SixteenAlike(int32_t first) const {
#if defined(__SSE2__)
        constexpr int32_t TILES_A_VECTOR = 4;
        const __m128i tile = _mm_set1_epi32(tiles[first]);
        __m128i same = _mm_set1_epi8(-1);
        for (int32_t x = 0; x < 16; x += TILES_A_VECTOR) {
            same = _mm_and_si128(
                same, _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(tiles + first + x)), tile));
        }
        return _mm_movemask_epi8(same) == 0xFFFF;
#else
        return Alike(first, 16);
#endif
    }
    bool Alike(int32_t first, int32_t count) const {
        return TilesAlike(tiles + first, count);
    }
};

// Whether the `count` cells of the row whose tiles begin at `first` and whose shapes and rotations are `shapes` and
// `rotations` hold one tile, shape and rotation, read without a branch a cell: most rows of a world lie in its air
// or its ground.
template <typename Tiles>
bool RowIsUniform(const Tiles& tiles, int32_t first, const uint8_t* shapes, const uint8_t* rotations, int32_t count) {
#if defined(__SSE2__)
    if (count == 16) {
        const auto alike = [](const uint8_t* bytes) {
            const __m128i row = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
            return _mm_cmpeq_epi8(row, _mm_set1_epi8(static_cast<char>(bytes[0])));
        };
        return _mm_movemask_epi8(_mm_and_si128(alike(shapes), alike(rotations))) == 0xFFFF && tiles.SixteenAlike(first);
    }
#endif
    int32_t differs = 0;
    for (int32_t x = 0; x < count; ++x) {
        differs |= (shapes[x] ^ shapes[0]) | (rotations[x] ^ rotations[0]);
    }
    return differs == 0 && tiles.Alike(first, count);
}

// The bits (`CellInfo`) of the `count` cells of the row whose tiles begin at `first`, from their tiles' bits and
// their shapes and rotations, `shapes` and `rotations`. The tiles' bits are looked up first; the shapes and rotations
// then take a row's cells at once. Inlined: a call would store the row's bits only for its callers to load them again.
template <typename Tiles>
[[gnu::always_inline]] inline void InfoOfRow(const Tiles& tiles, int32_t first, const uint8_t* __restrict shapes,
                                             const uint8_t* __restrict rotations, int32_t count,
                                             uint8_t* __restrict info) {
#if defined(__SSE2__)
    if (count == 16) {
        // Only tiles that are bytes are compared with the recent ones; codes of any width are looked up cell by cell.
        __m128i known;
        bool found = false;
        if constexpr (std::is_same_v<Tiles, ByteTiles>) {
            found = tiles.SixteenKnown(first, known);
        }
        if (!found) {
            // The tiles' bits gathered into two words, then one vector: stored a byte at a time, they would be read
            // back whole only once the sixteen stores had landed.
            constexpr int32_t HALF = 8;
            uint64_t low = 0;
            uint64_t high = 0;
#pragma GCC unroll 8
            for (int32_t x = 0; x < HALF; ++x) {
                low |= static_cast<uint64_t>(tiles.InfoAt(first + x)) << (HALF * x);
                high |= static_cast<uint64_t>(tiles.InfoAt(first + x + HALF)) << (HALF * x);
            }
            known = _mm_set_epi64x(static_cast<int64_t>(high), static_cast<int64_t>(low));
        }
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
        info[x] = InfoOfCell(tiles.InfoAt(first + x), shapes[x], rotations[x]);
    }
}

// Where the unpacking writes the own rows, the padded copy's arrays held as plain pointers: a row's stores could
// otherwise change any vector's fields, which the next row would then read again.
struct OwnRowsOut {
    uint8_t* coversOpaque;
    uint8_t* coversSeeThrough;
    uint32_t* rowsOpaque;
    uint32_t* rowsSeeThrough;
    uint32_t* ownRows;
    uint32_t* ownRowsBlocks;
    uint32_t* ownRowsSeeThrough;
    uint32_t* ownRowsPlainCubes;
    int32_t size;

    explicit OwnRowsOut(PaddedChunk& pad)
        : coversOpaque(pad.coversOpaque.data()), coversSeeThrough(pad.coversSeeThrough.data()),
          rowsOpaque(pad.rowsOpaque.data()), rowsSeeThrough(pad.rowsSeeThrough.data()), ownRows(pad.ownRows.data()),
          ownRowsBlocks(pad.ownRowsBlocks.data()), ownRowsSeeThrough(pad.ownRowsSeeThrough.data()),
          ownRowsPlainCubes(pad.ownRowsPlainCubes.data()), size(pad.size) {}

    /// Writes own row `row` (padded row `paddedRow`, whose first own cell is at `paddedFirst`) whose cells' bits are
    /// `info`, one a cell.
    void Write(int32_t row, int32_t paddedRow, int32_t paddedFirst, const uint8_t* info) const {
        CopyBitOfBytes(info, size, CellInfo::COVERS_OPAQUE_SHIFT, coversOpaque + paddedFirst);
        CopyBitOfBytes(info, size, CellInfo::COVERS_SEE_THROUGH_SHIFT, coversSeeThrough + paddedFirst);
        rowsOpaque[paddedRow] = BitsOfBytes(info, size, CellInfo::CUBE_COVERS_OPAQUE) << 1;
        rowsSeeThrough[paddedRow] = BitsOfBytes(info, size, CellInfo::CUBE_COVERS_SEE_THROUGH) << 1;
        ownRows[row] = BitsOfBytes(info, size, CellInfo::OCCUPIED);
        ownRowsBlocks[row] = BitsOfBytes(info, size, CellInfo::BLOCK);
        ownRowsSeeThrough[row] = BitsOfBytes(info, size, CellInfo::SEES_THROUGH);
        ownRowsPlainCubes[row] = BitsOfBytes(info, size, CellInfo::PLAIN_CUBE);
    }

    /// Writes the `count` own rows from `row` (padded row `paddedRow` of a copy of `padded` cells an edge), one after
    /// another along y, whose cells hold nothing (their bits 0): their cells' covers are cleared as one span, with
    /// the border cells between the rows, which the build cleared and marks only after the own rows.
    void WriteEmptyRows(int32_t row, int32_t paddedRow, int32_t padded, int32_t count) const {
        const int32_t paddedFirst = paddedRow * padded + 1;
        // Fewer rows than a vector's words are written row by row: their words would go to the library's fill.
        constexpr int32_t WORDS_A_VECTOR = 4;
        if (count < WORDS_A_VECTOR) {
            for (int32_t k = 0; k < count; ++k) {
                WriteUniform(row + k, paddedRow + k, paddedFirst + k * padded, 0);
            }
            return;
        }
        const auto span = static_cast<size_t>((count - 1) * padded + size);
        ClearSpan(coversOpaque + paddedFirst, span);
        ClearSpan(coversSeeThrough + paddedFirst, span);
        const auto words = [count](uint32_t* first) {
            ClearSpan(reinterpret_cast<uint8_t*>(first), static_cast<size_t>(count) * sizeof(uint32_t));
        };
        words(rowsOpaque + paddedRow);
        words(rowsSeeThrough + paddedRow);
        words(ownRows + row);
        words(ownRowsBlocks + row);
        words(ownRowsSeeThrough + row);
        words(ownRowsPlainCubes + row);
    }

    /// The same for a row whose every cell's bits are `cell`.
    void WriteUniform(int32_t row, int32_t paddedRow, int32_t paddedFirst, uint8_t cell) const {
        FillRowBytes(coversOpaque + paddedFirst, (cell >> CellInfo::COVERS_OPAQUE_SHIFT) & 1, size);
        FillRowBytes(coversSeeThrough + paddedFirst, (cell >> CellInfo::COVERS_SEE_THROUGH_SHIFT) & 1, size);
        const uint32_t whole = (1u << size) - 1;
        const auto bits = [cell, whole](uint8_t flag) {
            return (cell & flag) != 0 ? whole : 0u;
        };
        rowsOpaque[paddedRow] = bits(CellInfo::CUBE_COVERS_OPAQUE) << 1;
        rowsSeeThrough[paddedRow] = bits(CellInfo::CUBE_COVERS_SEE_THROUGH) << 1;
        ownRows[row] = bits(CellInfo::OCCUPIED);
        ownRowsBlocks[row] = bits(CellInfo::BLOCK);
        ownRowsSeeThrough[row] = bits(CellInfo::SEES_THROUGH);
        ownRowsPlainCubes[row] = bits(CellInfo::PLAIN_CUBE);
    }
};

// Writes every own row of `out`'s chunk of `padded` cells an edge with its border, from its tiles, shapes and
// rotations. The rows of a layer whose cells hold nothing, the air above a landscape's ground, are written together
// as they end (`OwnRowsOut::WriteEmptyRows`).
template <typename Tiles>
void FillOwnRows(const Tiles& tiles, const uint8_t* shapes, const uint8_t* rotations, int32_t padded,
                 const OwnRowsOut& out) {
    const int32_t s = out.size;
    std::array<uint8_t, MAX_CHUNK_SIZE> info{};
    for (int32_t z = 0, row = 0; z < s; ++z) {
        // The empty rows met since the last row that holds something, from `emptyFrom`.
        int32_t emptyFrom = 0;
        const auto writeEmpty = [&](int32_t y) {
            if (emptyFrom < y) {
                out.WriteEmptyRows(z * s + emptyFrom, (z + 1) * padded + emptyFrom + 1, padded, y - emptyFrom);
            }
            emptyFrom = y + 1;
        };
        for (int32_t y = 0; y < s; ++y, ++row) {
            const int32_t first = row * s;
            if (RowIsUniform(tiles, first, shapes + first, rotations + first, s)) {
                const uint8_t cell = InfoOfCell(tiles.InfoAt(first), shapes[first], rotations[first]);
                if (cell == 0) {
                    continue;
                }
                writeEmpty(y);
                const int32_t paddedRow = (z + 1) * padded + y + 1;
                out.WriteUniform(row, paddedRow, paddedRow * padded + 1, cell);
                continue;
            }
            writeEmpty(y);
            const int32_t paddedRow = (z + 1) * padded + y + 1;
            InfoOfRow(tiles, first, shapes + first, rotations + first, s, info.data());
            out.Write(row, paddedRow, paddedRow * padded + 1, info.data());
        }
        writeEmpty(s);
    }
}

// Whether the words that hold a channel's first `count` values are all 0, so that every value is.
bool WordsAreZeros(const PackedChannelReader& channel, int32_t count) {
    const int32_t words = ((count - 1) >> channel.wordShift) + 1;
    int32_t any = 0;
    for (int32_t word = 0; word < words; ++word) {
        any |= channel.words[word];
    }
    return any == 0;
}

// Unpacks a channel's first `count` values into `out`, unless they are all 0 and `out` holds zeros alone already,
// which `cleared` tells and keeps: most chunks' shapes and rotations are all cubes, unturned.
void UnpackUnlessZeros(const PackedChannelReader& channel, int32_t count, uint8_t* out, bool& cleared) {
    if (count > 0 && WordsAreZeros(channel, count)) {
        if (!cleared) {
            std::fill_n(out, count, 0);
            cleared = true;
        }
        return;
    }
    channel.UnpackAll(count, out);
    cleared = false;
}

// Whether a channel packs a value a byte, four to a word, so that its words' bytes are its values as they lie.
bool PacksBytes(const PackedChannelReader& channel) {
    constexpr int32_t BYTE_STEP = 8;
    constexpr int32_t BYTES_A_WORD = 4;
    return std::endian::native == std::endian::little && channel.bitStep == BYTE_STEP &&
           channel.slotMask + 1 == BYTES_A_WORD;
}

}  // namespace

void FillOwnCells(PaddedChunk& pad, const BuildContext& context) {
    const Chunk& chunk = context.chunk;
    const int32_t s = pad.size;
    const int32_t cells = s * s * s;
    int32_t* tiles = pad.tiles.data();
    uint8_t* shapes = pad.shapes.data();
    const PackedChannelReader tileChannel(chunk.pVoxels);
    tileChannel.UnpackAll(cells, tiles);
    uint8_t* rotations = pad.rotations.data();
    UnpackUnlessZeros(PackedChannelReader(chunk.pShapesTypes), cells, shapes, pad.shapesCleared);
    UnpackUnlessZeros(PackedChannelReader(chunk.pRotationCases), cells, rotations, pad.rotationsCleared);
    const OwnRowsOut out(pad);
    if (PacksBytes(tileChannel)) {
        RecentTileInfos recent(context.covers.cellInfoOfByte.data());
        const ByteTiles bytes{reinterpret_cast<const uint8_t*>(tileChannel.words), context.covers.cellInfoOfByte.data(),
                              &recent};
        FillOwnRows(bytes, shapes, rotations, pad.padded, out);
    } else {
        const CodeTiles codes{tiles, context.covers.cellInfo.data(), context.covers.UnknownTile()};
        FillOwnRows(codes, shapes, rotations, pad.padded, out);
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

// Marks the cells of a line of the border along axis `LINE`, whose steps are `along`, in a padded copy of
// `paddedEdge` cells an edge: which of a row's bits and which row the line's cells take step as the axis says. Every
// cell of the line is written, those that hold nothing with 0, as the border's cells are not cleared between builds.
// The tiles are read through the channel's fields, or as its bytes where it packs a tile a byte (`ByteTiles`).
template <int32_t LINE, typename Tiles>
void MarkBorderLine(const BorderLine& line, const BorderSteps& along, const Tiles& tiles,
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
        } else {
            borderBlocks[paddedIndex] = 0;
            marker.MarkUncovering(paddedIndex);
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

// Marks a line of the border along x whose tiles are bytes, `tiles`, a row at once: its cells' bits (`CellInfo`) are
// found as the own rows' are, a cell of any block being a border block and a cube of a known one covering. Every cell
// of the line is written, those that hold nothing with 0, as each belongs to one neighbour's line.
void MarkBorderRow(const BorderLine& line, const ByteTiles& tiles, const PackedChannelReader& shapes,
                   const CoverMarker& marker, uint8_t* borderBlocks, int32_t paddedEdge) {
    // The border's covers do not depend on a cell's rotation.
    static constexpr std::array<uint8_t, MAX_CHUNK_SIZE> UNTURNED{};
    std::array<uint8_t, MAX_CHUNK_SIZE> shapesOfLine{};
    std::array<uint8_t, MAX_CHUNK_SIZE> info{};
    const int32_t count = line.length;
    shapes.UnpackRange(line.index, count, shapesOfLine.data());
    InfoOfRow(tiles, line.index, shapesOfLine.data(), UNTURNED.data(), count, info.data());
    const int32_t paddedIndex = line.paddedRow * paddedEdge + line.paddedX;
    CopyBitOfBytes(info.data(), count, CellInfo::BLOCK_SHIFT, borderBlocks + paddedIndex);
    CopyBitOfBytes(info.data(), count, CellInfo::COVERS_OPAQUE_SHIFT, marker.coversOpaque + paddedIndex);
    CopyBitOfBytes(info.data(), count, CellInfo::COVERS_SEE_THROUGH_SHIFT, marker.coversSeeThrough + paddedIndex);
    marker.rowsOpaque[line.paddedRow] |= BitsOfBytes(info.data(), count, CellInfo::CUBE_COVERS_OPAQUE) << line.paddedX;
    marker.rowsSeeThrough[line.paddedRow] |= BitsOfBytes(info.data(), count, CellInfo::CUBE_COVERS_SEE_THROUGH)
                                             << line.paddedX;
}

// Whether the lines of a neighbour along x are marked a row at once (`MarkBorderRow`): its tiles are bytes, and
// every tile code below the blocks' is in the catalogue, so that the cells' bits tell a block as the walk does.
bool MarksBorderRows(const PackedChannelReader& tiles, const TileCovers& covers) {
    return PacksBytes(tiles) && covers.coversOpaque.size() >= static_cast<size_t>(CC::VOXEL_TYPE_NORMAL);
}

// Clears the cells of the border that a neighbour's layer, `box`, takes, as for a neighbour that holds nothing: the
// border's cells are not cleared between builds. `steps` are a cell's along each axis.
void ClearBorderLayer(const BorderBox& box, const BorderSteps (&steps)[3], PaddedChunk& pad) {
    const int32_t p = pad.padded;
    const BorderSteps& along = steps[box.line];
    const BorderSteps& middle = steps[box.middle];
    const BorderSteps& outer = steps[box.outer];
    const int32_t first = (box.paddedFirst[2] * p + box.paddedFirst[1]) * p + box.paddedFirst[0];
    const int32_t length = box.length[box.line];
    for (uint8_t* cells : {pad.coversOpaque.data(), pad.coversSeeThrough.data(), pad.borderBlocks.data()}) {
        for (int32_t o = 0; o < box.length[box.outer]; ++o) {
            for (int32_t m = 0; m < box.length[box.middle]; ++m) {
                uint8_t* line = cells + first + o * outer.padded + m * middle.padded;
                // A line along x lies in a row of the copy.
                if (box.line == 0) {
                    FillRowBytes(line, 0, length);
                    continue;
                }
                for (int32_t k = 0; k < length; ++k) {
                    line[k * along.padded] = 0;
                }
            }
        }
    }
}

}  // namespace

// The border: for each of the 26 neighbouring chunks, the layer of its cells that touches this one. Every cell of the
// border belongs to one neighbour's layer, and is written whole, as a layer of empty cells where the neighbour holds
// none.
void FillBorder(PaddedChunk& pad, const BuildContext& context) {
    const int32_t s = pad.size;
    const int32_t p = pad.padded;
    const BorderSteps steps[3] = {{1, 1, 0, 1}, {s, p, 1, 0}, {s * s, p * p, p, 0}};
    const CoverMarker marker(pad, context.covers);
    uint8_t* borderBlocks = pad.borderBlocks.data();
    for (int32_t id = 0; id < CC::NEIGHBOR_COUNT; ++id) {
        const Chunk* neighbour = context.chunk.pNeighborChunks[id];
        const BorderBox box(CC::VOXEL_NEIGHBORS_OFFSETS[id], s);
        if (!neighbour || neighbour->pVoxelsActiveCount <= 0 || !neighbour->hasStorage()) {
            // A chunk rebuilt beside the same missing or empty neighbours finds their layers cleared already.
            if (!pad.layerCleared[id]) {
                ClearBorderLayer(box, steps, pad);
                pad.layerCleared[id] = true;
            }
            continue;
        }
        pad.layerCleared[id] = false;
        const PackedChannelReader tiles(neighbour->pVoxels);
        const PackedChannelReader shapes(neighbour->pShapesTypes);
        const bool byRows = MarksBorderRows(tiles, context.covers);
        RecentTileInfos recent(context.covers.cellInfoOfByte.data());
        const ByteTiles byteTiles{reinterpret_cast<const uint8_t*>(tiles.words), context.covers.cellInfoOfByte.data(),
                                  &recent};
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
                    if (byRows) {
                        MarkBorderRow(cells, byteTiles, shapes, marker, borderBlocks, p);
                    } else {
                        MarkBorderLine<0>(cells, steps[0], tiles, shapes, marker, borderBlocks, p);
                    }
                    break;
                case 1:
                    if (byRows) {
                        MarkBorderLine<1>(cells, steps[1], byteTiles, shapes, marker, borderBlocks, p);
                    } else {
                        MarkBorderLine<1>(cells, steps[1], tiles, shapes, marker, borderBlocks, p);
                    }
                    break;
                default:
                    if (byRows) {
                        MarkBorderLine<2>(cells, steps[2], byteTiles, shapes, marker, borderBlocks, p);
                    } else {
                        MarkBorderLine<2>(cells, steps[2], tiles, shapes, marker, borderBlocks, p);
                    }
                    break;
                }
            }
        }
    }
}

}  // namespace tl::chunkgeometry
