/*
 * Maps the platform's HTTP requests to SocialService calls and turns each SocialReply into an HTTP
 * reply. Handlers that need an account go through SignedIn, which verifies the caller's token,
 * runs the call and delivers the resulting notifications; the rest, such as creating a login or
 * getting a token, call the service directly. Handlers keep no state of their own: they take
 * arguments from the query, path or body and leave the checking of most values to the service. All
 * but GeoLocation answer with an error while the service is not running.
 */
#include "backend/social/SocialHandlers.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "backend/http/ConfigHandlers.h"
#include "backend/http/HttpAddresses.h"
#include "backend/social/SocialService.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace tl::backend {
namespace {

constexpr std::string_view RELATIONSHIPS_FOLDER = "/halvane/profilerelationships/v1/";
constexpr std::string_view MESSAGING_FOLDER = "/halvane/gamemessaging/v1/";

HttpReply ToHttp(const SocialReply& reply) {
    return HttpReply::Json(reply.body, reply.status);
}

HttpReply NotRunning() {
    return HttpReply::Error(HttpReply::STATUS_SERVER_ERROR, "not_running", "the service platform is not running");
}

HttpReply NotSignedIn() {
    return HttpReply::Error(SocialReply::STATUS_UNAUTHORIZED, "not_signed_in", "the token does not verify");
}

// Runs a request that needs a signed-in caller, and delivers its notifications after the commit.
template <class Work>
HttpReply SignedIn(BackendContext& context, const HttpRequest& request, Work work) {
    if (!context.social) {
        return NotRunning();
    }
    // A request without the header is verified as an empty string and takes the same refusal path
    // as a bad token, so the work below runs only with claims at hand.
    const std::optional<AccessClaims> caller = context.social->Caller(request.header("authorization").value_or(""));
    if (!caller) {
        return NotSignedIn();
    }
    const SocialReply reply = work(*context.social, *caller);
    // Called whatever the reply's status is, so any events in a reply are sent even if it reports
    // an error.
    context.social->Deliver(reply);
    return ToHttp(reply);
}

// An absent parameter and one that is not a number both give 0, so the service cannot tell either
// from an explicit 0 and has to cope with 0 as a page or page size.
int32_t QueryInt(const HttpRequest& request, std::string_view name) {
    const std::optional<std::string> value = request.queryValue(name);
    const std::optional<double> number = value ? TextToNumber(*value) : std::nullopt;
    return number ? ToInt32(*number) : 0;
}

// Accepts plain digits only, so "", "-5" and "+5" give nothing. The limit of 18 digits keeps stoll
// from throwing: the largest value, 999999999999999999, fits in 64 bits, whereas 19 digits might
// not.
std::optional<int64_t> ParseId(std::string_view text) {
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    return std::stoll(std::string(text));
}

}  // namespace

// Takes no token, since someone creating a login has none yet.
HttpReply SocialHandlers::CreateLogin(BackendContext& context, const HttpRequest& request) {
    return context.social ? ToHttp(context.social->CreateLogin(request.body)) : NotRunning();
}

HttpReply SocialHandlers::Token(BackendContext& context, const HttpRequest& request) {
    if (!context.social) {
        return NotRunning();
    }
    // Absent fields become empty strings, so one Grant serves every grant type: the type decides
    // which fields matter, and the service has to refuse those it finds missing.
    auto field = [&request](std::string_view name) {
        return request.queryValue(name).value_or("");
    };
    SocialService::Grant grant;
    grant.name = field("username");
    grant.password = field("password");
    grant.refreshToken = field("refresh_token");
    grant.redirectToken = field("redirect_token");
    grant.profileId = field("profileId");
    // Comes from the connection and not from a field the client fills in.
    grant.address = request.remoteAddress;
    return ToHttp(context.social->IssueTokens(field("grant_type"), grant));
}

HttpReply SocialHandlers::RedirectToken(BackendContext& context, const HttpRequest& request) {
    return SignedIn(context, request, [](SocialService& social, const AccessClaims& caller) {
        return social.CreateRedirectToken(caller);
    });
}

HttpReply SocialHandlers::ValidateName(BackendContext& context, const HttpRequest& request) {
    return context.social ? ToHttp(context.social->ValidateName(request.queryValue("name").value_or("")))
                          : NotRunning();
}

