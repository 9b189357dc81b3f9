#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/math/Vec3.h"
#include "client/constants/ChunkConstants.h"

namespace tl::chunkgeometry {

using CC = ChunkConstants;

// The neighbours that shade the four corners of a face looking one way, each read once: their padded index offsets,
// and per pattern of which of them cover (a bit each, in that order), the occlusion level of each corner, two bits a
// corner.
struct OcclusionGather {
    static constexpr int32_t MAX_NEIGHBORS = 12;
    static constexpr int32_t LEVEL_BITS = 2;
    static constexpr int32_t LEVEL_MASK = 3;

    int32_t count = 0;
    std::array<int32_t, MAX_NEIGHBORS> deltas{};
    std::vector<uint8_t> levels;
    /// For a gather of eight neighbours, the same again with the neighbours taken in the order of their offsets,
    /// lowest first: a reader that knows the offsets when it is compiled reads them at once, in that order.
    static constexpr int32_t SORTED_NEIGHBORS = 8;
    std::array<int32_t, SORTED_NEIGHBORS> sortedDeltas{};
    std::array<uint8_t, size_t{1} << SORTED_NEIGHBORS> sortedLevels{};

    /// Finds the neighbours that shade the corners `ids` (per corner, its three neighbour ids) and the levels of
    /// every pattern of their covers.
    void Prepare(const std::array<std::array<uint8_t, 3>, 4>& ids,
                 const std::array<int32_t, CC::NEIGHBOR_COUNT>& neighborDelta);

    /// The corners' levels, packed, of the face of the cell whose covers `around` points at.
    uint8_t LevelsAt(const uint8_t* around) const;

private:
    /// Makes `sortedDeltas` and `sortedLevels` from the deltas and levels.
    void SortNeighbours();
};

/// The corners' levels, packed, of the face of the cell whose covers `around` points at: bit k of the pattern is the
/// cover of the neighbour `deltas[k]` away, and `levels` holds the packed levels of every pattern.
inline uint8_t LevelsOfNeighbours(const uint8_t* around, const int32_t* deltas, int32_t count, const uint8_t* levels) {
    // Four sides and four diagonals, in every face of a cube.
    constexpr int32_t USUAL = 8;
    if (count == USUAL) {
        const auto at = [&](int32_t k) {
            return static_cast<uint32_t>(around[deltas[k]]) << k;
        };
        return levels[at(0) | at(1) | at(2) | at(3) | at(4) | at(5) | at(6) | at(7)];
    }
    uint32_t pattern = 0;
    for (int32_t k = 0; k < count; ++k) {
        pattern |= static_cast<uint32_t>(around[deltas[k]]) << k;
    }
    return levels[pattern];
}

inline uint8_t OcclusionGather::LevelsAt(const uint8_t* around) const {
    return LevelsOfNeighbours(around, deltas.data(), count, levels.data());
}

/// The corner numbers of a rotated vertex by the signs of its coordinates, by the face it looks at in the world.
inline int32_t CornerOfVertex(int32_t worldFace, const Vec3& p) {
    switch (worldFace) {
    case CC::FACE_LEFT:
        return p.y > 0 && p.z > 0 ? 0 : p.y > 0 && p.z < 0 ? 1 : p.y < 0 && p.z > 0 ? 2 : 3;
    case CC::FACE_RIGHT:
        return p.y > 0 && p.z < 0 ? 0 : p.y > 0 && p.z > 0 ? 1 : p.y < 0 && p.z < 0 ? 2 : 3;
    case CC::FACE_BACK:
        return p.x < 0 && p.y > 0 ? 0 : p.x > 0 && p.y > 0 ? 1 : p.x < 0 && p.y < 0 ? 2 : 3;
    case CC::FACE_FRONT:
        return p.x < 0 && p.y < 0 ? 0 : p.x > 0 && p.y < 0 ? 1 : p.x < 0 && p.y > 0 ? 2 : 3;
    case CC::FACE_TOP:
        return p.x < 0 && p.z > 0 ? 0 : p.x > 0 && p.z > 0 ? 1 : p.x < 0 && p.z < 0 ? 2 : 3;
    default:
        return p.x < 0 && p.z < 0 ? 0 : p.x > 0 && p.z < 0 ? 1 : p.x < 0 && p.z > 0 ? 2 : 3;
    }
}

}  // namespace tl::chunkgeometry
