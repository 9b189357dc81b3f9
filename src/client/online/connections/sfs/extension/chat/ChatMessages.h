#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/receive/BaseReceiver.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

class UserPrefabValueObject;

/// The request "sch2": the own chat line, answered with its moderation.
class ChatMessageSend final : public BaseRequestExchange {
public:
    static constexpr const char* KEY_TEXT = "txt";
    static constexpr const char* KEY_LOCATION = "ct";
    static constexpr const char* RESULT_MODERATION = "jr";

    /// The text with every run from a less-than sign to the nearest greater-than sign removed, in one pass.
    static std::string RemoveMarkup(const std::string& text);

    /// `args`: the chat text.
    std::optional<std::string> command() const override { return SFSCommand::SEND_CHAT_MESSAGE; }
    bool exchange() const override { return true; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    /// The moderation verdict (`UserBehaviorResult`); the default failure without a usable one.
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "ChatMessageSend"; }
};

/// The request "pssr": what the own player is busy with (no reply).
class PlayerActivitySend final : public BaseRequestExchange {
public:
    static constexpr const char* KEY_ACTIVITY = "s";

    /// `args`: the activity code.
    std::optional<std::string> command() const override { return SFSCommand::PLAYER_ACTIVITY; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "PlayerActivitySend"; }
};

/// The request "itg": invites friends into the own room; a new object per send (no reply).
class InviteToGameSend final : public BaseRequestExchange {
public:
    static constexpr const char* KEY_PROFILE_IDS = "pids";

    /// `args`: one profile id or a list of them; the invite action is dispatched once per id while filling.
    std::optional<std::string> command() const override { return SFSCommand::INVITE_TO_GAME; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "InviteToGameSend"; }
};

/// Receives the push "rch": hands the list speaker's server user id, text.
class ChatMessageReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_SPEAKER = "u";
    static constexpr const char* RESULT_TEXT = "txt";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "pssr": hands the list player's server user id, activity code.
class PlayerActivityReceive final : public BaseReceiver {
public:
    static constexpr const char* RESULT_PLAYER = "a";
    static constexpr const char* RESULT_ACTIVITY = "s";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// The request "glcd": the shared world of a co-building room (no keys).
class GetLevelCoopDataExchange final : public BaseRequestExchange {
public:
    static constexpr const char* RESULT_LEVEL_DATA = "ld";

    std::optional<std::string> command() const override { return SFSCommand::GET_LEVEL_COOP_DATA; }
    bool exchange() const override { return true; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    /// A new world record from the room's shared world; empty when the reply carries none.
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "GetLevelCoopDataExchange"; }
};

/// The request "sitp" (waits for its reply).
class CreateTemporaryPrefabExchange final : public BaseRequestExchange {
public:
    /// `args`: the content id (0 creates) and the prefab record, which the reply updates and hands on.
    std::optional<std::string> command() const override { return SFSCommand::CREATE_TEMPORARY_PREFAB; }
    bool exchange() const override { return true; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "CreateTemporaryPrefabExchange"; }

private:
    // The record of the latest send: one object serves every send, and a reply updates what was sent last.
    Ref<UserPrefabValueObject> mPrefab;
};

}  // namespace tl
