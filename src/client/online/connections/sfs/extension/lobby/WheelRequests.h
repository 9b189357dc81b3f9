#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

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

/// The request "bes" (waits for its reply).
class WheelBuySpinExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::WHEEL_BUY_EXTRA_SPIN; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "WheelBuySpinExchange"; }
};

/// The request "bet" (waits for its reply).
class WheelBuyTicketExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::WHEEL_BUY_EXTRA_TICKET; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "WheelBuyTicketExchange"; }
};

/// The request "cap" (waits for its reply).
class WheelClaimPetExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::WHEEL_CLAIM_A_PET; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "WheelClaimPetExchange"; }
};

/// The request "cai" (waits for its reply).
class WheelClaimItemExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::WHEEL_CLAIM_AN_ITEM; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "WheelClaimItemExchange"; }
};

}  // namespace tl
