#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/QueuedRequestExchange.h"

namespace tl {

/// The request "gpfr": the personal best times of the player's friends on a parkour world, sent with (world id,
/// world version, friend profile ids, most rows). The callback receives a list of `GameUserRecordData` rows of
/// the personal-best kind. Each send takes the next reply in order, so an earlier send keeps its own callbacks.
class GetParkourFriendRecordsExchange final : public QueuedRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_PARKOUR_FRIEND_RECORDS; }
    bool exchange() const override { return true; }
    std::string ToString() const override { return "GetParkourFriendRecordsExchange"; }

protected:
    Value FillSend(WireObject& params, const Value& args) override;
    Value ProcessReply(const WireObject& reply, const Value& state) override;
};

/// The request "gplr": a parkour world's all-time, daily and personal best times, sent with (world id, world
/// version); the callback receives a `GameUserRecordDataCollection`, empty without times.
class GetParkourLevelRecordsExchange final : public QueuedRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_PARKOUR_LEVEL_RECORDS; }
    bool exchange() const override { return true; }
    std::string ToString() const override { return "GetParkourLevelRecordsExchange"; }

protected:
    Value FillSend(WireObject& params, const Value& args) override;
    Value ProcessReply(const WireObject& reply, const Value& state) override;
};

/// The request "gtp": the player's progress through a game mode's training; the callback receives it, 0 without.
class ParkourGetTutorialProgressExchange final : public QueuedRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_PARKOUR_TUTORIAL_PROGRESS; }
    bool exchange() const override { return true; }
    std::string ToString() const override { return "ParkourGetTutorialProgressExchange"; }

protected:
    Value FillSend(WireObject& params, const Value& args) override;
    Value ProcessReply(const WireObject& reply, const Value& state) override;
};

}  // namespace tl
