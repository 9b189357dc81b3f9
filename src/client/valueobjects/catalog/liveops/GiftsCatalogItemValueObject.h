#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// A free gift of currency, experience and an item, offered only to the players that its filters select.
class GiftsCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    static constexpr std::string_view NO_CONTENT_REWARD = "None";
    static constexpr std::string_view PREVIEW_PREFIX = "mesh.gifts.";
    static constexpr std::string_view VIP_FILTER_NONE = "NONE";
    static constexpr std::string_view VIP_FILTER_VIP_ONLY = "VIP_ONLY";
    static constexpr std::string_view LEVEL_FILTER_GREATER_EQUAL = "GREATER_EQUAL";

    void LoadFromObject(const Value& object) override;
    /// The gift's filters as requirements, built on first use (the rule text of other items is not used).
    const Ref<RequirementCollection>& BuyRules() override;
    std::string Get3DPreviewViewId() override { return std::string(PREVIEW_PREFIX) + ViewId(); }
    /// Whether the platform filter takes in the edition that runs.
    bool MatchesThisPlatform() const;

    int32_t SoftReward = 0;
    int32_t HardReward = 0;
    int32_t XpReward = 0;
    std::optional<std::string> ContentType;
    /// The granted item, resolved at load; null for none or when its catalogue does not hold it.
    Ref<BaseCatalogItemValueObject> ContentReward;
    int32_t ContentRewardCount = 0;
    std::vector<std::string> CountryFilter;
    std::optional<std::string> VipFilter;
    std::optional<std::string> LevelFilterType;
    std::string LevelFilter;
    std::optional<std::string> PlatformFilter;
    int32_t MemberYearFilter = 0;

private:
    void ResolveContentReward(int32_t uniqueId);

    Ref<RequirementCollection> mFilters;
};

}  // namespace tl
