#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/receive/BaseReceiver.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

class GameRoundData;

/// The request "dk": the own robot left the world's bounds while playing (no keys, no reply).
class OutOfBoundsKillSend final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::OUT_OF_BOUNDS_KILL; }
    bool sendToRoom() const override { return true; }
    std::string ToString() const override { return "OutOfBoundsKillSend"; }
};

/// The request "gprd": the own figures of the round just played, stored in the session's round data, with the
/// world's updated statistics. The success callback gets no value.
class GamePostRoundDataExchange : public BaseRequestExchange {
public:
    static constexpr const char* RESULT_EARNED_COINS = "ec";
    static constexpr const char* RESULT_EARNED_XP = "exp";
    static constexpr const char* RESULT_VIP_EARNED_COINS = "vec";
    static constexpr const char* RESULT_VIP_EARNED_XP = "vexp";

    std::optional<std::string> command() const override { return SFSCommand::GAME_POST_ROUND_DATA; }
    bool exchange() const override { return true; }
    bool sendToRoom() const override { return true; }
    Value ProcessResponse(const WireObject& reply) final;
    std::string ToString() const override { return "GamePostRoundDataExchange"; }

protected:
    /// What a kind of round adds to the figures; nothing here.
    virtual void ProcessSpecificResponse(GameRoundData& round, const WireObject& reply);
};

