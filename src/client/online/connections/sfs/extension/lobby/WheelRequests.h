#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "stw" (waits for its reply).
class WheelSpinExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::WHEEL_SPIN; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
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
