/*
 * Runs the lobby's prize wheel: it reports the spins left, draws and pays a slice, sells tickets
 * and an extra spin, and trades tickets for prizes. Seasons, slices, prizes and prices are read
 * from the catalogue on each request, while the store keeps what a player has used or bought per
 * day. The day is worked out from the request's time, so counts start afresh when it changes and
 * no reset runs. Handlers check before they change anything, and each refusal is answered with a
 * code or, for pets, an error. Payments and grants go through the shop handlers.
 */
#include <algorithm>

#include "backend/lobby/LobbyHandlers.h"
#include "backend/store/CatalogPrices.h"
#include "base/Log.h"
#include "base/Random.h"

namespace tl::backend {
namespace {

constexpr int64_t WHEEL_DAY_MS = 86'400'000;
constexpr const char* SEASONS = "wheelSeasons";
constexpr const char* REWARDS = "wheelRewards";
constexpr const char* CURRENCY_REWARD = "Currency";

// Integer division turns a time into a day number: 86'399'999 gives day 0 and 86'400'000 gives day
// 1. Stored counts are looked up by this number, so every reader and writer must derive it here.
int64_t WheelDayOf(int64_t nowMs) {
    return nowMs / WHEEL_DAY_MS;
}

constexpr const char* PRIZES = "wheelPrizes";
constexpr const char* PET_PRIZE = "Pet";
constexpr const char* PETS = "pets";
constexpr const char* TICKET_PRICES = "wheel_of_fortune_ticket_prices";
constexpr const char* EXTRA_SPIN_PRICE = "wheel_of_fortune_spin_cost_hard_currency";
/// The counter of the extra spins bought, by UTC day.
constexpr const char* EXTRA_SPINS = "wheel_extra_spins";
// Bounds both the purchase and the "b" flag in the wheel state, so that the offer and the sale
// agree.
constexpr int32_t EXTRA_SPINS_A_DAY = 1;
/// The counter of the spins that watched adverts gave, by UTC day.
constexpr const char* ADVERT_SPINS = "wheel_advert_spins";

// The inventory id under which a season's tickets are granted, such as "ticket_season_3" for
// season 3. A prize that is to be paid with them must name the same id in its cost.
std::string TicketIdOf(int32_t seasonId) {
    return "ticket_season_" + std::to_string(seasonId);
}

int32_t DailySpins(const LobbyRequest& request, bool vipWheel) {
    const std::string text =
        request.prices.Parameter(vipWheel ? "wheel_of_fortune_daily_spins_vip" : "wheel_of_fortune_daily_spins");
    // atoi gives 0 for text that is no number, and the max turns a negative setting into 0, so the
    // sums built on this never shrink.
    return std::max(std::atoi(text.c_str()), 0);
}

int32_t ExtraSpinsToday(LobbyRequest& request) {
    return request.store.CountIn(request.account.actorId, EXTRA_SPINS, WheelDayOf(request.nowMs));
}

// While king spins are on, each wheel gives one more spin a day after its daily ones: its king spin.
int32_t KingSpins(const LobbyRequest& request) {
    return request.prices.Parameter("wheel_of_fortune_king_spin_enabled") == "true" ? 1 : 0;
}

// The spins of a wheel today: the daily ones and the king spin, and on the normal wheel those bought and those of
// adverts.
int32_t SpinsToday(LobbyRequest& request, bool vipWheel) {
    if (vipWheel) {
        return DailySpins(request, true) + KingSpins(request);
    }
    // With 1 daily spin, king spins on, 1 spin bought and 2 from adverts, the normal wheel has 1 +
    // 1 + 1 + 2 = 5 spins today. This is the day's total, not what is left; callers compare it
    // with the spins used.
    const int32_t advertSpins = request.store.CountIn(request.account.actorId, ADVERT_SPINS, WheelDayOf(request.nowMs));
    return DailySpins(request, false) + KingSpins(request) + ExtraSpinsToday(request) + advertSpins;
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
        // The first entry with the id decides, and later ones are not looked at. The start belongs
        // to the season and the end does not, so two seasons can meet at one instant without
        // overlapping. A date that does not parse means that the season does not run.
        const std::optional<int64_t> start = CatalogPrices::ParseDate(season.text("StartDate"));
        const std::optional<int64_t> end = CatalogPrices::ParseDate(season.text("EndDate"));
        return start && end && request.nowMs >= *start && request.nowMs < *end;
    }
    return false;
}

// The pointers lead into the catalogue itself, so they are for use within the request and must not
// be kept.
std::vector<const CatalogPrice*> SlicesOf(const LobbyRequest& request, int32_t seasonId, bool vipWheel) {
    std::vector<const CatalogPrice*> slices;
    for (const auto& [id, slice] : request.prices.Catalogue(REWARDS)) {
        if (static_cast<int32_t>(slice.number("WheelSeasonId")) == seasonId &&
            (slice.number("VipWheel") != 0) == vipWheel) {
            slices.push_back(&slice);
        }
    }
    return slices;
}

int32_t AmountOf(const CatalogPrice& reward) {
    return std::max(static_cast<int32_t>(reward.number("Amount")), 0);
}

// Currencies go to the balances, which the push then brings; anything else is a holding.
void PaySlice(LobbyRequest& request, const CatalogPrice& slice) {
    const std::string contentId = slice.text("ContentId");
    const bool isCurrency = contentId == CatalogPrices::SOFT || contentId == CatalogPrices::HARD;
    // The slice's declared type and its content id have to agree on whether it is a currency. A
    // slice on which they differ grants nothing.
    if ((slice.text("RewardType") == CURRENCY_REWARD) == isCurrency) {
        LobbyShopHandlers::Grant(request, contentId, AmountOf(slice));
    }
}

// The price of the next ticket today: the entry of the ticket list at the number of tickets bought.
std::optional<std::pair<std::string, int32_t>> NextTicketPrice(const LobbyRequest& request, int32_t bought) {
    const std::vector<std::pair<std::string, int32_t>> prices =
        CatalogPrices::ParseCost(request.prices.Parameter(TICKET_PRICES));
    // The length of the list is also the day's limit. With two prices, a player who bought 1
    // ticket gets the second entry, and one who bought 2 gets none, which the caller reports as
    // nothing left to buy.
    if (bought < 0 || bought >= static_cast<int32_t>(prices.size())) {
        return std::nullopt;
    }
    return prices[static_cast<size_t>(bought)];
}

void ReplyWheelCode(LobbyRequest& request, const char* key, int32_t code) {
    WireObject reply;
    reply.putInt(key, code);
    request.Reply(std::move(reply));
}

// A prize of a season that runs now, with its tickets; none for anything else.
const CatalogPrice* RunningPrize(LobbyRequest& request, int32_t prizeId, std::string& id) {
    // The cost must not be empty because TicketsOf takes its first pair unchecked. The id is
    // written only on success, and the returned pointer leads into the catalogue, so it outlives
    // the local lookup result.
    std::optional<std::pair<std::string, const CatalogPrice*>> found = request.prices.FindByUniqueId(PRIZES, prizeId);
    if (!found || !found->second->purchasable || found->second->cost.empty() || !WheelEnabled(request) ||
        !SeasonRuns(request, static_cast<int32_t>(found->second->number("WheelSeasonId")))) {
        return nullptr;
    }
    id = found->first;
    return found->second;
}

// The tickets of a prize are its cost's first pair, as the client spends them.
LobbyShopHandlers::Amounts TicketsOf(const CatalogPrice& prize) {
    return {prize.cost.front()};
}

// The slice is the catalogue's SliceIndex, or -1 with every refusal. The wheel flag goes back as
// it was asked.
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
    // The value travels as a signed byte, so it is clamped to 0..127 before the cast; 130 spins
    // left would otherwise turn negative. The lower bound also matters: if the daily setting is
    // lowered during the day, the used count can exceed the total.
    wheel.putByte("n", static_cast<int8_t>(std::clamp(SpinsToday(request, false) - use.normalSpins, 0, 127)));
    // A player without a VIP tier is told 0 here, in line with Spin, which refuses that player the
    // VIP wheel.
    wheel.putByte("v", static_cast<int8_t>(vip ? std::clamp(SpinsToday(request, true) - use.vipSpins, 0, 127) : 0));
    wheel.putBool("b", WheelEnabled(request) && ExtraSpinsToday(request) < EXTRA_SPINS_A_DAY);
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
    // A reference into the day's row, so that the increment below lands in the right counter and
    // PutWheelDay then saves it with the rest of the row. The two wheels are counted apart.
    int32_t& used = vipWheel ? use.vipSpins : use.normalSpins;
    if (used >= SpinsToday(request, vipWheel)) {
        ReplySpin(request, CODE_NO_SPINS_LEFT, -1, vipWheel);
        return;
    }
    // Looked up before anything is paid or counted, so a season without slices for this wheel
    // costs the player no spin. It also keeps the random index below from being drawn over an
    // empty list.
    const std::vector<const CatalogPrice*> slices = SlicesOf(request, seasonId, vipWheel);
    if (slices.empty()) {
        ReplySpin(request, CODE_NO_SLICES, -1, vipWheel);
        return;
    }
    // Each slice is equally likely, since the draw is over list positions and no weight is read.
    const CatalogPrice& slice = *slices[RandomCustom::Index(slices.size())];
    PaySlice(request, slice);
    used += 1;
    request.store.PutWheelDay(request.account.actorId, use);
    ReplySpin(request, CODE_SPUN, static_cast<int32_t>(slice.number("SliceIndex")), vipWheel);
    // The reply names only the slice; the balances reach the client through this push, which has
    // to come after PaySlice to carry the new values.
    request.PushToCaller("uvm", LobbyShopHandlers::UserValues(request.account));
}

