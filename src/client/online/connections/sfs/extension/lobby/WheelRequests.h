#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"
#include "client/online/connections/sfs/requests/QueuedRequestExchange.h"

namespace tl {

/// The result of a spin: its code (0 spun), the slice the wheel stopped on and which wheel it was.
class WheelSpinResponse final : public virtual Object {
public:
    int32_t Code = 0;
    int32_t Reward = 0;
    bool VipWheel = false;
};

/// The request "stw": spins a wheel of a season, sent with (wheel season id, VIP wheel). On code 0 the slice's
/// reward item of the current season joins the inventory (currencies change by the server's push alone); the
/// callback receives the `WheelSpinResponse` whatever the code.
class WheelSpinExchange final : public BaseRequestExchange {
public:
    static constexpr int32_t CODE_SPUN = 0;

    std::optional<std::string> command() const override { return SFSCommand::WHEEL_SPIN; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "WheelSpinExchange"; }
};

/// The request "bes": buys an extra spin of the normal wheel for today, sent with (wheel season id, paid with
/// the hard currency). The callback receives the code, 0 bought; on 0 the spin joins the wheel model and no
/// further extra spin is offered until the next login's data says so.
class WheelBuySpinExchange final : public BaseRequestExchange {
public:
    static constexpr int32_t CODE_BOUGHT = 0;

    std::optional<std::string> command() const override { return SFSCommand::WHEEL_BUY_EXTRA_SPIN; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "WheelBuySpinExchange"; }
};

/// The request "bet": buys the next wheel ticket of a season at the next price of the ticket list. The callback
/// receives the code, 0 bought; on 0 the ticket joins the inventory and the wheel counts the purchase.
class WheelBuyTicketExchange final : public BaseRequestExchange {
public:
    static constexpr int32_t CODE_BOUGHT = 0;

    std::optional<std::string> command() const override { return SFSCommand::WHEEL_BUY_EXTRA_TICKET; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "WheelBuyTicketExchange"; }
};

/// The request "cap": claims a pet prize of the wheel, sent with (prize unique id, pet kind's unique id, colours,
/// name). Every reply is a success: the new pet reaches the pets model, the tickets are spent, and the callback
/// receives the pet. Each send keeps its own prize and pet record until its reply.
class WheelClaimPetExchange final : public QueuedRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::WHEEL_CLAIM_A_PET; }
    bool exchange() const override { return true; }
    std::string ToString() const override { return "WheelClaimPetExchange"; }

protected:
    Value FillSend(WireObject& params, const Value& args) override;
    Value ProcessReply(const WireObject& reply, const Value& state) override;
};

/// The request "cai": claims a prize of the wheel with the season's tickets, sent with (prize unique id). The
/// callback receives the code, 0 claimed; on 0 the tickets are spent and the granted entries join the inventory.
/// Each send keeps its own prize until its reply.
class WheelClaimItemExchange final : public QueuedRequestExchange {
public:
    static constexpr int32_t CODE_CLAIMED = 0;

    std::optional<std::string> command() const override { return SFSCommand::WHEEL_CLAIM_AN_ITEM; }
    bool exchange() const override { return true; }
    std::string ToString() const override { return "WheelClaimItemExchange"; }

protected:
    Value FillSend(WireObject& params, const Value& args) override;
    Value ProcessReply(const WireObject& reply, const Value& state) override;
};

}  // namespace tl
