#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/QueuedRequestExchange.h"

namespace tl {

/// The request "glb": a page of a leaderboard, sent with (skip, take, key, friend profile ids). Each send waits
/// for the reply that echoes its key, so pages of two leaderboards in flight each get their own; the callback
/// receives an `ExchangePageRequestResult` of `GameUserRecordData` rows of the leaderboard's key and category.
class GetLeaderboardExchange final : public QueuedRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_LEADEARBOARD; }
    bool exchange() const override { return true; }
    std::string ToString() const override { return "GetLeaderboardExchange"; }

protected:
    Value FillSend(WireObject& params, const Value& args) override;
    Value ProcessReply(const WireObject& reply, const Value& state) override;
    bool IsReplyOf(const WireObject& reply, const Value& state) const override;
};

/// The request "glbud": the player's own row of a leaderboard, sent with (key, friend profile ids); the
/// callback receives one `GameUserRecordData`.
class GetLeaderboardUserDataExchange final : public QueuedRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_LEADERBOARD_USER_DATA; }
    bool exchange() const override { return true; }
    std::string ToString() const override { return "GetLeaderboardUserDataExchange"; }

protected:
    Value FillSend(WireObject& params, const Value& args) override;
    Value ProcessReply(const WireObject& reply, const Value& state) override;
    bool IsReplyOf(const WireObject& reply, const Value& state) const override;
};

}  // namespace tl
