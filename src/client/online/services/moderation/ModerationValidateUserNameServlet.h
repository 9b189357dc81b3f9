#pragma once

#include <string>
#include <string_view>

#include "base/Callback.h"
#include "client/online/services/distribution/ServletInvoke.h"

namespace tl {

/// Asks the region's backend whether a player name may be used. It starts itself when built and answers its
/// callback exactly once; every failure answers false.
class ModerationValidateUserNameServlet final : public ServletInvokeBinary {
public:
    static constexpr std::string_view SERVLET = "clusterstat/moderation/checkusername";
    /// The reply is a zlib stream over a length and a JSON text of a few members; more is refused.
    static constexpr size_t MAX_REPLY_TEXT_BYTES = 64 * 1024;

    ModerationValidateUserNameServlet(const std::string& name, const std::string& country,
                                      const Callback<void(bool)>& response);
    void OnConstructed() override;

    /// The answer carried by a reply: inflated, a big-endian length, that many bytes of JSON; "Response" when
    /// present, else "valid"; false for an empty, damaged or unparseable reply.
    static bool ReadAnswer(const Bytes& reply);

private:
    void OnReply(const Value& reply);
    void OnFailure(const Ref<ServerError>& error);

    Callback<void(bool)> mResponse;
};

}  // namespace tl
