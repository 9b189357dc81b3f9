#pragma once

#include <cstdint>

#include "client/online/connections/sfs/SFSConnection.h"

namespace tl {

class GameInstanceAggregate;
class SmartfoxGameServerConnection;

/// A game-room connection, one per game mode.
class SFSGameConnection final : public SFSConnection {
public:
    explicit SFSGameConnection(int32_t gameMode = -1);

    /// Asks the lobby for the room's host, logs in there and waits to be put into the room.
    void ConnectToBattle(const Ref<GameInstanceAggregate>& aggregate, int32_t behaviour,
                         const Callback<void()>& success, const Callback<void(const Ref<ServerError>&)>& error);
    void DisposeConnection() override;

    int32_t gameMode() const { return mGameMode; }

private:
    int32_t mGameMode;
    Ref<SmartfoxGameServerConnection> mHandshake;
};

}  // namespace tl
