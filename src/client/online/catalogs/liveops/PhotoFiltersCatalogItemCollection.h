#pragma once

#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/SmallLiveOpsCatalogItemValueObjects.h"

namespace tl {

/// The filters that players put on photos, in shop order.
class PhotoFiltersCatalogItemCollection final : public TypedCatalogItemCollection<PhotoFilterCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "photoFilters"; }

    /// The first purchasable filter that is not for VIPs alone: the filter that a new photo starts with.
    Ref<PhotoFilterCatalogItemValueObject> GetFirstAvailible() const {
        for (const Ref<BaseCatalogItemValueObject>& item : GetPurchasableItems()) {
            if (item->Purchasable && !item->IsVip()) {
                return As<PhotoFilterCatalogItemValueObject>(item);
            }
        }
        return nullptr;
    }
};

}  // namespace tl
