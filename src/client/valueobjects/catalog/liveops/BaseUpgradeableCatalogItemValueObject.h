#pragma once

#include <cstdint>
#include <string>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// The base of items that are bought as steps of an upgrade within a round, paid in materials; their holdings
/// last for the round only.
class BaseUpgradeableCatalogItemValueObject : public BaseCatalogItemValueObject {
public:
    /// The step within its type; the lowest step is the type's default.
    int32_t Order = 0;
    std::string UpgradeType;

    void LoadFromObject(const Value& object) override;
    /// Whether the player holds what the step costs; never in the base.
    virtual bool CanBuyUpgrade() { return false; }
};

}  // namespace tl
