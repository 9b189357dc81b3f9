#pragma once

#include "client/utils/voxel/managers/WorldChunkManager.h"

namespace tl {

/// A world chunk manager set up for editing and previewing prefabs: a world prefab with angled occlusion and the
/// content-preview material, a robot part plain like a robot's body.
class WorldPrefabChunkManager final : public WorldChunkManager {
public:
    WorldPrefabChunkManager(const Ref<Pivot3D>& sceneRef, const Ref<VoxelConfig>& voxelConfig,
                            bool isRobotPart = false);

    static ChunkManagerConfig ConfigFor(bool isRobotPart);
};

}  // namespace tl
