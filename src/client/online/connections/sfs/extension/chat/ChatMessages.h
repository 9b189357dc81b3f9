#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/receive/BaseReceiver.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "sch2" (waits for its reply).
class ChatMessageSend final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::SEND_CHAT_MESSAGE; }
    bool exchange() const override { return true; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ChatMessageSend"; }
};

/// The request "pssr" (no reply).
class PlayerActivitySend final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::PLAYER_ACTIVITY; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "PlayerActivitySend"; }
};

/// The request "cit" (waits for its reply).
class CraftTemporaryItemExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::CRAFT_ITEM; }
    bool exchange() const override { return true; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "CraftTemporaryItemExchange"; }
};

/// The request "itg" (no reply).
class InviteToGameSend final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::INVITE_TO_GAME; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "InviteToGameSend"; }
};

/// Receives the push "rch".
class ChatMessageReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "pssr".
class PlayerActivityReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// The request "glcd" (waits for its reply).
class GetLevelCoopDataExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_LEVEL_COOP_DATA; }
    bool exchange() const override { return true; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetLevelCoopDataExchange"; }
};

/// The request "sitp" (waits for its reply).
class CreateTemporaryPrefabExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::CREATE_TEMPORARY_PREFAB; }
    bool exchange() const override { return true; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "CreateTemporaryPrefabExchange"; }
};

}  // namespace tl
