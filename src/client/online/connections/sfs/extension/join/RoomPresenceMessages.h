#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/receive/BaseReceiver.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "dn" (no reply).
class LeaveGameSend final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::LEAVE_GAME; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "LeaveGameSend"; }
};

/// The request "es" (no reply).
class CharacterPositionSend final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::UPDATE_POSITION; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "CharacterPositionSend"; }
};

/// The request "cv" (no reply).
class ChangeVehicleSend final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::CHANGE_VEHICLE; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ChangeVehicleSend"; }
};

/// The request "tcm" (no reply).
class PlayerTeleportConfirmationRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::TELEPORT_CONFIRMATION; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "PlayerTeleportConfirmationRequest"; }
};

/// Receives the push "sca", "sca".
class ServerToClientActionReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "es".
class CharacterPositionReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "dn".
class LeaveGameReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "ej".
class OtherEnterGameReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "ov".
class OtherChangeVehicleReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "pls".
class PlayerPropertyReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "wiu".
class WorldItemUpdateReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "ouib".
class BaseGameInitialReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "ouib", "ouib".
class DeathmatchInitialReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

}  // namespace tl
