#pragma once

#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"

namespace tl {

/// The kinds of pet. A kind keeps its object for its unique id across loads, so that pets and editors that hold it
/// see new values; the list is in shop order compared as text.
class PetsCatalogItemCollection final : public TypedCatalogItemCollection<PetsCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "pets"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_PETS; }

    /// The shared filter, then by shop order as numbers, smallest first.
    ItemList& GetPurchasableItems(ItemList& out = COLLECTION_HELPER_BASE()) const;
    /// The seeded pick over the list (all kinds by default); the first kind when it picks nothing.
    Ref<PetsCatalogItemValueObject> GetRandomPetBySeed(int32_t seed, const ItemList* availableList = nullptr) const;

protected:
    bool KeepsItemsByUniqueId() const override { return true; }
    bool SortsByShopOrder() const override { return false; }
    void OnItemsLoaded() override;
    Ref<BaseCatalogItemValueObject> GetRandomFallback() const override;
};

}  // namespace tl
