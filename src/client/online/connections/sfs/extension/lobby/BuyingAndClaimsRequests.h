#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"
#include "client/online/connections/sfs/requests/QueuedRequestExchange.h"

namespace tl {

/// The request "ah": buys a catalogue item; the callback receives the result code (0 bought) for success and
/// refusal alike. On 0 the bought entries join the inventory and the buy is announced; balances change only by
/// the server's push. Each send keeps its own item and callback until its reply.
class BuyEntityExchange final : public QueuedRequestExchange {
public:
    static constexpr int32_t CODE_BOUGHT = 0;

    std::optional<std::string> command() const override { return SFSCommand::BUY_ENTITY; }
    bool exchange() const override { return true; }
    std::string ToString() const override { return "BuyEntityExchange"; }

protected:
    Value FillSend(WireObject& params, const Value& args) override;
    Value ProcessReply(const WireObject& reply, const Value& state) override;
};

/// The request "bep" (waits for its reply).
class BuyExtraPhotosExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::BUY_EXTRA_PHOTOS; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "BuyExtraPhotosExchange"; }
};

/// The request "cavi" (waits for its reply).
class ClaimVipPurchasedItemExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::CLAIM_VIP_PURCHASED_ITEM; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ClaimVipPurchasedItemExchange"; }
};

/// The request "cavp" (waits for its reply).
class ClaimVipPurchasedPetExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::CLAIM_VIP_PURCHASED_PET; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ClaimVipPurchasedPetExchange"; }
};

}  // namespace tl
