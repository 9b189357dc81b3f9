#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "sxpg" (waits for its reply).
class SendXpGiftExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::SEND_XP_GIFT; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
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
