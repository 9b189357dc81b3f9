#include "client/online/connections/sfs/extension/lobby/BuyingAndClaimsRequests.h"

#include "base/NotBuiltYet.h"

namespace tl {

void BuyEntityExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: buying and claims");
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
