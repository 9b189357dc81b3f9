#include "backend/lobby/LobbyHandlers.h"

#include "backend/store/CatalogPrices.h"
#include "base/Log.h"

namespace tl::backend {
namespace {

// Result codes of a buy; 0 is the only success.
constexpr int32_t BUY_OK = 0;
constexpr int32_t BUY_NOT_FOR_SALE = 1;
constexpr int32_t BUY_NOT_AFFORDABLE = 2;
constexpr int32_t BOUGHT_AMOUNT = 1;

bool CanAfford(LobbyRequest& request, const CatalogPrice& price) {
    const AccountRow& account = request.account;
    for (const auto& [key, amount] : price.cost) {
        const int64_t held = key == CatalogPrices::SOFT   ? account.soft
                             : key == CatalogPrices::HARD ? account.hard
                                                          : request.store.InventoryAmount(account.actorId, key);
        if (held < amount) {
            return false;
        }
    }
    return true;
}

void Pay(LobbyRequest& request, const CatalogPrice& price) {
    AccountRow& account = request.account;
    for (const auto& [key, amount] : price.cost) {
        if (key == CatalogPrices::SOFT) {
            account.soft -= amount;
        } else if (key == CatalogPrices::HARD) {
            account.hard -= amount;
        } else {
            request.store.AddInventory(account.actorId, key, -amount, request.nowMs);
        }
    }
    request.store.UpdateBalances(account.actorId, account.soft, account.hard);
}

void ReplyBuyCode(LobbyRequest& request, int32_t code) {
    WireObject reply;
    reply.putInt("z", code);
    request.Reply(std::move(reply));
}

}  // namespace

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
    // The price is the catalogue's; the client names only the item and where it is listed.
    // The events that run for the caller patch the price, as they do in the client's catalogues.
    std::optional<CatalogPrice> price =
        request.prices.FindAt(params.getInt("cs"), itemId, request.nowMs, !request.claims.vipTier.empty());
    if (!price || !price->purchasable) {
        LogInfo("lobby: actor {} asked for {}, which is not for sale", request.account.actorId, itemId);
        ReplyBuyCode(request, BUY_NOT_FOR_SALE);
        return;
    }
    if (!CanAfford(request, *price)) {
        ReplyBuyCode(request, BUY_NOT_AFFORDABLE);
        return;
    }
    Pay(request, *price);
    request.store.AddInventory(request.account.actorId, itemId, BOUGHT_AMOUNT, request.nowMs);
    WireObject bought;
    bought.putText("id", itemId);
    bought.putInt("co", BOUGHT_AMOUNT);
    WireObject reply;
    reply.putInt("z", BUY_OK);
    reply.putArray("mi", {WireValue::FromObject(std::move(bought))});
    request.Reply(std::move(reply));
    request.PushToCaller("uvm", UserValues(request.account));
}

}  // namespace tl::backend
