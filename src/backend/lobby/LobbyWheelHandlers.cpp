#include <algorithm>
#include <random>

#include "backend/lobby/LobbyHandlers.h"
#include "backend/store/CatalogPrices.h"
#include "base/Log.h"

namespace tl::backend {
namespace {

constexpr int64_t DAY_MS = 86'400'000;
constexpr const char* SEASONS = "wheelSeasons";
constexpr const char* REWARDS = "wheelRewards";
constexpr const char* CURRENCY_REWARD = "Currency";

int64_t WheelDayOf(int64_t nowMs) {
    return nowMs / DAY_MS;
}

std::string TextOf(const CatalogPrice& item, const char* key) {
    const auto found = item.texts.find(key);
    return found == item.texts.end() ? std::string() : found->second;
}

double NumberOf(const CatalogPrice& item, const char* key) {
    const auto found = item.numbers.find(key);
    return found == item.numbers.end() ? 0 : found->second;
}

int32_t DailySpins(const LobbyRequest& request, bool vipWheel) {
    const std::string text =
        request.prices.Parameter(vipWheel ? "wheel_of_fortune_daily_spins_vip" : "wheel_of_fortune_daily_spins");
    return std::max(std::atoi(text.c_str()), 0);
}

bool WheelEnabled(const LobbyRequest& request) {
    return request.prices.Parameter("wheel_of_fortune_enabled") == "true";
}

// Whether the season of that unique id runs now.
bool SeasonRuns(const LobbyRequest& request, int32_t seasonId) {
    for (const auto& [id, season] : request.prices.Catalogue(SEASONS)) {
        if (season.uniqueId != seasonId) {
            continue;
        }
        const std::optional<int64_t> start = CatalogPrices::ParseDate(TextOf(season, "StartDate"));
        const std::optional<int64_t> end = CatalogPrices::ParseDate(TextOf(season, "EndDate"));
        return start && end && request.nowMs >= *start && request.nowMs < *end;
    }
    return false;
}

std::vector<const CatalogPrice*> SlicesOf(const LobbyRequest& request, int32_t seasonId, bool vipWheel) {
    std::vector<const CatalogPrice*> slices;
    for (const auto& [id, slice] : request.prices.Catalogue(REWARDS)) {
        if (static_cast<int32_t>(NumberOf(slice, "WheelSeasonId")) == seasonId &&
            (NumberOf(slice, "VipWheel") != 0) == vipWheel) {
            slices.push_back(&slice);
        }
    }
    return slices;
}

// Currencies go to the balances, which the push then brings; anything else is a holding.
void PaySlice(LobbyRequest& request, const CatalogPrice& slice) {
    const std::string contentId = TextOf(slice, "ContentId");
    const int32_t amount = std::max(static_cast<int32_t>(NumberOf(slice, "Amount")), 0);
    AccountRow& account = request.account;
    if (TextOf(slice, "RewardType") == CURRENCY_REWARD) {
        if (contentId == CatalogPrices::SOFT) {
            account.soft += amount;
        } else if (contentId == CatalogPrices::HARD) {
            account.hard += amount;
        }
        request.store.UpdateBalances(account.actorId, account.soft, account.hard);
    } else if (!contentId.empty()) {
        request.store.AddInventory(account.actorId, contentId, amount, request.nowMs);
    }
}

void ReplySpin(LobbyRequest& request, int32_t code, int32_t slice, bool vipWheel) {
    WireObject reply;
    reply.putInt("c", code);
    reply.putInt("r", slice);
    reply.putBool("v", vipWheel);
    request.Reply(std::move(reply));
}

}  // namespace

WireObject LobbyWheelHandlers::WheelState(LobbyRequest& request) {
    const WheelDayRow use = request.store.WheelDay(request.account.actorId, WheelDayOf(request.nowMs));
    const bool vip = !request.claims.vipTier.empty();
    WireObject wheel;
    wheel.putByte("n", static_cast<int8_t>(std::clamp(DailySpins(request, false) - use.normalSpins, 0, 127)));
    wheel.putByte("v", static_cast<int8_t>(vip ? std::clamp(DailySpins(request, true) - use.vipSpins, 0, 127) : 0));
    wheel.putBool("b", false);
    wheel.putByte("t", static_cast<int8_t>(std::clamp(use.tickets, 0, 127)));
    return wheel;
}

void LobbyWheelHandlers::Spin(LobbyRequest& request) {
    const int32_t seasonId = request.params.getInt("i");
    const bool vipWheel = request.params.getBool("v");
    // Only a VIP player spins the VIP wheel, by the verified token.
    if (!WheelEnabled(request) || !SeasonRuns(request, seasonId) || (vipWheel && request.claims.vipTier.empty())) {
        ReplySpin(request, CODE_NO_SEASON, -1, vipWheel);
        return;
    }
    WheelDayRow use = request.store.WheelDay(request.account.actorId, WheelDayOf(request.nowMs));
    int32_t& used = vipWheel ? use.vipSpins : use.normalSpins;
    if (used >= DailySpins(request, vipWheel)) {
        ReplySpin(request, CODE_NO_SPINS_LEFT, -1, vipWheel);
        return;
    }
    const std::vector<const CatalogPrice*> slices = SlicesOf(request, seasonId, vipWheel);
    if (slices.empty()) {
        ReplySpin(request, CODE_NO_SLICES, -1, vipWheel);
        return;
    }
    static thread_local std::mt19937 randomSlices{std::random_device{}()};
    const CatalogPrice& slice = *slices[std::uniform_int_distribution<size_t>(0, slices.size() - 1)(randomSlices)];
    PaySlice(request, slice);
    used += 1;
    request.store.PutWheelDay(request.account.actorId, use);
    ReplySpin(request, CODE_SPUN, static_cast<int32_t>(NumberOf(slice, "SliceIndex")), vipWheel);
    request.PushToCaller("uvm", LobbyShopHandlers::UserValues(request.account));
}

}  // namespace tl::backend
