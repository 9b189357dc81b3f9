/*
 * Each of these four requests writes a single integer, the id taken from the first send argument,
 * under a key of its own; they differ only in key and command.
 */
#include "client/online/connections/sfs/extension/lobby/DeletesRequests.h"

namespace tl {

void DeleteVehicleExchange::FillParams(WireObject& params, const Value& args) {
    params.putInt("vid", args[0].asInt());
}

void DeleteLevelExchange::FillParams(WireObject& params, const Value& args) {
    params.putInt("yt", args[0].asInt());
}

void DeletePrefabExchange::FillParams(WireObject& params, const Value& args) {
    params.putInt("pid", args[0].asInt());
}

void DeletePhotoExchange::FillParams(WireObject& params, const Value& args) {
    params.putInt("phid", args[0].asInt());
}

}  // namespace tl
