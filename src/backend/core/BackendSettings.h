#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace tl::backend {

class AccessTokens;
class LobbyService;
class LobbyStore;
class SocialService;

/// How the backend was started: its folders and where it listens.
struct BackendSettings {
    static constexpr const char* DEFAULT_LISTEN_ADDRESS = "127.0.0.1";

    std::filesystem::path dataDir;     // state that survives a restart; created when missing
    std::filesystem::path contentDir;  // the compiled content that it serves
    std::string listenAddress = DEFAULT_LISTEN_ADDRESS;
    // The host named in the addresses announced to clients, so that players on other machines can reach a backend
    // that listens on all interfaces; the listen address when empty.
    std::string publicHost;
    uint16_t port = 0;  // 0 picks a free port
};

/// What every handler may use: the settings and the base address that the backend announces.
struct BackendContext {
    BackendSettings settings;
    std::string baseAddress;  // e.g. "http://127.0.0.1:40123", known once the port is bound
    // The socket servers' ports, announced in the application settings; 0 while a server does not listen.
    uint16_t multiplayerPort = 0;
    uint16_t presencePort = 0;
    // The game's state, shared with the multiplayer server; null while the backend runs without it.
    const AccessTokens* tokens = nullptr;
    LobbyService* lobby = nullptr;
    LobbyStore* store = nullptr;
    // The service platform: logins, relationships, messages, reports; null while the backend runs without it.
    SocialService* social = nullptr;
};

}  // namespace tl::backend
