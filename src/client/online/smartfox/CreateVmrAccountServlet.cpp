/*
 * Posts the signed-in player's name and platform token to the account servlet and reduces the
 * outcome to one boolean. The request starts in `OnConstructed`; reply and failure both end in
 * `Answer`, which uses up the callback, so a second result has nobody left to reach.
 */
#include "client/online/smartfox/CreateVmrAccountServlet.h"

#include "base/Json.h"
#include "base/Log.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/services/distribution/ServletInvoke.h"
#include "client/utils/errors/ServerError.h"

namespace tl {
namespace {

// The account servlet takes its fields as a JSON body, the token among them, never in the address.
class AccountCreationInvoke final : public ServletInvokeJSON {
public:
    explicit AccountCreationInvoke(const std::string& site)
        : ServletInvokeJSON(CreateVmrAccountServlet::SERVLET, site) {}
    std::string GetHttpMethod() const override { return "POST"; }
};

}  // namespace

CreateVmrAccountServlet::CreateVmrAccountServlet(std::string site, Callback<void(bool)> callback)
    : mSite(std::move(site)), mCallback(std::move(callback)) {}

void CreateVmrAccountServlet::OnConstructed() {
    const Ref<UserModel>& user = GameModels::pUser;
    if (!user) {
        // With no user there is no name or token to send, so the answer is given while
        // `OnConstructed` still runs and no request is made.
        Answer(false);
        return;
    }
    mInvoke = New<AccountCreationInvoke>(mSite);
    mInvoke->AddParameter("site", mSite);
    mInvoke->AddParameter("name", user->UserName);
    mInvoke->AddParameter("token", user->Halvane->AccessToken);
    mInvoke->Execute(Bind(this, &CreateVmrAccountServlet::OnReply), Bind(this, &CreateVmrAccountServlet::OnFailure));
}

void CreateVmrAccountServlet::OnReply(const Value& reply) {
    Result<Value> answer = ParseJson(reply.asText());
    // The parse result is tested first, since `value()` may be read only after a successful parse;
    // a body of {"created": true} answers true.
    Answer(answer && answer.value()["created"].asBool());
}

void CreateVmrAccountServlet::OnFailure(const Ref<ServerError>& error) {
    LogWarn("the game account for {} was not made: error {}", mSite, error ? error->value : -1);
    Answer(false);
}

void CreateVmrAccountServlet::Answer(bool created) {
    // The member is emptied before the call, so the callback may call `Dispose` or cause another
    // answer without being run twice.
    if (Callback<void(bool)> answer = std::exchange(mCallback, nullptr)) {
        answer(created);
    }
}

void CreateVmrAccountServlet::Dispose() {
    // Dropped before the request is disposed, so a failure reported during that disposal finds no
    // callback.
    mCallback = nullptr;
    if (Ref<ServletInvoke> invoke = std::exchange(mInvoke, nullptr)) {
        invoke->Dispose();
    }
}

}  // namespace tl
