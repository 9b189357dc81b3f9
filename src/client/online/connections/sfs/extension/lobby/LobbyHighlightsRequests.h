#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "grc" (waits for its reply).
class GetRecommendedGameContentExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_RECOMMENDED_GAME_CONTENT; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetRecommendedGameContentExchange"; }
};

/// The request "glt" (waits for its reply).
class GetLeaderboardTopUserExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_LEADERBOARD_TOP_USER; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetLeaderboardTopUserExchange"; }
};

/// The request "htu" (waits for its reply).
class GetHighlightedTopUsersExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_HIGHLIGHTED_TOP_USERS; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetHighlightedTopUsersExchange"; }
};

/// The request "hrc" (waits for its reply).
class GetHighlightedUserContentExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_HIGHLIGHTED_USER_CONTENT; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetHighlightedUserContentExchange"; }
};

/// The request "luc" (waits for its reply).
class GetUserLatestContentExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_LATEST_USER_CONTENT; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetUserLatestContentExchange"; }
};

/// The request "gdfa" (waits for its reply).
class GetFeaturedArenaExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_FEATURED_ARENA; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetFeaturedArenaExchange"; }
};

}  // namespace tl
