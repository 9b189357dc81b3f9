#include "client/online/connections/sfs/extension/lobby/TagsRequests.h"

#include "base/NotBuiltYet.h"

namespace tl {

void AddRemoveTaggedVehicleExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: tags");
}

void AddRemoveTaggedLevelExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: tags");
}

void AddRemoveTaggedPrefabExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: tags");
}

void AddRemoveTaggedPhotoExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: tags");
}

void AddRemoveTaggedHomeExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: tags");
}

void AddRemoveTaggedBlockPaintingExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: tags");
}

}  // namespace tl
