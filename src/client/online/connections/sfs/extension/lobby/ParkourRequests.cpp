/*
 * Fills three parkour lobby requests from arguments read by position and turns their replies into
 * the values that the callbacks receive. FillSend returns an empty state in all three cases and
 * ProcessReply ignores the state handed to it, so a result depends on the reply alone.
 */
#include "client/online/connections/sfs/extension/lobby/ParkourRequests.h"

#include "client/valueobjects/game/GameUserRecordData.h"
#include "client/valueobjects/game/GameUserRecordDataCollection.h"

namespace tl {

Value GetParkourFriendRecordsExchange::FillSend(WireObject& params, const Value& args) {
    params.putInt("l", args[0].asInt());
    params.putInt("lv", args[1].asInt());
    WireValue::Array profiles;
    // Elements that are not text are dropped. An argument that is no list, or one that holds no
    // text, still sends "p", as an empty array.
    if (args[2].isList()) {
        for (const Value& profile : args[2].asList()) {
            if (profile.isText()) {
                profiles.push_back(WireValue::Text(profile.asText()));
            }
        }
    }
    params.putArray("p", std::move(profiles));
    params.putInt("t", args[3].asInt());
    return Value();
}

Value GetParkourFriendRecordsExchange::ProcessReply(const WireObject& reply, const Value&) {
    Value::List rows;
    for (const WireValue& row : reply.getArray("c")) {
        // An empty row is skipped, so the result can be shorter than "c". The record kind is
        // passed in here rather than taken from the row.
        if (!row.asObject().empty()) {
            rows.emplace_back(
                GameUserRecordData::FromSfsObject(row.asObject(), GameUserRecordData::TYPE_PARKOUR_PERSONAL_TIME_BEST));
        }
    }
    return Value(std::move(rows));
}

Value GetParkourLevelRecordsExchange::FillSend(WireObject& params, const Value& args) {
    params.putInt("l", args[0].asInt());
    params.putInt("lv", args[1].asInt());
    return Value();
}

Value GetParkourLevelRecordsExchange::ProcessReply(const WireObject& reply, const Value&) {
    return Value(GameUserRecordDataCollection::FromSfsObject(reply.getObject("gr")));
}

Value ParkourGetTutorialProgressExchange::FillSend(WireObject& params, const Value& args) {
    params.putInt("gm", args[0].asInt());
    return Value();
}

Value ParkourGetTutorialProgressExchange::ProcessReply(const WireObject& reply, const Value&) {
    return Value(reply.getInt("tpr"));
}

}  // namespace tl
