#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Value.h"

namespace tl {

class RestError;
class Session;

/// The platform's token endpoint for the session: a password grant gives an access token and a refresh token;
/// a refresh grant renews the access token with the refresh token, which stays the same.
class SessionService final : public virtual Object {
public:
    using TokensCallback = Callback<void(const Value&)>;
    using FailureCallback = Callback<void(const Ref<RestError>&)>;

    explicit SessionService(Ref<Session> session);

    /// A password grant at the token address: the reply holds "access_token", "refresh_token", "expires_in".
    static void requestTokens(const std::string& connectUrl, const std::string& userName, const std::string& password,
                              const TokensCallback& success, const FailureCallback& failure);

    /// A redirect grant at the token address: a login handed over by another of the maker's apps, proved by its
    /// redirect token, which the platform takes once.
    static void requestRedirectTokens(const std::string& connectUrl, const std::string& profileId,
                                      const std::string& redirectToken, const TokensCallback& success,
                                      const FailureCallback& failure);
    /// A redirect token of the signed-in player, for opening another of the maker's apps.
    void createRedirectToken(const Callback<void(const std::string&)>& success, const FailureCallback& failure);

    /// Renews the access token with the refresh token; after a success the session holds the new token and
    /// its validity in seconds.
    void refreshHalvaneLoginToken(const Callback<void()>& success, const Callback<void()>& failure);
    /// A new login of the session's player with its credentials; the fallback when a renewal fails.
    void loginWithProfile(const Callback<void()>& success, const Callback<void()>& failure);

private:
    void takeTokens(const Value& reply);

    Ref<Session> mSession;
};

}  // namespace tl
