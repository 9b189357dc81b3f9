#include "client/online/connections/sfs/extension/lobby/CollectsAndCollectiblesRequests.h"

#include "base/NotBuiltYet.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/CollectsModel.h"

namespace tl {

void GetCollectsExchange::FillParams(WireObject&, const Value&) {}

Value GetCollectsExchange::ProcessResponse(const WireObject& reply) {
    if (const Ref<UserModel>& user = GameModels::pUser) {
        user->Collects->FillWith(reply);
    }
    return Value();
}

void GetHasCollectsExchange::FillParams(WireObject&, const Value&) {}

Value GetHasCollectsExchange::ProcessResponse(const WireObject& reply) {
    if (const Ref<UserModel>& user = GameModels::pUser) {
        user->Collects->FillHasAny(reply);
    }
    return Value();
}

void RedeemCollectiblesExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: collects and collectibles");
}

void AcquireCollectsExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: collects and collectibles");
}

void ClaimCollectsV3Exchange::FillParams(WireObject& params, const Value& args) {
    WireValue::Array types;
    for (const Value& type : args.asList()) {
        types.push_back(WireValue::Int(type.asInt()));
    }
    if (!types.empty()) {
        params.putArray("t", std::move(types));
    }
}

void ClaimCollectsV3Exchange::Apply(const std::string& command, const WireObject& params) {
    // A refusal is the error alone: calling the success callback after it would report a claim that failed.
    if (!params.getBool("r")) {
        HandleException(nullptr);
        return;
    }
    BaseRequestExchange::Apply(command, params);
}

}  // namespace tl
