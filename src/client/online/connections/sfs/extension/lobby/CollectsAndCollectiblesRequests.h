#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "gc": the rewards that wait for the player, into the collects model.
class GetCollectsExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_COLLECTS_V3; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "GetCollectsExchange"; }
};

/// The request "ho": whether rewards wait for the player ("ha"), into the collects model.
class GetHasCollectsExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::HAS_COLLECTS_V3; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "GetHasCollectsExchange"; }
};

/// The request "rcl": trades collectibles for their crafting material, sent with (collectible); no reply.
class RedeemCollectiblesExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::REDEEM_COLLECTIBLES; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "RedeemCollectiblesExchange"; }
};

/// The request "ua": acquires the collect of one type, sent with (collect). A refusal ("r" false) reaches the
/// error callback alone, without a server error.
class AcquireCollectsExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::ACQUIRE_COLLECTS; }
    bool exchange() const override { return true; }
    bool autoRemove() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    void Apply(const std::string& command, const WireObject& params) override;
    std::string ToString() const override { return "AcquireCollectsExchange"; }
};

/// The request "ct": claims the collects of the types "t". A refusal ("r" false) reaches the error callback
/// alone, without a server error.
class ClaimCollectsV3Exchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::CLAIM_COLLECTS_V3; }
    bool exchange() const override { return true; }
    bool autoRemove() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    void Apply(const std::string& command, const WireObject& params) override;
    std::string ToString() const override { return "ClaimCollectsV3Exchange"; }
};

}  // namespace tl
