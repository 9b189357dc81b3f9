#include "client/online/connections/sfs/extension/lobby/LeaderboardsRequests.h"

#include "base/NotBuiltYet.h"

namespace tl {

void GetLeaderboardExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: leaderboards");
}

void GetLeaderboardUserDataExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: leaderboards");
}

}  // namespace tl
