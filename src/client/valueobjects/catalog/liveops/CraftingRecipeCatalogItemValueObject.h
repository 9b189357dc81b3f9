#pragma once

#include <string>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// A crafting recipe: materials in, one catalogue item out.
class CraftingRecipeCatalogItemValueObject : public BaseCatalogItemValueObject {
public:
    void LoadFromObject(const Value& object) override;
    CatalogSpace* catalogSpace() const override;

    /// Text id of the item that the recipe produces.
    std::string ContentId;
    /// The item space of that item.
    CatalogSpace* ContentCatalogSpace = nullptr;
};

}  // namespace tl
