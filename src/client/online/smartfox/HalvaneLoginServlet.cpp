/*
 * Sends one login as a JSON POST and hands the parsed reply object to the callback, at most once.
 * `OnConstructed` fills and starts the request, `OnReply` and `OnFailure` turn its end into a flag
 * and a value, and `Answer` delivers them. The flag covers transport and format only; the caller
 * judges the login itself by the reply's code.
 */
#include "client/online/smartfox/HalvaneLoginServlet.h"

#include <utility>

#include "base/Json.h"
#include "base/Log.h"
#include "client/online/services/distribution/ServletInvoke.h"
#include "client/utils/errors/ServerError.h"

namespace tl {
namespace {

// The login servlet takes the credentials as a JSON body, so that no address or log line carries the password.
class LoginServletInvoke final : public ServletInvokeJSON {
public:
    explicit LoginServletInvoke(const std::string& site) : ServletInvokeJSON(HalvaneLoginServlet::SERVLET, site) {}
    std::string GetHttpMethod() const override { return "POST"; }
};

}  // namespace

HalvaneLoginServlet::HalvaneLoginServlet(std::string site, std::string userName, std::string password,
                                         std::optional<std::string> extra, Answered callback)
    : mSite(std::move(site)), mUserName(std::move(userName)), mPassword(std::move(password)), mExtra(std::move(extra)),
      mCallback(std::move(callback)) {}

void HalvaneLoginServlet::OnConstructed() {
    mInvoke = New<LoginServletInvoke>(mSite);
    mInvoke->AddParameter("site", mSite);
    mInvoke->AddParameter("name", mUserName);
    mInvoke->AddParameter("password", mPassword);
    if (mExtra) {
        mInvoke->AddParameter("extra", *mExtra);
    }
    // The request has its parameter by now and the member is not read again; clearing it above
    // `AddParameter` would send an empty password.
    mPassword.clear();
    mInvoke->Execute(Bind(this, &HalvaneLoginServlet::OnReply), Bind(this, &HalvaneLoginServlet::OnFailure));
}

void HalvaneLoginServlet::OnReply(const Value& reply) {
    Result<Value> parsed = ParseJson(reply.asText());
    // Valid JSON that is no object, such as a bare number or a list, counts as unreadable too, so
    // a caller told true can look up keys.
    if (!parsed || !parsed.value().isMap()) {
        LogWarn("the login servlet of {} answered something unreadable", mSite);
        Answer(false, Value());
        return;
    }
    // A refusal such as {"code": 40} also arrives as true; the caller has to compare the code with
    // `CODE_ACCEPTED`.
    Answer(true, parsed.value());
}

void HalvaneLoginServlet::OnFailure(const Ref<ServerError>&) {
    LogWarn("the login servlet of {} did not answer", mSite);
    Answer(false, Value());
}

void HalvaneLoginServlet::Answer(bool success, const Value& reply) {
    // The request is over, so a `Dispose` from inside the callback finds nothing left to abandon.
    mInvoke = nullptr;
    if (Answered answer = std::exchange(mCallback, nullptr)) {
        answer(success, reply);
    }
}

void HalvaneLoginServlet::Dispose() {
    mCallback = nullptr;
    mPassword.clear();
    if (Ref<ServletInvoke> invoke = std::exchange(mInvoke, nullptr)) {
        invoke->Dispose();
    }
}

Ref<ServerError> HalvaneLoginServlet::ToServerError(const Value& reply) {
    // The code is not compared with `CODE_ACCEPTED` here, so call this only for a reply already
    // known to be refused.
    return ServerError::FromServerValue(reply.get("code").asInt());
}

}  // namespace tl
