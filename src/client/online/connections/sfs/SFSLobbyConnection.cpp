#include "client/online/connections/sfs/SFSLobbyConnection.h"

#include "base/Log.h"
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
    Ref<SFSLobbyConnection> self(this);
    const Ref<DistributorService>& distributor = ServiceManager::pDistributorService;
    Ref<ServerInfo> node = distributor ? distributor->pServerInfo : nullptr;
    // Two parts of the game may log in at once (a reconnection, and a room join that finds the lobby down): the
    // login that is stopped here leaves its callers waiting for this one, never for good. Stopping it may dispose
    // the connection, which forgets them, so they are taken first.
    std::vector<LoginWaiter> waiters = std::exchange(mLoginWaiters, {});
    waiters.push_back({success, error});
    if (mLoggingIn) {
        LogInfo("lobby connection: a login under way begins again; its callers wait for the new one");
    }
    if (mHandshake) {
        mHandshake->Stop();
    }
    mLoginWaiters = std::move(waiters);
    mLoggingIn = true;
    mHandshake = New<SmartfoxLobbyServerConnection>(Bind(this, &SFSLobbyConnection::OnNewConnectionSuccess),
                                                    Bind(this, &SFSLobbyConnection::OnLoginFailed), node, -1, userName,
                                                    site, accessToken, profileId);
    Ref<SmartfoxLobbyServerConnection> handshake = mHandshake;
    handshake->Execute();
    setConnectionCallback(Bind(this, &SFSLobbyConnection::OnLoggedIn));
    for (const char* command : LOBBY_STANDING_RECEIVERS) {
        RegisterGameEventReceive(command);
    }
}

void SFSLobbyConnection::OnLoggedIn() {
    Ref<SFSLobbyConnection> self(this);
    mLoggingIn = false;
    for (const LoginWaiter& waiter : std::exchange(mLoginWaiters, {})) {
        if (waiter.success) {
            waiter.success();
        }
    }
}

void SFSLobbyConnection::OnLoginFailed(const Ref<ServerError>& error) {
    Ref<SFSLobbyConnection> self(this);
    mLoggingIn = false;
    for (const LoginWaiter& waiter : std::exchange(mLoginWaiters, {})) {
        if (waiter.error) {
            waiter.error(error);
        }
    }
}

void SFSLobbyConnection::DisposeConnection() {
    SFSConnection::DisposeConnection();
    if (Ref<SmartfoxLobbyServerConnection> handshake = std::exchange(mHandshake, nullptr)) {
        handshake->Stop();
    }
    RemoveConnectionCallback();
    // Whoever disposes the connection has decided what its loss means: the callers of its login hear nothing.
    mLoginWaiters.clear();
    mLoggingIn = false;
}

}  // namespace tl
