#pragma once

#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"

namespace tl {

/// The items placed in worlds: hazards, gates, portals, doors, spawn points and the rest. A reload updates the
/// item of every unique id in place, and items that left the catalogue stay reachable by unique id.
class WorldItemCatalogItemCollection final : public TypedCatalogItemCollection<WorldItemCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "worldItems"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_WORLDITEM; }
    ItemList& GetOwnedItemsByGotten(ItemList& out = COLLECTION_HELPER_BASE()) const {
        return GetOwned(out, SORT_BY_GOTTEN);
    }
    ItemList& GetOwnedItemsByLastUsed(ItemList& out = COLLECTION_HELPER_BASE()) const {
        return GetOwned(out, SORT_BY_LAST_USED);
    }

protected:
    bool KeepsItemsByUniqueId() const override { return true; }
};

}  // namespace tl
