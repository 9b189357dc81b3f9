#pragma once

#include "base/NotBuiltYet.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/MiningUpgradesCatalogItemValueObject.h"

namespace tl {

/// The upgrades of the mining mode.
class MiningUpgradesCatalogItemCollection final : public TypedCatalogItemCollection<BaseCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "miningUpgrades"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_MINING_UPGRADES; }

    /// The upgrade of that type with the lowest order (the first of several), or null.
    Ref<MiningUpgradesCatalogItemValueObject> GetDefaultByType(std::string_view upgradeType) const {
        Ref<MiningUpgradesCatalogItemValueObject> lowest;
        for (const auto& item : valueObjects()) {
            auto upgrade = As<MiningUpgradesCatalogItemValueObject>(item);
            if (upgrade && upgrade->UpgradeType == upgradeType && (!lowest || upgrade->Order < lowest->Order)) {
                lowest = upgrade;
            }
        }
        return lowest;
    }

protected:
    void OnLoadFromObject(const Value& object) override {
        TypedCatalogItemCollection::OnLoadFromObject(object);
        NotBuiltYet("mining upgrades catalogue: the keys of its items");
    }
};

}  // namespace tl
