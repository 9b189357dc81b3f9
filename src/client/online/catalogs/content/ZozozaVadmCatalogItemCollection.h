#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"

namespace tl {

/// The social items: timed effects on players, pets and rooms, and placed interactive items. A reload updates
/// the item of every unique id in place, and items that left the catalogue stay reachable by unique id.
class ZozozaVadmCatalogItemCollection final : public TypedCatalogItemCollection<ZozozaVadmCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "zozozaVadms"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_SOCIAL_ITEM; }

    ItemList& GetOwnedItemsByGotten(ItemList& out = COLLECTION_HELPER_BASE()) const {
        return GetOwned(out, SORT_BY_GOTTEN);
    }
    ItemList& GetOwnedItemsByLastUsed(ItemList& out = COLLECTION_HELPER_BASE()) const {
        return GetOwned(out, SORT_BY_LAST_USED);
    }
    /// The items that work in a game mode, in shop order; `out` is emptied first.
    ItemList& GetItemsByGameMode(ItemList& out, int32_t mode) const;
    /// Whether a category with these tags has an item to offer in a game mode; "all" always has.
    bool IsValidCombination(const std::vector<std::string>& categories, int32_t gameMode);

protected:
    bool KeepsItemsByUniqueId() const override { return true; }
    /// A new load may bring items to a category, so the answers of the last one are dropped.
    void OnItemsLoaded() override { mNoItemsFor.clear(); }

private:
    /// Categories and game modes known to have nothing to offer.
    std::map<std::pair<std::string, int32_t>, bool> mNoItemsFor;
};

}  // namespace tl
