#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

class VipProductGroup;

/// One VIP product: a membership of a tier for some days, or a pack of items granted through a reward bundle.
class VipProductCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    static constexpr std::string_view CATEGORY_VIP_REGULAR = "regular_vip";
    static constexpr std::string_view CATEGORY_VIP_STAR = "star_vip";
    static constexpr std::string_view CATEGORY_VIP_SUPER = "super_vip";
    static constexpr std::string_view CATEGORY_VIP_ELITE = "elite_vip";
    static constexpr std::string_view CATEGORY_CONTENT_PACK = "content_pack";

    void LoadFromObject(const Value& object) override;
    /// The amounts that the product grants, by key, parsed on first use.
    const Ref<KeyValueCollection>& Reward();
    /// The items of the product's reward bundle, resolved on first use and then kept; null while the product names
    /// no bundle or the bundle catalogue does not hold it.
    const std::optional<std::vector<Ref<BaseCatalogItemValueObject>>>& GetExtraContent();

    std::optional<std::string> Category;
    std::optional<std::string> RawReward;
    std::optional<std::string> RawEffects;
    std::optional<std::string> RawDailyRewardHard;
    std::optional<std::string> RawDailyRewardSoft;
    std::optional<std::string> Tier;
    std::optional<std::string> ContentId;
    double DurationDays = 0;
    std::optional<std::string> RewardBundleId;
    Weak<VipProductGroup> Group;

private:
    Ref<KeyValueCollection> mReward;
    std::optional<std::vector<Ref<BaseCatalogItemValueObject>>> mExtraContent;
};

}  // namespace tl
