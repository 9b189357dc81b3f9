#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/receive/BaseReceiver.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "sea" (no reply): one step's byte form under "b" and its type under "t". The push of the same name
/// brings the other builders' steps, in the room's order, under "l".
class SendEditorActionExchange final : public BaseRequestExchange {
public:
    static constexpr const char* KEY_BYTES = "b";
    static constexpr const char* KEY_TYPE = "t";
    static constexpr const char* KEY_LIST = "l";

    std::optional<std::string> command() const override { return SFSCommand::SEND_EDITOR_ACTION; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "SendEditorActionExchange"; }
};

/// The request "ncld" (no reply): the owner's world blob under "ld", and under "q" the number of the last of the
/// room's steps that it holds. The push of the same name, without keys, asks the owner for a new one.
class SetLevelCoopDataSend final : public BaseRequestExchange {
public:
    static constexpr const char* KEY_WORLD = "ld";
    static constexpr const char* KEY_LAST_STEP = "q";

    std::optional<std::string> command() const override { return SFSCommand::SET_LEVEL_COOP_DATA; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "SetLevelCoopDataSend"; }
};

/// The request "tnis" (waits for its reply): the temporary prefab of the room's world with the id under "i". The
/// reply hands on a temporary prefab record with its id, data ("d", version "e"), name, layout and group.
class GetTemporaryPrefabChunkDataExchange final : public BaseRequestExchange {
public:
    static constexpr const char* KEY_ID = "i";
    static constexpr const char* KEY_DATA = "d";
    static constexpr const char* KEY_VERSION = "e";
    static constexpr const char* KEY_NAME = "n";
    static constexpr const char* KEY_LAYOUT = "pl";
    static constexpr const char* KEY_GROUP = "g";

    std::optional<std::string> command() const override { return SFSCommand::GET_TEMPORARY_PREFAB_CHUNK_DATA; }
    bool exchange() const override { return true; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    bool ValidateCommand(const std::string& command, const WireObject& params) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "GetTemporaryPrefabChunkDataExchange"; }

private:
    int32_t mPrefabId = -1;
};

/// Receives the push "sea": each step is read by its type's reader and handed on, as a list of steps, to the world
/// editor's handler; a step that does not read is dropped.
class ReceiveEditorActionExchange final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "ncld": the owner's world editor sends its world again.
class SetLevelCoopDataReceiver final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

}  // namespace tl
