#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/receive/BaseReceiver.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "iwwi" (no reply).
class WorldItemsInteractWithDoorRequest final : public BaseRequestExchange {
public:
    static constexpr const char* KEY_X = "x";
    static constexpr const char* KEY_Y = "y";
    static constexpr const char* KEY_Z = "z";
    static constexpr const char* KEY_STATE = "s";

    /// `args`: the list door cell x, y, z, the wanted state (1 open, 2 close).
    std::optional<std::string> command() const override { return SFSCommand::INTERACT_WITH_WI; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "WorldItemsInteractWithDoorRequest"; }
};

/// The request "upe" (no reply).
class PlacePlayerEffectRequest final : public BaseRequestExchange {
public:
    static constexpr const char* KEY_UNIQUE_ID = "u";

    /// `args`: the social item's unique id.
    std::optional<std::string> command() const override { return SFSCommand::PLACE_PLAYER_EFFECT; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "PlacePlayerEffectRequest"; }
};

/// The request "uri" (no reply).
class PlaceRoomItemRequest final : public BaseRequestExchange {
public:
    static constexpr const char* KEY_UNIQUE_ID = "u";
    static constexpr const char* KEY_RECORD = "b";

    /// `args`: the placed-item record (`BaseVoxelMeshValueObject`).
    std::optional<std::string> command() const override { return SFSCommand::PLACE_ROOM_ITEM; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "PlaceRoomItemRequest"; }
};

/// The request "ure" (no reply).
class PlaceRoomEffectRequest final : public BaseRequestExchange {
public:
    static constexpr const char* KEY_UNIQUE_ID = "u";

    /// `args`: the social item's unique id.
    std::optional<std::string> command() const override { return SFSCommand::PLACE_ROOM_EFFECT; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "PlaceRoomEffectRequest"; }
};

/// The request "iwi" (no reply).
class InteractWithItemRequest final : public BaseRequestExchange {
public:
    static constexpr const char* KEY_ROOM_ID = "u";
    static constexpr const char* KEY_STATE = "b";

    /// `args`: the placed-item record (`BaseVoxelMeshValueObject`).
    std::optional<std::string> command() const override { return SFSCommand::INTERACT_WITH_ITEM; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "InteractWithItemRequest"; }
};

/// The request "cpe" (no reply).
class ClearPlayerEffectRequest final : public BaseRequestExchange {
public:
    static constexpr const char* KEY_UNIQUE_ID = "u";

    /// `args`: the social item's unique id.
    std::optional<std::string> command() const override { return SFSCommand::CLEAR_PLAYER_EFFECT; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ClearPlayerEffectRequest"; }
};

/// Receives the push "iwwi": hands a `WorldItemDoorUpdatedInfo`.
class WorldItemsInteractWithDoorReceiver final : public BaseReceiver {
public:
    static constexpr const char* RESULT_X = "x";
    static constexpr const char* RESULT_Y = "y";
    static constexpr const char* RESULT_Z = "z";
    static constexpr const char* RESULT_STATE = "s";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the pushes "upe" and "upte": hands the list bearer, unique id, session flag, end time, result.
class PlacePlayerEffectReceiver final : public BaseReceiver {
public:
    /// The bearer: a player's server user id in "upe", a pet's content id in "upte".
    static constexpr const char* RESULT_BEARER = "o";
    static constexpr const char* RESULT_PET = "p";
    static constexpr const char* RESULT_UNIQUE_ID = "u";
    static constexpr const char* RESULT_SESSION = "ss";
    static constexpr const char* RESULT_END_TIME = "e";
    static constexpr const char* RESULT_RESULT = "r";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "uri": hands the list placer, placed-item record (null when it does not decode), unique id,
/// result.
class PlaceRoomItemReceiver final : public BaseReceiver {
public:
    static constexpr const char* RESULT_PLACER = "o";
    static constexpr const char* RESULT_RECORD = "b";
    static constexpr const char* RESULT_UNIQUE_ID = "u";
    static constexpr const char* RESULT_RESULT = "r";
    static constexpr const char* RESULT_ROOM_ID = "g";
    static constexpr const char* RESULT_STATE = "d";
    static constexpr const char* RESULT_END_TIME = "e";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "ure": hands the list placer, unique id, end time, result.
class PlaceRoomEffectReceiver final : public BaseReceiver {
public:
    static constexpr const char* RESULT_PLACER = "o";
    static constexpr const char* RESULT_UNIQUE_ID = "u";
    static constexpr const char* RESULT_END_TIME = "e";
    static constexpr const char* RESULT_RESULT = "r";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "iwi": grants the own rewards, then hands the list player, room id, state bytes or null, rewards
/// or null.
class InteractWithItemReceiver final : public BaseReceiver {
public:
    static constexpr const char* RESULT_PLAYER = "u";
    static constexpr const char* RESULT_ROOM_ID = "ui";
    static constexpr const char* RESULT_STATE = "b";
    static constexpr const char* RESULT_REWARDS = "ir";
    static constexpr const char* REWARD_UNIQUE_ID = "ui";
    static constexpr const char* REWARD_SPACE = "cs";
    static constexpr const char* REWARD_AMOUNT = "a";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "cpe": hands the list bearer, unique id.
class ClearPlayerEffectReceiver final : public BaseReceiver {
public:
    static constexpr const char* RESULT_BEARER = "o";
    static constexpr const char* RESULT_UNIQUE_ID = "u";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

}  // namespace tl
