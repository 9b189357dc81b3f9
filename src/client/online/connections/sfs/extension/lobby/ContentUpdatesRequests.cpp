/*
 * Writes the parameters of four lobby requests about a creation and handles the replies of the two
 * queued ones. A rename hands its record and name from FillSend to ProcessReply as the state, so
 * the reply is applied to what was sent with it. Publishing keeps no state, and the other two just
 * fill in ids.
 */
#include "client/online/connections/sfs/extension/lobby/ContentUpdatesRequests.h"

#include "client/online/services/content/ContentGroup.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/user/UserContentValueObject.h"

namespace tl {
namespace {

// Falls back to the value of CONTENT_GROUP_ANY when no group is found, so "cg" is written in every
// case.
int32_t GroupValueOf(const Ref<UserContentValueObject>& content) {
    Ref<ContentGroup> group = ContentGroup::GetByContent(content);
    return group ? group->value : ContentGroup::CONTENT_GROUP_ANY->value;
}

}  // namespace

Value ContentUpdateNameExchange::FillSend(WireObject& params, const Value& args) {
    Ref<UserContentValueObject> content = args[0].asObjectOf<UserContentValueObject>();
    const std::string name = args[1].asText();
    params.putInt("ci", content ? content->ContentId : -1);
    params.putInt("cg", GroupValueOf(content));
    params.putText("cn", name);
    // ProcessReply reads this list by position: 0 is the record, 1 the name.
    return Value::MakeList({Value(content), Value(name)});
}

Value ContentUpdateNameExchange::ProcessReply(const WireObject& reply, const Value& state) {
    const bool accepted = reply.getBool("cnr");
    Ref<UserContentValueObject> content = state[0].asObjectOf<UserContentValueObject>();
    // A refused name leaves the record as it was. The new name is set before the dispatch, so
    // listeners already read it from the record.
    if (accepted && content) {
        content->ContentName = state[1].asText();
        GameAction::CONTENT_NAME_CHANGED->DispatchWithParams(Value(content));
    }
    return Value(accepted);
}

void ContentUpdateModifiedOnRequest::FillParams(WireObject& params, const Value& args) {
    params.putInt("ci", args[0].asInt());
    params.putInt("cg", args[1].asInt());
}

Value PublishContentExchange::FillSend(WireObject& params, const Value& args) {
    Ref<UserContentValueObject> content = args[0].asObjectOf<UserContentValueObject>();
    params.putInt("ci", content ? content->ContentId : -1);
    params.putInt("cg", GroupValueOf(content));
    return Value();
}

// The reply's fields are not read and no record is changed here.
Value PublishContentExchange::ProcessReply(const WireObject&, const Value&) {
    return Value();
}

void UsePrefabExchange::FillParams(WireObject& params, const Value& args) {
    params.putInt("pid", args[0].asInt());
}

}  // namespace tl
