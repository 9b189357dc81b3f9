#pragma once

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

class GameInstanceAggregate;

/// The room-host request "hj" on the lobby connection: which host serves the room that a descriptor names. The
/// server leaves a reservation for the player there.
class PlayGameExchange final : public BaseRequestExchange {
public:
    static constexpr const char* KEY_LEVEL_ID = "a";
    static constexpr const char* KEY_GAME_MODE = "b";
    static constexpr const char* KEY_CONTENT_GROUP = "t";
    static constexpr const char* KEY_BEHAVIOUR = "c";
    static constexpr const char* KEY_PRIVATE = "p";
    static constexpr const char* KEY_LAYOUT_ID = "e";
    static constexpr const char* KEY_ROOM_ID = "d";
    static constexpr const char* REPLY_HOST = "host";
    static constexpr const char* REPLY_UUID = "uuid";
    static constexpr int32_t HOME_GAME_MODE = 10;
    static constexpr int32_t CONTENT_GROUP_HOME = 7;
    static constexpr int32_t CONTENT_GROUP_WORLD = 3;

    std::optional<std::string> command() const override { return SFSCommand::PLAY_GAME; }
    bool exchange() const override { return true; }
    bool autoRemove() const override { return true; }
    /// Arguments: the descriptor and the join behaviour.
    void FillParams(WireObject& params, const Value& args) override;
    /// A fresh descriptor per reply, sharing the request descriptor's server-info record, which takes the host.
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "PlayGameExchange"; }

private:
    Ref<GameInstanceAggregate> mRequested;
};

}  // namespace tl
