#include "client/online/connections/sfs/extension/lobby/PlayerAndSettingsRequests.h"

#include "base/NotBuiltYet.h"

namespace tl {

void GetUserVehiclesExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: player and settings");
}

void GetUserDataExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: player and settings");
}

void UpdateUserSettingsRequest::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: player and settings");
}

void GetUserProfileExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: player and settings");
}

void ValidateVipActionRequest::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: player and settings");
}

void UpdateTutorialStepsRequest::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: player and settings");
}

void UpdateSceneSessionTimeRequest::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: player and settings");
}

void UpdateCurrentlyPlayingSceneRequest::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: player and settings");
}

void TogglePrivateRoomRequest::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: player and settings");
}

}  // namespace tl
