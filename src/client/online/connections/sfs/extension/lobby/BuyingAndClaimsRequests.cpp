#include "client/online/connections/sfs/extension/lobby/BuyingAndClaimsRequests.h"

#include "base/NotBuiltYet.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/services/BuyType.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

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
    if (code != CODE_BOUGHT || !item) {
        return Value(code);
    }
    if (const Ref<UserModel>& user = GameModels::pUser) {
        user->Inventory->AddFromPurchase(reply);
    }
    if (Ref<GameAction> action = item->GetBuyAction()) {
        action->DispatchWithParams(Value(item));
    }
    GameAction::BUY_GAME_CONTENT->DispatchWithParams(Value(item));
    return Value(code);
}

void BuyExtraPhotosExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: buying and claims");
}

void ClaimVipPurchasedItemExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: buying and claims");
}

void ClaimVipPurchasedPetExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: buying and claims");
}

}  // namespace tl
