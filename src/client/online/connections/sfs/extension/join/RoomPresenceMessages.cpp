#include "client/online/connections/sfs/extension/join/RoomPresenceMessages.h"

#include "base/NotBuiltYet.h"

namespace tl {

void LeaveGameSend::FillParams(WireObject&, const Value&) {
    NotBuiltYet("room presence messages");
}

void CharacterPositionSend::FillParams(WireObject&, const Value&) {
    NotBuiltYet("room presence messages");
}

void ChangeVehicleSend::FillParams(WireObject&, const Value&) {
    NotBuiltYet("room presence messages");
}

void PlayerTeleportConfirmationRequest::FillParams(WireObject&, const Value&) {
    NotBuiltYet("room presence messages");
}

void ServerToClientActionReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("room presence messages");
}

void CharacterPositionReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("room presence messages");
}

void LeaveGameReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("room presence messages");
}

void OtherEnterGameReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("room presence messages");
}

void OtherChangeVehicleReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("room presence messages");
}

void PlayerPropertyReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("room presence messages");
}

void WorldItemUpdateReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("room presence messages");
}

void BaseGameInitialReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("room presence messages");
}

void DeathmatchInitialReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("room presence messages");
}

}  // namespace tl
