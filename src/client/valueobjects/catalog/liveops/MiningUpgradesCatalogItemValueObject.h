#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "client/valueobjects/catalog/liveops/BaseUpgradeableCatalogItemValueObject.h"

namespace tl {

/// An upgrade of the mining bot: a laser (mining speed) or a storage (capacity), ranked within its type.
class MiningUpgradesCatalogItemValueObject final : public BaseUpgradeableCatalogItemValueObject {
public:
    static constexpr std::string_view TYPE_LASER = "MiningLaser";
    static constexpr std::string_view TYPE_STORAGE = "MiningStorage";

    std::string UpgradeType;
    /// The rank within its type.
    int32_t Order = 0;
    /// A laser's speed factor, a storage's capacity.
    double GainedValue = 0;
};

}  // namespace tl