/// Receives the push "rs": hands the room state (-1 limbo, 0 in round, 1 round end, 2 post-round).
class RoomStateReceiver final : public BaseReceiver {
public:
    static constexpr const char* RESULT_STATE = "s";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "he": hands (server user id, x, y, z, heading in degrees) of a robot put back into play.
class RespawnReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_USER_ID = "u";
    static constexpr const char* RESULT_X = "x";
    static constexpr const char* RESULT_Y = "y";
    static constexpr const char* RESULT_Z = "z";
    static constexpr const char* RESULT_ANGLE = "r";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "prc": hands (shooter, target, projectile id, weapon unique id, weapon skin unique id,
/// start x, y, z, target x, y, z) of a projectile that the server made.
class ProjectileCreateReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_SHOOTER = "su";
    static constexpr const char* RESULT_TARGET = "tu";
    static constexpr const char* RESULT_PROJECTILE_ID = "pi";
    static constexpr const char* RESULT_WEAPON_ID = "wi";
    static constexpr const char* RESULT_WEAPON_SKIN_ID = "wsi";
    static constexpr const char* RESULT_START_X = "sx";
    static constexpr const char* RESULT_START_Y = "sy";
    static constexpr const char* RESULT_START_Z = "sz";
    static constexpr const char* RESULT_TARGET_X = "tx";
    static constexpr const char* RESULT_TARGET_Y = "ty";
    static constexpr const char* RESULT_TARGET_Z = "tz";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// The ids of the players that one detonation damaged. One list serves every delivery: a callback that keeps
/// it copies it.
class DamagedPlayerIds final : public virtual Object {
public:
    std::vector<int32_t> ids;
};

/// Receives the push "prd": per detonated projectile, hands (projectile id, x, y, z, detonated, destroyed, the
/// shared `DamagedPlayerIds`).
class ProjectileDetonateReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_BYTES = "ba";

    /// The list that every delivery refills.
    static const Ref<DamagedPlayerIds>& damagedIds();

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "pru": hands (projectile id, x, y, z, direction x, y, z) of a projectile in flight.
class ProjectileUpdateReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_PROJECTILE_ID = "pi";
    static constexpr const char* RESULT_X = "x";
    static constexpr const char* RESULT_Y = "y";
    static constexpr const char* RESULT_Z = "z";
    static constexpr const char* RESULT_DIRECTION_X = "dx";
    static constexpr const char* RESULT_DIRECTION_Y = "dy";
    static constexpr const char* RESULT_DIRECTION_Z = "dz";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "di": hands (attacker, target, damage).
class PlayerDamageInflictedReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_ATTACKER = "a";
    static constexpr const char* RESULT_TARGET = "t";
    static constexpr const char* RESULT_DAMAGE = "d";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "as": hands (catalogue kind: 0 power-up, 1 collectible; unique id; uuid; x, y, z; the actor
/// id who alone sees it, -1 for everyone) of a pick-up that appeared.
class SpawnGameDropReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_KIND = "k";
    static constexpr const char* RESULT_UNIQUE_ID = "ui";
    static constexpr const char* RESULT_UUID = "id";
    static constexpr const char* RESULT_X = "x";
    static constexpr const char* RESULT_Y = "y";
    static constexpr const char* RESULT_Z = "z";
    static constexpr const char* RESULT_ACTOR_ID = "a";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "xw": hands (uuid as text, the taker's server user id or -1) of a pick-up taken or gone.
class RemoveGameDropReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_UUID = "iid";
    static constexpr const char* RESULT_USER_ID = "uid";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// The request "prf": one bullet of the own ranged weapon toward the point under the aim (no reply).
class ProjectileFireRequest final : public BaseRequestExchange {
public:
    static constexpr const char* KEY_ORIGIN_X = "psx";
    static constexpr const char* KEY_ORIGIN_Y = "psy";
    static constexpr const char* KEY_ORIGIN_Z = "psz";
    static constexpr const char* KEY_AIM_X = "prx";
    static constexpr const char* KEY_AIM_Y = "pry";
    static constexpr const char* KEY_AIM_Z = "prz";

    /// `args`: weapon unique id, shot origin x, y, z, aim point x, y, z. The weapon is not written: the server
    /// knows what the robot carries.
    std::optional<std::string> command() const override { return SFSCommand::PROJECTILE_FIRE; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ProjectileFireRequest"; }
};

/// The request "prt": one bullet of a weapon that locks on an enemy robot (no reply).
class ProjectileFireTargetedRequest final : public BaseRequestExchange {
public:
    static constexpr const char* KEY_TARGET = "tu";

    /// `args`: weapon unique id, shot origin x, y, z, the target's server user id. The origin goes under the keys
    /// of "prf"; the weapon is not written.
    std::optional<std::string> command() const override { return SFSCommand::PROJECTILE_FIRE_TARGETED; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ProjectileFireTargetedRequest"; }
};

/// The request "afr": asks the server for a respawn (no keys, no reply).
class AskForRespawnRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::ASK_FOR_RESPAWN; }
    bool sendToRoom() const override { return true; }
    std::string ToString() const override { return "AskForRespawnRequest"; }
};

/// The request "gprd" of battle and mining rooms: also the final place, and the rating prompt after a place on
/// the podium's top two.
class BattlePostRoundDataExchange final : public GamePostRoundDataExchange {
public:
    static constexpr const char* RESULT_FINAL_POSITION = "fp";
    /// The winner's place.
    static constexpr int32_t FIRST_PLACE = 1;
    /// Places up to this one ask the player for a rating in the lobby.
    static constexpr int32_t RATING_PLACE = 2;

    std::string ToString() const override { return "BattlePostRoundDataExchange"; }

protected:
    void ProcessSpecificResponse(GameRoundData& round, const WireObject& reply) override;
};

/// Receives the push "dms": hands (deathmatch sub-state, ms left).
class DeathmatchStateReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_TIME_LEFT = "timeleft";
    static constexpr const char* RESULT_STATE = "state";
    /// The sub-state of the running battle, while the timer counts down.
    static constexpr int32_t STATE_BATTLE = 2;

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "dme": hands the bytes of one deathmatch event, unread, to the battle's handler.
class DeathmatchEventReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_DATA = "data";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "mws": hands the server user id of the player whose melee weapon started.
class ProjectileStartMeleeReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_USER_ID = "usi";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "mwt": hands the server user id of the player whose melee weapon stopped.
class ProjectileStopMeleeReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_USER_ID = "usi";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "psa": hands (server user id, passive skill unique id).
class PassiveSkillActivatedReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_USER_ID = "usi";
    static constexpr const char* RESULT_SKILL_ID = "psi";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

}  // namespace tl
