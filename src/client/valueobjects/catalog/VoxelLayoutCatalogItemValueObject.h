#pragma once

#include <cstdint>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

class VoxelConfig;

/// A voxel layout: the size in cells of a world item, prefab or robot, and the grid configuration of new ones.
class VoxelLayoutCatalogItemValueObject : public BaseCatalogItemValueObject {
public:
    int32_t pWidth = 1;
    int32_t pHeight = 1;
    int32_t pDepth = 1;
    /// The grid of creations made on this layout; null for layouts of single items.
    Ref<VoxelConfig> pVoxelConfig;
};

/// A catalogue item that stands on the voxel grid (a world item or a weapon), with its layout.
class VoxelMeshCatalogItemValueObject : public BaseCatalogItemValueObject {
public:
    Ref<VoxelLayoutCatalogItemValueObject> Layout;
};

}  // namespace tl
