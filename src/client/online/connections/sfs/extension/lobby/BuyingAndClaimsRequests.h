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

/// The request "bep": more photos for hard currency, at the game parameters' price. The callback receives the
/// code, 0 bought; on 0 the granted photos ("mi") join the inventory.
class BuyExtraPhotosExchange final : public BaseRequestExchange {
public:
    static constexpr int32_t CODE_BOUGHT = 0;

    std::optional<std::string> command() const override { return SFSCommand::BUY_EXTRA_PHOTOS; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "BuyExtraPhotosExchange"; }
};

/// The request "cavi": claims an item of a granted VIP package, sent with (item). The callback receives whether
/// it was granted; the granted entries ("mi") join the inventory.
class ClaimVipPurchasedItemExchange final : public QueuedRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::CLAIM_VIP_PURCHASED_ITEM; }
    bool exchange() const override { return true; }
    std::string ToString() const override { return "ClaimVipPurchasedItemExchange"; }

protected:
    Value FillSend(WireObject& params, const Value& args) override;
    Value ProcessReply(const WireObject& reply, const Value& state) override;
};

/// The request "cavp": claims the pet of a granted VIP package, sent with (pet kind, colours, name). When the
/// server made it ("r"), the new pet reaches the pets model and the callback; a refusal calls the callback
/// without argument. Each send keeps its own pet record until its reply.
class ClaimVipPurchasedPetExchange final : public QueuedRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::CLAIM_VIP_PURCHASED_PET; }
    bool exchange() const override { return true; }
    std::string ToString() const override { return "ClaimVipPurchasedPetExchange"; }

protected:
    Value FillSend(WireObject& params, const Value& args) override;
    Value ProcessReply(const WireObject& reply, const Value& state) override;
};

}  // namespace tl
