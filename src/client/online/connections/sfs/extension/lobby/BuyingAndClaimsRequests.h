#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "ah" (waits for its reply).
class BuyEntityExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::BUY_ENTITY; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "BuyEntityExchange"; }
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
