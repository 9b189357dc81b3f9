#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/receive/BaseReceiver.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "uit": buys a mining upgrade with the round's mining materials. On success the upgrade is fitted,
/// held for the round and paid; the callback gets the reply's code, 0 for success.
class BuyUpgradeExchange final : public BaseRequestExchange {
public:
    static constexpr const char* PARAMETER_CATALOG_SPACE = "c";
    static constexpr const char* PARAMETER_ID = "i";
    static constexpr const char* RESULT_CODE = "r";
    static constexpr int32_t CODE_BOUGHT = 0;

    /// `args`: the mining upgrade's catalogue item.
    std::optional<std::string> command() const override { return SFSCommand::BUY_UPGRADE; }
    bool exchange() const override { return true; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "BuyUpgradeExchange"; }
};

/// The request "mlb": the own bot starts its laser on a block's face (no reply).
class MiningLaserBeginRequest final : public BaseRequestExchange {
public:
    static constexpr const char* KEY_X = "x";
    static constexpr const char* KEY_Y = "y";
    static constexpr const char* KEY_Z = "z";
    static constexpr const char* KEY_FACE = "f";

    /// `args`: the block's cell x, y, z and the face hit.
    std::optional<std::string> command() const override { return SFSCommand::MINING_LASER_BEGIN; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "MiningLaserBeginRequest"; }
};

/// The request "mcr": claims an opened chest's loot; the answer comes as the push "mcr" (no reply).
class MiningChestRewardRequest final : public BaseRequestExchange {
public:
    static constexpr const char* POS_X = "x";
    static constexpr const char* POS_Y = "y";
    static constexpr const char* POS_Z = "z";
    static constexpr const char* ACTORID = "a";

    /// `args`: the chest's cell x, y, z and an actor id. The chest's loot is marked claimed while filling.
    std::optional<std::string> command() const override { return SFSCommand::MINING_CHEST_REWARD; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "MiningChestRewardRequest"; }
};

/// The request "mle": the own bot stops its laser (no keys, no reply).
class MiningLaserEndRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MINING_LASER_END; }
    bool sendToRoom() const override { return true; }
    std::string ToString() const override { return "MiningLaserEndRequest"; }
};

/// The request "mt": a teleport between the mine and its surface begins or is cancelled (no reply).
class MiningTeleporterRequest final : public BaseRequestExchange {
public:
    static constexpr const char* ACTOR_ID = "a";
    static constexpr const char* STATUS = "s";
    static constexpr const char* IS_UP = "u";
    static constexpr const char* X = "x";
    static constexpr const char* Y = "y";
    static constexpr const char* Z = "z";

    /// `args`: the actor id, the status (true begins), up (true goes up) and the teleport point x, y, z.
    std::optional<std::string> command() const override { return SFSCommand::MINING_TELEPORT_STATUS; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "MiningTeleporterRequest"; }
};

/// The request "gml": the room's mine; the callback gets a `MiningGameData`.
class MiningGetLayersExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MINING_GET_LAYERS; }
    bool exchange() const override { return true; }
    bool sendToRoom() const override { return true; }
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "MiningGetLayersExchange"; }
};

/// The request "gls": where the lava stands; the callback gets a `LavaStateData`.
class MiningGetLavaStateExchange final : public BaseRequestExchange {
public:
    static constexpr const char* LAVA_STATE = "ls";
    static constexpr const char* LAVA_HEIGHT = "lh";
    static constexpr const char* LAVA_TARGET_HEIGHT = "lth";
    static constexpr const char* LAVA_TIME = "lt";
    static constexpr const char* LAVA_TIME_SINCE_START = "ltst";

    std::optional<std::string> command() const override { return SFSCommand::MINING_GET_LAVA_STATE; }
    bool exchange() const override { return true; }
    bool sendToRoom() const override { return true; }
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "MiningGetLavaStateExchange"; }
};

/// The base of the mining pet requests: the pet's content id under "id" (no reply).
class MiningPetBaseSend : public BaseRequestExchange {
public:
    static constexpr const char* PARAM_ID = "id";

    /// `args`: the pet's content id.
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) final;
};

/// The request "amp": brings the own pet into the mine.
class MiningPetFetchedSend final : public MiningPetBaseSend {
public:
    std::optional<std::string> command() const override { return SFSCommand::MINING_PET_FETCH; }
    std::string ToString() const override { return "MiningPetFetchedSend"; }
};

