#pragma once

#include "client/utils/voxel/managers/WorldChunkManager.h"

namespace tl {

class MiningScene;

/// The chunk manager of the mine: a world chunk manager that never shows or builds the chunk rows below the
/// deepest row that the players have uncovered, and never builds the whole mine at once.
class MiningWorldChunkManager final : public WorldChunkManager {
public:
    MiningWorldChunkManager(const Ref<Pivot3D>& sceneRef, const Ref<VoxelConfig>& voxelConfig,
                            const ChunkManagerConfig& config);

    /// The mine is built one chunk a frame by its update, never all at once.
    void ProcessAllNow() override {}

protected:
    bool IsChunkInView(const Chunk& chunk) const override;

private:
    Weak<MiningScene> mMiningScene;
};

}  // namespace tl
