#pragma once

#include "engine3d/Pivot3D.h"

namespace tl {

class BaseVoxelMeshValueObject;
class ChunkManager;
class VoxelMeshCatalogItemValueObject;

/// A world item or weapon placed on the voxel grid, with its record, its catalogue item and its world.
class VoxelMeshObject : public Pivot3D {
public:
    Weak<ChunkManager> chunkManager;
    Ref<BaseVoxelMeshValueObject> pVO;
    Ref<VoxelMeshCatalogItemValueObject> pVoxelMeshCatalogItem;
};

}  // namespace tl
