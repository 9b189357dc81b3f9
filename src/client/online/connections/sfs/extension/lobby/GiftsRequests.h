#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "sxpg": sends another player an XP gift, sent with (receiver's profile id, conversation id). The
/// callback receives the XP given, or -1 when the gift was not sent; the XP gift model learns when the player
/// gave last.
class SendXpGiftExchange final : public BaseRequestExchange {
public:
    static constexpr int32_t NOT_SENT = -1;

    std::optional<std::string> command() const override { return SFSCommand::SEND_XP_GIFT; }
    bool exchange() const override { return true; }
    bool autoRemove() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "SendXpGiftExchange"; }
};

/// The request "cg" (no reply).
class ClaimFreeGiftExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::CLAIM_GIFT; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ClaimFreeGiftExchange"; }
};

}  // namespace tl
