#include "client/game/components/voxel/ChunkManager.h"

#include "client/config/VoxelConfig.h"
#include "client/game/components/voxel/Chunk.h"

namespace tl {

Ref<Chunk> ChunkManager::GetChunkByVoxelPos(int32_t x, int32_t y, int32_t z) const {
    const VoxelConfig* config = pVoxelsConfig.get();
    if (!config || config->pChunkSize <= 0 || x < 0 || y < 0 || z < 0 || x >= config->pVoxelsPerWidth ||
        y >= config->pVoxelsPerHeight || z >= config->pVoxelsPerDepth) {
        return nullptr;
    }
    const int32_t size = config->pChunkSize;
    const size_t index = (static_cast<size_t>(z / size) * config->pHeight + y / size) * config->pWidth + x / size;
    return index < pChunks.size() ? pChunks[index] : nullptr;
}

}  // namespace tl
