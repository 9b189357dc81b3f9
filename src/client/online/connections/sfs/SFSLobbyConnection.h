#pragma once

#include <string>
#include <vector>

#include "client/online/connections/sfs/SFSConnection.h"

namespace tl {

class ServerError;
class SmartfoxLobbyServerConnection;

/// The lobby connection, one for the session: its login handshake and its standing push receivers.
class SFSLobbyConnection final : public SFSConnection {
public:
    using SFSConnection::SFSConnection;

    /// Logs in on the lobby server node that the distributor last gave. A login still under way starts again with
    /// these credentials, and whoever waited for it hears how the new one ends, beside this caller.
    void ConnectToLobby(const std::string& userName, const std::string& site, const std::string& accessToken,
                        const std::string& profileId, const Callback<void()>& success,
                        const Callback<void(const Ref<ServerError>&)>& error);
    /// Whether a login has begun and not ended: its socket may be up while the server does not take requests yet.
    bool isLoggingIn() const { return mLoggingIn; }
    void DisposeConnection() override;

private:
    /// One caller of a login under way.
    struct LoginWaiter {
        Callback<void()> success;
        Callback<void(const Ref<ServerError>&)> error;
    };

    void OnLoggedIn();
    void OnLoginFailed(const Ref<ServerError>& error);

    Ref<SmartfoxLobbyServerConnection> mHandshake;
    std::vector<LoginWaiter> mLoginWaiters;
    bool mLoggingIn = false;
};

}  // namespace tl
