#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "gqd": the player's quests; the reply is loaded into the quest manager.
class QuestGetDataExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_QUEST_DATA; }
    bool exchange() const override { return true; }
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "QuestGetDataExchange"; }
};

/// The base of the requests about one quest: each send is an object of its own, and a reply is taken only when
/// it names the quest that was sent ("uni").
class QuestExchange : public BaseRequestExchange {
public:
    static constexpr const char* KEY_UNIQUE_ID = "uni";

    bool exchange() const override { return true; }
    bool ValidateCommand(const std::string& command, const WireObject& params) override;

protected:
    int32_t mUniqueId = 0;
};

/// The request "uq" ("uni", "pro" the quest's total progress); the callback gets whether it was stored.
class QuestUpdateExchange final : public QuestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::UPDATE_QUEST; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "QuestUpdateExchange"; }
};

/// The request "cq" ("uni"); the callback gets {"res" accepted, "pro" progress when replied, "id" next quest}.
class QuestClaimExchange final : public QuestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::CLAIM_QUEST; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "QuestClaimExchange"; }

    /// The claim and skip replies as the callback gets them.
    static Value QuestResultOf(const WireObject& reply);
};

/// The request "sq" ("uni"); replied as the claim.
class QuestSkipExchange final : public QuestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::SKIP_QUEST; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "QuestSkipExchange"; }
};

}  // namespace tl
