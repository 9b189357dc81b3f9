#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "gqd" (waits for its reply).
class QuestGetDataExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_QUEST_DATA; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "QuestGetDataExchange"; }
};

/// The request "uq" (waits for its reply).
class QuestUpdateExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::UPDATE_QUEST; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "QuestUpdateExchange"; }
};

/// The request "cq" (waits for its reply).
class QuestClaimExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::CLAIM_QUEST; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "QuestClaimExchange"; }
};

/// The request "sq" (waits for its reply).
class QuestSkipExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::SKIP_QUEST; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "QuestSkipExchange"; }
};

}  // namespace tl
