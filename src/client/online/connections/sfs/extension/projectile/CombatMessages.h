#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/receive/BaseReceiver.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "dk" (no reply).
class OutOfBoundsKillSend final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::OUT_OF_BOUNDS_KILL; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "OutOfBoundsKillSend"; }
};

/// The request "gprd" (waits for its reply).
class GamePostRoundDataExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GAME_POST_ROUND_DATA; }
    bool exchange() const override { return true; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GamePostRoundDataExchange"; }
};

/// Receives the push "rs".
class RoomStateReceiver final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "he".
class RespawnReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "prc".
class ProjectileCreateReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "prd".
class ProjectileDetonateReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "pru".
class ProjectileUpdateReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "di".
class PlayerDamageInflictedReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "as".
class SpawnGameDropReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "xw".
class RemoveGameDropReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// The request "prf" (no reply).
class ProjectileFireRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::PROJECTILE_FIRE; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ProjectileFireRequest"; }
};

/// The request "prt" (no reply).
class ProjectileFireTargetedRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::PROJECTILE_FIRE_TARGETED; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ProjectileFireTargetedRequest"; }
};

/// The request "afr" (no reply).
class AskForRespawnRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::ASK_FOR_RESPAWN; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "AskForRespawnRequest"; }
};

/// The request "gprd" (waits for its reply).
class BattlePostRoundDataExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GAME_POST_ROUND_DATA; }
    bool exchange() const override { return true; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "BattlePostRoundDataExchange"; }
};

/// Receives the push "dms", "dms".
class DeathmatchStateReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "dme".
class DeathmatchEventReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "mws".
class ProjectileStartMeleeReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "mwt".
class ProjectileStopMeleeReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "psa".
class PassiveSkillActivatedReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

}  // namespace tl
