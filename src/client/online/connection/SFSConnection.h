#pragma once

#include "base/Callback.h"
#include "base/Value.h"
#include <cstdint>
#include <string>

namespace tl {

class ServerError;

/// One connection to the multiplayer server with its command map, receivers, send queues and server clock.
class SFSConnection final : public virtual Object {
public:
    /// Sends a request; its reply reaches `onSuccess`, a failure `onError`.
    void SendExchange(const std::string& command, const Callback<void(const Value&)>& onSuccess,
                      const Callback<void(const Ref<ServerError>&)>& onError, const Value& parameter);
    /// Sends a request that waits for no reply.
    void SendOnly(const std::string& command, const Value& parameter);
    /// The game connection of a game mode, or null.
    static Ref<SFSConnection> getGameConnection(int32_t gameMode);
    /// The connection of the current game room, or null.
    static Ref<SFSConnection> activeGameConnection();
};

}  // namespace tl
