#include "client/online/connections/sfs/extension/lobby/DeletesRequests.h"

#include "base/NotBuiltYet.h"

namespace tl {

void DeleteVehicleExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: deletes");
}

void DeleteLevelExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: deletes");
}

void DeletePrefabExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: deletes");
}

void DeletePhotoExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: deletes");
}

}  // namespace tl
