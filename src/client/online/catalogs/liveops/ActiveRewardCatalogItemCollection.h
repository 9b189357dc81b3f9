#pragma once

#include <cstdint>
#include <string_view>

#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/RewardCatalogItemValueObjects.h"

namespace tl {

/// The rewards of the player's actions, each a formula of the player's level, under its text id.
class ActiveRewardCatalogItemCollection final : public TypedCatalogItemCollection<ActiveRewardsCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "rewardsActive"; }

    /// The experience, coins or diamonds of the reward of that id for the base; 0 when no reward has the id.
    int32_t GetXpRewardFor(std::string_view id, double base = 0) const;
    int32_t GetSoftCurrencyRewardFor(std::string_view id, double base = 0) const;
    int32_t GetHardCurrencyRewardFor(std::string_view id, double base = 0) const;

protected:
    bool SortsByShopOrder() const override { return false; }
    void OnItemsLoaded() override;
};

}  // namespace tl
