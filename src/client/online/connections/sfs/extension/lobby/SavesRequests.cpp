#include "client/online/connections/sfs/extension/lobby/SavesRequests.h"

#include "base/NotBuiltYet.h"

namespace tl {

void CreateOrUpdateLevelExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: saves");
}

void CreateOrUpdateVehicleExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: saves");
}

void CreateOrUpdatePrefabExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: saves");
}

void CreateOrUpdatePhotoExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: saves");
}

void UpdatePetExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: saves");
}

}  // namespace tl
