#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/CustomSignal.h"

namespace tl {

class WireObject;

/// What the player may still do at the wheel of fortune: spins left on the normal and the VIP wheel, the extra
/// spin, king spins, and how many tickets were bought, which selects the price of the next one.
class WheelModel final : public virtual Object {
public:
    static constexpr std::string_view KEY_WHEEL = "wh";

    WheelModel();

    int32_t NormalSpinsLeft = 0;
    int32_t VipSpinsLeft = 0;
    int32_t TicketPurchases = 0;
    bool CanBuyExtraSpin = false;
    bool KingSpinEnabled = false;
    bool CanKingSpin = false;
    /// The price of each ticket purchase in order: currency key and amount.
    std::vector<std::pair<std::string, int32_t>> TicketPurchasingCost;
    Ref<CustomSignal<>> Changed;
    /// Currency spent at the wheel, as a negative amount.
    Ref<CustomSignal<const std::string&, double>> CurrencyChangedInWheel;
    Ref<CustomSignal<>> WheelRewardWon;

    void FillWith(const WireObject& reply);
    void FillWithInner(const WireObject& data);
    int32_t GetSpinCount(bool vipWheel) const { return vipWheel ? VipSpinsLeft : NormalSpinsLeft; }
    bool CanSpinWheel(bool vipWheel) const { return GetSpinCount(vipWheel) > 0; }
    void UseSpin(bool vipWheel);
    bool HasAnySpins() const { return NormalSpinsLeft > 0 || VipSpinsLeft > 0; }
    bool HasAnyFreeSpins() const;
    bool CanFreeSpin(bool vipWheel) const;
    bool HasUsedFreeSpin() const { return !CanKingSpin && NormalSpinsLeft == 1 && VipSpinsLeft == 1; }
    bool CanUseKingSpin() const { return CanKingSpin && (NormalSpinsLeft >= 1 || VipSpinsLeft >= 1); }
    void UseExtraSpinPurchase() { CanBuyExtraSpin = false; }
    bool CanBuyExtraTicket() const;
    int32_t GetTicketPurchaseCost() const;
    std::optional<std::string> GetTicketPurchaseCurrency() const;
    /// A granted VIP purchase gives the daily spins back.
    void ResetFromVipPurchase();
    void Clean();

private:
    void rebuildTicketPrices();
};

}  // namespace tl
