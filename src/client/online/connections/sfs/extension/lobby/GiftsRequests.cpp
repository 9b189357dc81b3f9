#include "client/online/connections/sfs/extension/lobby/GiftsRequests.h"

#include "base/NotBuiltYet.h"

namespace tl {

void SendXpGiftExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: gifts");
}

void ClaimFreeGiftExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: gifts");
}

}  // namespace tl
