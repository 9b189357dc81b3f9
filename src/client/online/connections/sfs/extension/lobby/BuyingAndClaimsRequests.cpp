/*
 * Sends purchases and VIP claims to the server and brings what was granted into the player's
 * models. In the queued exchanges, the Value that FillSend returns comes back as the state of
 * ProcessReply, which is how a reply finds the item or pet of its own send. Purchases report a
 * result code and the item claim a bool, while the pet claim hands over the finished pet record.
 * Granted catalogue entries are read from the reply itself by the inventory.
 */
#include "client/online/connections/sfs/extension/lobby/BuyingAndClaimsRequests.h"

#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/connections/sfs/extension/lobby/GrantedPetRecord.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/services/BuyType.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"

namespace tl {

// Without an item the request still goes out, with 0 for "oa" and "cs" and an empty "ls".
Value BuyEntityExchange::FillSend(WireObject& params, const Value& args) {
    Ref<BaseCatalogItemValueObject> item = args[0].asObjectOf<BaseCatalogItemValueObject>();
    const BuyType* buyType = item ? item->GetBuyType() : nullptr;
    const CatalogSpace* space = item ? item->catalogSpace() : nullptr;
    // Only the number of the buy type travels; its text stays on the client.
    params.putInt("oa", buyType ? buyType->value : 0);
    params.putText("ls", item ? item->Id : std::string());
    params.putInt("cs", space ? space->Value : 0);
    return Value(item);
}

Value BuyEntityExchange::ProcessReply(const WireObject& reply, const Value& state) {
    const int32_t code = reply.getInt("z");
    Ref<BaseCatalogItemValueObject> item = state.asObjectOf<BaseCatalogItemValueObject>();
    // The item is needed as well as the code, since the steps below dispatch it.
    if (code != CODE_BOUGHT || !item) {
        return Value(code);
    }
    // The inventory is filled before the actions are dispatched, so their listeners already find
    // the bought entries there.
    if (const Ref<UserModel>& user = GameModels::pUser) {
        user->Inventory->AddFromPurchase(reply);
    }
    // An item may have no buy action of its own; BUY_GAME_CONTENT follows in either case.
    if (Ref<GameAction> action = item->GetBuyAction()) {
        action->DispatchWithParams(Value(item));
    }
    GameAction::BUY_GAME_CONTENT->DispatchWithParams(Value(item));
    return Value(code);
}

void BuyExtraPhotosExchange::FillParams(WireObject&, const Value&) {}

Value BuyExtraPhotosExchange::ProcessResponse(const WireObject& reply) {
    const int32_t code = reply.getInt("z");
    if (code == CODE_BOUGHT && GameModels::pUser) {
        GameModels::pUser->Inventory->AddFromPurchase(reply);
    }
    return Value(code);
}

Value ClaimVipPurchasedItemExchange::FillSend(WireObject& params, const Value& args) {
    Ref<BaseCatalogItemValueObject> item = args[0].asObjectOf<BaseCatalogItemValueObject>();
    const CatalogSpace* space = item ? item->catalogSpace() : nullptr;
    params.putText("ls", item ? item->Id : std::string());
    params.putInt("cs", space ? space->Value : 0);
    return Value(item);
}

// The state goes unused here: the entries to add come from the reply, and the callback gets the
// bare flag.
Value ClaimVipPurchasedItemExchange::ProcessReply(const WireObject& reply, const Value&) {
    const bool granted = reply.getBool("r");
    if (granted && GameModels::pUser) {
        GameModels::pUser->Inventory->AddFromPurchase(reply);
    }
    return Value(granted);
}

Value ClaimVipPurchasedPetExchange::FillSend(WireObject& params, const Value& args) {
    Ref<BaseCatalogItemValueObject> kind = args[0].asObjectOf<BaseCatalogItemValueObject>();
    // The arguments arrive as (kind, colours, name), but Prepare takes the name before the
    // colours. A missing kind gives the id 0.
    Ref<UserPetValueObject> pet =
        GrantedPetRecord::Prepare(kind ? kind->UniqueId : 0, args[2].asText(), GrantedPetRecord::ColoursOf(args[1]));
    params.putInt("i", pet->CatalogUniqueId);
    GrantedPetRecord::PutClaimKeys(params, *pet);
    return Value(pet);
}

Value ClaimVipPurchasedPetExchange::ProcessReply(const WireObject& reply, const Value& state) {
    Ref<UserPetValueObject> pet = state.asObjectOf<UserPetValueObject>();
    if (!reply.getBool("r") || !pet) {
        return Value();
    }
    // The record was prepared at send time and still lacks its server id, which "id" now supplies.
    GrantedPetRecord::Complete(pet, reply.getInt("id"));
    return Value(pet);
}

}  // namespace tl
