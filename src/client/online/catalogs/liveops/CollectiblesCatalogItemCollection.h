#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"

namespace tl {

/// The collectibles in shop order. Each unique id keeps one item object across loads, so that pick-ups and mine
/// maps that hold a collectible see the values of the latest load.
class CollectiblesCatalogItemCollection final : public TypedCatalogItemCollection<CollectibleCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "collectibles"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_COLLECTIBLE; }

    /// The default collectibles that can be redeemed and bought; with `enforceGamemode`, only those of the running
    /// scene's game mode.
    ItemList& GetDefaultPurchasableItems(bool enforceGamemode, ItemList& out = COLLECTION_HELPER_BASE()) const;
    /// The collectibles of one kind, larger unique id first.
    ItemList& GetCollectiblesByType(int32_t type, ItemList& out = COLLECTION_HELPER_BASE()) const;
    /// The kinds, each once, sorted as texts (10 before 2).
    std::vector<int32_t> GetTypes() const;
    /// The default collectible of a kind (of several, the one of the largest unique id), or null.
    Ref<CollectibleCatalogItemValueObject> GetDefaultOfType(int32_t type) const;
    /// The first collectible whose redeem yields the material, or null.
    Ref<CollectibleCatalogItemValueObject> GetBasedOnMaterial(const BaseCatalogItemValueObject* material) const;
    /// The collectibles of the mine, in list order.
    ItemList& GetMineables(ItemList& out = COLLECTION_HELPER_BASE()) const;
    ItemList& GetMineablesRedeemable(ItemList& out = COLLECTION_HELPER_BASE()) const;
    /// The history groups: each collectible's first tag ("default" without tags), each once, in list order.
    const std::vector<std::string>& GetAllTags() const;

protected:
    bool KeepsItemsByUniqueId() const override { return true; }
    void OnItemsLoaded() override { mAllTags.reset(); }

private:
    mutable std::optional<std::vector<std::string>> mAllTags;
};

}  // namespace tl
