#include "client/online/connections/sfs/extension/lobby/SnapshotsRequests.h"

#include "base/NotBuiltYet.h"

namespace tl {

void UpdateContentSnapshotExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: snapshots");
}

void UpdateUserSnapshotExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: snapshots");
}

void UpdateReportSnapshotExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: snapshots");
}

}  // namespace tl
