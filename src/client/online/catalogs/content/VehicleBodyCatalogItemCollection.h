#pragma once

#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"

namespace tl {

/// The robot bodies: the chassis on which robots drive. A reload updates the body of every unique id in place.
class VehicleBodyCatalogItemCollection final : public TypedCatalogItemCollection<VehicleBodyCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "carBodies"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_BODY; }

    /// The bodies found by name, then the bodies of the body skins found by name, each once and only when
    /// purchasable or owned.
    ItemList& SearchFor(std::string_view text, ItemList& out = SEARCH_HELPER()) const;

protected:
    bool KeepsItemsByUniqueId() const override { return true; }

private:
    static ItemList& SEARCH_HELPER();
};

}  // namespace tl
