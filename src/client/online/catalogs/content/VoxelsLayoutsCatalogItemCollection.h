#pragma once

#include <vector>

#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"

namespace tl {

class ContentGroup;

/// The voxel layouts: the size classes of new worlds, prefabs and robots. Layouts are found by text id only.
class VoxelsLayoutsCatalogItemCollection final : public TypedCatalogItemCollection<VoxelsLayoutCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "voxelLayouts"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_VOXEL_LAYOUT; }
    Ref<BaseCatalogItemValueObject> GetByUniqueId(int32_t /*uniqueId*/) const override { return nullptr; }

    /// The purchasable layouts of a content group, in shop order; a new list.
    std::vector<Ref<VoxelsLayoutCatalogItemValueObject>> GetLayoutsForContentGroup(const ContentGroup& group) const;
    /// The first purchasable layout of a content group in shop order, or null.
    Ref<VoxelsLayoutCatalogItemValueObject> GetDefaultLayoutForContentGroup(const ContentGroup& group) const;
};

}  // namespace tl
