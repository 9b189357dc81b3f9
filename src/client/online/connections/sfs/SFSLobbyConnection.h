#pragma once

#include <string>

#include "client/online/connections/sfs/SFSConnection.h"

namespace tl {

class SmartfoxLobbyServerConnection;

/// The lobby connection, one for the session: its login handshake and its standing push receivers.
class SFSLobbyConnection final : public SFSConnection {
public:
    using SFSConnection::SFSConnection;

    /// Logs in on the lobby server node that the distributor last gave.
    void ConnectToLobby(const std::string& userName, const std::string& site, const std::string& accessToken,
                        const std::string& profileId, const Callback<void()>& success,
                        const Callback<void(const Ref<ServerError>&)>& error);
    void DisposeConnection() override;

private:
    Ref<SmartfoxLobbyServerConnection> mHandshake;
};

}  // namespace tl
