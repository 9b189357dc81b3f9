#include "client/online/connections/sfs/extension/lobby/LobbyHighlightsRequests.h"

#include "base/NotBuiltYet.h"

namespace tl {

void GetRecommendedGameContentExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: lobby highlights");
}

void GetLeaderboardTopUserExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: lobby highlights");
}

void GetHighlightedTopUsersExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: lobby highlights");
}

void GetHighlightedUserContentExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: lobby highlights");
}

void GetUserLatestContentExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: lobby highlights");
}

void GetFeaturedArenaExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: lobby highlights");
}

}  // namespace tl
