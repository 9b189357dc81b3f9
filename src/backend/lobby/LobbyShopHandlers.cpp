/*
 * Answers the lobby's shop requests: buying an item, a bundle or extra photos, and claiming what a
 * VIP package granted. A buy finds its price in the catalogues or game parameters, refuses with a
 * code in "z", tests the cost with CanAfford, takes it with Pay, adds the goods to the inventory
 * and lists them under "mi". Pay and Grant change the request's account row as well as the store,
 * so the "uvm" push that follows the reply carries the new balances. A VIP claim costs nothing,
 * but the grants table has to accept it before anything is handed out.
 */
#include "backend/lobby/LobbyHandlers.h"

#include <cstdlib>

#include "backend/store/CatalogPrices.h"
#include "backend/store/VipGrants.h"
#include "base/Log.h"
#include "base/Text.h"

namespace tl::backend {
namespace {

// Result codes of a buy; 0 is the only success.
constexpr int32_t BUY_OK = 0;
// Also the answer for an unknown item, an unmet buy rule and a permanent item that is already
// held; only the log tells some of these apart.
constexpr int32_t BUY_NOT_FOR_SALE = 1;
constexpr int32_t BUY_NOT_AFFORDABLE = 2;
// One buy adds one unit; extra photos are the exception and add the quantity that the parameters
// name.
constexpr int32_t BOUGHT_AMOUNT = 1;

// The photo allowance counts this holding; the game parameters give its price in hard currency and its size.
constexpr const char* EXTRA_PHOTOS_ID = "extra_photos";
constexpr const char* EXTRA_PHOTOS_PRICE = "camera_mode_more_photos_price";
constexpr const char* EXTRA_PHOTOS_QUANTITY = "camera_mode_more_photos_quantity";
constexpr const char* OWNED_ITEM_DIAMONDS = "purchase_owned_item_diamond_reward";

// Sends a reply with nothing but the code, which suits the refusals; a success builds its own
// reply, because it also lists the granted entries.
void ReplyBuyCode(LobbyRequest& request, int32_t code) {
    WireObject reply;
    reply.putInt("z", code);
    request.Reply(std::move(reply));
}

int32_t PositiveParameter(const LobbyRequest& request, const char* name) {
    // Text that is not a number reads as 0 and a negative one is raised to 0, so "-5" gives 0.
    // Callers can therefore use the result as a price or an amount without it turning a payment
    // into a gain.
    return std::max(std::atoi(request.prices.Parameter(name).c_str()), 0);
}

// A request with this number in "cs" takes the bundle path instead of the single item lookup.
constexpr int32_t BUNDLE_SPACE = 9;
// Crafting materials are spent by the recipes, so a player buys them again and again.
constexpr int32_t MATERIALS_SPACE = 12;
// Rule names are written in lower case here because the rule text is lowered before it is
// compared.
constexpr const char* LEVEL_RULE = "level";
constexpr const char* VIP_RULE = "vip";

}  // namespace

// The item's buy rules as the crafting judges a recipe's: a level to reach, and VIP status.
bool LobbyShopHandlers::MeetsBuyRules(const LobbyRequest& request, const CatalogPrice& item) {
    // Rules are separated by semicolons and all of them have to hold. "Level:5;VIP" is read as
    // "level:5" and then "vip": an account at level 4 fails on the first, one at level 5 without a
    // VIP tier on the second. Empty text sets no condition, and a rule with another name does not
    // restrict the buy.
    const std::string rules = item.text("BuyRules");
    size_t start = 0;
    while (start < rules.size()) {
        // The last rule has no semicolon after it, so find returns npos; the minimum turns that
        // into the end of the text.
        const size_t end = std::min(rules.find(';', start), rules.size());
        const std::string rule = Text::ToLower(rules.substr(start, end - start));
        const size_t colon = rule.find(':');
        // Without a colon the position is npos and substr takes the whole rule, which is how the
        // bare "vip" is matched.
        const std::string name = rule.substr(0, colon);
        if (name == VIP_RULE && request.claims.vipTier.empty()) {
            return false;
        }
        // The colon is tested first because the level is read from the character after it; a
        // "level" without a number is passed over.
        if (name == LEVEL_RULE && colon != std::string::npos &&
            request.account.level < std::atoi(rule.c_str() + colon + 1)) {
            return false;
        }
        // Steps over the semicolon. After the last rule this lands one past the size, which ends
        // the loop.
        start = end + 1;
    }
    return true;
}

namespace {

// Consumables (social items and the like) say so, and crafting materials are spent; everything else is kept for good
// and bought once.
bool IsPermanent(const CatalogPrice& item, int32_t catalogSpace) {
    // The space decides before the row is read, so a material can be bought repeatedly even if its
    // row has no storage field.
    if (catalogSpace == MATERIALS_SPACE) {
        return false;
    }
    // A row without the field counts as permanent; only an explicit 0 makes the item consumable.
    return item.numbers.count("PermanentStorage") == 0 || item.number("PermanentStorage") != 0;
}

// A bundle costs its sale row and grants each of its items that the player does not hold yet.
void BuyBundle(LobbyRequest& request, const std::string& bundleId) {
    std::optional<CatalogBundleItems> bundle = request.prices.FindBundle(bundleId);
    // The empty optional has to be tested first, since the other two conditions read the sale row
    // inside it.
    if (!bundle || !bundle->sale.purchasable || !LobbyShopHandlers::MeetsBuyRules(request, bundle->sale)) {
        LogInfo("lobby: actor {} asked for bundle {}, which is not for sale to them", request.account.actorId,
                bundleId);
        ReplyBuyCode(request, BUY_NOT_FOR_SALE);
        return;
    }
    // A bought bundle is itself kept as a holding under its own id, so this check stops a second
    // purchase even when the player lacks some of its items.
    if (request.store.InventoryAmount(request.account.actorId, bundleId) > 0) {
        ReplyBuyCode(request, BUY_NOT_FOR_SALE);
        return;
    }
    if (!LobbyShopHandlers::CanAfford(request, bundle->sale.cost)) {
        ReplyBuyCode(request, BUY_NOT_AFFORDABLE);
        return;
    }
    // The cost is taken after the last refusal, so a refused request leaves balances and inventory
    // untouched. The full price is due even if some entries are already held.
    LobbyShopHandlers::Pay(request, bundle->sale.cost);
    WireValue::Array granted;
    request.store.AddInventory(request.account.actorId, bundleId, BOUGHT_AMOUNT, request.nowMs);
    // The bundle's own id leads the list, followed by just those entries that were really added.
    // With entries A and B and A already held, the reply names the bundle and B.
    granted.push_back(LobbyShopHandlers::GrantedEntry(bundleId, BOUGHT_AMOUNT));
    for (const std::string& entry : bundle->entries) {
        // Held entries are skipped without compensation, unlike a claimed VIP item, which is
        // exchanged for diamonds.
        if (request.store.InventoryAmount(request.account.actorId, entry) > 0) {
            continue;
        }
        request.store.AddInventory(request.account.actorId, entry, BOUGHT_AMOUNT, request.nowMs);
        granted.push_back(LobbyShopHandlers::GrantedEntry(entry, BOUGHT_AMOUNT));
    }
    WireObject reply;
    reply.putInt("z", BUY_OK);
    reply.putArray("mi", std::move(granted));
    request.Reply(std::move(reply));
    // Sent after Pay has changed the account row, so these are the balances that remain after the
    // purchase.
    request.PushToCaller("uvm", LobbyShopHandlers::UserValues(request.account));
}

}  // namespace

// Has to be asked before Pay, which does no check of its own. Each part of the cost is compared
// separately, and holding exactly the amount is enough: 100 soft pays a cost of 100, 99 does not.
bool LobbyShopHandlers::CanAfford(LobbyRequest& request, const Amounts& cost) {
    const AccountRow& account = request.account;
    for (const auto& [key, amount] : cost) {
        // A key that is neither of the two currencies is an inventory id, so a price can also be
        // made of items such as crafting materials.
        const int64_t held = key == CatalogPrices::SOFT   ? account.soft
                             : key == CatalogPrices::HARD ? account.hard
                                                          : request.store.InventoryAmount(account.actorId, key);
        if (held < amount) {
            return false;
        }
    }
    return true;
}

// Expects that CanAfford has accepted the same cost, because a missing amount would simply be
// subtracted. Currency parts are collected in the account row and item parts go to the store at
// once.
void LobbyShopHandlers::Pay(LobbyRequest& request, const Amounts& cost) {
    AccountRow& account = request.account;
    for (const auto& [key, amount] : cost) {
        if (key == CatalogPrices::SOFT) {
            account.soft -= amount;
        } else if (key == CatalogPrices::HARD) {
            account.hard -= amount;
        } else {
            // Spending is an addition of a negative amount: a cost of 3 adds -3 to the holding.
            request.store.AddInventory(account.actorId, key, -amount, request.nowMs);
        }
    }
    // Saved once after the loop, so a price in both currencies is written together.
    request.store.UpdateBalances(account.actorId, account.soft, account.hard);
}

void LobbyShopHandlers::Grant(LobbyRequest& request, const std::string& id, int32_t amount) {
    AccountRow& account = request.account;
    // Currency ids credit a balance instead of creating a holding, so callers can pass either kind
    // of id. An empty id grants nothing.
    if (id == CatalogPrices::SOFT || id == CatalogPrices::HARD) {
        (id == CatalogPrices::SOFT ? account.soft : account.hard) += amount;
        request.store.UpdateBalances(account.actorId, account.soft, account.hard);
    } else if (!id.empty()) {
        request.store.AddInventory(account.actorId, id, amount, request.nowMs);
    }
}

// One element of the "mi" list: the id and how many of it were given by this request, not the
// total now held.
WireValue LobbyShopHandlers::GrantedEntry(const std::string& id, int32_t amount) {
    WireObject entry;
    entry.putText("id", id);
    entry.putInt("co", amount);
    return WireValue::FromObject(std::move(entry));
}

WireObject LobbyShopHandlers::UserValues(const AccountRow& account) {
    WireObject values;
    values.putLong("xp", account.xp);
    values.putInt("lvl", account.level);
    values.putInt("soft", account.soft);
    values.putInt("hard", account.hard);
    return values;
}

void LobbyShopHandlers::BuyItem(LobbyRequest& request) {
    const WireObject& params = request.params;
    const std::string& itemId = params.getText("ls");
    // Bundles are sent off before the price lookup because their price comes from the bundle's
    // sale row, found with FindBundle.
    if (params.getInt("cs") == BUNDLE_SPACE) {
        BuyBundle(request, itemId);
        return;
    }
    // The price is the catalogue's; the client names only the item and where it is listed.
    // The events that run for the caller patch the price, as they do in the client's catalogues.
    std::optional<CatalogPrice> price =
        request.prices.FindAt(params.getInt("cs"), itemId, request.nowMs, !request.claims.vipTier.empty());
    if (!price || !price->purchasable || !LobbyShopHandlers::MeetsBuyRules(request, *price)) {
        LogInfo("lobby: actor {} asked for {}, which is not for sale to them", request.account.actorId, itemId);
        ReplyBuyCode(request, BUY_NOT_FOR_SALE);
        return;
    }
    // Checked before the balance, so an owner hears that the item is not for sale even when they
    // could not pay. Consumables skip the check and their count grows by one with each buy.
    if (IsPermanent(*price, params.getInt("cs")) &&
        request.store.InventoryAmount(request.account.actorId, itemId) > 0) {
        LogInfo("lobby: actor {} already holds {}", request.account.actorId, itemId);
        ReplyBuyCode(request, BUY_NOT_FOR_SALE);
        return;
    }
    if (!CanAfford(request, price->cost)) {
        ReplyBuyCode(request, BUY_NOT_AFFORDABLE);
        return;
    }
    // All refusals lie above this line; from here the cost is taken and the item added before the
    // success is reported.
    Pay(request, price->cost);
    request.store.AddInventory(request.account.actorId, itemId, BOUGHT_AMOUNT, request.nowMs);
    WireObject reply;
    reply.putInt("z", BUY_OK);
    reply.putArray("mi", {GrantedEntry(itemId, BOUGHT_AMOUNT)});
    request.Reply(std::move(reply));
    request.PushToCaller("uvm", UserValues(request.account));
}

void LobbyShopHandlers::BuyExtraPhotos(LobbyRequest& request) {
    const int32_t quantity = PositiveParameter(request, EXTRA_PHOTOS_QUANTITY);
    // The price is put into the same form as a catalogue cost, so CanAfford and Pay handle it
    // unchanged. At a price of 10 for 5 photos, 25 hard become 15 and the holding grows by 5.
    const Amounts cost = {{CatalogPrices::HARD, PositiveParameter(request, EXTRA_PHOTOS_PRICE)}};
    // A missing or unusable quantity reads as 0; refusing here keeps a player from paying for
    // nothing.
    if (quantity == 0) {
        ReplyBuyCode(request, BUY_NOT_FOR_SALE);
        return;
    }
    if (!CanAfford(request, cost)) {
        ReplyBuyCode(request, BUY_NOT_AFFORDABLE);
        return;
    }
    Pay(request, cost);
    Grant(request, EXTRA_PHOTOS_ID, quantity);
    WireObject reply;
    reply.putInt("z", BUY_OK);
    reply.putArray("mi", {GrantedEntry(EXTRA_PHOTOS_ID, quantity)});
    request.Reply(std::move(reply));
    request.PushToCaller("uvm", UserValues(request.account));
}

// Only an item that the caller's record lists as granted and unclaimed is given; one held already gives the
// catalogue's diamonds instead.
void LobbyShopHandlers::ClaimVipItem(LobbyRequest& request) {
    const std::string& itemId = request.params.getText("ls");
    WireObject reply;
    // Grants are recorded by account name, while the inventory goes by actor id. The claim comes
    // before the gift, so an item that the table does not accept changes neither balance nor
    // inventory.
    if (!VipGrantsTable(request.store.database()).Claim(request.account.name, itemId)) {
        LogInfo("lobby: actor {} claims {}, which no VIP package granted them unclaimed", request.account.actorId,
                itemId);
        reply.putBool("r", false);
        request.Reply(std::move(reply));
        return;
    }
    // Has to be read before Grant adds the item, or a newly claimed item would look like one held
    // already.
    if (request.store.InventoryAmount(request.account.actorId, itemId) > 0) {
        const int32_t diamonds = PositiveParameter(request, OWNED_ITEM_DIAMONDS);
        Grant(request, CatalogPrices::HARD, diamonds);
        reply.putArray("mi", {GrantedEntry(CatalogPrices::HARD, diamonds)});
    } else {
        Grant(request, itemId, BOUGHT_AMOUNT);
        reply.putArray("mi", {GrantedEntry(itemId, BOUGHT_AMOUNT)});
    }
    reply.putBool("r", true);
    request.Reply(std::move(reply));
    request.PushToCaller("uvm", UserValues(request.account));
}

// Fills the "uvr" list of the user data, from which the client learns what it can still claim;
// reading the list claims nothing.
WireValue::Array LobbyShopHandlers::UnclaimedVipItems(LobbyRequest& request) {
    WireValue::Array unclaimed;
    for (const VipGrant& grant : VipGrantsTable(request.store.database()).Unclaimed(request.account.name)) {
        WireObject entry;
        entry.putText("ct", grant.space);
        entry.putText("ci", grant.itemId);
        unclaimed.push_back(WireValue::FromObject(std::move(entry)));
    }
    return unclaimed;
}

// Only a pet kind that the caller's record lists as granted and unclaimed is created, under a name that the naming
// rules accept; a refused name leaves the grant to be claimed with another.
void LobbyShopHandlers::ClaimVipPet(LobbyRequest& request) {
    constexpr int32_t PETS_SPACE = 13;
    const WireObject& params = request.params;
    const int32_t kindUniqueId = params.getInt("i");
    // The client sends the kind's number, whereas grants are recorded under the catalogue id, so
    // the number is translated first. An unknown number gives no kind and ends in the refusal
    // below.
    const std::optional<std::pair<std::string, const CatalogPrice*>> kind =
        request.prices.FindByUniqueId(std::string(CatalogPrices::CatalogueOfSpace(PETS_SPACE)), kindUniqueId);
    WireObject reply;
    // The order of the conditions matters: the claim stands last, so an unknown kind or a refused
    // name stops the evaluation before the grant is touched.
    const bool granted = kind && LobbyCreations::IsAcceptableName(params.getText("n")) &&
                         VipGrantsTable(request.store.database()).Claim(request.account.name, kind->first);
    if (!granted) {
        LogInfo("lobby: actor {} claims a pet of kind {}, which no VIP package granted them unclaimed, or names it "
                "against the rules",
                request.account.actorId, kindUniqueId);
        reply.putBool("r", false);
        request.Reply(std::move(reply));
        return;
    }
    // Reached only with a claimed grant, so one grant leads to one pet; the new id goes back to
    // the client under "id".
    const int32_t petId = LobbyContentHandlers::StoreNewPet(request);
    LogInfo("lobby: actor {} claims the granted pet {} of kind {}", request.account.actorId, petId, kind->first);
    reply.putBool("r", true);
    reply.putInt("id", petId);
    request.Reply(std::move(reply));
}

}  // namespace tl::backend
