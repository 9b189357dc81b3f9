#include "client/online/connections/sfs/extension/lobby/ParkourRequests.h"

#include "base/NotBuiltYet.h"

namespace tl {

void GetParkourFriendRecordsExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: parkour");
}

void GetParkourLevelRecordsExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: parkour");
}

void ParkourGetTutorialProgressExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: parkour");
}

}  // namespace tl
