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

/// The request "gvcs": the saved item bar of one of the player's robots, for the robot editor. The bytes go into
/// the robot of the player's collection; the callback is called once they are there. It takes only the reply that
/// echoes its robot id.
class GetVehicleContentSelectorExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_VEHICLE_CONTENT_SELECTOR; }
    bool exchange() const override { return true; }
    bool autoRemove() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    bool ValidateCommand(const std::string& command, const WireObject& params) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "GetVehicleContentSelectorExchange"; }

private:
    int32_t mVehicleId = -1;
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

/// The request "nfs": a prefab's or robot part's details with its voxels; it takes only the reply that echoes its
/// prefab id.
class GetPrefabDetailsExchange final : public BaseUserContentRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_PREFAB_DETAILS; }
    void FillParams(WireObject& params, const Value& args) override;
    bool ValidateCommand(const std::string& command, const WireObject& params) override;
    std::string ToString() const override { return "GetPrefabDetailsExchange"; }

protected:
    Ref<UserContentValueObject> ParseReply(const WireObject& reply) override;
    Ref<ContentGroup> contentGroup() const override;

private:
    int32_t mPrefabId = -1;
    Ref<ContentGroup> mGroup;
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

/// The request "pd": a pet's details; its accessories come from its blob. It takes only the reply that echoes
/// its pet id.
class GetPetDetailsExchange final : public BaseUserContentRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_PET_DETAILS; }
    void FillParams(WireObject& params, const Value& args) override;
    bool ValidateCommand(const std::string& command, const WireObject& params) override;
    std::string ToString() const override { return "GetPetDetailsExchange"; }

protected:
    Ref<UserContentValueObject> ParseReply(const WireObject& reply) override;
    Ref<ContentGroup> contentGroup() const override;

private:
    int32_t mPetId = -1;
};

/// The request "nfph": a photo's details for its popup; the picture comes from its blob. It takes only the reply
/// that echoes its photo id.
class GetPhotoDetailsExchange final : public BaseUserContentRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_PHOTO_DETAILS; }
    void FillParams(WireObject& params, const Value& args) override;
    bool ValidateCommand(const std::string& command, const WireObject& params) override;
    std::string ToString() const override { return "GetPhotoDetailsExchange"; }

protected:
    Ref<UserContentValueObject> ParseReply(const WireObject& reply) override;
    Ref<ContentGroup> contentGroup() const override;

private:
    int32_t mPhotoId = -1;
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

/// The request "nfbp": a block painting's details. Paintings have no blob to complete them, so a reply ends in
/// the content-not-found error of paintings. It takes only the reply that echoes its painting id.
class GetBlockPaintingDetailsExchange final : public BaseUserContentRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_BLOCK_PAINTING_DETAILS; }
    void FillParams(WireObject& params, const Value& args) override;
    bool ValidateCommand(const std::string& command, const WireObject& params) override;
    std::string ToString() const override { return "GetBlockPaintingDetailsExchange"; }

protected:
    Ref<UserContentValueObject> ParseReply(const WireObject& reply) override;
    Ref<ContentGroup> contentGroup() const override;

private:
    int32_t mPaintingId = -1;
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
