/*
 * Answers queries for one wheel season by filtering the loaded rows once and keeping the sorted
 * result. The caches fill on demand from const methods, and each load clears them, so a returned
 * reference must not be held across a load.
 */
#include "client/online/catalogs/liveops/WheelPrizesCatalogItemCollection.h"

#include <algorithm>

namespace tl {

const WheelPrizesCatalogItemCollection::PrizeList&
WheelPrizesCatalogItemCollection::GetWheelPrizesFrom(int32_t season) const {
    const auto cached = mPrizesBySeason.find(season);
    if (cached != mPrizesBySeason.end()) {
        return cached->second;
    }
    PrizeList prizes;
    for (const auto& prize : mValueObjectsList) {
        if (prize->WheelSeasonId == season) {
            prizes.push_back(prize);
        }
    }
    // The stable sort keeps prizes of equal shop order in the order of the loaded list.
    std::stable_sort(prizes.begin(), prizes.end(),
                     [](const auto& a, const auto& b) { return a->ShopOrder < b->ShopOrder; });
    // Map entries do not move when others are inserted, so lists handed out earlier stay valid. A
    // season without prizes is cached too, as an empty list.
    return mPrizesBySeason.emplace(season, std::move(prizes)).first->second;
}

const WheelRewardsCatalogItemCollection::SliceList& WheelRewardsCatalogItemCollection::GetRewardsFrom(int32_t season,
                                                                                                      bool vip) const {
    // The flag is part of the key because a season's VIP and ordinary wheels have separate lists.
    const auto key = std::make_pair(season, vip);
    const auto cached = mSlicesByWheel.find(key);
    if (cached != mSlicesByWheel.end()) {
        return cached->second;
    }
    SliceList slices;
    for (const auto& slice : mValueObjectsList) {
        if (slice->WheelSeasonId == season && slice->VipWheel == vip) {
            slices.push_back(slice);
        }
    }
    std::stable_sort(slices.begin(), slices.end(),
                     [](const auto& a, const auto& b) { return a->SliceIndex < b->SliceIndex; });
    return mSlicesByWheel.emplace(key, std::move(slices)).first->second;
}

Ref<WheelRewardCatalogItemValueObject> WheelRewardsCatalogItemCollection::GetRewardsFromIndex(int32_t season, bool vip,
                                                                                              int32_t index) const {
    for (const auto& slice : GetRewardsFrom(season, vip)) {
        // Compares the slice's own index, not its position: with slices 0, 2 and 3, index 2 finds
        // the second element.
        if (slice->SliceIndex == index) {
            return slice;
        }
    }
    return nullptr;
}

}  // namespace tl
