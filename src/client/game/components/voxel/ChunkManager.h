#pragma once

#include "base/Ref.h"

namespace tl {

class VoxelConfig;

/// A voxel world of cubic chunks with per-cell tile, rotation, shape and colour.
class ChunkManager : public virtual Object {
public:
    /// The world's dimensions.
    Ref<VoxelConfig> pVoxelsConfig;
};

}  // namespace tl
