#pragma once

#include "base/Ref.h"
#include <cstdint>

namespace tl {

/// Owns the server connections: the lobby connection, one game connection per game mode, and their lock.
class ConnectionController final : public virtual Object {
public:
    /// The single controller, made on first use.
    static const Ref<ConnectionController>& GetInstance();
    /// Adds a bit to the connection lock, marking the connections disconnected.
    void DeactivateTemporary(int32_t reason);
    /// Removes a bit of the lock; with none left a marked disconnection reconnects.
    void Reactivate(int32_t reason);
    /// Drops every connection and stops a running reconnection.
    void DisposeAll();
    /// Closes the game connection of a game mode, when there is one.
    void DisposeGameConnection(int32_t gameMode);
};

}  // namespace tl
