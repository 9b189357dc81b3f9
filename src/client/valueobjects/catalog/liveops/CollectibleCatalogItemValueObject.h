#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
    /// The crystal codes of the mine's layers that stand for this collectible.
    std::vector<int32_t> MiningId;
    /// The main colour, 0xRRGGBB: the mine tints the crystals of this collectible with it.
    int32_t BaseColor = 0;
    /// The game modes it is found in; the mine is mode 8.
    std::vector<int32_t> GameModes;
};

}  // namespace tl
