#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "gmv" (waits for its reply).
class GetUserVehiclesExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_USER_VEHICLES; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetUserVehiclesExchange"; }
};

/// The request "gud" (waits for its reply).
class GetUserDataExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_USER_DATA; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetUserDataExchange"; }
};

/// The request "usv" (no reply).
class UpdateUserSettingsRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::UPDATE_USER_SETTINGS_VALUE; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "UpdateUserSettingsRequest"; }
};

/// The request "gui" (waits for its reply).
class GetUserProfileExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_USER_PROFILE; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetUserProfileExchange"; }
};

/// The request "vva" (waits for its reply).
class ValidateVipActionRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::VALIDATE_VIP_ACTION; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ValidateVipActionRequest"; }
};

/// The request "ts" (no reply).
class UpdateTutorialStepsRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::UPDATE_TUTORIAL_STEPS; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "UpdateTutorialStepsRequest"; }
};

/// The request "sst" (no reply).
class UpdateSceneSessionTimeRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::UPDATE_SCENE_SESSION_TIME; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "UpdateSceneSessionTimeRequest"; }
};

/// The request "ucps" (no reply).
class UpdateCurrentlyPlayingSceneRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::UPDATE_CURRENTLY_PLAYING_SCENE; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "UpdateCurrentlyPlayingSceneRequest"; }
};

/// The request "tpr" (no reply).
class TogglePrivateRoomRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::TOGGLE_PRIVATE_ROOM; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "TogglePrivateRoomRequest"; }
};

}  // namespace tl
