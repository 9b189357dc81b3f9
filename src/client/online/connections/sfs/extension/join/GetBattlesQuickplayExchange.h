#pragma once

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// Quick play "gbq" on the lobby connection: a room of a game mode, found by the server.
class GetBattlesQuickplayExchange final : public BaseRequestExchange {
public:
    static constexpr const char* KEY_GAME_MODE = "g";
    static constexpr const char* KEY_PRIVATE = "p";
    static constexpr const char* KEY_FROM_LOBBY = "fn";
    static constexpr const char* REPLY_HOST = "host";
    static constexpr const char* REPLY_UUID = "uuid";
    static constexpr const char* REPLY_LEVEL_ID = "lid";
    static constexpr int32_t LOBBY_GAME_MODE = 1;

    std::optional<std::string> command() const override { return SFSCommand::GET_BATTLES_QUICKPLAY; }
    bool exchange() const override { return true; }
    /// Arguments: the game mode and the public flag.
    void FillParams(WireObject& params, const Value& args) override;
    /// A fresh descriptor per reply: room id, level id (-1 when absent), the requested mode and the host.
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "GetBattlesQuickplayExchange"; }

private:
    int32_t mGameMode = -1;
};

}  // namespace tl
