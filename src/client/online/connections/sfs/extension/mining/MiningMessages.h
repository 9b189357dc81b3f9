#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/receive/BaseReceiver.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "uit" (waits for its reply).
class BuyUpgradeExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::BUY_UPGRADE; }
    bool exchange() const override { return true; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "BuyUpgradeExchange"; }
};

/// The request "mlb" (no reply).
class MiningLaserBeginRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MINING_LASER_BEGIN; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "MiningLaserBeginRequest"; }
};

/// The request "mcr" (no reply).
class MiningChestRewardRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MINING_CHEST_REWARD; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "MiningChestRewardRequest"; }
};

/// The request "mle" (no reply).
class MiningLaserEndRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MINING_LASER_END; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "MiningLaserEndRequest"; }
};

/// The request "mt" (no reply).
class MiningTeleporterRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MINING_TELEPORT_STATUS; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "MiningTeleporterRequest"; }
};

/// The request "gml" (waits for its reply).
class MiningGetLayersExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MINING_GET_LAYERS; }
    bool exchange() const override { return true; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "MiningGetLayersExchange"; }
};

/// The request "gls" (waits for its reply).
class MiningGetLavaStateExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MINING_GET_LAVA_STATE; }
    bool exchange() const override { return true; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "MiningGetLavaStateExchange"; }
};

/// The request "amp" (no reply).
class MiningPetFetchedSend final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MINING_PET_FETCH; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "MiningPetFetchedSend"; }
};

/// The request "sps" (no reply).
class MiningPetSearchSend final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MINING_PET_SEARCH; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "MiningPetSearchSend"; }
};

/// The request "prfs" (no reply).
class MiningPetArrivedSend final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MINING_PET_ARRIVED; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "MiningPetArrivedSend"; }
};

/// Receives the push "mlb".
class MiningLaserBeginReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "mle".
class MiningLaserEndReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "mbm".
class MiningBlockMinedReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "mu".
class MiningBotUpgradedReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "lssc".
class MiningLavaSurgeReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "mcs".
class MiningChestStateReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "mcr".
class MiningChestRewardReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "mt".
class MiningTeleporterReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "de".
class DynamiteExplodedReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "psf", "sps".
class MiningPetBaseReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

}  // namespace tl
