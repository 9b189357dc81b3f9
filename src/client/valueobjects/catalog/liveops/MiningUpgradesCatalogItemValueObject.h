#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "client/valueobjects/catalog/liveops/BaseUpgradeableCatalogItemValueObject.h"

namespace tl {

/// A step of the mining bot's laser (its mining multiplier) or storage (the crystals it carries), paid in mining
/// materials and gated by the depth the player has mined.
class MiningUpgradesCatalogItemValueObject final : public BaseUpgradeableCatalogItemValueObject {
public:
    static constexpr std::string_view TYPE_LASER = "MiningLaser";
    static constexpr std::string_view TYPE_STORAGE = "MiningStorage";

    /// A laser's multiplier, a storage's capacity; NaN when the catalogue names none.
    double GainedValue = std::numeric_limits<double>::quiet_NaN();
    /// 0xRRGGBB of the bot's part at this step, and of the step in the interface.
    uint32_t Color = 0;
    uint32_t UiColor = 0;

    void LoadFromObject(const Value& object) override;
    CatalogSpace* catalogSpace() const override;
    const BuyType* GetBuyType() const override;
    Ref<GameAction> GetBuyAction() const override;
    std::string OnGetPreviewViewId() override { return "mining.preview." + ViewId(); }
    bool MustApplySilhouette() const override { return true; }
    /// Locked while the deepest depth mined is short of the step's depth rule; the player's level plays no part.
    bool IsLevelLocked() override;
    /// The needed depth, else 0.
    int32_t unlockLevel() override;
    /// Affordable without a price, else when the player holds the price's material amount.
    bool CanBuyUpgrade() override;
    std::optional<std::string> getMaterialCostType();
    int32_t getMaterialCostAmount();
};

}  // namespace tl
