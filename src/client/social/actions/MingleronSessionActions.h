#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "client/social/actions/MingleronBaseAction.h"

namespace tl {

class CommandsParamsHolder;
class ErrorResponse;
class SocialSession;
class Value;

/// The platform login sequence: the player's own profile details, the relationships into the friend list, the
/// messaging client, the session marked signed in and presence started; then "SessionEvent.LOGIN_SUCCESSFUL".
/// Any failing step ends it through the failure handler.
class HalvaneLoginSequence final : public virtual Object {
public:
    HalvaneLoginSequence(Ref<MingleronHandler> handler, Callback<void()> failure);
    void start();

private:
    void loadRelationships();
    void finish();

    Ref<MingleronHandler> mHandler;
    Callback<void()> mFailure;
};

/// The platform login: fills the session with the credentials and tokens of the game's login and runs the
/// login sequence. A login superseded by a newer one stays silent.
class MingleronLoginAction final : public MingleronBaseAction {
public:
    MingleronLoginAction(std::string userName, std::string password, std::string site, std::string profileId,
                         std::string refreshToken, std::string accessToken, int32_t accessTokenExpiration,
                         Callback<void(const Ref<SocialSession>&)> success,
                         Callback<void(const Ref<ErrorResponse>&)> error);

private:
    void OnExecute() override;
    void OnDispose() override;
    bool isStale() const;
    void onLoginSuccessful();
    void onLoginFailed();

    std::string _user;
    std::string _password;
    std::string _site;
    std::string _profileId;
    std::string _refreshToken;
    std::string _accessToken;
    int32_t _accessTokenExpiration;
    double _timeMark = 0;
    Callback<void(const Ref<SocialSession>&)> mSuccess;
    Callback<void(const Ref<ErrorResponse>&)> mError;
    Ref<HalvaneLoginSequence> _loginSequence;
    Callback<void()> mOnSuccessEvent;
};

/// The login handed over by another of the maker's apps: the redirect token that proves it is exchanged for the
/// platform's tokens, and the login goes on as any other. The redirect token is a credential: it is passed to the
/// platform alone.
class MingleronRemoteLoginAction final : public MingleronBaseAction {
public:
    MingleronRemoteLoginAction(std::string profileId, std::string site, std::string token,
                               Ref<CommandsParamsHolder> params, Callback<void(const Ref<SocialSession>&)> success,
                               Callback<void(const Ref<ErrorResponse>&)> error);

private:
    void OnExecute() override;
    void onTokens(const Value& reply);
    void fail();

    std::string mProfileId;
    std::string mSite;
    std::string mToken;
    Ref<CommandsParamsHolder> mParams;
    double mTimeMark = 0;
    Callback<void(const Ref<SocialSession>&)> mSuccess;
    Callback<void(const Ref<ErrorResponse>&)> mError;
};

/// A redirect token of the signed-in player for opening another of the maker's apps; a failure hears the empty
/// text.
class MingleronGetRedirectTokenAction final : public MingleronBaseAction {
public:
    using TokenCallback = Callback<void(const std::string&)>;

    MingleronGetRedirectTokenAction(TokenCallback success, TokenCallback error);

private:
    void OnExecute() override;

    TokenCallback mSuccess;
    TokenCallback mError;
};

/// Renews the access token; when the renewal fails, signs the session's player in again once.
class MingleronRefreshAction final : public MingleronBaseAction {
public:
    MingleronRefreshAction(Callback<void()> success, Callback<void()> error);

private:
    void OnExecute() override;

    Callback<void()> mSuccess;
    Callback<void()> mError;
};

/// Ends the platform session: "SessionEvent.DO_LOGOUT", which runs the logout command.
class MingleronLogoutAction final : public MingleronBaseAction {
private:
    void OnExecute() override;
};

/// The logout command: the session is ended, presence forgets the player's credentials and any scheduled
/// reconnection, and the platform's own ending of the session is announced on `pLoggedOutFromDLVSignal`.
class LoggedOutFromDLVCommand final {
public:
    static void execute(const Ref<MingleronHandler>& handler);
};

/// One refresh of the platform token for the player model: on success the model holds the new token and
/// presence authenticates with it.
class RefreshTokenRequest final : public virtual Object {
public:
    RefreshTokenRequest(Callback<void()> success, Callback<void()> fail);
    void Execute();
    /// Drops both callbacks: a later outcome is ignored.
    void Cancel();

private:
    void onRefreshed();
    void onFailed();

    Callback<void()> mSuccess;
    Callback<void()> mFail;
};

}  // namespace tl
