#include "client/social/platform/SessionService.h"

#include "client/social/RestError.h"
#include "client/social/service/rest/HalvaneRequest.h"
#include "client/social/session/Session.h"

namespace tl {

SessionService::SessionService(Ref<Session> session) : mSession(std::move(session)) {}

void SessionService::requestTokens(const std::string& connectUrl, const std::string& userName,
                                   const std::string& password, const TokensCallback& success,
                                   const FailureCallback& failure) {
    const HttpFields form = {{"grant_type", "password"}, {"username", userName}, {"password", password}};
    HalvaneRequest::sendHalvaneRequest(connectUrl, form, std::nullopt, success, HalvaneRequest::POST, std::nullopt,
                                       failure, New<JsonReplyParser>(), HalvaneRequest::FORM);
}

void SessionService::requestRedirectTokens(const std::string& connectUrl, const std::string& profileId,
                                           const std::string& redirectToken, const TokensCallback& success,
                                           const FailureCallback& failure) {
    const HttpFields form = {
        {"grant_type", "redirect_token"}, {"redirect_token", redirectToken}, {"profileId", profileId}};
    HalvaneRequest::sendHalvaneRequest(connectUrl, form, std::nullopt, success, HalvaneRequest::POST, std::nullopt,
                                       failure, New<JsonReplyParser>(), HalvaneRequest::FORM);
}

void SessionService::createRedirectToken(const Callback<void(const std::string&)>& success,
                                         const FailureCallback& failure) {
    HalvaneRequest::sendHalvaneRequest(
        mSession->getHalvaneLoginURL() + "v1/redirecttokens", std::nullopt, mSession->getHalvaneAccessToken(),
        HalvaneRequest::SuccessCallback([success](const Value& reply) {
            if (success) {
                success(reply.get("redirectToken").asText());
            }
        }),
        HalvaneRequest::POST, std::string("{}"), failure, New<JsonReplyParser>(), HalvaneRequest::JSON);
}

void SessionService::takeTokens(const Value& reply) {
    mSession->setHalvaneAccessToken(reply.get("access_token").asText());
    mSession->setHalvaneAccessTokenExpirationInSeconds(reply.get("expires_in").asInt());
    if (const std::string& refresh = reply.get("refresh_token").asText(); !refresh.empty()) {
        mSession->setHalvaneRefreshToken(refresh);
    }
}

void SessionService::refreshHalvaneLoginToken(const Callback<void()>& success, const Callback<void()>& failure) {
    const HttpFields form = {{"grant_type", "refresh_token"}, {"refresh_token", mSession->getHalvaneRefreshToken()}};
    Ref<SessionService> self(this);
    HalvaneRequest::sendHalvaneRequest(mSession->getHalvaneConnectURL(), form, std::nullopt,
                                       HalvaneRequest::SuccessCallback([self, success](const Value& reply) {
                                           self->takeTokens(reply);
                                           success();
                                       }),
                                       HalvaneRequest::POST, std::nullopt,
                                       HalvaneRequest::FailureCallback([failure](const Ref<RestError>&) { failure(); }),
                                       New<JsonReplyParser>(), HalvaneRequest::FORM);
}

void SessionService::loginWithProfile(const Callback<void()>& success, const Callback<void()>& failure) {
    Ref<SessionService> self(this);
    requestTokens(mSession->getHalvaneConnectURL(), mSession->userName(), mSession->password(),
                  TokensCallback([self, success](const Value& reply) {
                      self->takeTokens(reply);
                      success();
                  }),
                  FailureCallback([failure](const Ref<RestError>&) { failure(); }));
}

}  // namespace tl