/// The request "sps": sends the own pet searching.
class MiningPetSearchSend final : public MiningPetBaseSend {
public:
    std::optional<std::string> command() const override { return SFSCommand::MINING_PET_SEARCH; }
    std::string ToString() const override { return "MiningPetSearchSend"; }
};

/// The request "prfs": the own pet is back at its start.
class MiningPetArrivedSend final : public MiningPetBaseSend {
public:
    std::optional<std::string> command() const override { return SFSCommand::MINING_PET_ARRIVED; }
    std::string ToString() const override { return "MiningPetArrivedSend"; }
};

/// Receives the push "mlb": hands (actor id, x, y, z, face, duration in ms, progress done) of a bot that started
/// mining a block.
class MiningLaserBeginReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_ACTOR_ID = "a";
    static constexpr const char* RESULT_X = "x";
    static constexpr const char* RESULT_Y = "y";
    static constexpr const char* RESULT_Z = "z";
    static constexpr const char* RESULT_FACE = "f";
    static constexpr const char* RESULT_DURATION = "d";
    static constexpr const char* RESULT_PROGRESS = "p";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "mle": hands (actor id, duration in ms) of a bot that stopped mining.
class MiningLaserEndReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_ACTOR_ID = "a";
    static constexpr const char* RESULT_DURATION = "d";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "mbm": hands (the actor ids whose bots mined it, x, y, z, the crystal's unique id or 0).
class MiningBlockMinedReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_ACTOR_ID = "a";
    static constexpr const char* RESULT_POSITION_X = "x";
    static constexpr const char* RESULT_POSITION_Y = "y";
    static constexpr const char* RESULT_POSITION_Z = "z";
    static constexpr const char* RESULT_REWARD_ID = "id";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "mu": hands (actor id, the unique id of the upgrade now fitted).
class MiningBotUpgradedReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_ACTOR_ID = "a";
    static constexpr const char* RESULT_UNIQUE_ID = "u";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "lssc": hands (lava state, height to move to, duration in ms).
class MiningLavaSurgeReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_STATE = "s";
    static constexpr const char* RESULT_HEIGHT = "h";
    static constexpr const char* RESULT_DURATION = "d";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "mcs": hands (x, y, z, chest state, duration in ms) of a chest.
class MiningChestStateReceive final : public BaseReceiver {
public:
    static constexpr const char* RESPONSE_X = "x";
    static constexpr const char* RESPONSE_Y = "y";
    static constexpr const char* RESPONSE_Z = "z";
    static constexpr const char* RESPONSE_STATE = "s";
    static constexpr const char* RESPONSE_DURATION = "d";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "mcr": a claimed chest's rewards. They are applied, and announced at the bottom of the
/// screen, whether or not a callback listens; then the callback is called without a value.
class MiningChestRewardReceive final : public BaseReceiver {
public:
    static constexpr const char* RESPONSE_TEMPORARY_REWARDS = "tr";
    static constexpr const char* RESPONSE_REWARDS = "r";
    static constexpr const char* RESPONSE_COINS = "s";
    static constexpr const char* RESPONSE_AMOUNT = "a";
    static constexpr const char* RESPONSE_CATALOG = "c";
    static constexpr const char* RESPONSE_ID = "id";
    static constexpr const char* COINS_TEXT = "KT_COINS";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "mt": hands (actor id, status, up, x, y, z) of a teleport that began or was cancelled.
class MiningTeleporterReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_ACTOR_ID = "a";
    static constexpr const char* RESULT_STATUS = "s";
    static constexpr const char* RESULT_IS_UP = "u";
    static constexpr const char* RESULT_X = "x";
    static constexpr const char* RESULT_Y = "y";
    static constexpr const char* RESULT_Z = "z";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "de": hands (x, y, z, radius in cells) of a dynamite blast.
class DynamiteExplodedReceive final : public BaseReceiver {
public:
    static constexpr const char* RESPONSE_POS_X = "x";
    static constexpr const char* RESPONSE_POS_Y = "y";
    static constexpr const char* RESPONSE_POS_Z = "z";
    static constexpr const char* RESPONSE_RADIUS = "r";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the pushes "sps" and "psf": hands the content id of the mining pet that goes searching or comes back.
class MiningPetBaseReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_PET_ID = "id";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

}  // namespace tl
