#pragma once

#include <cstdint>
#include <vector>

#include "client/config/VoxelConfig.h"
#include "client/game/components/voxel/ChunkManager.h"

namespace tl {

/// One cell of a flood.
struct FloodCell {
    int32_t x;
    int32_t y;
    int32_t z;
};

/// Walks, breadth first, the cells joined face by face to a start cell that a test accepts: all six neighbours, or
/// only the four of the same layer. The walk stops at a number of cells. Its storage is kept from walk to walk, so
/// that a flood allocates nothing once the first has run.
class VoxelFloodFill final {
public:
    /// The cells found, the start first; valid until the next walk.
    template <class Accept>
    static const std::vector<FloodCell>& Collect(const ChunkManager& chunks, FloodCell start, bool sameLayer,
                                                 int32_t maxCells, Accept&& accept) {
        std::vector<FloodCell>& found = Found();
        found.clear();
        const VoxelConfig* config = chunks.pVoxelsConfig.get();
        if (!config || !chunks.IsInsideGrid(start.x, start.y, start.z) || !accept(start.x, start.y, start.z)) {
            return found;
        }
        const int32_t width = config->pVoxelsPerWidth;
        const int32_t height = config->pVoxelsPerHeight;
        const int32_t depth = config->pVoxelsPerDepth;
        std::vector<uint8_t>& seen = Seen();
        const size_t cells = static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(depth);
        if (seen.size() < cells) {
            seen.assign(cells, 0);
        }
        auto indexOf = [&](int32_t x, int32_t y, int32_t z) {
            return (static_cast<size_t>(y) * static_cast<size_t>(depth) + static_cast<size_t>(z)) *
                       static_cast<size_t>(width) +
                   static_cast<size_t>(x);
        };
        static constexpr int32_t STEPS[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, 1, 0}, {0, -1, 0}};
        const int32_t directions = sameLayer ? 4 : 6;
        found.push_back(start);
        seen[indexOf(start.x, start.y, start.z)] = 1;
        for (size_t next = 0; next < found.size() && static_cast<int32_t>(found.size()) < maxCells; ++next) {
            const FloodCell cell = found[next];
            for (int32_t d = 0; d < directions && static_cast<int32_t>(found.size()) < maxCells; ++d) {
                const int32_t x = cell.x + STEPS[d][0];
                const int32_t y = cell.y + STEPS[d][1];
                const int32_t z = cell.z + STEPS[d][2];
                if (x < 0 || y < 0 || z < 0 || x >= width || y >= height || z >= depth) {
                    continue;
                }
                const size_t index = indexOf(x, y, z);
                if (seen[index] == 0 && accept(x, y, z)) {
                    seen[index] = 1;
                    found.push_back({x, y, z});
                }
            }
        }
        // Only the marks of this walk are cleared, so that a small flood in a large world stays cheap.
        for (const FloodCell& cell : found) {
            seen[indexOf(cell.x, cell.y, cell.z)] = 0;
        }
        return found;
    }

private:
    static std::vector<FloodCell>& Found() {
        static std::vector<FloodCell> found;
        return found;
    }
    static std::vector<uint8_t>& Seen() {
        static std::vector<uint8_t> seen;
        return seen;
    }
};

}  // namespace tl
