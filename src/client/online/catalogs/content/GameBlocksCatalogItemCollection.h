#pragma once

#include "base/NotBuiltYet.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// The building blocks of the voxel worlds, by text id and tile id.
class GameBlocksCatalogItemCollection final : public TypedCatalogItemCollection<BaseCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "gameBlocks"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_BLOCK; }

protected:
    void OnLoadFromObject(const Value& object) override {
        TypedCatalogItemCollection::OnLoadFromObject(object);
        NotBuiltYet("blocks catalogue: the keys of its items");
    }
};

}  // namespace tl
