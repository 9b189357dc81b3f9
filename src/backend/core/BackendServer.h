#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "backend/core/BackendSettings.h"
#include "backend/core/HttpRoutes.h"

namespace tl::backend {

/// The backend's HTTP server: binds its port, finds each request's handler in the route table and answers with
/// the handler's reply, or with the error reply when nothing serves the request.
///
/// Each connection is read on a thread of its own, with a deadline for every request's headers and a cap of
/// connections per peer address. Handlers run one at a time under one lock, but for the service platform's, which
/// lock their own store.
class BackendServer final {
public:
    static constexpr size_t MAX_REQUEST_BODY_BYTES = 32 * 1024 * 1024;

    BackendServer(BackendSettings settings, std::span<const HttpRoute> routes);
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    /// Creates the data folder, checks the content folder and binds the port. On failure returns false and
    /// fills `error` with one line for the operator.
    bool Open(std::string& error);

    /// The address that clients use, e.g. "http://127.0.0.1:40123"; empty before `Open`.
    const std::string& baseAddress() const;
    /// The multiplayer server's port, announced in the application settings.
    void setMultiplayerPort(uint16_t port);
    /// The game's state that the HTTP services share with the lobby: the tokens, the lobby and its store.
    void setGameState(const AccessTokens* tokens, LobbyService* lobby, LobbyStore* store);
    /// The service platform and the port of its presence server, announced in the application settings.
    void setSocial(SocialService* social, uint16_t presencePort);
    uint16_t port() const;

    /// Serves until `Stop`. Blocks the calling thread.
    void Serve();
    /// Ends `Serve`; may be called from any thread.
    void Stop();

    /// Answers one request as the server would: for the dispatch itself and its tests.
    HttpReply Handle(const HttpRequest& request);

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace tl::backend
