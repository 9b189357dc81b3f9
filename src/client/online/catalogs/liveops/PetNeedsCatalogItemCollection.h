#pragma once

#include <map>

#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"

namespace tl {

/// The needs that pets show, in the catalogue's order, also found by the game action that fulfils them.
class PetNeedsCatalogItemCollection final : public TypedCatalogItemCollection<PetNeedsCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "petNeeds"; }

    /// The need that an action fulfils (of several, the one loaded last), or null.
    Ref<PetNeedsCatalogItemValueObject> GetFromAction(const GameAction* action) const;

protected:
    bool SortsByShopOrder() const override { return false; }
    void OnItemsLoaded() override;

private:
    std::map<const GameAction*, Ref<PetNeedsCatalogItemValueObject>> mByAction;
};

}  // namespace tl
