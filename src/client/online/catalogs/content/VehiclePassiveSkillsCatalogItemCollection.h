#pragma once

#include "base/NotBuiltYet.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// The passive skills that robots take into battle.
class VehiclePassiveSkillsCatalogItemCollection final : public TypedCatalogItemCollection<BaseCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "carPassiveSkills"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_BATTLE_POWERS; }

    /// The shared entry that stands for an unlocked, empty passive-skill slot (its property "empty_slot" is 1).
    Ref<BaseCatalogItemValueObject> GetNewSkillSlot() const {
        NotBuiltYet("passive skills catalogue: the empty slot entry");
        return nullptr;
    }

protected:
    void OnLoadFromObject(const Value& object) override {
        TypedCatalogItemCollection::OnLoadFromObject(object);
        NotBuiltYet("passive skills catalogue: the keys of its items");
    }
};

}  // namespace tl
