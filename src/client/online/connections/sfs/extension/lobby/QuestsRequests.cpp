/*
 * Fills the parameters of the quest requests and turns their replies into what the callbacks
 * receive. Each FillParams keeps the quest's id in mUniqueId while writing it, and ValidateCommand
 * later compares a reply with that field, so the fill has to come first. Claim and skip replies
 * share one conversion.
 */
#include "client/online/connections/sfs/extension/lobby/QuestsRequests.h"

#include "client/managers/quest/QuestManager.h"
#include "protocol/WireValue.h"

namespace tl {

namespace {

constexpr const char* KEY_PROGRESS = "pro";
constexpr const char* KEY_STORED = "r";
constexpr const char* KEY_ACCEPTED = "res";
constexpr const char* KEY_NEXT_QUEST = "id";
constexpr int32_t NO_NEXT_QUEST = -1;

}  // namespace

Value QuestGetDataExchange::ProcessResponse(const WireObject& reply) {
    QuestManager::GetInstance()->LoadFromSfsObject(reply);
    return Value();
}

bool QuestExchange::ValidateCommand(const std::string& command, const WireObject& params) {
    // The id tells apart replies to the same command: after a send for quest 7, a reply with "uni"
    // 8 is refused.
    return BaseRequestExchange::ValidateCommand(command, params) && params.getInt(KEY_UNIQUE_ID) == mUniqueId;
}

void QuestUpdateExchange::FillParams(WireObject& params, const Value& args) {
    mUniqueId = args[0].asInt();
    params.putInt(KEY_UNIQUE_ID, mUniqueId);
    params.putInt(KEY_PROGRESS, args[1].asInt());
}

Value QuestUpdateExchange::ProcessResponse(const WireObject& reply) {
    return Value(reply.getBool(KEY_STORED));
}

void QuestClaimExchange::FillParams(WireObject& params, const Value& args) {
    mUniqueId = args[0].asInt();
    params.putInt(KEY_UNIQUE_ID, mUniqueId);
}

Value QuestClaimExchange::ProcessResponse(const WireObject& reply) {
    return QuestResultOf(reply);
}

Value QuestClaimExchange::QuestResultOf(const WireObject& reply) {
    // "res" and "id" are present in every result; a reply without "id" gives -1.
    Value result = Value::MakeMap({
        {KEY_ACCEPTED, Value(reply.getBool(KEY_ACCEPTED))},
        {KEY_NEXT_QUEST, Value(reply.containsKey(KEY_NEXT_QUEST) ? reply.getInt(KEY_NEXT_QUEST) : NO_NEXT_QUEST)},
    });
    // The key stays absent when the reply has no progress, so callers can tell that from a
    // progress of 0.
    if (reply.containsKey(KEY_PROGRESS)) {
        result.set(KEY_PROGRESS, Value(reply.getInt(KEY_PROGRESS)));
    }
    return result;
}

void QuestSkipExchange::FillParams(WireObject& params, const Value& args) {
    mUniqueId = args[0].asInt();
    params.putInt(KEY_UNIQUE_ID, mUniqueId);
}

Value QuestSkipExchange::ProcessResponse(const WireObject& reply) {
    return QuestClaimExchange::QuestResultOf(reply);
}

}  // namespace tl
