/*
 * Runs the client side of the season wheel: spins, purchases of spins and tickets, and prize
 * claims. Where a reply has a code, 0 is mirrored into the local wheel and inventory models, while
 * other codes reach the callback with no model touched. The two claims also return a state from
 * FillSend that comes back in ProcessReply, and the prize id in it decides which tickets are
 * spent.
 */
#include "client/online/connections/sfs/extension/lobby/WheelRequests.h"

#include "base/Numbers.h"
#include "client/managers/timebased/wheel/WheelSeasonManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/WheelPrizesCatalogItemCollection.h"
#include "client/online/connections/sfs/extension/lobby/GrantedPetRecord.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/progress/WheelModel.h"
#include "client/utils/collections/KeyValue.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/SeasonCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/WheelPrizeCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"

namespace tl {

void WheelSpinExchange::FillParams(WireObject& params, const Value& args) {
    params.putInt("i", args[0].asInt());
    params.putBool("v", args[1].asBool());
}

Value WheelSpinExchange::ProcessResponse(const WireObject& reply) {
    auto response = New<WheelSpinResponse>();
    response->Code = reply.getInt("c");
    response->Reward = reply.getInt("r");
    response->VipWheel = reply.getBool("v");
    // A refused spin returns here, so its reward number is never used for a lookup; the callback
    // still gets the code.
    if (response->Code != CODE_SPUN) {
        return Value(response);
    }
    // The slice is looked up in the season that is running now, whichever season the send named.
    const int32_t season = WheelSeasonManager::GetInstance()->GetSeasonUniqueId();
    // Season, wheel kind and index together pick the slice; a null slice leaves the inventory as
    // it was.
    Ref<WheelRewardCatalogItemValueObject> slice =
        CatalogsModel::pWheelRewardsCatalog->GetRewardsFromIndex(season, response->VipWheel, response->Reward);
    // Currencies, tickets and the like are no inventory entries; the server's push brings what they change.
    const bool isInventoryItem = slice && slice->RewardItem && !As<FakeCatalogItemValueObject>(slice->RewardItem);
    if (isInventoryItem && GameModels::pUser) {
        GameModels::pUser->Inventory->AddItem(slice->RewardItem, slice->Amount);
    }
    return Value(response);
}

void WheelBuySpinExchange::FillParams(WireObject& params, const Value& args) {
    params.putInt("i", args[0].asInt());
    params.putBool("h", args[1].asBool());
}

Value WheelBuySpinExchange::ProcessResponse(const WireObject& reply) {
    const int32_t code = reply.getInt("c");
    if (code == CODE_BOUGHT && GameModels::pUser) {
        const Ref<WheelModel>& wheel = GameModels::pUser->Wheel;
        // Both changes come before the dispatch, so listeners see the purchase used and the spin
        // added together.
        wheel->UseExtraSpinPurchase();
        wheel->NormalSpinsLeft += 1;
        wheel->Changed->dispatch();
    }
    return Value(code);
}

void WheelBuyTicketExchange::FillParams(WireObject& params, const Value& args) {
    params.putInt("i", args[0].asInt());
}

Value WheelBuyTicketExchange::ProcessResponse(const WireObject& reply) {
    const int32_t code = reply.getInt("c");
    const Ref<UserModel>& user = GameModels::pUser;
    // Without a user model a bought ticket changes nothing locally, but the callback still learns
    // the code.
    if (code != CODE_BOUGHT || !user) {
        return Value(code);
    }
    const Ref<WheelModel>& wheel = user->Wheel;
    Ref<WheelSeasonCatalogItemValueObject> season =
        As<WheelSeasonCatalogItemValueObject>(WheelSeasonManager::GetInstance()->GetSeason());
    if (season) {
        auto ticket = New<FakeWheelTicketCatalogItemValueObject>(season->TicketInventoryName, season->UniqueId);
        // The price is set on the class, not on this one ticket, so it is shared by the fake wheel
        // tickets.
        FakeWheelTicketCatalogItemValueObject::SetBuyCost(wheel->GetTicketPurchaseCurrency().value_or(""),
                                                          wheel->GetTicketPurchaseCost());
        user->Inventory->AddItem(ticket, 1);
    }
    // What the ticket cost, for the wheel screen; the balance itself moves by the server's push.
    wheel->CurrencyChangedInWheel->dispatch(wheel->GetTicketPurchaseCurrency().value_or(""),
                                            -static_cast<double>(wheel->GetTicketPurchaseCost()));
    // Counted last, so that the currency and cost read above are those from before this purchase.
    // A cost of 50 was announced as -50.
    wheel->TicketPurchases += 1;
    return Value(code);
}

namespace {

// The tickets that a prize costs: the first pair of its price.
void SpendTicketsOf(int32_t prizeId) {
    Ref<WheelPrizeCatalogItemValueObject> prize =
        As<WheelPrizeCatalogItemValueObject>(CatalogsModel::pWheelPrizesCatalog->GetByUniqueId(prizeId));
    if (!prize || !GameModels::pUser) {
        return;
    }
    // The pair's key is the inventory name and its value the amount: a price of 3 under "ticket"
    // consumes 3 of "ticket". A price without a first pair consumes nothing.
    if (Ref<KeyValue> tickets = prize->BuyCost()->GetFirstValue()) {
        GameModels::pUser->Inventory->Consume(tickets->pKey, ToInt32(tickets->pValue));
    }
}

}  // namespace

Value WheelClaimPetExchange::FillSend(WireObject& params, const Value& args) {
    const int32_t prizeId = args[0].asInt();
    // The pet kind goes into the record only: the server takes it from the prize.
    Ref<UserPetValueObject> pet =
        GrantedPetRecord::Prepare(args[1].asInt(), args[3].asText(), GrantedPetRecord::ColoursOf(args[2]));
    params.putInt("i", prizeId);
    GrantedPetRecord::PutClaimKeys(params, *pet);
    // The order matters to ProcessReply, which reads the prize at 0 and the pet at 1.
    return Value::MakeList({Value(prizeId), Value(pet)});
}

Value WheelClaimPetExchange::ProcessReply(const WireObject& reply, const Value& state) {
    Ref<UserPetValueObject> pet = state[1].asObjectOf<UserPetValueObject>();
    // Without its pet record the reply cannot be completed, and no tickets are spent.
    if (!pet) {
        return Value();
    }
    // The pet's id is known only from the reply on, so the record prepared at the send is
    // completed here.
    GrantedPetRecord::Complete(pet, reply.getInt("id"));
    SpendTicketsOf(state[0].asInt());
    return Value(pet);
}

Value WheelClaimItemExchange::FillSend(WireObject& params, const Value& args) {
    const int32_t prizeId = args[0].asInt();
    params.putInt("id", prizeId);
    return Value(prizeId);
}

Value WheelClaimItemExchange::ProcessReply(const WireObject& reply, const Value& state) {
    // This reply carries its code under "z", unlike the spin and purchase replies, which use "c".
    const int32_t code = reply.getInt("z");
    if (code != CODE_CLAIMED) {
        return Value(code);
    }
    // The tickets to spend follow from the prize kept at the send, the granted goods from the
    // reply itself.
    SpendTicketsOf(state.asInt());
    if (GameModels::pUser) {
        GameModels::pUser->Inventory->AddFromPurchase(reply);
    }
    return Value(code);
}

}  // namespace tl
