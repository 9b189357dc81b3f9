#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"

namespace tl {

class Chunk;
class VoxelConfig;

/// A voxel world of cubic chunks with per-cell tile, rotation, shape and colour.
class ChunkManager : public virtual Object {
public:
    /// The world's dimensions.
    Ref<VoxelConfig> pVoxelsConfig;
    /// All chunks of the world, chunk (cx, cy, cz) at cz × W × H + cy × W + cx; null where the world has none.
    std::vector<Ref<Chunk>> pChunks;

    /// The chunk holding a cell, or null outside the world and where the world has no chunk.
    Ref<Chunk> GetChunkByVoxelPos(int32_t x, int32_t y, int32_t z) const;
};

}  // namespace tl
