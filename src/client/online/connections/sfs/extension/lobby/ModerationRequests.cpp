#include "client/online/connections/sfs/extension/lobby/ModerationRequests.h"

#include "base/NotBuiltYet.h"

namespace tl {

void ModerationGetOffenderSubObjectExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: moderation");
}

void ModerationDeleteContentExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: moderation");
}

void ModerationDeleteContentSnapshotExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: moderation");
}

void ModerationDeleteUserSnapshotExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: moderation");
}

void ModerationResetContentNameExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: moderation");
}

void ModerationDeleteUserExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: moderation");
}

void ModerationGetSiftURLExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: moderation");
}

void ModerationGetUserInventoryExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: moderation");
}

void ModerationGiveContentToUserSend::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: moderation");
}

void ModerationValidateUserExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: moderation");
}

void ModerationValidateTextExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: moderation");
}

void ModerationSetContentCategoryExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: moderation");
}

void ModerationGetModerationExtraInformationExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: moderation");
}

void SendReportExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: moderation");
}

void ModerationValidateChatTextExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: moderation");
}

}  // namespace tl
