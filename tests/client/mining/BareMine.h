#pragma once

#include "../voxel/VoxelTestWorld.h"
#include "client/game/components/voxel/ChunkManagerConfig.h"
#include "client/utils/voxel/managers/MiningWorldChunkManager.h"

namespace tl::test {

/// The mine's chunks at the mine's size (4 x 8 x 4 chunks of 16 cells), all empty, with the starter blocks loaded.
inline Ref<MiningWorldChunkManager> BareMine() {
    LoadStarterBlocks();
    auto mine = New<MiningWorldChunkManager>(nullptr, WorldConfig(4, 8, 4), ChunkManagerConfig{});
    mine->Init();
    return mine;
}

}  // namespace tl::test
