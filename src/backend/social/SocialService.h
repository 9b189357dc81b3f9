#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/core/AccessTokens.h"
#include "backend/moderation/TextModeration.h"
#include "backend/social/LoginThrottle.h"
#include "backend/social/SocialStore.h"

namespace tl::backend {

/// A notification for one profile: the platform's event object as JSON text, sent on the profile's presence
/// socket while it is online and lost otherwise.
struct SocialEvent {
    std::string profileId;
    std::string eventJson;
};

/// What one request of the service platform answers, and what it tells other players afterwards.
struct SocialReply {
    static constexpr int STATUS_OK = 200;
    static constexpr int STATUS_BAD_REQUEST = 400;
    static constexpr int STATUS_UNAUTHORIZED = 401;
    static constexpr int STATUS_FORBIDDEN = 403;
    static constexpr int STATUS_NOT_FOUND = 404;
    static constexpr int STATUS_CONFLICT = 409;
    static constexpr int STATUS_TOO_MANY_REQUESTS = 429;
    static constexpr int STATUS_SERVER_ERROR = 500;

    int status = STATUS_OK;
    std::string body;  // JSON text; on an error {"error": code, "message": text}
    std::vector<SocialEvent> events;
    /// Pairs of profiles who now see, or no longer see, each other's presence.
    std::vector<std::pair<std::string, std::string>> nowFriends;
    std::vector<std::pair<std::string, std::string>> noLongerFriends;

    static SocialReply Error(int status, const std::string& code, const std::string& message);
};

/// Where the service's notifications and presence changes go: the presence server.
class ISocialOutlet {
public:
    virtual ~ISocialOutlet() = default;
    virtual void Deliver(const SocialReply& reply) = 0;
    /// Sends one event of a sender to those of the profiles who are the sender's friends and online; the others
    /// are logged and skipped. May be called from any thread.
    virtual void DeliverToOnlineFriends(const std::string& senderProfileId, const std::vector<std::string>& profileIds,
                                        const std::string& eventJson) = 0;
};

/// The service platform of the backend: logins and their tokens, profiles, relationships, direct messages,
/// reports and the moderation of texts. Who the caller is comes from its verified token alone. Every method runs
/// in one transaction of the social store and may be called from any thread.
class SocialService final {
public:
    /// Access tokens are valid this long; refresh tokens much longer.
    static constexpr int64_t ACCESS_TOKEN_LIFETIME_MS = 3'600'000;
    static constexpr int64_t REFRESH_TOKEN_LIFETIME_MS = 30LL * 24 * 3'600'000;
    static constexpr size_t MIN_PASSWORD_BYTES = 6;
    static constexpr size_t MAX_PASSWORD_BYTES = 128;
    static constexpr size_t MIN_NAME_UTF16 = 3;
    static constexpr size_t MAX_NAME_UTF16 = 20;
    static constexpr size_t MAX_MESSAGE_UTF16 = 512;
    static constexpr int32_t MAX_PAGE_SIZE = 100;
    static constexpr int64_t REDIRECT_TOKEN_LIFETIME_MS = 300'000;
    /// The two pictures of a player: the face, and the whole robot.
    static constexpr std::string_view AVATAR_FACE = "face";
    static constexpr std::string_view AVATAR_FULL = "full";

    /// Where a player's picture of that kind is found, marked with its save time (none while none is saved).
    static std::string AvatarPath(int32_t actorId, std::string_view kind, int64_t savedOn);

    SocialService(SocialStore& store, const AccessTokens& tokens, const TextModeration& moderation,
                  std::function<int64_t()> clock);

    /// The presence server, once it runs; replies are delivered to it after their commit.
    void setOutlet(ISocialOutlet* outlet) { mOutlet = outlet; }
    const TextModeration& moderation() const { return mModeration; }

    /// The caller of a request, from its "Authorization: Bearer" token; none when it does not verify.
    std::optional<AccessClaims> Caller(const std::string& authorization) const;

