#pragma once

#include "base/Value.h"
#include "client/online/smartfox/BaseSmartfoxConnection.h"

namespace tl {

class GameInstanceAggregate;
class SFSGameConnection;

/// A game room's login handshake: it asks the lobby ("hj") which host serves the room, logs in to the zone
/// "TessaloomBattle" there and ends when the server has put the player into the room. Its time-out runs from the
/// question on.
class SmartfoxGameServerConnection final : public BaseSmartfoxConnection {
public:
    static constexpr const char* ZONE_NAME = "TessaloomBattle";

    SmartfoxGameServerConnection(const Ref<SFSGameConnection>& connection, Callback<void()> success,
                                 Callback<void(const Ref<ServerError>&)> error, Ref<GameInstanceAggregate> aggregate,
                                 int32_t behaviour);

    void Execute() override;
    void Stop() override;

protected:
    Ref<SFSConnection> GetConnection() const override;
    std::string zoneName() const override { return ZONE_NAME; }
    void OnFillCustomLoginObject(WireObject& loginObject) override;
    bool IsDataValid() const override;
    void OnExtensionRequest(const std::string& command, const WireObject& params) override;
    void ProcessError(const Ref<ServerError>& error) override;

private:
    void OnLobbyDown();
    void StopLobbyDownWait();
    void OnRoomHost(const Value& reply);
    void OnRoomHostError(const Ref<ServerError>& error);
    void OnLobbyRestored();
    void OnLobbyLost(const Ref<ServerError>& error);

    Weak<SFSGameConnection> mConnection;
    Ref<GameInstanceAggregate> mAggregate;
    int32_t mBehaviour;
    Ref<ServerError> mKeptError;
    bool mAskingHost = false;
    Callback<void(double)> mLobbyDownFrame;
};

}  // namespace tl
