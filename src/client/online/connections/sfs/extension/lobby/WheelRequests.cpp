#include "client/online/connections/sfs/extension/lobby/WheelRequests.h"

#include "base/NotBuiltYet.h"

namespace tl {

void WheelSpinExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: wheel");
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
