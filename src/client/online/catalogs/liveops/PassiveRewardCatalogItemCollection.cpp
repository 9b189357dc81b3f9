/*
 * Works out the experience and coins that a creation earns from likes, uses, plays and pet
 * actions. Loading groups the reward bands by type and sorts each group by Limit, an order on
 * which TieredAmount depends. The getters pick a band type and a statistic to suit the content,
 * TieredAmountOfStat reads the count, and TieredAmount adds up the bands. RewardRate decides
 * whether a band's coins or its experience is paid, so both currencies share the same path.
 */
#include "client/online/catalogs/liveops/PassiveRewardCatalogItemCollection.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/Numbers.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"

namespace tl {

namespace {

using Passive = PassiveRewardsCatalogItemValueObject;

constexpr std::string_view STAT_LIKES = "Likes";
constexpr std::string_view STAT_USES = "Uses";
constexpr std::string_view STAT_PET_ACTIONS = "PetActions";

bool CountsAsWorldForRewards(const UserContentValueObject& content) {
    const ContentKind kind = content.GetClass();
    return kind == ContentKind::World || kind == ContentKind::Home;
}

/// The band type of a creation's likes, or none for the kinds that earn nothing from them.
std::optional<int32_t> LikeTypeForRewards(const Ref<UserContentValueObject>& content) {
    // Photos are recognised by their object type, before the content kind is looked at.
    if (As<UserPhotoValueObject>(content)) {
        return Passive::TYPE_PHOTO_LIKE;
    }
    switch (content->GetClass()) {
    case ContentKind::World:
    case ContentKind::Home:
        return Passive::TYPE_ARENA_LIKE;
    case ContentKind::Prefab:
        return Passive::TYPE_PREFAB_LIKE;
    case ContentKind::Robot:
        return Passive::TYPE_VEHICLE_LIKE;
    default:
        return std::nullopt;
    }
}

}  // namespace

void PassiveRewardCatalogItemCollection::OnItemsLoaded() {
    // Both indexes are rebuilt from the list, so a reload leaves no band of the previous one
    // behind. If two bands share an id, the later one wins the id lookup while both stay among the
    // bands of their type.
    mValueObjects.clear();
    mBandsByType.clear();
    for (const auto& band : mValueObjectsList) {
        mValueObjects[band->Id] = band;
        mBandsByType[band->Type].push_back(band);
    }
    for (auto& [type, bands] : mBandsByType) {
        std::stable_sort(bands.begin(), bands.end(), [](const auto& a, const auto& b) { return a->Limit < b->Limit; });
    }
}

// Pays a count band by band, like a graduated tax: each band covers the units from its own Limit
// up to the next band's, and the last is open-ended. With limits 0, 10 and 50 and rates 5, 3 and
// 1, a count of 60 earns 10 * 5 + 40 * 3 + 10 * 1 = 180.
int32_t PassiveRewardCatalogItemCollection::TieredAmount(int32_t type, double count, RewardRate rate) const {
    const auto found = mBandsByType.find(type);
    // Fractions are cut off, so 7.9 counts as 7. An unknown type and a count below 1 earn nothing.
    const int32_t n = ToInt32(std::trunc(count));
    if (found == mBandsByType.end() || n <= 0) {
        return 0;
    }
    const auto& bands = found->second;
    int64_t total = 0;
    for (size_t i = 0; i < bands.size(); ++i) {
        const int64_t bandRate = rate == RewardRate::Coins ? bands[i]->Coins : bands[i]->Xp;
        const bool isLast = i + 1 == bands.size();
        // The count ends in this band if no band follows or the next one starts at or beyond it.
        // With limits 0 and 10, a count of 10 is paid wholly at the first rate.
        if (isLast || bands[i + 1]->Limit >= n) {
            // A count below the first band's limit earns nothing rather than a negative sum.
            total += std::max<int64_t>(0, n - bands[i]->Limit) * bandRate;
            break;
        }
        // The count reaches past this band, so its full width is paid. Widening to 64 bits first
        // keeps the difference and the product from overflowing 32 bits.
        total += (static_cast<int64_t>(bands[i + 1]->Limit) - bands[i]->Limit) * bandRate;
    }
    return ToInt32(static_cast<double>(total));
}

int32_t PassiveRewardCatalogItemCollection::TieredAmountOfStat(int32_t type, const Ref<UserContentValueObject>& content,
                                                               std::string_view statistic, RewardRate rate) const {
    // Content without statistics counts as 0, and so does a value that is infinite or not a
    // number, before TieredAmount truncates it. The content itself must not be null.
    const double count = content->Stats ? content->Stats->GetValue(statistic) : 0;
    return TieredAmount(type, std::isfinite(count) ? count : 0, rate);
}

int32_t PassiveRewardCatalogItemCollection::LikesAmount(const Ref<UserContentValueObject>& content,
                                                        RewardRate rate) const {
    // A kind without a like type earns 0 here, and its statistics are not read.
    const auto type = LikeTypeForRewards(content);
    return type ? TieredAmountOfStat(*type, content, STAT_LIKES, rate) : 0;
}

int32_t PassiveRewardCatalogItemCollection::PlaysAmount(const Ref<UserContentValueObject>& content,
                                                        RewardRate rate) const {
    if (!CountsAsWorldForRewards(*content)) {
        return 0;
    }
    int32_t total = 0;
    // The two tables run in parallel: entry i of one gives the band type, entry i of the other the
    // statistic, so they must be extended together. Each mode climbs its own bands, so 10 plays in
    // each of two modes are not tiered as 20 plays of one.
    for (size_t i = 0; i < std::size(Passive::TYPE_GAME_MODES); ++i) {
        total +=
            TieredAmountOfStat(Passive::TYPE_GAME_MODES[i], content, Passive::TYPE_GAME_MODES_TO_KEY_VALUE[i], rate);
    }
    return total;
}

int32_t
PassiveRewardCatalogItemCollection::GetXpRewardForContentLike(const Ref<UserContentValueObject>& content) const {
    return LikesAmount(content, RewardRate::Xp);
}

int32_t PassiveRewardCatalogItemCollection::GetXpRewardForPetAction(const Ref<UserContentValueObject>& content) const {
    // The kind of content is not tested here; the PetActions statistic alone decides the amount.
    return TieredAmountOfStat(Passive::TYPE_PET_ACTION, content, STAT_PET_ACTIONS, RewardRate::Xp);
}

int32_t
PassiveRewardCatalogItemCollection::GetXpRewardForContentUses(const Ref<UserContentValueObject>& content) const {
    if (content->GetClass() != ContentKind::Prefab) {
        return 0;
    }
    return TieredAmountOfStat(Passive::TYPE_PREFAB_USE, content, STAT_USES, RewardRate::Xp);
}

int32_t
PassiveRewardCatalogItemCollection::GetXpRewardForContentPlays(const Ref<UserContentValueObject>& content) const {
    return PlaysAmount(content, RewardRate::Xp);
}

int32_t PassiveRewardCatalogItemCollection::GetXpRewardForContent(const Ref<UserContentValueObject>& content) const {
    // Parts that do not apply to the content's kind add 0: a robot earns from likes, a prefab from
    // likes and uses, a world or home from likes and plays. Experience from pet actions is not
    // part of this sum.
    return GetXpRewardForContentLike(content) + GetXpRewardForContentUses(content) +
           GetXpRewardForContentPlays(content);
}

int32_t PassiveRewardCatalogItemCollection::GetCoinsForGamesPlayed(const Ref<UserContentValueObject>& content) const {
    return PlaysAmount(content, RewardRate::Coins);
}

int32_t PassiveRewardCatalogItemCollection::GetCoinsRewardForContent(const Ref<UserContentValueObject>& content) const {
    int32_t coins = LikesAmount(content, RewardRate::Coins);
    // The same restriction to prefabs as in GetXpRewardForContentUses, so uses of other kinds earn
    // neither currency.
    if (content->GetClass() == ContentKind::Prefab) {
        coins += TieredAmountOfStat(Passive::TYPE_PREFAB_USE, content, STAT_USES, RewardRate::Coins);
    }
    return coins + GetCoinsForGamesPlayed(content);
}

}  // namespace tl
