/*
 * Works out a time-dependent state once after construction and again at each lobby connection
 * change, through the subclass's InitByTime.
 */
#include "client/managers/timebased/TimeBasedManager.h"

#include "client/config/OSConfig.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"

namespace tl {

void TimeBasedManager::OnConstructed() {
    CalculateCurrentStatus();
    ConnectionController::GetInstance()->pLobbyConnectionChanged->add(
        Bind(this, &TimeBasedManager::OnLobbyConnectionChanged));
}

void TimeBasedManager::OnLobbyConnectionChanged() {
    CalculateCurrentStatus();
}

void TimeBasedManager::CalculateCurrentStatus() {
    InitByTime(GetCurrentTime());
}

double TimeBasedManager::GetCurrentTime() const {
    const Ref<SFSLobbyConnection> lobby = persistentConnection();
    // A lobby object may exist without being connected; the device clock then stands in for the
    // server's.
    if (lobby && lobby->IsConnectedToServer()) {
        return lobby->GetServerUtcTime();
    }
    return static_cast<double>(OSConfig::GetDeviceTime());
}

}  // namespace tl
