#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/RewardCatalogItemValueObjects.h"

namespace tl {

class UserContentValueObject;

/// The tiered rates at which a player's creations earn experience and coins from their likes, uses, plays and
/// pet actions.
class PassiveRewardCatalogItemCollection final
    : public TypedCatalogItemCollection<PassiveRewardsCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "rewardsPassive"; }

    int32_t GetXpRewardForContentLike(const Ref<UserContentValueObject>& content) const;
    int32_t GetXpRewardForPetAction(const Ref<UserContentValueObject>& content) const;
    int32_t GetXpRewardForContentUses(const Ref<UserContentValueObject>& content) const;
    int32_t GetXpRewardForContentPlays(const Ref<UserContentValueObject>& content) const;
    /// Likes, uses and plays together; pet actions are not included.
    int32_t GetXpRewardForContent(const Ref<UserContentValueObject>& content) const;
    int32_t GetCoinsForGamesPlayed(const Ref<UserContentValueObject>& content) const;
    int32_t GetCoinsRewardForContent(const Ref<UserContentValueObject>& content) const;

protected:
    bool SortsByShopOrder() const override { return false; }
    void OnItemsLoaded() override;

private:
    enum class RewardRate { Coins, Xp };

    /// What a count earns over the bands of one type: each band pays its rate from its limit up to the next one's.
    int32_t TieredAmount(int32_t type, double count, RewardRate rate) const;
    /// The tiered amount of a creation's statistic.
    int32_t TieredAmountOfStat(int32_t type, const Ref<UserContentValueObject>& content, std::string_view statistic,
                               RewardRate rate) const;
    int32_t LikesAmount(const Ref<UserContentValueObject>& content, RewardRate rate) const;
    int32_t PlaysAmount(const Ref<UserContentValueObject>& content, RewardRate rate) const;

    std::map<int32_t, std::vector<Ref<PassiveRewardsCatalogItemValueObject>>> mBandsByType;
};

}  // namespace tl
