#pragma once

#include "base/Ref.h"
#include <string_view>

namespace tl {

/// The material of voxel chunks.
class VoxelMaterial final : public virtual Object {
public:
    /// Whether a texture is one of the global voxel textures.
    static bool IsGlobalTexture(std::string_view name);
};

}  // namespace tl
