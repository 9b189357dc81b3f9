#include "client/valueobjects/catalog/liveops/CraftingRecipeCatalogItemValueObject.h"

#include "base/NotBuiltYet.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/CatalogSpace.h"

namespace tl {

void CraftingRecipeCatalogItemValueObject::LoadFromObject(const Value& object) {
    BaseCatalogItemValueObject::LoadFromObject(object);
    ContentId = catalog::ReadText(object, "ContentId").value_or("");
    ContentCatalogSpace = CatalogSpace::FromString(catalog::ReadText(object, "ContentType").value_or(""));
    NotBuiltYet("crafting recipes: ingredients and rewards");
}

CatalogSpace* CraftingRecipeCatalogItemValueObject::catalogSpace() const {
    return &CatalogSpace::CATALOG_SPACE_CRAFTING_RECIPE;
}

bool CraftingRecipeCatalogItemValueObject::IsReadyForCrafting() const {
    NotBuiltYet("crafting recipes: ingredients and rewards");
    return false;
}

}  // namespace tl
