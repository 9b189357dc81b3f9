#pragma once

#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"

namespace tl {

/// The weapons that robots carry. A reload updates the weapon of every unique id in place.
class VehicleWeaponCatalogItemCollection final
    : public TypedCatalogItemCollection<VehicleWeaponCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "carWeapons"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_WEAPON; }

    /// The weapons found by name, then the weapons of the weapon skins found by name, each once and only when
    /// purchasable or owned.
    ItemList& SearchFor(std::string_view text, ItemList& out = COLLECTION_HELPER_BASE()) const;

protected:
    bool KeepsItemsByUniqueId() const override { return true; }
};

}  // namespace tl