HttpReply SocialHandlers::ResetPassword(BackendContext& context, const HttpRequest& request) {
    return context.social ? ToHttp(context.social->ResetPassword(request.body)) : NotRunning();
}

// Gives the same configured country to everyone and does not touch the service, so it works even
// when that is not running.
HttpReply SocialHandlers::GeoLocation(BackendContext&, const HttpRequest&) {
    return HttpReply::Json(nlohmann::json({{"countryCode", http::ConfigHandlers::LOCAL_COUNTRY}}).dump());
}

// The caller's claims go along with the requested profile, so the service can compare the two.
HttpReply SocialHandlers::Membership(BackendContext& context, const HttpRequest& request) {
    return SignedIn(context, request, [&request](SocialService& social, const AccessClaims& caller) {
        return social.Membership(caller, request.queryValue("profileId").value_or(""));
    });
}

// Requires a signed-in caller but does not pass the claims on, so the answer depends only on the
// query and the platform's game id.
HttpReply SocialHandlers::Snapshots(BackendContext& context, const HttpRequest& request) {
    return SignedIn(context, request, [&request](SocialService& social, const AccessClaims&) {
        return social.Snapshots(request.queryValue("profileId").value_or(""), request.queryValue("gameId").value_or(""),
                                http::ConfigHandlers::PLATFORM_GAME_ID);
    });
}

// Page and page size are 0 when the query leaves them out.
HttpReply SocialHandlers::RequestPage(BackendContext& context, const HttpRequest& request) {
    return SignedIn(context, request, [&request](SocialService& social, const AccessClaims& caller) {
        return social.RequestPage(caller, request.queryValue("direction").value_or(""), QueryInt(request, "page"),
                                  QueryInt(request, "pageSize"));
    });
}

HttpReply SocialHandlers::NameSuggestions(BackendContext& context, const HttpRequest& request) {
    return context.social ? ToHttp(context.social->NameSuggestions(request.queryValue("culture").value_or("")))
                          : NotRunning();
}

HttpReply SocialHandlers::OwnDetails(BackendContext& context, const HttpRequest& request) {
    return SignedIn(context, request,
                    [](SocialService& social, const AccessClaims& caller) { return social.OwnDetails(caller); });
}

// The profiles wanted are named in the body; as the claims are not passed on, every signed-in
// caller gets the same answer.
HttpReply SocialHandlers::ProfileDetails(BackendContext& context, const HttpRequest& request) {
    return SignedIn(context, request, [&request](SocialService& social, const AccessClaims&) {
        return social.ProfileDetails(request.body);
    });
}

HttpReply SocialHandlers::SearchProfiles(BackendContext& context, const HttpRequest& request) {
    return SignedIn(context, request, [&request](SocialService& social, const AccessClaims& caller) {
        return social.SearchProfiles(caller, request.queryValue("name").value_or(""));
    });
}

HttpReply SocialHandlers::PersonalDetails(BackendContext& context, const HttpRequest& request) {
    return SignedIn(context, request,
                    [](SocialService& social, const AccessClaims& caller) { return social.PersonalDetails(caller); });
}

HttpReply SocialHandlers::SetEmail(BackendContext& context, const HttpRequest& request) {
    return SignedIn(context, request, [&request](SocialService& social, const AccessClaims& caller) {
        return social.SetEmail(caller, request.body);
    });
}

HttpReply SocialHandlers::Relationships(BackendContext& context, const HttpRequest& request) {
    return SignedIn(context, request,
                    [](SocialService& social, const AccessClaims& caller) { return social.Relationships(caller); });
}

HttpReply SocialHandlers::ChangeRelationship(BackendContext& context, const HttpRequest& request) {
    // What follows the folder names the change: a path ending in "v1/abc" gives "abc". The prefix
    // is cut by length without being compared, so the route must send only paths under this folder
    // here; substr throws on a path shorter than the folder.
    const std::string change = request.path.substr(RELATIONSHIPS_FOLDER.size());
    return SignedIn(context, request, [&](SocialService& social, const AccessClaims& caller) {
        return social.ChangeRelationship(caller, change, request.body);
    });
}

