/*
 * Declares the request handlers of the social endpoints, which share one shape: a handler takes
 * the backend context and one HTTP request and returns the finished reply. The struct has no
 * fields and its functions are static, so nothing is kept here between two requests, and whatever
 * a handler reads or changes beyond the request has to be reached through the context.
 */
#pragma once

#include "backend/core/BackendSettings.h"
#include "backend/core/HttpExchange.h"

namespace tl::backend {

/// The HTTP side of the service platform below "/halvane/": login identity, profiles, relationships, game
/// messaging, moderation, reports, the token store, the geo service and the presence server's address. docs/protocol.md
/// lists each request.
struct SocialHandlers {
    // The request is const while the context is not, so a handler can change the backend's state
    // but cannot pass anything on by altering the request. Since the signatures are identical,
    // these functions fit one function pointer type; changing a single one of them would break
    // that.
    static HttpReply CreateLogin(BackendContext& context, const HttpRequest& request);
    static HttpReply Token(BackendContext& context, const HttpRequest& request);
    static HttpReply RedirectToken(BackendContext& context, const HttpRequest& request);
    static HttpReply NameSuggestions(BackendContext& context, const HttpRequest& request);
    static HttpReply ValidateName(BackendContext& context, const HttpRequest& request);
    static HttpReply ResetPassword(BackendContext& context, const HttpRequest& request);
    static HttpReply GeoLocation(BackendContext& context, const HttpRequest& request);
    static HttpReply Membership(BackendContext& context, const HttpRequest& request);
    static HttpReply Snapshots(BackendContext& context, const HttpRequest& request);
    static HttpReply RequestPage(BackendContext& context, const HttpRequest& request);
    static HttpReply OwnDetails(BackendContext& context, const HttpRequest& request);
    static HttpReply ProfileDetails(BackendContext& context, const HttpRequest& request);
    static HttpReply SearchProfiles(BackendContext& context, const HttpRequest& request);
    static HttpReply PersonalDetails(BackendContext& context, const HttpRequest& request);
    static HttpReply SetEmail(BackendContext& context, const HttpRequest& request);
    static HttpReply Relationships(BackendContext& context, const HttpRequest& request);
    static HttpReply ChangeRelationship(BackendContext& context, const HttpRequest& request);
    static HttpReply Messaging(BackendContext& context, const HttpRequest& request);
    static HttpReply FilterText(BackendContext& context, const HttpRequest& request);
    static HttpReply Report(BackendContext& context, const HttpRequest& request);
    static HttpReply RecaptchaToken(BackendContext& context, const HttpRequest& request);
    static HttpReply PresenceServer(BackendContext& context, const HttpRequest& request);
};

}  // namespace tl::backend
