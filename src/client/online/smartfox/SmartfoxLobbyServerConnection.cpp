/*
 * Supplies the lobby's part of the shared login handshake: client version and system for the login
 * object, the player's status for the request after login, and the handling of the time reply.
 * That reply sets the connection's clock and leads straight to success, which announces the
 * changed lobby and informs the quests before the base finishes.
 */
#include "client/online/smartfox/SmartfoxLobbyServerConnection.h"

#include "client/config/OSConfig.h"
#include "client/config/Version.h"
#include "client/managers/quest/QuestManager.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/VipModel.h"

namespace tl {

Ref<SFSConnection> SmartfoxLobbyServerConnection::GetConnection() const {
    return persistentConnection();
}

void SmartfoxLobbyServerConnection::OnFillCustomLoginObject(WireObject& loginObject) {
    loginObject.putText(LOGIN_PARAM_GAME_VERSION, Version::GameVersion);
    loginObject.putText(LOGIN_PARAM_OS, OSConfig::GetOS());
}

void SmartfoxLobbyServerConnection::FillPostLoginRequest(WireObject& params) {
    const Ref<UserModel>& user = GameModels::pUser;
    std::optional<std::string> tier = user && user->Vip ? user->Vip->Tier : std::nullopt;
    // No user, no `Vip` and an empty tier all send "N/A", so the key is present in each request.
    params.putText(POST_LOGIN_VIP_TIER, tier && !tier->empty() ? *tier : std::string(NOT_AVAILABLE));
    params.putInt(POST_LOGIN_MODERATOR, user && user->IsModerator ? 1 : 0);
}

void SmartfoxLobbyServerConnection::OnExtensionRequest(const std::string& command, const WireObject& params) {
    if (command != SFSCommand::GET_SERVER_TIME) {
        return;  // an error return too: a failed "jv" ends by the time-out
    }
    GetConnection()->SetServertime(static_cast<double>(params.getLong(SERVER_TIME_KEY)));
    // No room is joined; this is called directly because it is the shared way to success, which
    // also removes listeners and time-out.
    OnRoomJoin();
}

void SmartfoxLobbyServerConnection::ProcessSuccess() {
    const Ref<ConnectionController>& controller = ConnectionController::GetInstance();
    if (!controller->pLobbyConnectionChanged->isEmpty()) {
        // Listeners and the quest manager run before the base's success step, so their work is
        // done by then.
        controller->pLobbyConnectionChanged->dispatch();
    }
    QuestManager::GetInstance()->OnLobbyLoggedIn();
    BaseSmartfoxConnection::ProcessSuccess();
}

}  // namespace tl
