/*
 * Sends the personal details requests and fits the callers' simple callbacks to those of
 * `HalvaneRequest`. `Plain` drops the reply and `Silent` drops the error, so callers of these
 * methods learn that a request failed but not why. Addresses and tokens are read from the session
 * on each call, so a request uses the values current when it is made.
 */
#include "client/social/platform/EmailValidationService.h"

#include "base/Json.h"
#include "client/social/RestError.h"
#include "client/social/service/rest/HalvaneRequest.h"
#include "client/social/session/Session.h"

namespace tl {
namespace {

// The callback is copied into the lambda, so it outlives the caller's reference until the answer
// comes. A null callback is allowed and the failure then goes unheard.
HalvaneRequest::FailureCallback Silent(const Callback<void()>& error) {
    return HalvaneRequest::FailureCallback([error](const Ref<RestError>&) {
        if (error) {
            error();
        }
    });
}

// The success counterpart of `Silent`, with the same handling of a null callback.
HalvaneRequest::SuccessCallback Plain(const Callback<void()>& success) {
    return HalvaneRequest::SuccessCallback([success](const Value&) {
        if (success) {
            success();
        }
    });
}

}  // namespace

EmailValidationService::EmailValidationService(Ref<Session> session) : mSession(std::move(session)) {}

// A first address and a change use the same path; only "firstEmail" in the body tells them apart.
// No parser is passed, since `Plain` ignores the reply.
void EmailValidationService::SetUserMail(const std::string& mail, bool firstMail, const Callback<void()>& success,
                                         const Callback<void()>& error) {
    const Value body = Value::MakeMap({{"email", Value(mail)}, {"firstEmail", Value(firstMail)}});
    HalvaneRequest::sendHalvaneRequest(mSession->getHalvaneLoginPersonalDetailsURL() + "v1/email", std::nullopt,
                                       mSession->getHalvaneAccessToken(), Plain(success), HalvaneRequest::POST,
                                       StringifyJson(body), Silent(error), nullptr, HalvaneRequest::JSON);
}

// `success` is handed on without a wrapper because it takes the parsed JSON itself. This read has
// no body and ends with an extra GET argument that the two writes leave out.
void EmailValidationService::GetPersonalDetails(const Callback<void(const Value&)>& success,
                                                const Callback<void()>& error) {
    HalvaneRequest::sendHalvaneRequest(mSession->getHalvaneLoginPersonalDetailsURL() + "v1/details", std::nullopt,
                                       mSession->getHalvaneAccessToken(), success, HalvaneRequest::POST, std::nullopt,
                                       Silent(error), New<JsonReplyParser>(), HalvaneRequest::JSON,
                                       HalvaneRequest::GET);
}

// No access token is sent, unlike in the other two requests: the name, mail and site in the body
// identify the login. The base address differs from theirs too.
void EmailValidationService::ResetPassword(const std::string& name, const std::string& mail, const std::string& site,
                                           const Callback<void()>& success, const Callback<void()>& error) {
    const Value body = Value::MakeMap({{"username", Value(name)}, {"email", Value(mail)}, {"site", Value(site)}});
    HalvaneRequest::sendHalvaneRequest(mSession->getHalvaneEmailValidationURL() + "v1/password/reset", std::nullopt,
                                       std::nullopt, Plain(success), HalvaneRequest::POST, StringifyJson(body),
                                       Silent(error), nullptr, HalvaneRequest::JSON);
}

}  // namespace tl
