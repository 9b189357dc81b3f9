#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/receive/BaseReceiver.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

class BaseGameInitialReceiveData;
class ByteArray;
class PositionInfo;

/// The request "dn": the own player leaves the room (no keys, no reply).
class LeaveGameSend final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::LEAVE_GAME; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "LeaveGameSend"; }
};

/// The request "es": the own robot's position, look-at point and motion (no reply).
class CharacterPositionSend final : public BaseRequestExchange {
public:
    static constexpr const char* KEY_SPEEDS = "sp";
    static constexpr const char* KEY_JUMPING = "j";
    static constexpr const char* KEY_STRAFE = "st";
    /// Speeds travel in tenths, forward and rotation in 11 bits each, strafe in 5, each with a sign bit.
    static constexpr int32_t SPEED_TENTHS_MAX = 0x7FF;
    static constexpr int32_t STRAFE_TENTHS_MAX = 0x1F;

    /// Forward speed in bits 0-11 and rotation speed in bits 12-23: a sign bit, then the size in tenths.
    static int32_t PackSpeeds(double forward, double rotation);
    /// Strafe speed: the size in tenths in bits 0-4, the sign in bit 5.
    static int32_t PackStrafe(double strafe);

    /// `args`: the list position x, y, z, facing direction x, y, z, forward speed, rotation speed, jump count,
    /// strafe speed. The position and look-at point are packed as the room entry packs them.
    std::optional<std::string> command() const override { return SFSCommand::UPDATE_POSITION; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "CharacterPositionSend"; }
};

/// The request "cv": the own player changed robots (no reply).
class ChangeVehicleSend final : public BaseRequestExchange {
public:
    static constexpr const char* KEY_VEHICLE_ID = "id";

    /// `args`: the new robot's content id.
    std::optional<std::string> command() const override { return SFSCommand::CHANGE_VEHICLE; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ChangeVehicleSend"; }
};

/// The request "tcm": the own robot came out of a portal at the exit cell that the world-item update named
/// (no reply).
class PlayerTeleportConfirmationRequest final : public BaseRequestExchange {
public:
    static constexpr const char* KEY_CELL = "c";

    /// `args`: the packed exit cell, exactly as the update carried it.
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

/// Receives the push "es": hands a `PositionInfo` per push, the same one filled again unless a listener kept it.
class CharacterPositionReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_USER_IDS = "u";
    static constexpr const char* RESULT_POSITIONS_XZ = "pxz";
    static constexpr const char* RESULT_LOOKS_XZ = "dxz";
    static constexpr const char* RESULT_POSITIONS_LOOKS_Y = "pdy";
    static constexpr const char* RESULT_SPEEDS = "sp";
    static constexpr const char* RESULT_JUMPING = "j";
    static constexpr const char* RESULT_STRAFES = "st";

    using BaseReceiver::BaseReceiver;
    ~CharacterPositionReceive() override;

    void Apply(const std::string& command, const WireObject& params) override;

private:
    Ref<PositionInfo> mPositions;
};

/// Receives the push "dn": hands the server user id of a player who left, never the own one.
class LeaveGameReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_USER_ID = "id";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "ej": hands each arriving player's `GameModeUserData`, one call per player.
class OtherEnterGameReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_USERS = "users";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "ov": hands the list server user id, `UserVehicleValueObject`.
class OtherChangeVehicleReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_USER_ID = "i";
    static constexpr const char* RESULT_VEHICLE = "v";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "pls": hands the list server user id, property id, value, one call per property.
class PlayerPropertyReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_BYTES = "ba";
    static constexpr int32_t PROPERTY_LEVEL = 1;
    static constexpr int32_t PROPERTY_HEALTH = 2;
    static constexpr int32_t PROPERTY_STATE = 5;
    static constexpr int32_t PROPERTY_SCORE = 8;
    static constexpr int32_t PROPERTY_KILLS = 9;
    static constexpr int32_t PROPERTY_ASSISTS = 10;
    static constexpr int32_t PROPERTY_DEATHS = 11;
    static constexpr int32_t PROPERTY_COINS = 12;
    static constexpr int32_t PROPERTY_SHIELD = 13;
    /// The value handed on for a property that carries no value bytes.
    static constexpr int32_t NO_VALUE = -1;

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;

private:
    /// The value of one property as its id says: 16 bits, 8 bits, or none.
    static int32_t ReadPropertyValue(ByteArray& stream, int32_t property);
};

/// Receives the push "wiu": hands one `WorldItemUpdateInfo` per push.
class WorldItemUpdateReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_IDS = "i";
    static constexpr const char* RESULT_POSITIONS = "p";
    static constexpr const char* RESULT_ACTIONS = "b";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the room entry snapshot "ouib": hands one `BaseGameInitialReceiveData`.
class BaseGameInitialReceive : public BaseReceiver {
public:
    static constexpr const char* RESULT_USERS = "users";
    static constexpr const char* RESULT_PETS = "pets";
    /// Pick-ups: "id" text uuid, "x", "y", "z" int, "cs" int catalogue space, "ui" int unique id, "a" int actor id.
    static constexpr const char* RESULT_POWER_UPS = "pu";
    /// Placed social items: "b" bytes one compressed placed-item record, "g" text room id, "d" bytes state,
    /// "e" long end time (UTC ms).
    static constexpr const char* RESULT_ROOM_ITEMS = "ri";
    /// Room effects: "ui" int social item unique id, "e" long end time (UTC ms).
    static constexpr const char* RESULT_ROOM_EFFECTS = "re";
    /// Doors: "x", "y", "z" int first occupied cell, "s" int state.
    static constexpr const char* RESULT_DOORS = "doors";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;

protected:
    /// Fills what every room's snapshot holds.
    static void ReadInto(BaseGameInitialReceiveData& data, const WireObject& params);
};

/// Receives the entry snapshot "ouib" of battle and mining rooms: hands one `DeathmatchGameInitialReceiveData`.
class DeathmatchInitialReceive final : public BaseGameInitialReceive {
public:
    static constexpr const char* RESULT_STATE = "st";
    static constexpr const char* RESULT_TIME_LEFT = "tl";

    using BaseGameInitialReceive::BaseGameInitialReceive;

    void Apply(const std::string& command, const WireObject& params) override;
};

}  // namespace tl
