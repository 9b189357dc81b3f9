#include "client/online/connections/sfs/extension/lobby/ContentDetailsRequests.h"

#include "base/NotBuiltYet.h"

namespace tl {

void GetBattleLevelExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: content details");
}

void GetVehicleContentSelectorExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: content details");
}

void GetVehicleExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: content details");
}

void GetPrefabDetailsExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: content details");
}

void GetVehicleDetailsExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: content details");
}

void GetLevelDetailsExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: content details");
}

void GetPetDetailsExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: content details");
}

void GetPhotoDetailsExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: content details");
}

void GetHomeDetailsExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: content details");
}

void GetSelectedHomeDetailsExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: content details");
}

void GetBlockPaintingDetailsExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: content details");
}

void GetPrefabChunkDataExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: content details");
}

}  // namespace tl
