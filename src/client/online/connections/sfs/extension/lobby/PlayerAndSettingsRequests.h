#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "gmv": every robot of the player, merged into the player's robot collection.
class GetUserVehiclesExchange final : public BaseRequestExchange {
public:
    static constexpr const char* KEY_SKIP = "s";
    static constexpr const char* REPLY_VEHICLES = "d";

    std::optional<std::string> command() const override { return SFSCommand::GET_USER_VEHICLES; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "GetUserVehiclesExchange"; }
};

/// The request "gud": the signed-in player's data after login, applied to the player and its sub-models in a
/// fixed order. A reply without the actor id is the failure `GetUserDataFailed` and changes nothing.
class GetUserDataExchange final : public BaseRequestExchange {
public:
    static constexpr const char* REPLY_ACTOR_ID = "a";

    std::optional<std::string> command() const override { return SFSCommand::GET_USER_DATA; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    void Apply(const std::string& command, const WireObject& params) override;
    Value ProcessResponse(const WireObject& reply) override;
    /// The name that the facade passed; it is not sent.
    const std::string& userName() const { return mUserName; }

private:
    static void ApplySceneTimes(const WireObject& reply);

    std::string mUserName;
    std::string ToString() const override { return "GetUserDataExchange"; }
};

/// The request "usv" (no reply): "k" the setting names, "v" their values, in step.
class UpdateUserSettingsRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::UPDATE_USER_SETTINGS_VALUE; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "UpdateUserSettingsRequest"; }
};

/// The request "gui": another player's game data by their platform profile; the callback receives a
/// `UserProfileValueObject`. It takes only the reply of the profile that it asked for.
class GetUserProfileExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_USER_PROFILE; }
    bool exchange() const override { return true; }
    bool autoRemove() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    bool ValidateCommand(const std::string& command, const WireObject& params) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "GetUserProfileExchange"; }

private:
    std::string mProfileId;
};

/// The request "vva": whether the player may use a VIP-only feature now; the callback receives "r".
class ValidateVipActionRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::VALIDATE_VIP_ACTION; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "ValidateVipActionRequest"; }
};

/// The request "ts" (no reply): "s" the unique ids of the completed tutorial steps.
class UpdateTutorialStepsRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::UPDATE_TUTORIAL_STEPS; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "UpdateTutorialStepsRequest"; }
};

/// The request "sst" (no reply): "i" the scene id, "t" whole seconds.
class UpdateSceneSessionTimeRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::UPDATE_SCENE_SESSION_TIME; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "UpdateSceneSessionTimeRequest"; }
};

/// The request "ucps" (no reply): "n" the scene's class name.
class UpdateCurrentlyPlayingSceneRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::UPDATE_CURRENTLY_PLAYING_SCENE; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "UpdateCurrentlyPlayingSceneRequest"; }
};

/// The request "tpr" (no reply): `args` are the private flag, the room's uuid and its game mode.
class TogglePrivateRoomRequest final : public BaseRequestExchange {
public:
    static constexpr const char* KEY_PRIVATE = "p";
    static constexpr const char* KEY_ROOM = "u";
    static constexpr const char* KEY_GAME_MODE = "g";

    std::optional<std::string> command() const override { return SFSCommand::TOGGLE_PRIVATE_ROOM; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "TogglePrivateRoomRequest"; }
};

}  // namespace tl
