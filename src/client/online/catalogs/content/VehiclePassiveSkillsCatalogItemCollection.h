#pragma once

#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/VehiclePassiveSkillCatalogItemValueObject.h"

namespace tl {

/// The passive skills that robots take into battle. Every load makes new records.
class VehiclePassiveSkillsCatalogItemCollection final
    : public TypedCatalogItemCollection<VehiclePassiveSkillCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "carPassiveSkills"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_BATTLE_POWERS; }

    /// The shield total of every shield skill of the catalogue: its amount times its stacks (1 without stacks).
    double GetMaximumShield() const;
    /// Appends the one placeholder of an empty skill slot to `out`.
    ItemList& GetNewSkillSlot(ItemList& out) const;
    /// Purchasable skills whose buy rules pass, and owned skills.
    ItemList& GetPurchasableItems(ItemList& out = COLLECTION_HELPER_BASE()) const {
        return TypedCatalogItemCollection::GetPurchasableItems(out, true);
    }
};

}  // namespace tl
