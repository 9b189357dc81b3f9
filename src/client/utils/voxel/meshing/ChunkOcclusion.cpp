/*
 * Turns the neighbours around a face into lookup tables, so that shading its four corners costs
 * one table read per face. Prepare numbers the distinct neighbours, tabulates every combination of
 * covers, and last calls SortNeighbours, which re-indexes the finished table by ascending offset.
 */
#include "client/utils/voxel/meshing/ChunkOcclusion.h"

#include <algorithm>
#include <numeric>

namespace tl::chunkgeometry {

namespace {

// A corner that no neighbour shades.
constexpr int32_t FULL_LIGHT_LEVEL = 3;

}  // namespace

void OcclusionGather::Prepare(const std::array<std::array<uint8_t, 3>, 4>& ids,
                              const std::array<int32_t, CC::NEIGHBOR_COUNT>& neighborDelta) {
    std::array<std::array<int32_t, 3>, 4> bitOf{};
    std::array<int32_t, MAX_NEIGHBORS> seen{};
    count = 0;
    for (int32_t corner = 0; corner < 4; ++corner) {
        for (int32_t k = 0; k < 3; ++k) {
            const int32_t id = ids[corner][k];
            const int32_t* found = std::find(seen.data(), seen.data() + count, id);
            if (found == seen.data() + count) {
                seen[count] = id;
                deltas[count] = neighborDelta[id];
                ++count;
            }
            // For a new id, `found` still points at the slot just filled, so this gives its bit as
            // well as that of a repeated id.
            bitOf[corner][k] = static_cast<int32_t>(found - seen.data());
        }
    }
    levels.assign(size_t{1} << count, 0);
    for (uint32_t pattern = 0; pattern < levels.size(); ++pattern) {
        uint8_t packed = 0;
        for (int32_t corner = 0; corner < 4; ++corner) {
            const int32_t a = (pattern >> bitOf[corner][0]) & 1;
            const int32_t b = (pattern >> bitOf[corner][1]) & 1;
            const int32_t c = (pattern >> bitOf[corner][2]) & 1;
            // Two covered sides close the corner whatever the diagonal.
            const int32_t level = (a & b) != 0 ? 0 : FULL_LIGHT_LEVEL - (a + b + c);
            // With only `a` and `c` covered, corner 2 has level 1 and adds 1 << 4; four corners
            // fill the byte exactly.
            packed |= static_cast<uint8_t>(level << (corner * LEVEL_BITS));
        }
        levels[pattern] = packed;
    }
    SortNeighbours();
}

void OcclusionGather::SortNeighbours() {
    sortedDeltas.fill(0);
    sortedLevels.fill(0);
    // For any other count both tables stay zeroed, so they mean nothing unless `count` is eight.
    if (count != SORTED_NEIGHBORS) {
        return;
    }
    std::array<int32_t, SORTED_NEIGHBORS> place{};
    std::iota(place.begin(), place.end(), 0);
    std::sort(place.begin(), place.end(), [this](int32_t a, int32_t b) { return deltas[a] < deltas[b]; });
    for (int32_t k = 0; k < SORTED_NEIGHBORS; ++k) {
        sortedDeltas[k] = deltas[place[k]];
    }
    for (uint32_t sorted = 0; sorted < sortedLevels.size(); ++sorted) {
        uint32_t pattern = 0;
        for (int32_t k = 0; k < SORTED_NEIGHBORS; ++k) {
            // `place[k]` is the original bit of the k-th lowest offset: if `place[0]` is 5, sorted
            // bit 0 becomes pattern bit 5.
            pattern |= ((sorted >> k) & 1u) << place[k];
        }
        sortedLevels[sorted] = levels[pattern];
    }
}

}  // namespace tl::chunkgeometry
