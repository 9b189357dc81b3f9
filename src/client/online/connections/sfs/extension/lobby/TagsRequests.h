/*
 * Declares six one-way requests that add or remove a tag on a piece of content. Each one supplies
 * its command and a FillParams that expects a list of three integers: action, tag type and id.
 * None overrides exchange or ProcessResponse, so nothing here reads an answer.
 */
#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "nq" (no reply).
class AddRemoveTaggedVehicleExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::ADD_REMOVE_TAGGED_VEHICLE; }
    // args: (action, tag type, content id), sent as "a", "t" and "ci".
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "AddRemoveTaggedVehicleExchange"; }
};

/// The request "kv" (no reply).
class AddRemoveTaggedLevelExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::ADD_REMOVE_TAGGED_LEVEL; }
    // Takes the same three arguments and keys as the vehicle request; only the command differs.
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "AddRemoveTaggedLevelExchange"; }
};

/// The request "kvp" (no reply).
class AddRemoveTaggedPrefabExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::ADD_REMOVE_TAGGED_PREFAB; }
    // Shares its keys with the vehicle and level requests, so a change to them reaches all three.
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "AddRemoveTaggedPrefabExchange"; }
};

/// The request "kvph" (no reply).
class AddRemoveTaggedPhotoExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::ADD_REMOVE_TAGGED_PHOTO; }
    // args: (action, tag type, photo id); the id goes under "p".
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "AddRemoveTaggedPhotoExchange"; }
};

/// The request "lh" (no reply).
class AddRemoveTaggedHomeExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::ADD_REMOVE_TAGGED_HOME; }
    // args: (action, tag type, home id), sent as "a", "tt" and "hid".
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "AddRemoveTaggedHomeExchange"; }
};

/// The request "kvbp" (no reply): "a" the action, "t" the tag type, "bp" the block painting's id.
class AddRemoveTaggedBlockPaintingExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::ADD_REMOVE_TAGGED_BLOCK_PAINTING; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "AddRemoveTaggedBlockPaintingExchange"; }
};

}  // namespace tl
