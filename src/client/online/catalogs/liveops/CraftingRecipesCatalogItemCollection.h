#pragma once

#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/CraftingRecipeCatalogItemValueObject.h"

namespace tl {

/// The crafting recipes.
class CraftingRecipesCatalogItemCollection final
    : public TypedCatalogItemCollection<CraftingRecipeCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "craftingRecipes"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_CRAFTING_RECIPE; }
};

}  // namespace tl
