#include "client/online/connections/sfs/extension/lobby/WheelRequests.h"

#include "base/NotBuiltYet.h"
#include "client/managers/timebased/wheel/WheelSeasonManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/WheelPrizesCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/WheelPrizeCatalogItemValueObject.h"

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
    if (response->Code != CODE_SPUN) {
        return Value(response);
    }
    // The slice is looked up in the season that is running now, whichever season the send named.
    const int32_t season = WheelSeasonManager::GetInstance()->GetSeasonUniqueId();
    Ref<WheelRewardCatalogItemValueObject> slice =
        CatalogsModel::pWheelRewardsCatalog->GetRewardsFromIndex(season, response->VipWheel, response->Reward);
    // Currencies, tickets and the like are no inventory entries; the server's push brings what they change.
    const bool isInventoryItem = slice && slice->RewardItem && !As<FakeCatalogItemValueObject>(slice->RewardItem);
    if (isInventoryItem && GameModels::pUser) {
        GameModels::pUser->Inventory->AddItem(slice->RewardItem, slice->Amount);
    }
    return Value(response);
}

void WheelBuySpinExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: wheel");
}

void WheelBuyTicketExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: wheel");
}

void WheelClaimPetExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: wheel");
}

void WheelClaimItemExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: wheel");
}

}  // namespace tl
