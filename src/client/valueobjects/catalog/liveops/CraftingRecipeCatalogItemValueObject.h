#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
    /// The game modes the recipe belongs to; 8 is the mine.
    std::vector<int32_t> GameModes;

    /// Whether every ingredient is held in at least the needed amount.
    bool IsReadyForCrafting() const;
};

}  // namespace tl
