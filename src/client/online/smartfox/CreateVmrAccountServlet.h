#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Value.h"

namespace tl {

class ServletInvoke;
class ServerError;

/// Creates the signed-in player's game account for a site, then answers once whether the account exists. The
/// backend believes only the platform access token that it is given.
class CreateVmrAccountServlet final : public virtual Object {
public:
    static constexpr const char* SERVLET = "clusterstat/user/createaccount";

    CreateVmrAccountServlet(std::string site, Callback<void(bool)> callback);
    void OnConstructed() override;
    /// Abandons the creation; no answer follows.
    void Dispose();

private:
    void OnReply(const Value& reply);
    void OnFailure(const Ref<ServerError>& error);
    void Answer(bool created);

    std::string mSite;
    Callback<void(bool)> mCallback;
    Ref<ServletInvoke> mInvoke;
};

}  // namespace tl
