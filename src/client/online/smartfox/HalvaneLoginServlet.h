#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Value.h"

namespace tl {

class ServletInvoke;
class ServerError;

/// Asks the game backend's login servlet for the platform tokens of a name and password: it answers once with
/// whether a reply came and the reply object, whose "code" is 0 when the login was accepted and whose
/// "accessToken" and "refreshToken" are then the tokens. The password goes in the body, never in the address.
class HalvaneLoginServlet final : public virtual Object {
public:
    static constexpr const char* SERVLET = "clusterstat/user/login";
    static constexpr int32_t CODE_ACCEPTED = 0;
    using Answered = Callback<void(bool, const Value&)>;

    /// Starts at once; `extra` is a field that no caller of this edition sends.
    HalvaneLoginServlet(std::string site, std::string userName, std::string password, std::optional<std::string> extra,
                        Answered callback);
    void OnConstructed() override;
    /// Abandons the request; no answer follows.
    void Dispose();

    /// The error of a refused reply: the code's named error, `Unknown` for a code the table lacks.
    static Ref<ServerError> ToServerError(const Value& reply);

private:
    void OnReply(const Value& reply);
    void OnFailure(const Ref<ServerError>& error);
    void Answer(bool success, const Value& reply);

    std::string mSite;
    std::string mUserName;
    std::string mPassword;
    std::optional<std::string> mExtra;
    Answered mCallback;
    Ref<ServletInvoke> mInvoke;
};

}  // namespace tl
