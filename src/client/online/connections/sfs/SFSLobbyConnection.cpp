#include "client/online/connections/sfs/SFSLobbyConnection.h"

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/distribution/DistributorService.h"
#include "client/online/smartfox/SmartfoxLobbyServerConnection.h"

namespace tl {
namespace {

// The lobby's standing receivers, registered without callbacks: they act on the models themselves.
constexpr const char* LOBBY_STANDING_RECEIVERS[] = {
    SFSCommand::MODERATION_CONTENT_DELETED, SFSCommand::MODERATION_USER_BEHAVIOR_CHANGED,
    SFSCommand::PURCHASE_ASYNC_PROCESS,     SFSCommand::SERVER_TO_CLIENT_ACTION,
    SFSCommand::DISCONNECT_WITH_REASON,     SFSCommand::PLAYER_VARIABLES,
    SFSCommand::USER_PERMISSIONS_CHANGED,
};

}  // namespace

void SFSLobbyConnection::ConnectToLobby(const std::string& userName, const std::string& site,
                                        const std::string& accessToken, const std::string& profileId,
                                        const Callback<void()>& success,
                                        const Callback<void(const Ref<ServerError>&)>& error) {
    const Ref<DistributorService>& distributor = ServiceManager::pDistributorService;
    Ref<ServerInfo> node = distributor ? distributor->pServerInfo : nullptr;
    if (mHandshake) {
        mHandshake->Stop();
    }
    mHandshake = New<SmartfoxLobbyServerConnection>(Bind(this, &SFSLobbyConnection::OnNewConnectionSuccess), error,
                                                    node, -1, userName, site, accessToken, profileId);
    Ref<SmartfoxLobbyServerConnection> handshake = mHandshake;
    handshake->Execute();
    setConnectionCallback(success);
    for (const char* command : LOBBY_STANDING_RECEIVERS) {
        RegisterGameEventReceive(command);
    }
}

void SFSLobbyConnection::DisposeConnection() {
    SFSConnection::DisposeConnection();
    if (Ref<SmartfoxLobbyServerConnection> handshake = std::exchange(mHandshake, nullptr)) {
        handshake->Stop();
    }
    RemoveConnectionCallback();
}

}  // namespace tl
