#include "client/game/components/voxel/VoxelMaterial.h"

namespace tl {

bool VoxelMaterial::IsGlobalTexture(std::string_view name) {
    return name == "voxel_texture" || name == "voxel_texture_light" || name == "voxel_texture_invalid" ||
           name == "mining_texture";
}

}  // namespace tl
