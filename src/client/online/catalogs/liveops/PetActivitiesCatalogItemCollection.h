/*
 * Names the pet activities catalogue and turns off shop order sorting, so the list keeps its
 * loaded order; the typed base collection does the rest.
 */
#pragma once

#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"

namespace tl {

/// The tricks that pets perform, in the catalogue's order.
class PetActivitiesCatalogItemCollection final
    : public TypedCatalogItemCollection<PetActivitiesCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "petActivities"; }

    // Counts list entries, so it is 0 while the list is empty.
    int32_t GetNumberOfActivities() const { return static_cast<int32_t>(mValueObjectsList.size()); }

protected:
    bool SortsByShopOrder() const override { return false; }
};

}  // namespace tl
