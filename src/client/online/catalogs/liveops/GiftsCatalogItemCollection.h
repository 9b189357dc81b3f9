#pragma once

#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/GiftsCatalogItemValueObject.h"

namespace tl {

/// The free gifts, in the order read; a gift is on offer while it is active and its platform filter takes in the
/// edition that runs.
class GiftsCatalogItemCollection final : public TypedCatalogItemCollection<GiftsCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "gifts"; }

protected:
    bool SortsByShopOrder() const override { return false; }
    void OnItemsLoaded() override {
        for (const Ref<GiftsCatalogItemValueObject>& gift : mValueObjectsList) {
            gift->Purchasable = gift->Purchasable && gift->MatchesThisPlatform();
        }
    }
};

}  // namespace tl
