#include "client/online/connections/sfs/extension/lobby/QuestsRequests.h"

#include "base/NotBuiltYet.h"

namespace tl {

void QuestGetDataExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: quests");
}

void QuestUpdateExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: quests");
}

void QuestClaimExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: quests");
}

void QuestSkipExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: quests");
}

}  // namespace tl
