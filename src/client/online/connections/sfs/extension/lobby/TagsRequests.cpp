/*
 * Packs an action, a tag type and an id into the parameters of six tag requests. The argument
 * order is the same throughout, but the keys are not, so only three of them share a helper.
 */
#include "client/online/connections/sfs/extension/lobby/TagsRequests.h"

namespace tl {
namespace {

// The tag requests of worlds, robots and prefabs share their keys: action, tag type, content id.
void PutContentTag(WireObject& params, const Value& args) {
    params.putInt("a", args[0].asInt());
    params.putInt("t", args[1].asInt());
    params.putInt("ci", args[2].asInt());
}

}  // namespace

void AddRemoveTaggedVehicleExchange::FillParams(WireObject& params, const Value& args) {
    PutContentTag(params, args);
}

void AddRemoveTaggedLevelExchange::FillParams(WireObject& params, const Value& args) {
    PutContentTag(params, args);
}

void AddRemoveTaggedPrefabExchange::FillParams(WireObject& params, const Value& args) {
    PutContentTag(params, args);
}

void AddRemoveTaggedPhotoExchange::FillParams(WireObject& params, const Value& args) {
    params.putInt("a", args[0].asInt());
    params.putInt("t", args[1].asInt());
    // A photo's id has its own key, "p", which is why PutContentTag cannot serve here.
    params.putInt("p", args[2].asInt());
}

void AddRemoveTaggedHomeExchange::FillParams(WireObject& params, const Value& args) {
    params.putInt("a", args[0].asInt());
    // Homes are the one request whose tag type goes under "tt" instead of "t".
    params.putInt("tt", args[1].asInt());
    params.putInt("hid", args[2].asInt());
}

void AddRemoveTaggedBlockPaintingExchange::FillParams(WireObject& params, const Value& args) {
    params.putInt("a", args[0].asInt());
    params.putInt("t", args[1].asInt());
    params.putInt("bp", args[2].asInt());
}

}  // namespace tl
