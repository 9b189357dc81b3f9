#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "glb" (waits for its reply).
class GetLeaderboardExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_LEADEARBOARD; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetLeaderboardExchange"; }
};

/// The request "glbud" (waits for its reply).
class GetLeaderboardUserDataExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_LEADERBOARD_USER_DATA; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetLeaderboardUserDataExchange"; }
};

}  // namespace tl
