#include "client/utils/voxel/meshing/ChunkBorderBands.h"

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
    static_assert(ON_BARE_FLOOR_SHIFT < COVERS_OPAQUE_SHIFT);
    if (tile == 0) {
        return 0;
    }
    return CellKey(TileKey(tile, coversOpaque, coversSeeThrough, kind), shape, rotation, colorHex, topInShadow,
                   onBareFloor);
}

void ChunkBorderBands::Prepare(int32_t size) {
    if (mSize != size) {
        mSize = size;
        mKeys.assign(static_cast<size_t>(SIDE_COUNT) * LAYERS * size * size, 0);
    }
    mMeets.fill(false);
    mDigests.fill(EMPTY_DIGEST);
}

uint64_t ChunkBorderBands::DigestOf(const uint64_t* keys, size_t count) {
    std::array<uint64_t, DIGEST_LANES> lanes{};
    for (size_t lane = 0; lane < DIGEST_LANES; ++lane) {
        lanes[lane] = DIGEST_SEED + lane;
    }
    size_t k = 0;
    for (; k + DIGEST_LANES <= count; k += DIGEST_LANES) {
        // Unrolled, so that the lanes stay in registers rather than going through memory at every key.
#pragma GCC unroll 8
        for (size_t lane = 0; lane < DIGEST_LANES; ++lane) {
            lanes[lane] = Fold(lanes[lane], keys[k + lane]);
        }
    }
    for (; k < count; ++k) {
        lanes[0] = Fold(lanes[0], keys[k]);
    }
    uint64_t digest = DIGEST_SEED;
    for (const uint64_t lane : lanes) {
        digest = Fold(digest, Mix(lane));
    }
    return digest;
}

void ChunkBorderBands::FinishDigest(int32_t side) {
    const size_t count = static_cast<size_t>(LAYERS) * mSize * mSize;
    const uint64_t finished = Mix(DigestOf(Layer(side, 0), count));
    mDigests[side] = finished == EMPTY_DIGEST ? 1 : finished;
}

}  // namespace tl
