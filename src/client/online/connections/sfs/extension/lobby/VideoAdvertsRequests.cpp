/*
 * Reports a watched advert by its placement and stores the use count that comes back. FillParams
 * keeps the placement, ValidateCommand uses it to pick the matching reply, and ProcessResponse
 * files the count under it.
 */
#include "client/online/connections/sfs/extension/lobby/VideoAdvertsRequests.h"

#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/VideoAdsModel.h"
#include "protocol/WireValue.h"

namespace tl {

void AcquireVideoAdRewardExchange::FillParams(WireObject& params, const Value& args) {
    // The placement may come bare or as the first element of a list.
    mPlacement = args.isList() ? args[0].asText() : args.asText();
    params.putText(KEY_PLACEMENT, mPlacement);
}

bool AcquireVideoAdRewardExchange::ValidateCommand(const std::string& command, const WireObject& params) {
    return BaseRequestExchange::ValidateCommand(command, params) && params.getText(KEY_PLACEMENT) == mPlacement;
}

Value AcquireVideoAdRewardExchange::ProcessResponse(const WireObject& reply) {
    if (const Ref<UserModel>& user = GameModels::pUser) {
        user->VideoAds->UpdatePlacement(mPlacement, reply.getInt("l"));
    }
    return Value();
}

}  // namespace tl
