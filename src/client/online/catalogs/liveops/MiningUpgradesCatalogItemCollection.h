#pragma once

#include "base/NotBuiltYet.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// The upgrades of the mining mode.
class MiningUpgradesCatalogItemCollection final : public TypedCatalogItemCollection<BaseCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "miningUpgrades"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_MINING_UPGRADES; }

protected:
    void OnLoadFromObject(const Value& object) override {
        TypedCatalogItemCollection::OnLoadFromObject(object);
        NotBuiltYet("mining upgrades catalogue: the keys of its items");
    }
};

}  // namespace tl
