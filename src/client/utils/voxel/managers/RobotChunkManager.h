#pragma once

#include <cstdint>

#include "client/game/components/voxel/ChunkManager.h"

namespace tl {

class MaterialParameters;

/// The voxel body of a robot: drawn through the robot chunk mesh with a robot material of its own, and shown or
/// hidden as a whole by its owner.
class RobotChunkManager final : public ChunkManager {
public:
    RobotChunkManager(const Ref<Pivot3D>& sceneRef, const Ref<VoxelConfig>& voxelConfig,
                      const Ref<MaterialParameters>& materialParameters);

    Ref<Material3D> GetMaterial() override;
    /// 1 keeps every chunk in view, 0 out of view, -1 gives the decision back to the view test.
    void setForceVisibility(int32_t value);

private:
    Ref<MaterialParameters> mMaterialParameters;
};

}  // namespace tl
