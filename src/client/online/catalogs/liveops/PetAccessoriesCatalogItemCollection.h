#pragma once

#include <map>
#include <string>

#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"

namespace tl {

/// The hats and glasses that pets wear, with a list per attach point and the two client-made entries that stand
/// for wearing none. An accessory keeps its object for its unique id across loads.
class PetAccessoriesCatalogItemCollection final
    : public TypedCatalogItemCollection<PetAccessoriesCatalogItemValueObject> {
public:
    static constexpr int32_t NO_HATS_ID = -1;
    static constexpr int32_t NO_GLASSES_ID = -2;

    std::string_view catalogFileName() const override { return "petAccessories"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_PET_ACCESSORY; }

    ItemList& GetOwnedItemsByGotten(ItemList& out = COLLECTION_HELPER_BASE()) const;
    ItemList& GetOwnedItemsByLastUsed(ItemList& out = COLLECTION_HELPER_BASE()) const;
    ItemList& GetHatsSortedByLevel(ItemList& out = COLLECTION_HELPER_BASE()) const;
    ItemList& GetGlassesSortedByLevel(ItemList& out = COLLECTION_HELPER_BASE()) const;
    ItemList& GetNewHats(ItemList& out = COLLECTION_HELPER_BASE()) const;
    ItemList& GetNewGlasses(ItemList& out = COLLECTION_HELPER_BASE()) const;
    /// The seeded pick over an attach point's list; null when it picks nothing or the point has no list.
    Ref<PetAccessoriesCatalogItemValueObject> GetRandomAccessoryBySeed(int32_t seed,
                                                                       std::string_view attachPoint) const;
    /// The accessories of an attach point; null for a point that nothing uses.
    const ItemList* AccessoriesOf(std::string_view attachPoint) const;

protected:
    bool KeepsItemsByUniqueId() const override { return true; }
    /// The item list is sorted once the attach points have taken their accessories in load order.
    bool SortsByShopOrder() const override { return false; }
    void OnItemsLoaded() override;

private:
    void AddClientEntry(const Ref<PetAccessoriesCatalogItemValueObject>& entry);
    static void SortByShopOrderAsText(ItemList& list);

    std::map<std::string, ItemList, std::less<>> mByAttachPoint;
};

}  // namespace tl
