#pragma once

#include "client/online/smartfox/BaseSmartfoxConnection.h"

namespace tl {

/// The lobby's login handshake: zone "Tessaloom", no room; it ends at the "jv" reply.
class SmartfoxLobbyServerConnection final : public BaseSmartfoxConnection {
public:
    static constexpr const char* ZONE_NAME = "Tessaloom";
    static constexpr const char* POST_LOGIN_VIP_TIER = "nv";
    static constexpr const char* POST_LOGIN_MODERATOR = "m";

    using BaseSmartfoxConnection::BaseSmartfoxConnection;

protected:
    Ref<SFSConnection> GetConnection() const override;
    std::string zoneName() const override { return ZONE_NAME; }
    void OnFillCustomLoginObject(WireObject& loginObject) override;
    void FillPostLoginRequest(WireObject& params) override;
    void OnExtensionRequest(const std::string& command, const WireObject& params) override;
    void ProcessSuccess() override;
};

}  // namespace tl
