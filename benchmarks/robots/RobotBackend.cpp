/*
 * Turns backend HTTP replies into a port number or a robot's account. Every request goes through
 * the one client held in Impl, and every reply passes through JsonReply, which either yields a
 * JSON object or fills `error` with the step that failed. SignUp builds on LogIn, because the game
 * account request needs the access token that LogIn returns. `error` is written only on failure,
 * so its text means something only after an empty result.
 */
#include "robots/RobotBackend.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

namespace tl::robots {
namespace {

constexpr const char* SETTINGS_PATH = "/app/appsettings.json";
constexpr const char* CREATE_LOGIN_PATH = "/halvane/loginidentity/v2/logins/create";
constexpr const char* TOKEN_PATH = "/halvane/loginidentity/connect/token";
constexpr const char* CREATE_ACCOUNT_PATH = "/eu/clusterstat/user/createaccount";
constexpr const char* REGION = "eu";
constexpr const char* SITE = "de";
constexpr int STATUS_OK = 200;
constexpr int TIMEOUT_SECONDS = 30;

/// The reply's JSON object, or none with the reason in `error`.
std::optional<nlohmann::json> JsonReply(const httplib::Result& result, const std::string& what, std::string& error) {
    if (!result) {
        error = what + ": no answer (" + httplib::to_string(result.error()) + ")";
        return std::nullopt;
    }
    // Only 200 counts as success: a 201 for Robot01's sign-up would end as "sign-up of Robot01:
    // status 201" followed by the body.
    if (result->status != STATUS_OK) {
        error = what + ": status " + std::to_string(result->status) + " " + result->body;
        return std::nullopt;
    }
    // With exceptions turned off, malformed text parses to a discarded value, which is no object
    // and so fails the same check as an array or a bare number.
    nlohmann::json body = nlohmann::json::parse(result->body, nullptr, false);
    if (!body.is_object()) {
        error = what + ": the answer is no JSON object";
        return std::nullopt;
    }
    return body;
}

}  // namespace

struct RobotBackend::Impl {
    explicit Impl(const std::string& baseAddress) : client(baseAddress) {
        // The two limits count separately, so a slow connect followed by a slow answer can take
        // longer than 30 seconds.
        client.set_connection_timeout(TIMEOUT_SECONDS);
        client.set_read_timeout(TIMEOUT_SECONDS);
    }
    httplib::Client client;
};

RobotBackend::RobotBackend(const std::string& baseAddress) : mImpl(std::make_unique<Impl>(baseAddress)) {}

// Defaulted here and not in the header, since unique_ptr can delete Impl only where its full type
// is known.
RobotBackend::~RobotBackend() = default;

std::optional<uint16_t> RobotBackend::MultiplayerPort(std::string& error) {
    const std::optional<nlohmann::json> settings = JsonReply(mImpl->client.Get(SETTINGS_PATH), "settings", error);
    if (!settings) {
        return std::nullopt;
    }
    const nlohmann::json& port = (*settings)["configs"]["multiplayer_port"];
    if (!port.is_number_integer()) {
        error = "the settings name no multiplayer port";
        return std::nullopt;
    }
    return port.get<uint16_t>();
}

std::optional<RobotAccount> RobotBackend::SignUp(const std::string& name, const std::string& password,
                                                 std::string& error) {
    httplib::Client& client = mImpl->client;
    const nlohmann::json login = {{"username", name}, {"password", password}, {"region", REGION}};
    if (!JsonReply(client.Post(CREATE_LOGIN_PATH, login.dump(), "application/json"), "sign-up of " + name, error)) {
        return std::nullopt;
    }
    // The login has to exist before the password grant can name it. A failure from here on leaves
    // that login on the platform, as nothing here removes it.
    const std::optional<RobotAccount> account = LogIn(name, password, error);
    if (!account) {
        return std::nullopt;
    }
    const httplib::Headers bearer = {{"Authorization", "Bearer " + account->accessToken}};
    // Params are sent as form fields, unlike the JSON body of the login request above.
    const httplib::Params details = {{"site", SITE}, {"name", name}};
    if (!JsonReply(client.Post(CREATE_ACCOUNT_PATH, bearer, details), "game account of " + name, error)) {
        return std::nullopt;
    }
    return account;
}

std::optional<RobotAccount> RobotBackend::LogIn(const std::string& name, const std::string& password,
                                                std::string& error) {
    const httplib::Params grant = {{"grant_type", "password"}, {"username", name}, {"password", password}};
    const std::optional<nlohmann::json> tokens =
        JsonReply(mImpl->client.Post(TOKEN_PATH, grant), "login of " + name, error);
    if (!tokens) {
        return std::nullopt;
    }
    // A key absent from the reply becomes an empty string, and the account is still returned.
    return RobotAccount{name, tokens->value("profileId", ""), tokens->value("access_token", "")};
}

}  // namespace tl::robots
