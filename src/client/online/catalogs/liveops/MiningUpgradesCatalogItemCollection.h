/*
 * Binds the shared upgrades base to the mining upgrades by giving it the item type, the catalogue
 * file and the catalogue space; the rest of its behaviour is inherited.
 */
#pragma once

#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/liveops/BaseUpgradesCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/MiningUpgradesCatalogItemValueObject.h"

namespace tl {

/// The steps of the mining bot's laser and storage.
class MiningUpgradesCatalogItemCollection final
    : public BaseUpgradesCatalogItemCollection<MiningUpgradesCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "miningUpgrades"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_MINING_UPGRADES; }
};

}  // namespace tl
