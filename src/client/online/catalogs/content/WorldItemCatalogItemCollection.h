#pragma once

#include "base/NotBuiltYet.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// The items placed in worlds: hazards, gates, portals, doors, spawn points and the rest.
class WorldItemCatalogItemCollection final : public TypedCatalogItemCollection<BaseCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "worldItems"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_WORLDITEM; }

protected:
    void OnLoadFromObject(const Value& object) override {
        TypedCatalogItemCollection::OnLoadFromObject(object);
        NotBuiltYet("world items catalogue: the keys of its items");
    }
};

}  // namespace tl
