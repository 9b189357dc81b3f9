#pragma once

#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"

namespace tl {

/// The crafting materials in shop order: the ingredients of recipes and the mining tokens.
class CraftingMaterialsCatalogItemCollection final
    : public TypedCatalogItemCollection<CraftingMaterialCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "craftingMaterials"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_CRAFTING_MATERIAL; }

    /// For each collectible in order, the purchasable material that its redeem yields, each once.
    ItemList& GetPurchasableItemsFrom(const ItemList& sources, ItemList& out = COLLECTION_HELPER_BASE()) const {
        out.clear();
        for (const auto& source : sources) {
            const auto collectible = As<CollectibleCatalogItemValueObject>(source);
            if (!collectible || !collectible->RedeemReward) {
                continue;
            }
            const auto material = GetValueObject(*collectible->RedeemReward);
            if (material && material->Purchasable && std::find(out.begin(), out.end(), material) == out.end()) {
                out.push_back(material);
            }
        }
        return out;
    }
};

}  // namespace tl
