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

/// Receives the push "sca" on the lobby and every game-room connection: the server asks for a catalogue, the
/// application settings or the content versioning data to be fetched again, or warns the player.
class ServerToClientActionReceive final : public BaseReceiver {
public:
    static constexpr int32_t REFRESH_NONE = 0;
    static constexpr int32_t REFRESH_AMAZON_DATA = 2;
    static constexpr int32_t REFRESH_CONFIG = 4;
    static constexpr const char* MESSAGE_ID_5_MINUTES_WARNING = "5_MINUTES_WARNING";
    static constexpr const char* MESSAGE_ID_UNDER_MAINTENANCE_KICK_OUT = "UNDER_MAINTENANCE_KICK_OUT";
    static constexpr const char* MESSAGE_ID_GAME_UPDATED = "GAME_UPDATED";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;

private:
    static void RefreshCatalogue(const std::string& fileName);
    static void ShowWarning(const std::string& messageId);
    static void RefreshData(int32_t flags);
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
