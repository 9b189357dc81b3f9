/*
 * Keeps the spin counts, the ticket prices and the purchase permissions of the wheel. Replies
 * bring the counts, while switches and prices come from the game parameters, which must be present
 * before filling. The number of tickets bought doubles as the index of the next price.
 */
#include "client/online/models/progress/WheelModel.h"

#include "base/Numbers.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "protocol/WireValue.h"

namespace tl {

namespace {

constexpr std::string_view KEY_NORMAL_SPINS = "n";
constexpr std::string_view KEY_VIP_SPINS = "v";
constexpr std::string_view KEY_CAN_BUY_EXTRA = "b";
constexpr std::string_view KEY_TICKETS_BOUGHT = "t";
// With king spins on, the free spin is the second of the day.
constexpr int32_t FREE_SPIN_WITH_KING = 2;
constexpr int32_t FREE_SPIN = 1;

}  // namespace

WheelModel::WheelModel()
    : Changed(New<CustomSignal<>>()), CurrencyChangedInWheel(New<CustomSignal<const std::string&, double>>()),
      WheelRewardWon(New<CustomSignal<>>()) {}

void WheelModel::FillWith(const WireObject& reply) {
    if (reply.containsKey(KEY_WHEEL)) {
        FillWithInner(reply.getObject(KEY_WHEEL));
    }
    // Checked even when the reply has no wheel data, and it overrides what was just read. Setting
    // the purchases to the size of the price list makes CanBuyExtraTicket false.
    if (!CatalogsModel::pGameParameters->pWheelEnabled) {
        NormalSpinsLeft = 0;
        VipSpinsLeft = 0;
        CanBuyExtraSpin = false;
        CanKingSpin = false;
        TicketPurchases = static_cast<int32_t>(TicketPurchasingCost.size());
    }
}

void WheelModel::FillWithInner(const WireObject& data) {
    NormalSpinsLeft = data.getInt(KEY_NORMAL_SPINS);
    VipSpinsLeft = data.getInt(KEY_VIP_SPINS);
    CanBuyExtraSpin = data.getBool(KEY_CAN_BUY_EXTRA);
    TicketPurchases = data.getInt(KEY_TICKETS_BOUGHT);
    KingSpinEnabled = CatalogsModel::pGameParameters->pKingSpinEnabled;
    CanKingSpin = KingSpinEnabled;
    // Prices are rebuilt before the signal, so listeners see them together with the new purchase
    // count.
    rebuildTicketPrices();
    Changed->dispatch();
}

// Each entry reads as currency, colon, amount, and text after a second colon is ignored:
// "gems:50:7" gives gems at 50. An entry without a colon, or with an amount that is not a number,
// costs 0.
void WheelModel::rebuildTicketPrices() {
    TicketPurchasingCost.clear();
    for (const std::string& entry : CatalogsModel::pGameParameters->pWheelTicketPrices) {
        if (entry.empty()) {
            continue;
        }
        const size_t colon = entry.find(':');
        if (colon == std::string::npos) {
            TicketPurchasingCost.emplace_back(entry, 0);
            continue;
        }
        const size_t next = entry.find(':', colon + 1);
        const std::string price =
            entry.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
        TicketPurchasingCost.emplace_back(entry.substr(0, colon), ToInt32(TextToNumber(price).value_or(0)));
    }
}

// The count is not checked here, so CanSpinWheel has to be asked first or it drops below zero.
void WheelModel::UseSpin(bool vipWheel) {
    if (vipWheel) {
        --VipSpinsLeft;
    } else {
        --NormalSpinsLeft;
    }
    Changed->dispatch();
}

bool WheelModel::HasAnyFreeSpins() const {
    const int32_t least = KingSpinEnabled ? FREE_SPIN_WITH_KING : FREE_SPIN;
    return NormalSpinsLeft >= least || VipSpinsLeft >= least;
}

// Needs the exact count, unlike HasAnyFreeSpins, which takes more as well. With king spins a count
// of 2 passes and 1 does not; without them 1 passes.
bool WheelModel::CanFreeSpin(bool vipWheel) const {
    return GetSpinCount(vipWheel) == (CanKingSpin ? FREE_SPIN_WITH_KING : FREE_SPIN);
}

// Both price getters rely on this range check before indexing. Three prices allow counts 0 to 2.
bool WheelModel::CanBuyExtraTicket() const {
    return TicketPurchases >= 0 && TicketPurchases < static_cast<int32_t>(TicketPurchasingCost.size());
}

// A price can itself be 0, so only CanBuyExtraTicket tells a free ticket from none on offer.
int32_t WheelModel::GetTicketPurchaseCost() const {
    return CanBuyExtraTicket() ? TicketPurchasingCost[static_cast<size_t>(TicketPurchases)].second : 0;
}

std::optional<std::string> WheelModel::GetTicketPurchaseCurrency() const {
    if (!CanBuyExtraTicket()) {
        return std::nullopt;
    }
    return TicketPurchasingCost[static_cast<size_t>(TicketPurchases)].first;
}

// Sets both counts to the configured amounts rather than adding to them; tickets bought and king
// spins stay as they are.
void WheelModel::ResetFromVipPurchase() {
    const auto& parameters = CatalogsModel::pGameParameters;
    if (!parameters->pWheelEnabled) {
        return;
    }
    VipSpinsLeft = parameters->pWheelSpinsVip;
    NormalSpinsLeft = parameters->pWheelSpinsNormal;
    CanBuyExtraSpin = true;
    Changed->dispatch();
}

void WheelModel::Clean() {
    NormalSpinsLeft = 0;
    VipSpinsLeft = 0;
    CanBuyExtraSpin = false;
    CanKingSpin = false;
    // The tickets bought are the player's; the prices and the king-spin switch are the game's and stay.
    TicketPurchases = 0;
}

}  // namespace tl
