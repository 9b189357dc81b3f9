#include "client/online/connections/sfs/extension/lobby/CollectsAndCollectiblesRequests.h"

#include "base/NotBuiltYet.h"

namespace tl {

void GetCollectsExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: collects and collectibles");
}

void GetHasCollectsExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: collects and collectibles");
}

void RedeemCollectiblesExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: collects and collectibles");
}

void AcquireCollectsExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: collects and collectibles");
}

void ClaimCollectsV3Exchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: collects and collectibles");
}

}  // namespace tl
