#pragma once

#include "base/NotBuiltYet.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// The crafting materials.
class CraftingMaterialsCatalogItemCollection final : public TypedCatalogItemCollection<BaseCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "craftingMaterials"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_CRAFTING_MATERIAL; }

protected:
    void OnLoadFromObject(const Value& object) override {
        TypedCatalogItemCollection::OnLoadFromObject(object);
        NotBuiltYet("crafting materials catalogue: the keys of its items");
    }
};

}  // namespace tl