    SocialReply CreateLogin(const std::string& requestJson);
    /// What a token request gives besides its grant type: a password grant's name and password, a refresh grant's
    /// refresh token, or a redirect grant's redirect token and the profile it was made for.
    struct Grant {
        std::string name;
        std::string password;
        std::string refreshToken;
        std::string redirectToken;
        std::string profileId;
        std::string address;  // where the request came from: repeated failures from it are slowed down
    };

    /// The token endpoint: a form with "grant_type" "password", "refresh_token" or "redirect_token". Repeated
    /// failed passwords of one name or from one address are slowed down: 429 while they wait.
    SocialReply IssueTokens(const std::string& grantType, const Grant& grant);
    /// A redirect token of the caller's login, for another of the maker's apps; valid once, for a short while.
    SocialReply CreateRedirectToken(const AccessClaims& caller);
    /// The platform's verdict on a new login name: well formed, kind and free.
    SocialReply ValidateName(const std::string& name);
    /// Takes a request to reset the password of the login of that name and e-mail address.
    SocialReply ResetPassword(const std::string& requestJson);
    SocialReply NameSuggestions(const std::string& culture);

    SocialReply OwnDetails(const AccessClaims& caller);
    /// A profile's VIP membership; the caller's own comes from its token.
    SocialReply Membership(const AccessClaims& caller, const std::string& profileId);
    /// A profile's pictures in one of the maker's games; only the hosted game has any.
    SocialReply Snapshots(const std::string& profileId, const std::string& gameId, const std::string& hostedGameId);
    SocialReply ProfileDetails(const std::string& requestJson);
    SocialReply SearchProfiles(const AccessClaims& caller, const std::string& prefix);
    SocialReply PersonalDetails(const AccessClaims& caller);
    SocialReply SetEmail(const AccessClaims& caller, const std::string& requestJson);

    SocialReply Relationships(const AccessClaims& caller);
    /// One page of the friend requests the caller sent ("sent") or received ("received"), newest first.
    SocialReply RequestPage(const AccessClaims& caller, const std::string& direction, int32_t page, int32_t pageSize);
    /// One write on a relationship: "request", "accept", "reject", "withdraw", "unfriend", "block", "unblock".
    SocialReply ChangeRelationship(const AccessClaims& caller, const std::string& change,
                                   const std::string& requestJson);

    SocialReply CreateConversation(const AccessClaims& caller, const std::string& creator,
                                   const std::string& requestJson);
    SocialReply FindConversation(const AccessClaims& caller, const std::string& owner, const std::string& other);
    SocialReply Conversations(const AccessClaims& caller, const std::string& owner, int32_t pageSize, int32_t page);
    SocialReply History(const AccessClaims& caller, int64_t conversationId, int32_t pageSize,
                        const std::string& cursor);
    SocialReply SendMessage(const AccessClaims& caller, int64_t conversationId, const std::string& requestJson);
    SocialReply MarkRead(const AccessClaims& caller, int64_t conversationId, const std::string& owner);
    SocialReply UnreadCount(const AccessClaims& caller, const std::string& owner);

    SocialReply FilterText(const AccessClaims& caller, const std::string& requestJson);
    SocialReply Report(const AccessClaims& caller, const std::string& requestJson);
    /// The game token store's answer to the reCAPTCHA query: a fresh token.
    SocialReply RecaptchaToken();

    /// The name that a verified caller's login signs in with, which the game account takes; none when the platform
    /// has no login of that profile and actor.
    std::optional<std::string> LoginName(const AccessClaims& caller);

    /// The lobby has saved the player's own pictures at that time, or removed them (0): their addresses change.
    void NoteAvatarSaved(int32_t actorId, int64_t savedOn);

    /// Friends of a profile, for the presence server.
    std::vector<std::string> FriendsOf(const std::string& profileId);

    /// Hands a reply's notifications to the outlet.
    void Deliver(const SocialReply& reply);

private:
    template <class Work>
    SocialReply InTransaction(Work work);

    std::string IssueAccessToken(const LoginRow& login) const;

    SocialStore& mStore;
    const AccessTokens& mTokens;
    const TextModeration& mModeration;
    std::function<int64_t()> mClock;
    ISocialOutlet* mOutlet = nullptr;
    LoginThrottle mThrottle;
};

}  // namespace tl::backend
