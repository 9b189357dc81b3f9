/*
 * Gives out rewards that are not bought: experience gifts between players, advert rewards, free
 * gifts and granted pets. Except for pets, what a player has used is kept in named counters of the
 * store, whose period holds a time in milliseconds for gifts and a UTC day number for adverts. A
 * handler checks its conditions against the counter and the catalogue, records the use, grants
 * through the shop, wheel and experience code, and pushes the changed values as "uvm".
 * ClaimedGifts and VideoAdUses read the same counters back for the client, so the counter names
 * must keep their prefixes.
 */
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "backend/lobby/LobbyHandlers.h"
#include "backend/store/CatalogPrices.h"
#include "base/Log.h"

namespace tl::backend {
namespace {

constexpr int64_t REWARD_DAY_MS = 86'400'000;
constexpr int64_t MINUTE_MS = 60'000;
constexpr const char* XP_GIFTS = "xp_gift";
constexpr const char* XP_GIFT_ENABLED = "xp_gift_enabled";
constexpr const char* XP_GIFT_WAIT = "xp_gift_time_restriction_minutes";
constexpr const char* XP_GIFT_FACTOR = "xp_gift_multiplier_factor";
constexpr const char* VIP_PRODUCTS = "vipProducts";
constexpr const char* VIP_GIFT_TIME = "giftTime";
constexpr int32_t GIFT_NOT_SENT = 0;
constexpr int32_t GIFT_SENT = 1;

/// The counter of a placement's uses, by UTC day.
constexpr const char* VIDEO_AD_PREFIX = "video_ad:";
// The placement name comes from the request and becomes part of a counter's name, so its length is
// bounded.
constexpr size_t MAX_PLACEMENT_BYTES = 64;

/// The counter of a claimed free gift, by its unique id.
constexpr const char* GIFT_PREFIX = "gift:";
constexpr const char* GIFTS = "gifts";
constexpr const char* LEVEL_AT_LEAST = "GREATER_EQUAL";
constexpr const char* LEVEL_AT_MOST = "LESS_EQUAL";
constexpr const char* GIFT_FOR_VIP_ONLY = "VIP_ONLY";
constexpr const char* GIFT_FOR_NON_VIP_ONLY = "NON_VIP_ONLY";

constexpr size_t MAX_PET_COLOUR_BYTES = 16 * 1024;

int32_t IntParameter(const LobbyRequest& request, const char* name) {
    // Text that does not begin with a number gives 0, which callers have to accept as a value.
    return std::atoi(request.prices.Parameter(name).c_str());
}

// The minutes between two gifts: the game parameter's, or the caller's VIP tier's "giftTime" when it has one.
int64_t XpGiftWaitMinutes(const LobbyRequest& request) {
    // A negative parameter counts as no wait.
    int64_t minutes = std::max(IntParameter(request, XP_GIFT_WAIT), 0);
    if (request.claims.vipTier.empty()) {
        return minutes;
    }
    for (const auto& [id, product] : request.prices.Catalogue(VIP_PRODUCTS)) {
        if (product.text("Tier") != request.claims.vipTier) {
            continue;
        }
        // The effects are written in the same form as a cost, so the cost parser splits them into
        // names and amounts. The first positive "giftTime" of the caller's tier replaces the
        // parameter, even when it is longer; a product of the tier without one leaves the search
        // going.
        for (const auto& [effect, value] : CatalogPrices::ParseCost(product.text("Effects"))) {
            if (effect == VIP_GIFT_TIME && value > 0) {
                return value;
            }
        }
    }
    return minutes;
}

void ReplyGiftNotSent(LobbyRequest& request, int64_t lastGift) {
    WireObject reply;
    reply.putInt("r", GIFT_NOT_SENT);
    reply.putLong("t", lastGift);
    request.Reply(std::move(reply));
}

std::string UpperCase(std::string text) {
    // The character is taken as unsigned because std::toupper is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char character) { return static_cast<char>(std::toupper(character)); });
    return text;
}

// The advert of a placement in the caller's country, as the catalogue lists it; null when none is offered.
const Value* VideoAdOf(const LobbyRequest& request, const std::string& placement) {
    // The adverts are listed under upper-case country codes, so an account country of "de" has to
    // be looked up as "DE".
    const Value& ads = request.prices.VideoAds().get(UpperCase(request.account.country));
    for (const Value& ad : ads.asList()) {
        if (ad.get("Placement").asText("") == placement && ad.get("Purchasable").asBool()) {
            return &ad;
        }
    }
    return nullptr;
}

// The gift's audience as the server can judge it: the level and VIP filters (the platform is the client's).
bool IsGiftFor(const LobbyRequest& request, const CatalogPrice& gift) {
    const bool vip = !request.claims.vipTier.empty();
    const std::string vipFilter = gift.text("VipFilter");
    if ((vipFilter == GIFT_FOR_VIP_ONLY && !vip) || (vipFilter == GIFT_FOR_NON_VIP_ONLY && vip)) {
        return false;
    }
    const std::string levelFilter = gift.text("LevelFilterType");
    const std::string levelText = gift.text("LevelFilter");
    // The level may be given as text or as a number; the text wins when it is not empty.
    const int32_t level =
        levelText.empty() ? static_cast<int32_t>(gift.number("LevelFilter")) : std::atoi(levelText.c_str());
    // With level 10, "GREATER_EQUAL" admits players of level 10 and up, and "LESS_EQUAL" those up
    // to level 10. With any other filter type the level is not looked at.
    if (levelFilter == LEVEL_AT_LEAST) {
        return request.account.level >= level;
    }
    if (levelFilter == LEVEL_AT_MOST) {
        return request.account.level <= level;
    }
    return true;
}

// The content of a gift: an item of its content type's catalogue by unique id.
void GrantGiftContent(LobbyRequest& request, const CatalogPrice& gift) {
    const std::string_view catalogue = LobbyCatalogueOfContentType(gift.text("ContentType"));
    const int32_t amount = static_cast<int32_t>(gift.number("Amount"));
    // A gift may consist of currency or experience alone: an unknown content type or an amount
    // below 1 grants no item and is no error.
    if (catalogue.empty() || amount <= 0) {
        return;
    }
    std::optional<std::pair<std::string, const CatalogPrice*>> item =
        request.prices.FindByUniqueId(std::string(catalogue), static_cast<int32_t>(gift.number("ContentId")));
    if (item) {
        LobbyShopHandlers::Grant(request, item->first, amount);
    }
}

}  // namespace

int32_t LobbyStoreGrantedPet(LobbyRequest& request, int32_t petUniqueId, const std::string& name,
                             const Bytes& colours) {
    // A refused name or too large colours store nothing, and the caller gets 0 instead of a pet's
    // id.
    if (!LobbyCreations::IsAcceptableName(name) || colours.size() > MAX_PET_COLOUR_BYTES) {
        return 0;
    }
    std::optional<CreationRow> pet = LobbyCreations::CreationToSave(request, LobbyCreations::NEW_CONTENT_ID,
                                                                    LobbyContentGroup::PET, {LobbyContentGroup::PET});
    pet->name = name;
    pet->fields.putInt("i", petUniqueId);
    // Empty colours leave "c" out of the stored fields altogether; LobbyService::OwnPet sends "c"
    // only when the field exists.
    if (!colours.empty()) {
        pet->fields.putBytes("c", colours);
    }
    return LobbyCreations::StoreSave(request, *pet);
}

int64_t LobbyRewardHandlers::LastXpGiftTime(LobbyRequest& request) {
    // The period of this counter is the time of the last gift sent, in milliseconds; SendXpGift
    // reads 0 as no gift yet.
    return request.store.Counter(request.account.actorId, XP_GIFTS).period;
}

void LobbyRewardHandlers::SendXpGift(LobbyRequest& request) {
    const int64_t lastGift = LastXpGiftTime(request);
    const std::string& profileId = request.params.getText("pi");
    std::optional<AccountRow> receiver = request.store.FindAccountByProfile(profileId);
    // With a wait of 30 minutes, 1,800,000 ms must have passed since the last gift; exactly that
    // much is enough.
    const bool waited = lastGift == 0 || request.nowMs - lastGift >= XpGiftWaitMinutes(request) * MINUTE_MS;
    if (request.prices.Parameter(XP_GIFT_ENABLED) != "true" || !receiver ||
        receiver->actorId == request.account.actorId || !waited) {
        // The reply carries the time of the last gift, unchanged by the refusal. An unknown
        // receiver, a gift to oneself and a wait not yet over all get the same answer.
        ReplyGiftNotSent(request, lastGift);
        return;
    }
    // The gift grows with the giver's level.
    const int32_t xp = std::max(IntParameter(request, XP_GIFT_FACTOR), 0) * request.account.level;
    // The experience goes to the receiver's account, while the counter below is the giver's. With
    // a factor of 5, a giver of level 12 gives 60.
    LobbyGrantExperience(request, *receiver, xp);
    request.store.PutCounter(request.account.actorId, XP_GIFTS, {request.nowMs, 1});
    WireObject reply;
    reply.putInt("r", GIFT_SENT);
    reply.putInt("x", xp);
    reply.putLong("d", request.nowMs);
    request.Reply(std::move(reply));
    // The receiver is not the caller, so the push is queued for that actor directly and not
    // through PushToCaller.
    request.outcome.pushes.push_back({receiver->actorId, "uvm", LobbyShopHandlers::UserValues(*receiver)});
}

void LobbyRewardHandlers::AcquireCollect(LobbyRequest& request) {
    // No collect is ever granted here, so none of any type can be acquired.
    LogInfo("lobby: actor {} acquires collects of type {}, and none wait", request.account.actorId,
            request.params.getInt("m"));
    WireObject reply;
    reply.putBool("r", false);
    request.Reply(std::move(reply));
}

void LobbyRewardHandlers::AcquireVideoAdReward(LobbyRequest& request) {
    const std::string& placement = request.params.getText("p");
    // A name that is too long is handled like a placement without an advert.
    const Value* ad = placement.size() <= MAX_PLACEMENT_BYTES ? VideoAdOf(request, placement) : nullptr;
    if (!ad) {
        request.Fail(LobbyService::ERROR_INVALID_PARAMETERS);
        return;
    }
    // This day turns at midnight UTC, unlike the quest day, which turns at 01:00.
    const int64_t day = request.nowMs / REWARD_DAY_MS;
    const std::string counter = VIDEO_AD_PREFIX + placement;
    int32_t used = request.store.CountIn(request.account.actorId, counter, day);
    // Past the day's limit an advert pays nothing; the reply still tells the count.
    if (used < ad->get("Limit").asInt()) {
        used += 1;
        request.store.PutCounter(request.account.actorId, counter, {day, used});
        // Negative amounts in the catalogue are raised to 0 here and below, so that an advert
        // cannot take anything away from the player.
        LobbyShopHandlers::Grant(request, CatalogPrices::SOFT, std::max(ad->get("SoftCurrency").asInt(), 0));
        LobbyShopHandlers::Grant(request, CatalogPrices::HARD, std::max(ad->get("HardCurrency").asInt(), 0));
        LobbyWheelHandlers::GrantAdvertSpins(request, std::max(ad->get("WheelSpin").asInt(), 0));
        LobbyGrantExperience(request, request.account, std::max<int64_t>(ad->get("Xp").asInt(), 0));
        // A single push after all the grants carries their combined result.
        request.PushToCaller("uvm", LobbyShopHandlers::UserValues(request.account));
    }
    WireObject reply;
    reply.putText("p", placement);
    reply.putInt("l", used);
    request.Reply(std::move(reply));
}

void LobbyRewardHandlers::ClaimFreeGift(LobbyRequest& request) {
    std::optional<std::pair<std::string, const CatalogPrice*>> found =
        request.prices.FindByUniqueId(GIFTS, request.params.getInt("u"));
    const std::string counter = GIFT_PREFIX + std::to_string(request.params.getInt("u"));
    // A gift can be claimed once per account: any earlier claim blocks it, whatever its time. A
    // refusal sends the client nothing from here.
    if (!found || found->second->number("Active") == 0 ||
        request.store.Counter(request.account.actorId, counter).count > 0 || !IsGiftFor(request, *found->second)) {
        LogInfo("lobby: actor {} may not claim gift {}", request.account.actorId, request.params.getInt("u"));
        return;
    }
    const CatalogPrice& gift = *found->second;
    // The claim is recorded before anything is granted, so a repeated request meets the counter
    // and grants nothing more.
    request.store.PutCounter(request.account.actorId, counter, {request.nowMs, 1});
    LobbyShopHandlers::Grant(request, CatalogPrices::SOFT,
                             std::max(static_cast<int32_t>(gift.number("SoftReward")), 0));
    LobbyShopHandlers::Grant(request, CatalogPrices::HARD,
                             std::max(static_cast<int32_t>(gift.number("HardReward")), 0));
    LobbyGrantExperience(request, request.account, std::max(static_cast<int64_t>(gift.number("XpReward")), int64_t{0}));
    GrantGiftContent(request, gift);
    request.PushToCaller("uvm", LobbyShopHandlers::UserValues(request.account));
}

WireValue::Array LobbyRewardHandlers::ClaimedGifts(LobbyRequest& request) {
    WireValue::Array gifts;
    for (const auto& [name, counter] : request.store.CountersNamed(request.account.actorId, GIFT_PREFIX)) {
        // The gift's id is what follows the prefix, as ClaimFreeGift wrote it: "gift:42" gives 42.
        gifts.push_back(WireValue::Int(std::atoi(name.substr(std::string_view(GIFT_PREFIX).size()).c_str())));
    }
    return gifts;
}

WireObject LobbyRewardHandlers::VideoAdUses(LobbyRequest& request) {
    const int64_t day = request.nowMs / REWARD_DAY_MS;
    WireValue::Array placements;
    WireValue::Array counts;
    for (const auto& [name, counter] : request.store.CountersNamed(request.account.actorId, VIDEO_AD_PREFIX)) {
        // Counters of earlier days are left out, so a placement missing from the reply has no use
        // today.
        if (counter.period == day) {
            placements.push_back(WireValue::Text(name.substr(std::string_view(VIDEO_AD_PREFIX).size())));
            // The two arrays run in parallel: the count at an index belongs to the placement at
            // the same index, so both must be filled together.
            counts.push_back(WireValue::Int(counter.count));
        }
    }
    WireObject uses;
    uses.putArray("vapl", std::move(placements));
    uses.putArray("vaul", std::move(counts));
    return uses;
}

}  // namespace tl::backend
