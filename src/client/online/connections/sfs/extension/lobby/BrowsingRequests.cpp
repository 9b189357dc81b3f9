#include "client/online/connections/sfs/extension/lobby/BrowsingRequests.h"

#include "base/NotBuiltYet.h"

namespace tl {

void GetUserCollectiblesHistoryExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: browsing");
}

void GetUserCollectiblesHistoryExchangeByTag::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: browsing");
}

void GetUserPetsExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: browsing");
}

void GetModerationBrowserContentExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: browsing");
}

void GetBrowserContentExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: browsing");
}

void SearchBrowserContentExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: browsing");
}

}  // namespace tl
