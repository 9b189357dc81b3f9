#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "protocol/WireFrame.h"

namespace tl::backend {

class AccessTokens;
class ISocialOutlet;
class LobbyService;

/// Where and how the multiplayer server listens.
struct MultiplayerSettings {
    static constexpr size_t DEFAULT_MAX_QUEUED_BYTES = 4 * 1024 * 1024;

    std::string listenAddress = "127.0.0.1";
    uint16_t port = 0;  // 0 picks a free port
    /// The host that the room-host request names; the listen address when empty.
    std::string publicHost;
    WireLimits limits;
    /// A client whose unsent frames pass this is closed: it does not read.
    size_t maxQueuedBytes = DEFAULT_MAX_QUEUED_BYTES;
    /// The game's lobby commands beside the connection upkeep; without one, the lobby serves only the upkeep.
    LobbyService* lobby = nullptr;
    /// The presence server, which tells invited friends of their invitation; none tells nobody.
    ISocialOutlet* socialOutlet = nullptr;
    /// The compiled content, whose files some rooms' rules read (the mine's layers).
    std::filesystem::path contentDir;
};

/// The multiplayer server of the backend: accepts the game's sockets on its port and runs the rooms on a thread
/// of its own. A bad frame closes that one connection.
class MultiplayerServer final {
public:
    static constexpr int TICK_INTERVAL_MS = 1000;

    /// `clock` gives milliseconds since 1970; tests set their own.
    MultiplayerServer(MultiplayerSettings settings, const AccessTokens& tokens, std::function<int64_t()> clock = {});
    ~MultiplayerServer();
    MultiplayerServer(const MultiplayerServer&) = delete;
    MultiplayerServer& operator=(const MultiplayerServer&) = delete;

    /// Binds the port; false with a reason for the operator.
    bool Open(std::string& error);
    uint16_t port() const;
    /// How many steps the rooms' rules have run: none while no room has rules.
    uint64_t rulesTicks() const;
    /// Serves on its own thread until `Stop`.
    void Start();
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace tl::backend
