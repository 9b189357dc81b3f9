/*
 * Names the file and catalogue space of the landscapes and offers the owned ones in two orders,
 * with the loading and sorting left to the base class.
 */
#pragma once

#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"

namespace tl {

/// The landscapes around worlds. A reload updates the landscape of every unique id in place.
class WorldLandscapeCatalogItemCollection final
    : public TypedCatalogItemCollection<WorldLandscapeCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "worldLandscapes"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_LANDSCAPE; }
    ItemList& GetOwnedItemsByGotten(ItemList& out = COLLECTION_HELPER_BASE()) const {
        return GetOwned(out, SORT_BY_GOTTEN);
    }
    ItemList& GetOwnedItemsByLastUsed(ItemList& out = COLLECTION_HELPER_BASE()) const {
        return GetOwned(out, SORT_BY_LAST_USED);
    }

protected:
    // Without this override a load would make new records, and a landscape held from an earlier
    // load would keep its old values.
    bool KeepsItemsByUniqueId() const override { return true; }
};

}  // namespace tl
