#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/receive/BaseReceiver.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "sgr": starts the own run again, from the last checkpoint or from the beginning (no reply used).
class GameStartRoundExchange final : public BaseRequestExchange {
public:
    static constexpr const char* KEY_FROM_CHECKPOINT = "r";

    /// `args`: true to respawn at the last checkpoint reached, false to start from the beginning.
    std::optional<std::string> command() const override { return SFSCommand::START_GAME_ROUND; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GameStartRoundExchange"; }
};

/// Receives the push "plf": the own run's end. Stores the run on the own participant and the world's records
/// on the world being played before it calls back without a value.
class ParkourFinishedReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_ROUND_TIME = "rt";
    static constexpr const char* RESULT_CURRENT_RECORDS = "nr";
    static constexpr const char* RESULT_ARENA_RECORDS = "gr";
    static constexpr const char* RESULT_ALL_TIME_BEST = "atb";
    static constexpr const char* RESULT_DAILY_BEST = "db";
    static constexpr const char* RESULT_PERSONAL_BEST = "pb";
    // The ids of the records that a run set.
    static constexpr int32_t RECORD_ID_PERSONAL = 0;
    static constexpr int32_t RECORD_ID_DAILY_TIME = 1;
    static constexpr int32_t RECORD_ID_ALL_TIME = 2;

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "pse": hands (room user id, list of effect unique ids) to apply as session effects.
class ParkourSessionEffectsReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_USER_ID = "u";
    static constexpr const char* RESULT_EFFECTS = "e";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "prpr": the own robot reached a checkpoint. Stores it on the own participant, then hands the
/// checkpoint's cell (x, y, z).
class ParkourRespawnPointReachedReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_X = "x";
    static constexpr const char* RESULT_Y = "y";
    static constexpr const char* RESULT_Z = "z";
    static constexpr const char* RESULT_TIME = "t";
    static constexpr const char* RESULT_HEALTH = "h";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

}  // namespace tl
