#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"
#include "client/online/connections/sfs/requests/QueuedRequestExchange.h"

namespace tl {

/// The request "sis": stores a world or home (id 0 creates one); the callback receives the stored copy.
class CreateOrUpdateLevelExchange final : public QueuedRequestExchange {
public:
    std::string ToString() const override { return "CreateOrUpdateLevelExchange"; }
    std::optional<std::string> command() const override { return SFSCommand::CREATE_OR_UPDATE_LEVEL; }
    bool exchange() const override { return true; }

protected:
    Value FillSend(WireObject& params, const Value& args) override;
    Value ProcessReply(const WireObject& reply, const Value& state) override;
};

/// The request "si": stores a robot (id 0 creates one); the callback receives the robot kept in the
/// player's robot collection, which becomes the selected one.
class CreateOrUpdateVehicleExchange final : public QueuedRequestExchange {
public:
    std::string ToString() const override { return "CreateOrUpdateVehicleExchange"; }
    std::optional<std::string> command() const override { return SFSCommand::CREATE_OR_UPDATE_VEHICLE; }
    bool exchange() const override { return true; }

protected:
    Value FillSend(WireObject& params, const Value& args) override;
    Value ProcessReply(const WireObject& reply, const Value& state) override;
};

/// The request "sisp": stores a prefab or robot part (id 0 creates one); the callback receives the stored copy.
class CreateOrUpdatePrefabExchange final : public QueuedRequestExchange {
public:
    std::string ToString() const override { return "CreateOrUpdatePrefabExchange"; }
    std::optional<std::string> command() const override { return SFSCommand::CREATE_OR_UPDATE_PREFAB; }
    bool exchange() const override { return true; }

protected:
    Value FillSend(WireObject& params, const Value& args) override;
    Value ProcessReply(const WireObject& reply, const Value& state) override;
};

/// The request "siph": stores a photo (id 0 creates one); the callback receives the photo kept in the player's
/// photo collection, which the stored copy updates or joins at its end.
class CreateOrUpdatePhotoExchange final : public QueuedRequestExchange {
public:
    std::string ToString() const override { return "CreateOrUpdatePhotoExchange"; }
    std::optional<std::string> command() const override { return SFSCommand::CREATE_OR_UPDATE_PHOTO; }
    bool exchange() const override { return true; }

protected:
    Value FillSend(WireObject& params, const Value& args) override;
    Value ProcessReply(const WireObject& reply, const Value& state) override;
};

/// The request "up": stores a pet's name, colours, mood and accessories; the callback receives the stored copy.
class UpdatePetExchange final : public QueuedRequestExchange {
public:
    std::string ToString() const override { return "UpdatePetExchange"; }
    std::optional<std::string> command() const override { return SFSCommand::UPDATE_PET; }
    bool exchange() const override { return true; }

protected:
    Value FillSend(WireObject& params, const Value& args) override;
    Value ProcessReply(const WireObject& reply, const Value& state) override;
};

}  // namespace tl
