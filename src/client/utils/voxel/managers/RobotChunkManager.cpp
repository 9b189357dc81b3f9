/*
 * Sets up a chunk manager for robots: it selects the robot mesh class, hands its own parameters to
 * the material provider, and writes one visibility override to the chunks it holds.
 */
#include "client/utils/voxel/managers/RobotChunkManager.h"

#include "base/ClassOf.h"
#include "client/game/components/materials/MaterialProvider.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/components/voxel/VoxelMaterial.h"

namespace tl {
namespace {

ChunkManagerConfig RobotBodyConfig() {
    ChunkManagerConfig config;
    config.chunkMeshClass = ChunkMeshClass::Robot;
    return config;
}

}  // namespace

RobotChunkManager::RobotChunkManager(const Ref<Pivot3D>& sceneRef, const Ref<VoxelConfig>& voxelConfig,
                                     const Ref<MaterialParameters>& materialParameters)
    : ChunkManager(sceneRef, RobotBodyConfig()), mMaterialParameters(materialParameters) {
    pVoxelsConfig = voxelConfig;
}

Ref<Material3D> RobotChunkManager::GetMaterial() {
    return MaterialProvider::GetMaterialInstance(ClassOf<Object>::Of<RobotAvatarMaterial>(), nullptr,
                                                 mMaterialParameters);
}

// The value is stored on the chunks and not on the manager, so a chunk that joins the list later
// does not get it from this call.
void RobotChunkManager::setForceVisibility(int32_t value) {
    for (const Ref<Chunk>& chunk : pChunks) {
        chunk->pForceVisibility = value;
    }
}

}  // namespace tl
