/*
 * Fetches, acquires and claims the player's waiting rewards, and redeems collectibles. The two
 * queries write their replies into the user's collects model and give the callback an empty Value,
 * so the data is read from the model. Acquire and claim override Apply to look at "r" before the
 * base class handles the reply.
 */
#include "client/online/connections/sfs/extension/lobby/CollectsAndCollectiblesRequests.h"

#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/CollectValueObject.h"
#include "client/online/models/progress/CollectsModel.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "protocol/WireValue.h"

namespace tl {

void GetCollectsExchange::FillParams(WireObject&, const Value&) {}

Value GetCollectsExchange::ProcessResponse(const WireObject& reply) {
    // Without a user the reply is dropped, yet the empty Value is still returned.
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

void RedeemCollectiblesExchange::FillParams(WireObject& params, const Value& args) {
    // An argument of another type, or none, leaves "u" out of the request.
    if (Ref<BaseCatalogItemValueObject> collectible = args[0].asObjectOf<BaseCatalogItemValueObject>()) {
        params.putInt("u", collectible->UniqueId);
    }
}

void AcquireCollectsExchange::FillParams(WireObject& params, const Value& args) {
    if (Ref<CollectValueObject> collect = args[0].asObjectOf<CollectValueObject>()) {
        params.putInt("m", collect->CollectType);
    }
}

// The test comes before the base call, because the base call is what leads a granted reply on to
// its normal handling.
void AcquireCollectsExchange::Apply(const std::string& command, const WireObject& params) {
    // As for a claim: a refusal is the error alone.
    if (!params.getBool("r")) {
        HandleException(nullptr);
        return;
    }
    BaseRequestExchange::Apply(command, params);
}

void ClaimCollectsV3Exchange::FillParams(WireObject& params, const Value& args) {
    WireValue::Array types;
    for (const Value& type : args.asList()) {
        types.push_back(WireValue::Int(type.asInt()));
    }
    // The key "t" is left out for an empty list instead of being sent as an empty array. The types
    // 2 and 5 travel as "t" = [2, 5].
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
