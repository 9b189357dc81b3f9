#include "client/online/connections/sfs/extension/worlditems/WorldItemMessages.h"

#include "base/NotBuiltYet.h"

namespace tl {

void WorldItemsInteractWithDoorRequest::FillParams(WireObject&, const Value&) {
    NotBuiltYet("social-item and door messages");
}

void PlacePlayerEffectRequest::FillParams(WireObject&, const Value&) {
    NotBuiltYet("social-item and door messages");
}

void PlaceRoomItemRequest::FillParams(WireObject&, const Value&) {
    NotBuiltYet("social-item and door messages");
}

void PlaceRoomEffectRequest::FillParams(WireObject&, const Value&) {
    NotBuiltYet("social-item and door messages");
}

void InteractWithItemRequest::FillParams(WireObject&, const Value&) {
    NotBuiltYet("social-item and door messages");
}

void ClearPlayerEffectRequest::FillParams(WireObject&, const Value&) {
    NotBuiltYet("social-item and door messages");
}

void WorldItemsInteractWithDoorReceiver::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("social-item and door messages");
}

void PlacePlayerEffectReceiver::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("social-item and door messages");
}

void PlaceRoomItemReceiver::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("social-item and door messages");
}

void PlaceRoomEffectReceiver::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("social-item and door messages");
}

void InteractWithItemReceiver::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("social-item and door messages");
}

void ClearPlayerEffectReceiver::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("social-item and door messages");
}

}  // namespace tl
