#pragma once

#include "backend/core/BackendSettings.h"
#include "backend/core/HttpExchange.h"

namespace tl::backend::http {

/// The handlers that tell a starting client where everything is: its country, the application settings, the
/// endpoint file, the lobby server's host and the connectivity test file.
struct ConfigHandlers {
    /// The server version that names the endpoint file, and the game version that the client reports.
    static constexpr const char* SERVER_VERSION = "1";
    static constexpr const char* GAME_VERSION = "1.0.0";
    static constexpr const char* PLATFORM_GAME_ID = "tessaloom";
    static constexpr const char* CDN_GAME = "tessaloom";
    /// The backend runs beside its players, so the geo service places every caller in one country.
    static constexpr const char* LOCAL_COUNTRY = "us";

    static HttpReply Location(BackendContext& context, const HttpRequest& request);
    static HttpReply AppSettings(BackendContext& context, const HttpRequest& request);
    /// "/endpoint/server_endpoint_[v].json": active for the current server version only.
    static HttpReply EndpointFile(BackendContext& context, const HttpRequest& request);
    static HttpReply ServerInfo(BackendContext& context, const HttpRequest& request);
    static HttpReply Connectivity(BackendContext& context, const HttpRequest& request);
};

}  // namespace tl::backend::http