void LobbyWheelHandlers::GrantAdvertSpins(LobbyRequest& request, int32_t spins) {
    if (spins <= 0) {
        return;
    }
    const int64_t day = WheelDayOf(request.nowMs);
    const int32_t given = request.store.CountIn(request.account.actorId, ADVERT_SPINS, day);
    // PutCounter is given the day's new total, not the increase: 1 spin given before and 2 now are
    // stored as 3. SpinsToday reads the same counter for the normal wheel.
    request.store.PutCounter(request.account.actorId, ADVERT_SPINS, {day, given + spins});
}

void LobbyWheelHandlers::BuyTicket(LobbyRequest& request) {
    if (!WheelEnabled(request) || !SeasonRuns(request, request.params.getInt("i"))) {
        ReplyWheelCode(request, "c", CODE_NO_SEASON);
        return;
    }
    WheelDayRow use = request.store.WheelDay(request.account.actorId, WheelDayOf(request.nowMs));
    // The tickets bought today choose the price, so the row has to be read before the purchase is
    // counted.
    std::optional<std::pair<std::string, int32_t>> price = NextTicketPrice(request, use.tickets);
    if (!price) {
        ReplyWheelCode(request, "c", CODE_NOTHING_LEFT_TO_BUY);
        return;
    }
    if (!LobbyShopHandlers::CanAfford(request, {*price})) {
        ReplyWheelCode(request, "c", CODE_NOT_AFFORDABLE);
        return;
    }
    // The charge follows the affordability check on the same price. The count is raised
    // afterwards, which moves the next purchase on to the next entry of the list.
    LobbyShopHandlers::Pay(request, {*price});
    LobbyShopHandlers::Grant(request, TicketIdOf(request.params.getInt("i")), 1);
    use.tickets += 1;
    request.store.PutWheelDay(request.account.actorId, use);
    ReplyWheelCode(request, "c", CODE_BOUGHT);
    request.PushToCaller("uvm", LobbyShopHandlers::UserValues(request.account));
}

