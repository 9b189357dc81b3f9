#pragma once

#include "backend/core/BackendSettings.h"
#include "backend/core/HttpExchange.h"

namespace tl::backend {

/// The game's login servlet: it checks a player's name and password with the service platform's login identity
/// and hands the client the platform tokens that the rest of its login uses. A refusal is an ordinary reply with a
/// code of the game's error table, so that the client tells a wrong password from a server that is down.
struct GameLoginServlet {
    static constexpr const char* LOGIN_PATH = "/clusterstat/user/login";
    /// The code of a refusal for a wrong name or password.
    static constexpr int CODE_WRONG_CREDENTIALS = 40001;
    static constexpr int CODE_ACCEPTED = 0;

    /// POST with a JSON body {"site", "name", "password"}; the password never travels in the address.
    static HttpReply Login(BackendContext& context, const HttpRequest& request);
};

}  // namespace tl::backend
