#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class VipProductCatalogItemValueObject;
class VipProductGroup;

/// The VIP shop: a card for each VIP tier with what it gives and its memberships. Memberships are sold on the web
/// shop, which a membership's button opens at that product; a member whose time is far from its end is told so
/// instead.
class VipShopPopup final : public BasePopup {
public:
    static constexpr const char* LAYOUT = "vip_shop_popup_json_sprite";
    /// The tiers' categories, in the order of the cards.
    static constexpr std::array<std::string_view, 4> TIERS = {"regular_vip", "star_vip", "super_vip", "elite_vip"};
    static constexpr int32_t PRODUCTS_PER_TIER = 2;
    static constexpr const char* DAYS_TEXT = "KT_VIP_SHOP_DAYS";
    static constexpr const char* NOT_YET_TEXT = "KT_VIP_SHOP_NOT_YET";
    static constexpr double MS_PER_DAY = 86'400'000;

    /// Queues the shop on layer 1.
    static void Open();

    /// The lines of what a tier gives, from its effects, in a fixed order; an effect of 0 or none gives no line.
    static std::vector<std::string> PerksOf(const VipProductGroup& group);
    /// The memberships of a tier that are on sale, in shop order, at most `PRODUCTS_PER_TIER`.
    static std::vector<Ref<VipProductCatalogItemValueObject>> ProductsOf(const VipProductGroup& group);
    /// Whether a member with that much time left may buy again: once less than the limit is left, or always
    /// without a limit.
    static bool MayBuyAgain(double remainingMs, double limitMs);
    /// The web shop's address at a product; none without a shop address of the web or for an id that is not a
    /// plain one of letters, digits, ".", "_" and "-".
    static std::optional<std::string> ProductAddress(const std::optional<std::string>& shop,
                                                     std::string_view productId);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "VipShopPopup"; }
    bool closeAfterBlockerClick() const override { return true; }

    /// The membership that the last tap on a card chose; null before one.
    const Ref<VipProductCatalogItemValueObject>& chosenProduct() const { return mChosen; }

protected:
    void OnComponentsCreated() override;
    void OnInnerDispose() override;

private:
    void showTier(int32_t index, const Ref<VipProductGroup>& group);
    void onProduct(const Ref<BaseButton>& button);
    void onClose(const Ref<BaseButton>& button);
    void buy(const Ref<VipProductCatalogItemValueObject>& product);

    std::vector<std::pair<Ref<BaseButton>, Ref<VipProductCatalogItemValueObject>>> mProductButtons;
    Ref<BaseButton> mCloseButton;
    Ref<VipProductCatalogItemValueObject> mChosen;
};

}  // namespace tl