void LobbyWheelHandlers::BuyExtraSpin(LobbyRequest& request) {
    if (!WheelEnabled(request) || !SeasonRuns(request, request.params.getInt("i"))) {
        ReplyWheelCode(request, "c", CODE_NO_SEASON);
        return;
    }
    // No advert is shown by this backend, so an extra spin is only ever paid with diamonds.
    if (!request.params.getBool("h")) {
        ReplyWheelCode(request, "c", CODE_NOT_WITH_DIAMONDS);
        return;
    }
    const int64_t day = WheelDayOf(request.nowMs);
    // The first purchase of a day finds 0 and stores 1; a second one finds 1, which reaches the
    // limit, and is refused before any price is looked at.
    const int32_t bought = ExtraSpinsToday(request);
    if (bought >= EXTRA_SPINS_A_DAY) {
        ReplyWheelCode(request, "c", CODE_NOTHING_LEFT_TO_BUY);
        return;
    }
    const LobbyShopHandlers::Amounts cost = {
        {CatalogPrices::HARD, std::max(std::atoi(request.prices.Parameter(EXTRA_SPIN_PRICE).c_str()), 0)}};
    if (!LobbyShopHandlers::CanAfford(request, cost)) {
        ReplyWheelCode(request, "c", CODE_NOT_AFFORDABLE);
        return;
    }
    LobbyShopHandlers::Pay(request, cost);
    // This counter alone makes the spin available: SpinsToday adds it to the normal wheel's total,
    // and no spin is granted as an item.
    request.store.PutCounter(request.account.actorId, EXTRA_SPINS, {day, bought + 1});
    ReplyWheelCode(request, "c", CODE_BOUGHT);
    request.PushToCaller("uvm", LobbyShopHandlers::UserValues(request.account));
}

