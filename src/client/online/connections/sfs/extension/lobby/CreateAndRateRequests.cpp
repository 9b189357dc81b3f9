#include "client/online/connections/sfs/extension/lobby/CreateAndRateRequests.h"

#include "base/NotBuiltYet.h"

namespace tl {

void CreateRateGetContentExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: create-and-rate");
}

void CreateRateStopPlayingRequest::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: create-and-rate");
}

void CreateRateVoteExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: create-and-rate");
}

}  // namespace tl
