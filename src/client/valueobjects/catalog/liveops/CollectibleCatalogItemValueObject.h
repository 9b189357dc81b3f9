#pragma once

#include <cstdint>
#include <string>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// A collectible: found in the mine or in worlds, redeemed for crafting materials.
class CollectibleCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    /// How many are given up in one redemption.
    int32_t MinRedeemAmount = 0;
    /// The crafting material received for a redemption.
    std::string RedeemReward;
    /// The material tokens that one extracted crystal of this kind is worth.
    int32_t MiningTokens = 0;
};

}  // namespace tl
