#include "client/online/connections/sfs/extension/lobby/ContentUpdatesRequests.h"

#include "base/NotBuiltYet.h"

namespace tl {

void ContentUpdateNameExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: content updates");
}

void ContentUpdateModifiedOnRequest::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: content updates");
}

void PublishContentExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: content updates");
}

void UsePrefabExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: content updates");
}

}  // namespace tl