// The game messaging service, by the path's parts:
//   POST conversations?creator=P                     create a conversation
//   GET  conversations/C/messages                    a page of its history
//   POST conversations/C/messages                    send a message
//   PUT  conversations/C/profiles/P/read             mark it read
//   GET  profiles/P/conversations                    a page of conversations
//   GET  profiles/P/conversations/with/Q             the conversation of P and Q
//   GET  profiles/P/unread                           the unread count
HttpReply SocialHandlers::Messaging(BackendContext& context, const HttpRequest& request) {
    // The folder is cut off by length as above, so "conversations/42/messages" remains and splits
    // into three parts. The branches below go by the number of parts and their fixed words.
    const std::vector<std::string> parts = Text::Split(request.path.substr(MESSAGING_FOLDER.size()), "/");
    // Returns a SocialReply, not an HTTP reply, so that an unknown path also passes through
    // SignedIn: a caller without a valid token is told so before learning whether the path exists.
    auto notFound = [] {
        return SocialReply::Error(SocialReply::STATUS_NOT_FOUND, "NOT_FOUND", "no such request");
    };
    return SignedIn(context, request, [&](SocialService& social, const AccessClaims& caller) -> SocialReply {
        const std::string& method = request.method;
        if (parts.size() == 1 && parts[0] == "conversations" && method == "POST") {
            return social.CreateConversation(caller, request.queryValue("creator").value_or(""), request.body);
        }
        if (parts.size() >= 3 && parts[0] == "conversations") {
            // The id is parsed once for all conversation requests; text such as "abc" is answered
            // as not found and never reaches the service.
            const std::optional<int64_t> id = ParseId(parts[1]);
            if (!id) {
                return notFound();
            }
            if (parts.size() == 3 && parts[2] == "messages" && method == "GET") {
                return social.History(caller, *id, QueryInt(request, "pageSize"),
                                      request.queryValue("cursor").value_or(""));
            }
            if (parts.size() == 3 && parts[2] == "messages" && method == "POST") {
                return social.SendMessage(caller, *id, request.body);
            }
            // For "conversations/42/profiles/P/read" the parts are numbered from 0, so P is
            // parts[3]. It is passed beside the caller, as a path can name any profile.
            if (parts.size() == 5 && parts[2] == "profiles" && parts[4] == "read" && method == "PUT") {
                return social.MarkRead(caller, *id, parts[3]);
            }
        }
        // A conversation path that matched no branch above, for example with the wrong method,
        // fails this test too and falls through to the last line.
        if (parts.size() >= 3 && parts[0] == "profiles" && method == "GET") {
            if (parts.size() == 3 && parts[2] == "conversations") {
                return social.Conversations(caller, parts[1], QueryInt(request, "pageSize"), QueryInt(request, "page"));
            }
            // Five parts with "with" in the fourth place; parts[1] is the profile whose
            // conversations are searched and parts[4] the other one.
            if (parts.size() == 5 && parts[2] == "conversations" && parts[3] == "with") {
                return social.FindConversation(caller, parts[1], parts[4]);
            }
            if (parts.size() == 3 && parts[2] == "unread") {
                return social.UnreadCount(caller, parts[1]);
            }
        }
        return notFound();
    });
}

HttpReply SocialHandlers::FilterText(BackendContext& context, const HttpRequest& request) {
    return SignedIn(context, request, [&request](SocialService& social, const AccessClaims& caller) {
        return social.FilterText(caller, request.body);
    });
}

HttpReply SocialHandlers::Report(BackendContext& context, const HttpRequest& request) {
    return SignedIn(context, request, [&request](SocialService& social, const AccessClaims& caller) {
        return social.Report(caller, request.body);
    });
}

// Served without a token, unlike the text filter and the report above.
HttpReply SocialHandlers::RecaptchaToken(BackendContext& context, const HttpRequest&) {
    return context.social ? ToHttp(context.social->RecaptchaToken()) : NotRunning();
}

HttpReply SocialHandlers::PresenceServer(BackendContext& context, const HttpRequest&) {
    // A port of 0 means that there is no presence server to point the client to.
    if (!context.social || context.presencePort == 0) {
        return NotRunning();
    }
    // The client turns every "-" of the host back into ".".
    const std::string host = Text::ReplaceAll(http::HttpAddresses::Host(context.baseAddress), ".", "-");
    return HttpReply::Text(host + ":" + std::to_string(static_cast<int>(context.presencePort)));
}

}  // namespace tl::backend
