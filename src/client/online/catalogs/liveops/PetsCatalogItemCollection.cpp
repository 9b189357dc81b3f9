/*
 * Keeps the pet kinds in text shop order, offers purchasable ones in numeric order and makes
 * seeded picks with a fallback. The base list is copied after the sort, so both lists share one
 * order.
 */
#include "client/online/catalogs/liveops/PetsCatalogItemCollection.h"

#include <algorithm>
#include <string>

namespace tl {

void PetsCatalogItemCollection::OnItemsLoaded() {
    // Kinds are listed in shop order compared as text: 10 before 9.
    std::stable_sort(mValueObjectsList.begin(), mValueObjectsList.end(), [](const auto& a, const auto& b) {
        return std::to_string(a->ShopOrder) < std::to_string(b->ShopOrder);
    });
    mBaseList.assign(mValueObjectsList.begin(), mValueObjectsList.end());
}

BaseCatalogItemCollection::ItemList& PetsCatalogItemCollection::GetPurchasableItems(ItemList& out) const {
    TypedCatalogItemCollection::GetPurchasableItems(out);
    // The lists behind the filter are in text order, so the result is sorted again to put 9 before
    // 10.
    SortItems(out, &SortByShopOrder);
    return out;
}

Ref<PetsCatalogItemValueObject> PetsCatalogItemCollection::GetRandomPetBySeed(int32_t seed,
                                                                              const ItemList* availableList) const {
    const Ref<BaseCatalogItemValueObject> picked = GetRandomBySeed(seed, availableList ? *availableList : mBaseList);
    if (const auto pet = As<PetsCatalogItemValueObject>(picked)) {
        return pet;
    }
    // The fallback comes from the full list, so it may be a kind that `availableList` leaves out.
    // The result is null only when no kinds are loaded.
    return As<PetsCatalogItemValueObject>(GetRandomFallback());
}

Ref<BaseCatalogItemValueObject> PetsCatalogItemCollection::GetRandomFallback() const {
    return mValueObjectsList.empty() ? nullptr : Ref<BaseCatalogItemValueObject>(mValueObjectsList.front());
}

}  // namespace tl
