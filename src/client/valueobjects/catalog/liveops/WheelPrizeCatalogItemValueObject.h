#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// A prize of the wheel of fortune, paid in wheel tickets: its cost's first pair names the ticket and the count.
class WheelPrizeCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    int32_t WheelSeasonId = 0;
    std::optional<std::string> RewardType;
    std::optional<std::string> ContentType;
    /// The prize's item, resolved at load; null when the catalogues lack it.
    Ref<BaseCatalogItemValueObject> Item;
    int32_t Amount = 0;
    bool Repeatable = false;

    /// Takes over the view id and name of its item, or is named by its own id without one.
    void LoadFromObject(const Value& object) override;
    std::string VideoViewId() const override;
    std::string GetGoToShopLocale() const override { return "KT_WHEEL_GO_TO_WHEEL"; }
    std::string GetVipOnlyLocale() const override { return "KT_ONLY_VIP_WHEEL_PRIZES"; }
    const BuyType* GetBuyType() const override;
};

/// One slice of a wheel of a wheel season, with the reward it gives.
class WheelRewardCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    int32_t WheelSeasonId = 0;
    int32_t SliceIndex = 0;
    bool VipWheel = false;
    std::optional<std::string> RewardType;
    int32_t Amount = 0;
    /// The slice's reward item, resolved at load; null when the catalogues lack it.
    Ref<BaseCatalogItemValueObject> RewardItem;

    void LoadFromObject(const Value& object) override;
    std::string OnGetPreviewViewId() override { return "wheel." + ViewId(); }
    bool HasViewId() const { return !ViewId().empty(); }
};

}  // namespace tl
