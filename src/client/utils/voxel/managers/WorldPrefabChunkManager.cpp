/*
 * Derives the chunk manager settings for prefabs from one flag, with foliage updates and the
 * transparent setting off in both cases.
 */
#include "client/utils/voxel/managers/WorldPrefabChunkManager.h"

namespace tl {

WorldPrefabChunkManager::WorldPrefabChunkManager(const Ref<Pivot3D>& sceneRef, const Ref<VoxelConfig>& voxelConfig,
                                                 bool isRobotPart)
    : WorldChunkManager(sceneRef, voxelConfig, ConfigFor(isRobotPart)) {}

// It is static because the constructor calls it to build the base class's argument, before this
// object's own part exists.
ChunkManagerConfig WorldPrefabChunkManager::ConfigFor(bool isRobotPart) {
    ChunkManagerConfig config;
    config.useAngledVoxelOcclusion = !isRobotPart;
    config.allowCustomMaterials = !isRobotPart;
    config.isContentPreview = !isRobotPart;
    config.shouldUpdateFoliage = false;
    config.useTransparent = false;
    return config;
}

}  // namespace tl
