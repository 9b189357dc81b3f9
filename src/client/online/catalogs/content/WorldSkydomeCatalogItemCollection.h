#pragma once

#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"

namespace tl {

/// The sky domes around worlds. A reload updates the sky dome of every unique id in place.
class WorldSkydomeCatalogItemCollection final : public TypedCatalogItemCollection<WorldSkydomeCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "worldSkydomes"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_SKYDOME; }

    /// A sky dome of that theme set (the first in text-id order), or null.
    Ref<WorldSkydomeCatalogItemValueObject> GetValueObjectByThemeSet(std::string_view theme) const;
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
