/*
 * Builds the moderators' requests and the text checks and reports of players, and turns their
 * replies into plain values. Most of them only copy positional arguments into short keys, so the
 * order of the arguments is the contract with the caller. Two replies do more: the inventory reply
 * fills the signed-in user's model, and the chat check keeps its text in a field from FillParams
 * on, both to recognise its reply and to build a refusal.
 */
#include "client/online/connections/sfs/extension/lobby/ModerationRequests.h"

#include <algorithm>

#include "base/Json.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/social/FilterTextOutput.h"
#include "client/social/userbehavior/HalvaneModerationService.h"
#include "client/social/userbehavior/IModerationService.h"
#include "client/utils/errors/ServerError.h"
#include "protocol/WireValue.h"

namespace tl {
namespace {

// Keys have a meaning only within one command: "cc" is a number in
// ModerationSetContentCategoryExchange but a country text in SendReportExchange.
constexpr const char* KEY_CONTENT_ID = "ci";
constexpr const char* KEY_CONTENT_GROUP = "cg";
constexpr const char* KEY_ACTOR = "a";
constexpr const char* KEY_OTHER_ACTOR = "ai";
constexpr const char* KEY_TEXT = "t";
/// The floor of an offender's cube: none of its rows is left out.
constexpr int32_t NO_FLOOR = -1;

// The content id and group that several moderator requests send first.
void PutContent(WireObject& params, const Value& args) {
    // These take the first two arguments, so a request's own extra argument starts at args[2].
    params.putInt(KEY_CONTENT_ID, args[0].asInt());
    params.putInt(KEY_CONTENT_GROUP, args[1].asInt());
}

}  // namespace

void ModerationGetOffenderSubObjectExchange::FillParams(WireObject& params, const Value& args) {
    // The id may come alone or as the first item of a list; several requests below accept both
    // forms.
    params.putInt(KEY_CONTENT_ID, args.isList() ? args[0].asInt() : args.asInt());
}

Value ModerationGetOffenderSubObjectExchange::ProcessResponse(const WireObject& reply) {
    // Without "lbx" there is no box to point at, and the callback gets an empty Value.
    if (!reply.containsKey("lbx")) {
        return Value();
    }
    const int32_t x = reply.getInt("lbx");
    const int32_t y = reply.getInt("lby");
    const int32_t z = reply.getInt("lbz");
    // The cube from the lower corner whose edge is the box's longest covers all of it.
    const int32_t size = std::max({reply.getInt("ubx") - x, reply.getInt("uby") - y, reply.getInt("ubz") - z}) + 1;
    // For corners (2, 0, 5) and (6, 1, 7) the differences are 4, 1 and 2, so size is 4 + 1 = 5.
    // The 1 is added because the upper corner belongs to the box: x then runs from 2 to 6.
    return Value::MakeMap({{"x", x}, {"y", y}, {"z", z}, {"size", size}, {"floor", NO_FLOOR}});
}

void ModerationDeleteContentExchange::FillParams(WireObject& params, const Value& args) {
    PutContent(params, args);
    params.putInt(KEY_OTHER_ACTOR, args[2].asInt());
}

void ModerationDeleteContentSnapshotExchange::FillParams(WireObject& params, const Value& args) {
    PutContent(params, args);
}

void ModerationDeleteUserSnapshotExchange::FillParams(WireObject& params, const Value& args) {
    // The player goes under "a" here and in ModerationDeleteUserExchange, but under "ai" where a
    // request names the player as the other actor.
    params.putInt(KEY_ACTOR, args.isList() ? args[0].asInt() : args.asInt());
}

void ModerationResetContentNameExchange::FillParams(WireObject& params, const Value& args) {
    PutContent(params, args);
    params.putText("dn", args[2].asText());
}

void ModerationDeleteUserExchange::FillParams(WireObject& params, const Value& args) {
    params.putInt(KEY_ACTOR, args.isList() ? args[0].asInt() : args.asInt());
}

void ModerationGetSiftURLExchange::FillParams(WireObject&, const Value&) {}

Value ModerationGetSiftURLExchange::ProcessResponse(const WireObject& reply) {
    return reply.containsKey("url") ? Value(reply.getText("url")) : Value();
}

void ModerationGetUserInventoryExchange::FillParams(WireObject& params, const Value& args) {
    params.putInt(KEY_OTHER_ACTOR, args.isList() ? args[0].asInt() : args.asInt());
}

Value ModerationGetUserInventoryExchange::ProcessResponse(const WireObject& reply) {
    // The moderator's own model shows what the other player holds, on top of the moderator's holdings.
    if (const Ref<UserModel>& user = GameModels::pUser) {
        user->Inventory->FillWith(reply, InventoryModel::TYPE_PERMANENT);
    }
    // The callback gets no data; the result is found in the inventory model, and with nobody
    // signed in the reply is dropped.
    return Value();
}

void ModerationGiveContentToUserSend::FillParams(WireObject& params, const Value& args) {
    params.putInt(KEY_OTHER_ACTOR, args[0].asInt());
    params.putText("ls", args[1].asText());
    params.putInt("cs", args[2].asInt());
}

void ModerationValidateUserExchange::FillParams(WireObject& params, const Value&) {
    // Who asks comes from the player model; the server judges the right from the session alone.
    if (const Ref<UserModel>& user = GameModels::pUser) {
        params.putText("pid", user->Halvane->ProfileId);
        params.putText("c", user->Country.value_or(""));
    }
}

Value ModerationValidateUserExchange::ProcessResponse(const WireObject& reply) {
    // The callback receives true or an error value, never false, so it has to test for the error.
    return reply.getBool("r") ? Value(true) : Value(ServerError::Unknown);
}

void ModerationValidateTextExchange::FillParams(WireObject& params, const Value& args) {
    params.putText(KEY_TEXT, args.isList() ? args[0].asText() : args.asText());
}

Value ModerationValidateTextExchange::ProcessResponse(const WireObject& reply) {
    // The map reuses the reply's own keys, with the verdict under "r" and the text under "t".
    return Value::MakeMap({{"r", reply.getBool("r")}, {KEY_TEXT, reply.getText(KEY_TEXT)}});
}

void ModerationSetContentCategoryExchange::FillParams(WireObject& params, const Value& args) {
    PutContent(params, args);
    params.putInt("cc", args[2].asInt());
}

void ModerationGetModerationExtraInformationExchange::FillParams(WireObject& params, const Value& args) {
    PutContent(params, args);
}

Value ModerationGetModerationExtraInformationExchange::ProcessResponse(const WireObject& reply) {
    // A reply with no texts gives an empty list, not an empty Value, so the callback can loop over
    // it directly.
    Value::List texts;
    for (const WireValue& text : reply.getArray("r")) {
        texts.emplace_back(text.asText());
    }
    return Value(std::move(texts));
}

void SendReportExchange::FillParams(WireObject& params, const Value& args) {
    Ref<ModerationReportArguments> report = args[0].asObjectOf<ModerationReportArguments>();
    // Without report arguments no key is written at all, not even "ct", which comes from the
    // second argument.
    if (!report) {
        return;
    }
    params.putInt("c", report->categoryId);
    params.putInt(KEY_CONTENT_ID, report->gameContentId);
    params.putInt("ct", args[1].asInt());
    params.putText("cc", report->complainerUserCountry);
    params.putText("rc", report->reportedUserCountry);
}

void ModerationValidateChatTextExchange::FillParams(WireObject& params, const Value& args) {
    Ref<FilterTextInput> input = args[0].asObjectOf<FilterTextInput>();
    // Kept for two later steps: ValidateCommand compares it with the echoed text, and
    // ProcessResponse puts it into a refusal. It must therefore be exactly the text that is sent.
    mText = input ? input->Text : std::string();
    params.putText(KEY_TEXT, mText);
    params.putText("l", input ? input->Location.value_or("") : std::string());
    // This key carries a 64-bit number here, while the other requests in this group write it as an
    // int.
    params.putLong(KEY_CONTENT_ID, args[1].asInt64());
}

bool ModerationValidateChatTextExchange::ValidateCommand(const std::string& command, const WireObject& params) {
    // Replies are told apart by their text alone, so two pending checks of the same text would
    // both match either reply.
    return BaseRequestExchange::ValidateCommand(command, params) && params.getText(KEY_TEXT) == mText;
}

Value ModerationValidateChatTextExchange::ProcessResponse(const WireObject& reply) {
    Result<Value> verdict = ParseJson(reply.getText("jr"));
    // Unreadable JSON and JSON that is not an object, such as a bare number or a list, both end in
    // the refusal below.
    if (!verdict || !verdict.value().isMap()) {
        // No verdict is no permission: the text counts as refused.
        auto refused = New<FilterTextOutput>();
        refused->OriginalText = mText;
        return Value(refused);
    }
    return Value(FilterTextOutput::fromObject(verdict.value()));
}

}  // namespace tl
