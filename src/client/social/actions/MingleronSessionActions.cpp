/*
 * Signs the player in to and out of the social platform and renews the session's tokens. A login
 * fills the shared session, then runs asynchronous steps, each started by the answer to the one
 * before, and ends in the handler's login signal or in a failure callback. A login handed over by
 * another app first trades its token and then goes on as an ordinary login. Logins compare a time
 * mark noted at their start with the current one, so that an overtaken attempt ends without
 * calling back. Logout takes presence, requests, session and messaging down in a fixed order.
 */
#include "client/social/actions/MingleronSessionActions.h"

#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/social/ErrorResponse.h"
#include "client/social/HalvaneLoginUtils.h"
#include "client/social/MingleronHandler.h"
#include "client/social/RestError.h"
#include "client/social/msgservice/MessagesHandler.h"
#include "client/social/msgservice/MsgService.h"
#include "client/social/platform/FriendService.h"
#include "client/social/platform/SessionService.h"
#include "client/social/presence/PresenceHandler.h"
#include "client/social/service/rest/RestRequest.h"
#include "client/social/session/Session.h"

namespace tl {

HalvaneLoginSequence::HalvaneLoginSequence(Ref<MingleronHandler> handler, Callback<void()> failure)
    : mHandler(std::move(handler)), mFailure(std::move(failure)) {}

// The callbacks hold references to the sequence, which keeps it alive until the platform answers,
// even after the login action has let go of it. Relationships are requested from inside the first
// answer, so the session has parsed the player's own details before any friend arrives.
void HalvaneLoginSequence::start() {
    Ref<HalvaneLoginSequence> self(this);
    const Ref<SocialSession> session = mHandler->GetSession();
    session->startLogin();
    mHandler->friendService()->getOwnDetails(
        Callback<void(const Value&)>([self, session](const Value& details) {
            session->parseDetails(details);
            self->loadRelationships();
        }),
        MingleronHandler::RestFailure([self](const Ref<RestError>&) { self->mFailure(); }));
}

void HalvaneLoginSequence::loadRelationships() {
    Ref<HalvaneLoginSequence> self(this);
    mHandler->friendService()->loadRelationships(
        mHandler->friendList(), Callback<void()>([self] { self->finish(); }),
        MingleronHandler::RestFailure([self](const Ref<RestError>&) { self->mFailure(); }));
}

// Runs once details and relationships are in. The tokens handed to the session are the ones it
// already holds, because the login action stored them before the sequence began. The signal goes
// last, so that its listeners find messaging and presence already started.
void HalvaneLoginSequence::finish() {
    const Ref<SocialSession> session = mHandler->GetSession();
    session->halvaneLoggedIn(session->getHalvaneAccessToken(), session->getExpirationInSeconds(),
                             session->getHalvaneRefreshToken());
    mHandler->msgService()->initialize();
    mHandler->messagesHandler()->GetNewMessageServiceNewMessagesCount();
    // Every login asks the endpoint for the presence server afresh: the address that an earlier session was given
    // may be another country's server, or one that is gone. The credentials are saved while the address is asked,
    // and the opened connection authenticates with them; so does every reopened one.
    const Ref<PresenceHandler>& presence = PresenceHandler::getInstance();
    presence->connect();
    presence->authenticateWithToken(session->getHalvaneProfileId(), session->getHalvaneAccessToken(),
                                    mHandler->GetGameId(), HalvaneLoginUtils::getCountryUpperCase(session->site()),
                                    session->platform());
    mHandler->pLoginSuccessful->dispatch();
}

MingleronLoginAction::MingleronLoginAction(std::string userName, std::string password, std::string site,
                                           std::string profileId, std::string refreshToken, std::string accessToken,
                                           int32_t accessTokenExpiration,
                                           Callback<void(const Ref<SocialSession>&)> success,
                                           Callback<void(const Ref<ErrorResponse>&)> error)
    : _user(std::move(userName)), _password(std::move(password)), _site(std::move(site)),
      _profileId(std::move(profileId)), _refreshToken(std::move(refreshToken)), _accessToken(std::move(accessToken)),
      _accessTokenExpiration(accessTokenExpiration), mSuccess(std::move(success)), mError(std::move(error)) {}

// A login is overtaken when the shared mark differs from the one noted in OnExecute(): with 100
// noted and 250 there now, the answer belongs to an old attempt. An action without a handler
// counts as stale too, and that test must come first because the comparison goes through the
// handler.
bool MingleronLoginAction::isStale() const {
    return !_handler || _handler->commandsParams()->pLoginTimeMark != _timeMark;
}

void MingleronLoginAction::OnExecute() {
    Ref<MingleronLoginAction> self(this);
    _timeMark = _handler->commandsParams()->pLoginTimeMark;
    // Listening begins before the sequence does, so the signal cannot be missed even if every step
    // answers at once. The callback is kept in a field because OnDispose() has to hand the same
    // one to remove().
    mOnSuccessEvent = Callback<void()>([self] { self->onLoginSuccessful(); });
    _handler->pLoginSuccessful->add(mOnSuccessEvent);
    // The session must be filled before start(): finish() reads the profile id, the tokens and the
    // expiry back from it, not from this action.
    const Ref<SocialSession> session = _handler->GetSession();
    session->setLoginCredentials(_user, _password, _site);
    session->setHalvaneProfileId(_profileId);
    session->setHalvaneRefreshToken(_refreshToken);
    session->setHalvaneAccessToken(_accessToken);
    session->setHalvaneAccessTokenExpirationInSeconds(_accessTokenExpiration);
    _loginSequence = New<HalvaneLoginSequence>(_handler, Callback<void()>([self] { self->onLoginFailed(); }));
    _loginSequence->start();
}

// The signal belongs to the handler, not to this attempt, so the success of a newer login can
// arrive here as well; the stale check filters it out. The local reference keeps the action alive
// while disposal releases the callbacks that hold it.
void MingleronLoginAction::onLoginSuccessful() {
    Ref<MingleronLoginAction> self(this);
    if (isStale()) {
        Dispose();
        return;
    }
    // Handler and callback are copied out because the action is disposed before the caller hears
    // of the success. A caller that starts another login from its callback therefore does not find
    // this one still listening.
    const Ref<MingleronHandler> handler = _handler;
    handler->preProcessLogin();
    const Callback<void(const Ref<SocialSession>&)> success = mSuccess;
    Dispose();
    if (success) {
        success(handler->GetSession());
    }
}

void MingleronLoginAction::onLoginFailed() {
    Ref<MingleronLoginAction> self(this);
    if (isStale()) {
        Dispose();
        return;
    }
    // The caller hears the same error type and code 0 whichever step failed; the step's own
    // RestError stops at the sequence.
    const Callback<void(const Ref<ErrorResponse>&)> error = mError;
    Dispose();
    if (error) {
        error(New<ErrorResponse>(0, std::string(ErrorResponse::TYPE_LOGIN_LOCKED),
                                 Value(New<RestError>(RestError::ERROR_UNKNOWN, std::nullopt))));
    }
}

// Breaks two reference cycles: the success callback and the sequence's failure handler both hold
// this action, which holds them in turn, so without the resets they would keep each other alive.
// The listener is removed before its field is cleared, since remove() needs the callback to find
// it.
void MingleronLoginAction::OnDispose() {
    if (_handler && mOnSuccessEvent) {
        _handler->pLoginSuccessful->remove(mOnSuccessEvent);
    }
    mOnSuccessEvent = nullptr;
    _loginSequence = nullptr;
}

MingleronRemoteLoginAction::MingleronRemoteLoginAction(std::string profileId, std::string site, std::string token,
                                                       Ref<CommandsParamsHolder> params,
                                                       Callback<void(const Ref<SocialSession>&)> success,
                                                       Callback<void(const Ref<ErrorResponse>&)> error)
    : mProfileId(std::move(profileId)), mSite(std::move(site)), mToken(std::move(token)), mParams(std::move(params)),
      mSuccess(std::move(success)), mError(std::move(error)) {}

void MingleronRemoteLoginAction::OnExecute() {
    Ref<MingleronRemoteLoginAction> self(this);
    // Noted before the request goes out, so that a change of the mark during the exchange makes
    // this login stale.
    mTimeMark = mParams->pLoginTimeMark;
    SessionService::requestRedirectTokens(
        _handler->GetSession()->getHalvaneConnectURL(), mProfileId, mToken,
        SessionService::TokensCallback([self](const Value& reply) { self->onTokens(reply); }),
        SessionService::FailureCallback([self](const Ref<RestError>&) { self->fail(); }));
    // Used once; nothing keeps it longer than the request.
    mToken.clear();
}

void MingleronRemoteLoginAction::onTokens(const Value& reply) {
    Ref<MingleronRemoteLoginAction> self(this);
    if (!_handler || mParams->pLoginTimeMark != mTimeMark) {
        Dispose();
        return;
    }
    // A handed-over login has no name or password here: it goes on with the tokens alone.
    auto login = New<MingleronLoginAction>("", "", mSite, reply.get("profileId").asText(),
                                           reply.get("refresh_token").asText(), reply.get("access_token").asText(),
                                           reply.get("expires_in").asInt(), mSuccess, mError);
    // The new login has taken over both callbacks and notes a mark of its own when it executes, so
    // it can still be overtaken later. The handler is copied because it is needed after this
    // action is disposed.
    const Ref<MingleronHandler> handler = _handler;
    Dispose();
    login->Execute(handler);
}

// Staleness is worked out before Dispose(), while the handler can still be checked. The action is
// disposed either way, but the caller of an overtaken login hears nothing.
void MingleronRemoteLoginAction::fail() {
    Ref<MingleronRemoteLoginAction> self(this);
    const bool stale = !_handler || mParams->pLoginTimeMark != mTimeMark;
    const Callback<void(const Ref<ErrorResponse>&)> error = mError;
    Dispose();
    if (!stale && error) {
        error(New<ErrorResponse>(0, std::string(ErrorResponse::TYPE_LOGIN_INVALID_CREDENTIALS),
                                 Value(New<RestError>(RestError::ERROR_UNKNOWN, std::nullopt))));
    }
}

MingleronGetRedirectTokenAction::MingleronGetRedirectTokenAction(TokenCallback success, TokenCallback error)
    : mSuccess(std::move(success)), mError(std::move(error)) {}

void MingleronGetRedirectTokenAction::OnExecute() {
    Ref<MingleronGetRedirectTokenAction> self(this);
    _handler->sessionService()->createRedirectToken(
        TokenCallback([self](const std::string& token) { self->Finish(self->mSuccess, token); }),
        SessionService::FailureCallback([self](const Ref<RestError>&) { self->Finish(self->mError, std::string()); }));
}

MingleronRefreshAction::MingleronRefreshAction(Callback<void()> success, Callback<void()> error)
    : mSuccess(std::move(success)), mError(std::move(error)) {}

// Makes two attempts at most: the refresh, then one loginWithProfile() if that fails. Both share
// one success handler, so the caller cannot tell which of them worked, and mError runs after the
// second failure. The fallback captures the service so that it is still there when the first
// answer comes.
void MingleronRefreshAction::OnExecute() {
    Ref<MingleronRefreshAction> self(this);
    const Ref<SessionService> service = _handler->sessionService();
    auto succeeded = [self] {
        self->Finish(self->mSuccess);
    };
    service->refreshHalvaneLoginToken(Callback<void()>(succeeded), Callback<void()>([self, service, succeeded] {
                                          service->loginWithProfile(
                                              Callback<void()>(succeeded),
                                              Callback<void()>([self] { self->Finish(self->mError); }));
                                      }));
}

void MingleronLogoutAction::OnExecute() {
    LoggedOutFromDLVCommand::execute(_handler);
    Dispose();
}

// Credentials and the scheduled reconnection go before the connection is closed, so that neither
// is left to bring it back with the old login. The handler must not be null.
void LoggedOutFromDLVCommand::execute(const Ref<MingleronHandler>& handler) {
    const Ref<PresenceHandler>& presence = PresenceHandler::getInstance();
    presence->clearCredentials();
    presence->cancelReconnection();
    presence->disconnect(false);
    RequestController::getInstance()->cleanAll();
    handler->GetSession()->logOut();
    handler->msgService()->destroy();
    // With pManualLogout set, the clean-up above is the same but no signal follows, so listeners
    // hear just of endings that were not marked as manual.
    if (!handler->commandsParams()->pManualLogout && !handler->pLoggedOutFromDLVSignal->isEmpty()) {
        handler->pLoggedOutFromDLVSignal->dispatch();
    }
}

RefreshTokenRequest::RefreshTokenRequest(Callback<void()> success, Callback<void()> fail)
    : mSuccess(std::move(success)), mFail(std::move(fail)) {}

// Without an initialised handler that has a session, nothing is requested and neither callback
// runs, so a caller must not count on an answer.
void RefreshTokenRequest::Execute() {
    const Ref<MingleronHandler> handler = MingleronHandler::Current();
    if (!handler || !handler->isInitialized() || !handler->GetSession()) {
        return;
    }
    handler->RefreshHalvaneToken(Bind(this, &RefreshTokenRequest::onRefreshed),
                                 Bind(this, &RefreshTokenRequest::onFailed));
}

// Handler and user model are looked up afresh, as they may have changed while the request was
// under way. If either is absent, or the model is not initialised, the token is not passed on, yet
// mSuccess still runs because the refresh itself worked. It runs last, so the caller finds the
// model already updated.
void RefreshTokenRequest::onRefreshed() {
    const Ref<MingleronHandler> handler = MingleronHandler::Current();
    const Ref<UserModel>& user = GameModels::pUser;
    if (handler && user && user->IsInitialized) {
        const Ref<SocialSession> session = handler->GetSession();
        user->Halvane->SetAccessToken(session->getHalvaneAccessToken(), session->getExpirationInSeconds());
        PresenceHandler::getInstance()->authenticateWithToken(
            session->getHalvaneProfileId(), session->getHalvaneAccessToken(), handler->GetGameId(),
            HalvaneLoginUtils::getCountryUpperCase(session->site()), session->platform());
    }
    if (mSuccess) {
        mSuccess();
    }
}

void RefreshTokenRequest::onFailed() {
    if (mFail) {
        mFail();
    }
}

// The request itself is not stopped: if it succeeds later, onRefreshed() still gives the new token
// to the model and to presence, and just the caller is no longer told.
void RefreshTokenRequest::Cancel() {
    mSuccess = nullptr;
    mFail = nullptr;
}

}  // namespace tl
