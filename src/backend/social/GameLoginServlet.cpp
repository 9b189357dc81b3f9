/*
 * Turns the game's own login request into a password grant of the service platform and translates
 * the answer back into the game's reply form. Login reads name and password from the JSON body,
 * has SocialService issue tokens, and then sorts the outcome: refused credentials, a failure of
 * the platform, or tokens copied into the reply under the client's field names.
 */
#include "backend/social/GameLoginServlet.h"

#include <nlohmann/json.hpp>

#include <string>

#include "backend/social/SocialService.h"

namespace tl::backend {
namespace {

using nlohmann::json;

constexpr const char* PASSWORD_GRANT = "password";

// A missing key, a value that is not text and a body that is not an object all give an empty
// string, so none of them throws.
std::string BodyText(const json& body, const char* key) {
    const auto found = body.is_object() ? body.find(key) : body.end();
    return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
}

HttpReply Refused(int code) {
    return HttpReply::Json(json{{"code", code}}.dump());
}

}  // namespace

HttpReply GameLoginServlet::Login(BackendContext& context, const HttpRequest& request) {
    if (!context.social) {
        return HttpReply::Error(HttpReply::STATUS_SERVER_ERROR, "not_running", "the service platform is not running");
    }
    // With exceptions switched off, malformed JSON yields a discarded value, which fails the
    // object check below.
    const json body = json::parse(request.body, nullptr, false);
    if (!body.is_object()) {
        return HttpReply::Error(HttpReply::STATUS_BAD_REQUEST, "bad_request", "the body is not a JSON object");
    }
    SocialService::Grant grant;
    grant.name = BodyText(body, "name");
    grant.password = BodyText(body, "password");
    grant.address = request.remoteAddress;
    const SocialReply tokens = context.social->IssueTokens(PASSWORD_GRANT, grant);
    if (tokens.status == SocialReply::STATUS_BAD_REQUEST) {
        return Refused(CODE_WRONG_CREDENTIALS);
    }
    const json granted = json::parse(tokens.body, nullptr, false);
    if (tokens.status != HttpReply::STATUS_OK || !granted.is_object()) {
        return HttpReply::Error(HttpReply::STATUS_SERVER_ERROR, "login_failed", "the platform did not answer");
    }
    return HttpReply::Json(json{{"code", CODE_ACCEPTED},
                                {"accessToken", BodyText(granted, "access_token")},
                                {"refreshToken", BodyText(granted, "refresh_token")}}
                               .dump());
}

}  // namespace tl::backend
