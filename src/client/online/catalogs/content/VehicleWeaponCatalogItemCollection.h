#pragma once

#include "base/NotBuiltYet.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// The weapons that robots carry.
class VehicleWeaponCatalogItemCollection final : public TypedCatalogItemCollection<BaseCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "carWeapons"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_WEAPON; }

protected:
    void OnLoadFromObject(const Value& object) override {
        TypedCatalogItemCollection::OnLoadFromObject(object);
        NotBuiltYet("robot weapons catalogue: the keys of its items");
    }
};

}  // namespace tl
