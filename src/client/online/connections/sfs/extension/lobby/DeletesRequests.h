#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "dv" (no reply): deletes one of the player's robots by its id.
class DeleteVehicleExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::DELETE_VEHICLE; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "DeleteVehicleExchange"; }
};

/// The request "dl" (no reply): deletes one of the player's worlds by its id.
class DeleteLevelExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::DELETE_LEVEL; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "DeleteLevelExchange"; }
};

/// The request "dp" (no reply): deletes one of the player's prefabs by its id.
class DeletePrefabExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::DELETE_PREFAB; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "DeletePrefabExchange"; }
};

/// The request "dph" (no reply): deletes one of the player's photos by its id.
class DeletePhotoExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::DELETE_PHOTO; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "DeletePhotoExchange"; }
};

}  // namespace tl
