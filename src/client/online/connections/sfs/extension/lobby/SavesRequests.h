#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "sis" (waits for its reply).
class CreateOrUpdateLevelExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::CREATE_OR_UPDATE_LEVEL; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "CreateOrUpdateLevelExchange"; }
};

/// The request "si" (waits for its reply).
class CreateOrUpdateVehicleExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::CREATE_OR_UPDATE_VEHICLE; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "CreateOrUpdateVehicleExchange"; }
};

/// The request "sisp" (waits for its reply).
class CreateOrUpdatePrefabExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::CREATE_OR_UPDATE_PREFAB; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "CreateOrUpdatePrefabExchange"; }
};

/// The request "siph" (waits for its reply).
class CreateOrUpdatePhotoExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::CREATE_OR_UPDATE_PHOTO; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "CreateOrUpdatePhotoExchange"; }
};

/// The request "up" (waits for its reply).
class UpdatePetExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::UPDATE_PET; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "UpdatePetExchange"; }
};

}  // namespace tl
