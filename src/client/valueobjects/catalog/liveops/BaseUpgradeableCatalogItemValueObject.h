#pragma once

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// The base of items that are bought as upgrades of something the player has, paid in materials.
class BaseUpgradeableCatalogItemValueObject : public BaseCatalogItemValueObject {
public:
    /// Whether the player holds what the next upgrade costs.
    virtual bool CanBuyUpgrade() const;
};

}  // namespace tl
