#include "client/social/actions/HalvaneAccountActions.h"

#include <algorithm>

#include "base/Json.h"
#include "client/social/MingleronHandler.h"
#include "client/social/RestError.h"
#include "client/social/service/rest/HalvaneRequest.h"
#include "client/social/session/Session.h"

namespace tl {
namespace {

constexpr const char* CREATED_FIELDS[] = {"loginId", "loginName", "profileId", "profileName", "created"};

// A field that is absent, empty, zero or false.
bool IsBlank(const Value& value) {
    return value.isNull() || (value.isText() && value.asText().empty()) ||
           (value.isNumber() && value.asNumber() == 0) || (value.isBool() && !value.asBool());
}

}  // namespace

HalvaneCreateAccountAction::HalvaneCreateAccountAction(std::string userName, std::string password, std::string region,
                                                       std::string checksum, std::string recaptchaToken,
                                                       Callback<void(const Value&)> success,
                                                       Callback<void(const Ref<RestError>&)> error,
                                                       std::string wafToken)
    : mUserName(std::move(userName)), mPassword(std::move(password)), mRegion(std::move(region)),
      mChecksum(std::move(checksum)), mRecaptchaToken(std::move(recaptchaToken)), mSuccess(std::move(success)),
      mError(std::move(error)), mWafToken(std::move(wafToken)) {}

void HalvaneCreateAccountAction::OnExecute() {
    const Ref<SocialSession> session = _handler->GetSession();
    const Value body = Value::MakeMap({{"username", Value(mUserName)},
                                       {"region", Value(mRegion)},
                                       {"password", Value(mPassword)},
                                       {"checksum", Value(mChecksum)},
                                       {"gameId", Value(session->getHalvaneGameId())},
                                       {"isGuest", Value(false)}});
    Ref<HalvaneCreateAccountAction> self(this);
    HalvaneRequest::sendHalvaneRequest(
        session->getHalvaneLoginURL() + "v2/logins/create", std::nullopt, std::nullopt,
        HalvaneRequest::SuccessCallback([self](const Value& reply) { self->onReply(reply); }), HalvaneRequest::POST,
        StringifyJson(body),
        HalvaneRequest::FailureCallback([self](const Ref<RestError>& error) { self->Finish(self->mError, error); }),
        nullptr, HalvaneRequest::JSON, {}, HttpFields{{FIREWALL_HEADER, mWafToken}});
}

void HalvaneCreateAccountAction::onReply(const Value& reply) {
    Ref<HalvaneCreateAccountAction> self(this);
    const std::string& text = reply.asText();
    Result<Value> parsed = text.empty() ? Result<Value>::Fail("empty") : ParseJson(text);
    int32_t failure = 0;
    if (text.empty()) {
        failure = RestError::CODE_EMPTY_REPLY;
    } else if (!parsed || std::ranges::any_of(CREATED_FIELDS, [&parsed](const char* key) {
                   return IsBlank(parsed.value().get(key));
               })) {
        failure = RestError::CODE_MISSING_FIELDS;
    }
    if (failure != 0) {
        if (mError) {
            mError(New<RestError>(failure, std::nullopt));
        }
    } else if (mSuccess) {
        mSuccess(parsed.value());
    }
    Dispose();
}

HalvaneReCaptchaGetAction::HalvaneReCaptchaGetAction(std::string userName,
                                                     Callback<void(const std::optional<std::string>&)> success,
                                                     Callback<void(const Ref<RestError>&)> error)
    : mUserName(std::move(userName)), mSuccess(std::move(success)), mError(std::move(error)) {}

void HalvaneReCaptchaGetAction::OnExecute() {
    const Value body =
        Value::MakeMap({{"variables", Value::MakeMap({{"username", Value(mUserName)}})}, {"query", Value(QUERY)}});
    Ref<HalvaneReCaptchaGetAction> self(this);
    HalvaneRequest::sendHalvaneRequest(
        _handler->GetSession()->getHalvaneTokenStoreURL() + "graphql", std::nullopt, std::nullopt,
        HalvaneRequest::SuccessCallback([self](const Value& reply) {
            const Value& token = reply.get("data").get("token");
            if (token.get("error").asText() == REQUEST_LIMIT_FAIL_REASON) {
                if (self->mError) {
                    self->mError(New<RestError>(RestError::ERROR_SERVICE_UNAVAILABLE, std::nullopt));
                }
            } else if (self->mSuccess) {
                const Value& text = token.get("token");
                self->mSuccess(text.isText() ? std::optional<std::string>(text.asText()) : std::nullopt);
            }
            self->Dispose();
        }),
        HalvaneRequest::POST, StringifyJson(body),
        HalvaneRequest::FailureCallback([self](const Ref<RestError>& error) { self->Finish(self->mError, error); }),
        New<JsonReplyParser>(), HalvaneRequest::JSON);
}

HalvaneGetUsernameSuggestionsAction::HalvaneGetUsernameSuggestionsAction(std::string culture, std::string gameId,
                                                                         Callback<void(const Value&)> success,
                                                                         Callback<void(const Ref<RestError>&)> error)
    : mCulture(std::move(culture)), mGameId(std::move(gameId)), mSuccess(std::move(success)), mError(std::move(error)) {
}

void HalvaneGetUsernameSuggestionsAction::OnExecute() {
    Ref<HalvaneGetUsernameSuggestionsAction> self(this);
    HalvaneRequest::sendHalvaneRequest(
        _handler->GetSession()->getHalvaneProfileURL() + "v1/profiles/names/suggestions",
        HttpFields{{"gameId", mGameId}, {"culture", mCulture}}, std::nullopt,
        HalvaneRequest::SuccessCallback([self](const Value& reply) {
            const std::string& text = reply.asText();
            Result<Value> names = text.empty() ? Result<Value>::Fail("empty") : ParseJson(text);
            if (!names || !names.value().isList()) {
                if (self->mError) {
                    self->mError(New<RestError>(RestError::ERROR_UNKNOWN, std::nullopt, nullptr, reply));
                }
            } else if (self->mSuccess) {
                self->mSuccess(names.value());
            }
            self->Dispose();
        }),
        HalvaneRequest::POST, std::nullopt,
        HalvaneRequest::FailureCallback([self](const Ref<RestError>& error) { self->Finish(self->mError, error); }),
        nullptr, HalvaneRequest::FORM, HalvaneRequest::GET);
}

HalvaneUsernameValidateAction::HalvaneUsernameValidateAction(std::string culture, std::string gameId, std::string name,
                                                             Callback<void(const Value&)> success,
                                                             Callback<void(const Ref<RestError>&)> error)
    : mCulture(std::move(culture)), mGameId(std::move(gameId)), mName(std::move(name)), mSuccess(std::move(success)),
      mError(std::move(error)) {}

void HalvaneUsernameValidateAction::OnExecute() {
    Ref<HalvaneUsernameValidateAction> self(this);
    HalvaneRequest::sendHalvaneRequest(
        _handler->GetSession()->getHalvaneProfileURL() + "v1/profiles/names/validate",
        HttpFields{{"name", mName}, {"culture", mCulture}, {"gameId", mGameId}}, std::nullopt,
        HalvaneRequest::SuccessCallback([self](const Value& verdict) { self->Finish(self->mSuccess, verdict); }),
        HalvaneRequest::POST, std::nullopt,
        HalvaneRequest::FailureCallback([self](const Ref<RestError>& error) { self->Finish(self->mError, error); }),
        New<JsonReplyParser>(), HalvaneRequest::FORM, HalvaneRequest::GET);
}

}  // namespace tl
