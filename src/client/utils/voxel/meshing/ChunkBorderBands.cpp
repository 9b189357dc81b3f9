/*
 * Keeps a band of cell keys and a digest for each of a chunk's six sides. Prepare comes first: it
 * clears the row bits, meets flags and digests and stores the source that ReadRows calls back for
 * rows not yet made. Digests are computed from raw values through DigestOf, so taking one makes no
 * keys.
 */
#include "client/utils/voxel/meshing/ChunkBorderBands.h"

#include <cstring>

namespace tl {

namespace {

// A 64-bit mix with every input bit reaching every output bit.
uint64_t Mix(uint64_t value) {
    value ^= value >> 30;
    value *= 0xbf58476d1ce4e5b9ULL;
    value ^= value >> 27;
    value *= 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

}  // namespace

std::array<int32_t, 2> ChunkBorderBands::AxesAlong(int32_t axis) {
    return axis == 0   ? std::array<int32_t, 2>{1, 2}
           : axis == 1 ? std::array<int32_t, 2>{0, 2}
                       : std::array<int32_t, 2>{0, 1};
}

uint64_t ChunkBorderBands::Key(int32_t tile, int32_t shape, int32_t rotation, int32_t colorHex, bool topInShadow,
                               bool onBareFloor, bool coversOpaque, bool coversSeeThrough, Kind kind) {
    // The lower fields take 24 + 25 + 3 + 6 bits, so the two flags sit at bits 58 and 59, just
    // under the cover bits at 60 and 61.
    static_assert(ON_BARE_FLOOR_SHIFT < COVERS_OPAQUE_SHIFT);
    if (tile == 0) {
        return 0;
    }
    return CellKey(TileKey(tile, coversOpaque, coversSeeThrough, kind), shape, rotation, colorHex, topInShadow,
                   onBareFloor);
}

void ChunkBorderBands::Prepare(int32_t size, const KeySource& source) {
    if (mSize != size) {
        mSize = size;
        mKeys.assign(static_cast<size_t>(SIDE_COUNT) * LAYERS * size * size, 0);
    }
    // Only the address is kept, so the source must outlive every later ReadRows.
    mSource = &source;
    mMeets.fill(false);
    mDigests.fill(EMPTY_DIGEST);
    // Old keys stay in mKeys, but with its bit cleared a row is filled again before use.
    for (std::array<uint32_t, 2>& rows : mRowsRead) {
        rows.fill(0);
    }
}

void ChunkBorderBands::ReadRows(int32_t side, int32_t axis, int32_t first, int32_t count) const {
    const int32_t along = AxesAlong(side / 2)[0] == axis ? 0 : 1;
    uint32_t& read = mRowsRead[side][along];
    // Row r is bit r: first 3 and count 2 give 0b11 << 3, rows 3 and 4.
    const uint32_t wanted = ((1u << count) - 1) << first;
    if ((read & wanted) == wanted) {
        return;
    }
    LayerKeys layers;
    for (int32_t layer = 0; layer < LAYERS; ++layer) {
        layers[layer] = mKeys.data() + LayerOffset(side, layer);
    }
    for (uint32_t missing = wanted & ~read; missing != 0; missing &= missing - 1) {
        mSource->FillRow(side, axis, std::countr_zero(missing), layers);
    }
    read |= wanted;
}

uint64_t ChunkBorderBands::DigestOf(const uint32_t* values, size_t count) {
    std::array<uint64_t, DIGEST_LANES> lanes{};
    for (size_t lane = 0; lane < DIGEST_LANES; ++lane) {
        lanes[lane] = DIGEST_SEED + lane;
    }
    constexpr size_t PER_WORD = 2;
    const auto word = [values](size_t at) {
        uint64_t pair;
        // Copying avoids reading 32-bit values through a 64-bit pointer, which alignment and
        // aliasing rules forbid.
        std::memcpy(&pair, values + at, sizeof(pair));
        return pair;
    };
    size_t k = 0;
    for (; k + DIGEST_LANES * PER_WORD <= count; k += DIGEST_LANES * PER_WORD) {
        // Unrolled, so that the lanes stay in registers rather than going through memory at every word.
#pragma GCC unroll 8
        for (size_t lane = 0; lane < DIGEST_LANES; ++lane) {
            lanes[lane] = Fold(lanes[lane], word(k + lane * PER_WORD));
        }
    }
    // A round takes 16 values: of 35, two rounds take 32 and the last three go singly into lane 0.
    for (; k < count; ++k) {
        lanes[0] = Fold(lanes[0], values[k]);
    }
    uint64_t digest = DIGEST_SEED;
    for (const uint64_t lane : lanes) {
        digest = Fold(digest, Mix(lane));
    }
    return digest;
}

void ChunkBorderBands::FinishDigest(int32_t side, const uint32_t* values, size_t count) {
    const uint64_t finished = Mix(DigestOf(values, count));
    mDigests[side] = finished == EMPTY_DIGEST ? 1 : finished;
}

}  // namespace tl
