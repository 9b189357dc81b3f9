#pragma once

#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/CraftingRecipeCatalogItemValueObject.h"

namespace tl {

/// The crafting recipes in the catalogue's order.
class CraftingRecipesCatalogItemCollection final
    : public TypedCatalogItemCollection<CraftingRecipeCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "craftingRecipes"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_CRAFTING_RECIPE; }

    /// The recipes to offer the player: purchasable or held, allowed by their VIP filter, of the running scene's
    /// game mode when `enforceGamemode` is set, and not spent.
    ItemList& GetRecipesForUser(bool enforceGamemode, ItemList& out = COLLECTION_HELPER_BASE()) const;
    /// Whether an item is crafted rather than bought.
    bool IsCraftedItem(const Ref<BaseCatalogItemValueObject>& item) const;

protected:
    bool SortsByShopOrder() const override { return false; }
};

}  // namespace tl
