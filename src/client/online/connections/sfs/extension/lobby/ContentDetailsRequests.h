#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "js" (waits for its reply).
class GetBattleLevelExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_BATTLE_LEVEL; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetBattleLevelExchange"; }
};

/// The request "gvcs" (waits for its reply).
class GetVehicleContentSelectorExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_VEHICLE_CONTENT_SELECTOR; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetVehicleContentSelectorExchange"; }
};

/// The request "gy" (waits for its reply).
class GetVehicleExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_VEHICLE; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetVehicleExchange"; }
};

/// The request "nfs" (waits for its reply).
class GetPrefabDetailsExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_PREFAB_DETAILS; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetPrefabDetailsExchange"; }
};

/// The request "ln" (waits for its reply).
class GetVehicleDetailsExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_VEHICLE_DETAILS; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetVehicleDetailsExchange"; }
};

/// The request "nf" (waits for its reply).
class GetLevelDetailsExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_LEVEL_DETAILS; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetLevelDetailsExchange"; }
};

/// The request "pd" (waits for its reply).
class GetPetDetailsExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_PET_DETAILS; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetPetDetailsExchange"; }
};

/// The request "nfph" (waits for its reply).
class GetPhotoDetailsExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_PHOTO_DETAILS; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetPhotoDetailsExchange"; }
};

/// The request "ghd" (waits for its reply).
class GetHomeDetailsExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_HOME_DETAILS; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetHomeDetailsExchange"; }
};

/// The request "gshd" (waits for its reply).
class GetSelectedHomeDetailsExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_SELECTED_HOME_DETAILS; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetSelectedHomeDetailsExchange"; }
};

/// The request "nfbp" (waits for its reply).
class GetBlockPaintingDetailsExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_BLOCK_PAINTING_DETAILS; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetBlockPaintingDetailsExchange"; }
};

/// The request "nis" (waits for its reply).
class GetPrefabChunkDataExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_PREFAB_CHUNK_DATA; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetPrefabChunkDataExchange"; }
};

}  // namespace tl
