#pragma once

#include "base/NotBuiltYet.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// The accessories that pets wear.
class PetAccessoriesCatalogItemCollection final : public TypedCatalogItemCollection<BaseCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "petAccessories"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_PET_ACCESSORY; }

protected:
    void OnLoadFromObject(const Value& object) override {
        TypedCatalogItemCollection::OnLoadFromObject(object);
        NotBuiltYet("pet accessories catalogue: the keys of its items");
    }
};

}  // namespace tl
