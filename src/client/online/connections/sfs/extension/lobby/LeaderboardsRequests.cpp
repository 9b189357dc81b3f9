/*
 * Asks for leaderboard rows and turns the replies into GameUserRecordData. FillSend returns the
 * leaderboard key as the state of that send; IsReplyOf compares it with the "n" of a reply, and
 * ProcessReply stamps it on the rows. Because the key travels as state and not in a field, several
 * sends can be in flight at once.
 */
#include "client/online/connections/sfs/extension/lobby/LeaderboardsRequests.h"

#include "client/online/connections/sfs/requests/ExchangePageRequestResult.h"
#include "client/valueobjects/game/GameUserRecordData.h"
#include "protocol/WireValue.h"

namespace tl {
namespace {

// The friend profile ids of a send as the "p" text array; anything that is not a text is left out.
WireValue::Array ProfileIdsOf(const Value& ids) {
    WireValue::Array array;
    if (ids.isList()) {
        // A value that is not a list skips this loop, so "p" is still sent, as an empty array.
        for (const Value& id : ids.asList()) {
            if (id.isText()) {
                array.push_back(WireValue::Text(id.asText()));
            }
        }
    }
    return array;
}

int32_t CategoryOf(const WireObject& reply) {
    // A reply without "lc" gets the explicit NO_CATEGORY, which keeps it apart from a category
    // that was really sent.
    return reply.containsKey("lc") ? reply.getInt("lc") : GameUserRecordData::NO_CATEGORY;
}

}  // namespace

Value GetLeaderboardExchange::FillSend(WireObject& params, const Value& args) {
    // The key is the third argument here, after skip and take, but the first one in
    // GetLeaderboardUserDataExchange.
    const std::string key = args[2].isText() ? args[2].asText() : std::string();
    params.putText("k", key);
    params.putArray("p", ProfileIdsOf(args[3]));
    params.putInt("s", args[0].asInt());
    params.putInt("t", args[1].asInt());
    return Value(key);
}

bool GetLeaderboardExchange::IsReplyOf(const WireObject& reply, const Value& state) const {
    return reply.getText("n") == state.asText();
}

Value GetLeaderboardExchange::ProcessReply(const WireObject& reply, const Value& state) {
    const std::string& key = state.asText();
    const int32_t category = CategoryOf(reply);
    auto page = New<ExchangePageRequestResult>();
    // A reply without rows is an empty last page.
    for (const WireValue& row : reply.getArray("c")) {
        // Key and category come once per reply, so all rows of a page share them.
        page->pList.emplace_back(GameUserRecordData::FromSfsObject(row.asObject(), key, category));
    }
    page->pHasNextPage = reply.getBool("h");
    return Value(page);
}

Value GetLeaderboardUserDataExchange::FillSend(WireObject& params, const Value& args) {
    const std::string key = args[0].isText() ? args[0].asText() : std::string();
    params.putText("k", key);
    params.putArray("p", ProfileIdsOf(args[1]));
    return Value(key);
}

bool GetLeaderboardUserDataExchange::IsReplyOf(const WireObject& reply, const Value& state) const {
    return reply.getText("n") == state.asText();
}

Value GetLeaderboardUserDataExchange::ProcessReply(const WireObject& reply, const Value& state) {
    // The reply itself is the row here, not an array of rows under "c".
    return Value(GameUserRecordData::FromSfsObject(reply, state.asText(), CategoryOf(reply)));
}

}  // namespace tl
