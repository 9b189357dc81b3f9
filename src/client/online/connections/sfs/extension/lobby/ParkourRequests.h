#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "gpfr" (waits for its reply).
class GetParkourFriendRecordsExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_PARKOUR_FRIEND_RECORDS; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetParkourFriendRecordsExchange"; }
};

/// The request "gplr" (waits for its reply).
class GetParkourLevelRecordsExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_PARKOUR_LEVEL_RECORDS; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetParkourLevelRecordsExchange"; }
};

/// The request "gtp" (waits for its reply).
class ParkourGetTutorialProgressExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_PARKOUR_TUTORIAL_PROGRESS; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ParkourGetTutorialProgressExchange"; }
};

}  // namespace tl