void LobbyWheelHandlers::ClaimPrize(LobbyRequest& request) {
    std::string id;
    const CatalogPrice* prize = RunningPrize(request, request.params.getInt("id"), id);
    // Pets are turned away here because they need a name and data from the player, which
    // ClaimPetPrize takes.
    if (!prize || prize->text("ContentType") == PET_PRIZE) {
        ReplyWheelCode(request, "z", CODE_NO_SUCH_PRIZE);
        return;
    }
    const std::string contentId = prize->text("ContentId");
    const bool isCurrency = contentId == CatalogPrices::SOFT || contentId == CatalogPrices::HARD;
    // A prize that is not repeatable counts as claimed while its content is in the inventory.
    // Currencies are exempt, since they are kept as balances and not as holdings, so this test
    // could not tell whether they were claimed.
    if (prize->number("Repeatable") == 0 && !isCurrency &&
        request.store.InventoryAmount(request.account.actorId, contentId) > 0) {
        ReplyWheelCode(request, "z", CODE_ALREADY_CLAIMED);
        return;
    }
    if (!LobbyShopHandlers::CanAfford(request, TicketsOf(*prize))) {
        ReplyWheelCode(request, "z", CODE_NOT_ENOUGH_TICKETS);
        return;
    }
    LobbyShopHandlers::Pay(request, TicketsOf(*prize));
    LobbyShopHandlers::Grant(request, contentId, AmountOf(*prize));
    WireObject reply;
    reply.putInt("z", CODE_CLAIMED);
    // A currency prize shows as new balances through the push, anything else as an entry in the
    // reply.
    if (isCurrency) {
        request.PushToCaller("uvm", LobbyShopHandlers::UserValues(request.account));
    } else {
        reply.putArray("mi", {LobbyShopHandlers::GrantedEntry(contentId, AmountOf(*prize))});
    }
    request.Reply(std::move(reply));
}

void LobbyWheelHandlers::ClaimPetPrize(LobbyRequest& request) {
    // The reply carries no code: a refusal is the error return, and the client keeps its tickets.
    std::string id;
    const CatalogPrice* prize = RunningPrize(request, request.params.getInt("i"), id);
    const CatalogPrice* kind = nullptr;
    if (prize && prize->text("ContentType") == PET_PRIZE) {
        const auto& pets = request.prices.Catalogue(PETS);
        const auto found = pets.find(prize->text("ContentId"));
        kind = found == pets.end() ? nullptr : &found->second;
    }
    // A kind is found only through a prize, so once it is non-null the prize can be dereferenced.
    // The tickets are checked before the pet is stored, so that no pet is made which cannot be
    // paid for.
    if (!kind || !LobbyShopHandlers::CanAfford(request, TicketsOf(*prize))) {
        request.Fail(LobbyService::ERROR_INVALID_PARAMETERS);
        return;
    }
    // The pet is stored before the tickets are taken, unlike the other purchases. An id of 0 means
    // that it was not stored, and returning then leaves the tickets unspent.
    const int32_t petId =
        LobbyStoreGrantedPet(request, kind->uniqueId, request.params.getText("n"), request.params.getBytes("c"));
    if (petId == 0) {
        request.Fail(LobbyService::ERROR_CONTENT_SAVE_FAILED);
        return;
    }
    LobbyShopHandlers::Pay(request, TicketsOf(*prize));
    WireObject reply;
    reply.putInt("id", petId);
    request.Reply(std::move(reply));
}

}  // namespace tl::backend
