#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/WheelPrizeCatalogItemValueObject.h"

namespace tl {

/// The prizes of the wheel seasons, claimed with the season's tickets. A prize keeps its object across loads.
class WheelPrizesCatalogItemCollection final : public TypedCatalogItemCollection<WheelPrizeCatalogItemValueObject> {
public:
    using PrizeList = std::vector<Ref<WheelPrizeCatalogItemValueObject>>;

    std::string_view catalogFileName() const override { return "wheelPrizes"; }

    /// The prizes of a season in shop order; the same list until the next load.
    const PrizeList& GetWheelPrizesFrom(int32_t season) const;

protected:
    bool KeepsItemsByUniqueId() const override { return true; }
    bool SortsByShopOrder() const override { return false; }
    void OnItemsLoaded() override { mPrizesBySeason.clear(); }

private:
    mutable std::map<int32_t, PrizeList> mPrizesBySeason;
};

/// The slices of the wheels of the wheel seasons. A slice keeps its object across loads.
class WheelRewardsCatalogItemCollection final : public TypedCatalogItemCollection<WheelRewardCatalogItemValueObject> {
public:
    using SliceList = std::vector<Ref<WheelRewardCatalogItemValueObject>>;

    std::string_view catalogFileName() const override { return "wheelRewards"; }

    /// The slices of one wheel of a season in slice order; the same list until the next load.
    const SliceList& GetRewardsFrom(int32_t season, bool vip) const;
    /// The first slice of that wheel with the index, or null.
    Ref<WheelRewardCatalogItemValueObject> GetRewardsFromIndex(int32_t season, bool vip, int32_t index) const;

protected:
    bool KeepsItemsByUniqueId() const override { return true; }
    bool SortsByShopOrder() const override { return false; }
    void OnItemsLoaded() override { mSlicesByWheel.clear(); }

private:
    mutable std::map<std::pair<int32_t, bool>, SliceList> mSlicesByWheel;
};

}  // namespace tl
