#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "grc": the text id of a catalogue item that the shop display recommends; nothing without one.
class GetRecommendedGameContentExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_RECOMMENDED_GAME_CONTENT; }
    bool exchange() const override { return true; }
    bool autoRemove() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "GetRecommendedGameContentExchange"; }
};

/// The request "glt": the best player of a leaderboard, with the player's friends; the callback receives a
/// `GameModeUserData` with the player's robot, or nothing. It takes only the reply that echoes its key.
class GetLeaderboardTopUserExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_LEADERBOARD_TOP_USER; }
    bool exchange() const override { return true; }
    bool autoRemove() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    bool ValidateCommand(const std::string& command, const WireObject& params) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "GetLeaderboardTopUserExchange"; }

private:
    std::string mKey;
};

/// The request "htu": the best players of the leaderboards, this week's or last week's; the callback receives an
/// `ExchangePageRequestResult` of `LeaderboardUserData`, ordered by their leaderboards, or nothing. A reply that
/// echoes the other week is not its own.
class GetHighlightedTopUsersExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_HIGHLIGHTED_TOP_USERS; }
    bool exchange() const override { return true; }
    bool autoRemove() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    bool ValidateCommand(const std::string& command, const WireObject& params) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "GetHighlightedTopUsersExchange"; }

private:
    bool mLastWeek = false;
};

/// The request "hrc": the creation of the day, parsed by its group; nothing for a group it cannot show.
class GetHighlightedUserContentExchange : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_HIGHLIGHTED_USER_CONTENT; }
    bool exchange() const override { return true; }
    bool autoRemove() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "GetHighlightedUserContentExchange"; }
};

/// The request "luc": the latest creation, as "hrc".
class GetUserLatestContentExchange final : public GetHighlightedUserContentExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_LATEST_USER_CONTENT; }
    std::string ToString() const override { return "GetUserLatestContentExchange"; }
};

/// The request "gdfa": the featured world of a slot; a reply that names another slot is not its own.
class GetFeaturedArenaExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_FEATURED_ARENA; }
    bool exchange() const override { return true; }
    bool autoRemove() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    bool ValidateCommand(const std::string& command, const WireObject& params) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "GetFeaturedArenaExchange"; }

private:
    std::string mKey;
};

}  // namespace tl
