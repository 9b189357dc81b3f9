#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"
#include "client/online/connections/sfs/requests/BaseUserContentRequestExchange.h"

namespace tl {

class UserArenaValueObject;

/// The request "js": a world's (or home's) level data for a game round, completed from its blob. One object
/// serves the command; it takes only the reply that echoes the level it asked for.
class GetBattleLevelExchange final : public BaseUserContentRequestExchange {
public:
    static constexpr int32_t HOME_GAME_MODE = 10;

    std::optional<std::string> command() const override { return SFSCommand::GET_BATTLE_LEVEL; }
    void FillParams(WireObject& params, const Value& args) override;
    bool ValidateCommand(const std::string& command, const WireObject& params) override;
    std::string ToString() const override { return "GetBattleLevelExchange"; }

protected:
    Ref<UserContentValueObject> ParseReply(const WireObject& reply) override;
    Ref<ContentGroup> contentGroup() const override;

private:
    int32_t mLevelId = -1;
    int32_t mGroup = 0;
};

/// The request "gvcs" (waits for its reply).
class GetVehicleContentSelectorExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_VEHICLE_CONTENT_SELECTOR; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetVehicleContentSelectorExchange"; }
};

/// What "gy" calls with the robot before its success callback: the facade's third argument.
class ExchangeResultFunction final : public virtual Object {
public:
    explicit ExchangeResultFunction(ExchangeCallback function) : function(std::move(function)) {}
    const ExchangeCallback function;
};

/// The request "gy": a robot by id for a battle, as parsed (no blob, no GPU wait).
class GetVehicleExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_VEHICLE; }
    bool exchange() const override { return true; }
    bool autoRemove() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    bool ValidateCommand(const std::string& command, const WireObject& params) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "GetVehicleExchange"; }

private:
    int32_t mVehicleId = -1;
    Ref<ExchangeResultFunction> mResult;
};

/// The request "nfs" (waits for its reply).
class GetPrefabDetailsExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_PREFAB_DETAILS; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetPrefabDetailsExchange"; }
};

/// The request "ln": a robot's details; it takes only the reply that echoes its robot id.
class GetVehicleDetailsExchange final : public BaseUserContentRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_VEHICLE_DETAILS; }
    void FillParams(WireObject& params, const Value& args) override;
    bool ValidateCommand(const std::string& command, const WireObject& params) override;
    std::string ToString() const override { return "GetVehicleDetailsExchange"; }

protected:
    Ref<UserContentValueObject> ParseReply(const WireObject& reply) override;
    Ref<ContentGroup> contentGroup() const override;

private:
    int32_t mVehicleId = -1;
};

/// The request "nf": a world's details for its popup, completed from its blob.
class GetLevelDetailsExchange : public BaseUserContentRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_LEVEL_DETAILS; }
    void FillParams(WireObject& params, const Value& args) override;
    bool ValidateCommand(const std::string& command, const WireObject& params) override;
    std::string ToString() const override { return "GetLevelDetailsExchange"; }

    /// The base fields of a world or home detail reply.
    static void ParseArenaBase(const WireObject& reply, UserArenaValueObject& world);

protected:
    Ref<UserContentValueObject> ParseReply(const WireObject& reply) override;
    Ref<ContentGroup> contentGroup() const override;

    int32_t mContentId = -1;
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

/// The request "ghd": a home's details, completed from its blob.
class GetHomeDetailsExchange : public GetLevelDetailsExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_HOME_DETAILS; }
    std::string ToString() const override { return "GetHomeDetailsExchange"; }

protected:
    Ref<UserContentValueObject> ParseReply(const WireObject& reply) override;
    Ref<ContentGroup> contentGroup() const override;
};

/// The request "gshd": the home that a player has selected; it takes only the reply of that owner.
class GetSelectedHomeDetailsExchange final : public GetHomeDetailsExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_SELECTED_HOME_DETAILS; }
    void FillParams(WireObject& params, const Value& args) override;
    bool ValidateCommand(const std::string& command, const WireObject& params) override;
    std::string ToString() const override { return "GetSelectedHomeDetailsExchange"; }

private:
    int32_t mOwnerId = -1;
};

/// The request "nfbp" (waits for its reply).
class GetBlockPaintingDetailsExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_BLOCK_PAINTING_DETAILS; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetBlockPaintingDetailsExchange"; }
};

/// The request "nis": a prefab's chunk data; it takes only the reply that echoes its prefab id.
class GetPrefabChunkDataExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_PREFAB_CHUNK_DATA; }
    bool exchange() const override { return true; }
    bool autoRemove() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    bool ValidateCommand(const std::string& command, const WireObject& params) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "GetPrefabChunkDataExchange"; }

private:
    int32_t mPrefabId = -1;
};

}  // namespace tl
