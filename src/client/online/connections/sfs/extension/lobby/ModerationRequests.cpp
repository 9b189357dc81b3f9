#include "client/online/connections/sfs/extension/lobby/ModerationRequests.h"

#include "base/NotBuiltYet.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/utils/errors/ServerError.h"

namespace tl {

void ModerationGetOffenderSubObjectExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: moderation");
}

void ModerationDeleteContentExchange::FillParams(WireObject& params, const Value& args) {
    params.putInt("ci", args[0].asInt());
    params.putInt("cg", args[1].asInt());
    params.putInt("ai", args[2].asInt());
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

void ModerationValidateUserExchange::FillParams(WireObject& params, const Value&) {
    // Who asks comes from the player model; the server judges the right from the session alone.
    if (const Ref<UserModel>& user = GameModels::pUser) {
        params.putText("pid", user->Halvane->ProfileId);
        params.putText("c", user->Country.value_or(""));
    }
}

Value ModerationValidateUserExchange::ProcessResponse(const WireObject& reply) {
    return reply.getBool("r") ? Value(true) : Value(ServerError::Unknown);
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
