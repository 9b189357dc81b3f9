#pragma once

#include "base/NotBuiltYet.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// The voxel layouts: the grid shapes of new worlds, prefabs and robots.
class VoxelsLayoutsCatalogItemCollection final : public TypedCatalogItemCollection<BaseCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "voxelLayouts"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_VOXEL_LAYOUT; }

protected:
    void OnLoadFromObject(const Value& object) override {
        TypedCatalogItemCollection::OnLoadFromObject(object);
        NotBuiltYet("voxel layouts catalogue: the keys of its items");
    }
};

}  // namespace tl
