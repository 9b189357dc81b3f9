/*
 * Narrows the inherited view test for the mine: chunks whose grid Y lies below the chunk hider's
 * deepest visible row count as out of view. A world that is small on all three axes skips that
 * limit and uses the base test alone.
 */
#include "client/utils/voxel/managers/MiningWorldChunkManager.h"

#include "client/config/VoxelConfig.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/scenes/mining/MiningChunkHider.h"
#include "client/game/scenes/mining/MiningScene.h"

namespace tl {

MiningWorldChunkManager::MiningWorldChunkManager(const Ref<Pivot3D>& sceneRef, const Ref<VoxelConfig>& voxelConfig,
                                                 const ChunkManagerConfig& config)
    : WorldChunkManager(sceneRef, voxelConfig, config), mMiningScene(MiningScene::current()) {}

bool MiningWorldChunkManager::IsChunkInView(const Chunk& chunk) const {
    const VoxelConfig& config = *pVoxelsConfig;
    const bool small = config.pWidth <= SMALL_WORLD_CHUNKS && config.pHeight <= SMALL_WORLD_CHUNKS &&
                       config.pDepth <= SMALL_WORLD_CHUNKS;
    if (small) {
        return ChunkManager::IsChunkInView(chunk);
    }
    // The scene is held weakly and may be gone, in which case a large world shows nothing. With
    // `pDeepestVisible` at 5, a chunk at `pGridY` 4 is rejected and one at 5 goes on to the base
    // test.
    const Ref<MiningScene> scene = mMiningScene.lock();
    if (!scene || !scene->pChunkHider || chunk.pGridY < scene->pChunkHider->pDeepestVisible) {
        return false;
    }
    return ChunkManager::IsChunkInView(chunk);
}

}  // namespace tl
