/*
 * Reads, adds, counts and removes the comments on creations and news items. Page requests turn the
 * entries of "c" into comment objects inside an ExchangePageRequestResult, while the add requests
 * read one comment from the top level of the reply. The removals only fill in an id. Arguments are
 * positional, so callers must keep the order that is read here.
 */
#include "client/online/connections/sfs/extension/lobby/CommentsRequests.h"

#include "client/online/connections/sfs/requests/ExchangePageRequestResult.h"
#include "client/online/domain/CommentBaseValueObject.h"

namespace tl {

Value GetContentCommentsExchange::FillSend(WireObject& params, const Value& args) {
    params.putInt("ci", args[0].asInt());
    params.putInt("cg", args[1].asInt());
    params.putInt("s", args[2].asInt());
    params.putInt("t", args[3].asInt());
    return Value();
}

// The entries keep the order in which the server sent them. Whether more follow is told by "h",
// not worked out from the number of entries, so a short or empty page does not by itself mean the
// end.
Value GetContentCommentsExchange::ProcessReply(const WireObject& reply, const Value&) {
    auto page = New<ExchangePageRequestResult>();
    for (const WireValue& entry : reply.getArray("c")) {
        auto comment = New<UserContentCommentValueObject>();
        comment->FillWith(entry.asObject());
        page->pList.emplace_back(comment);
    }
    page->pHasNextPage = reply.getBool("h");
    return Value(page);
}

Value KTZNewsAddCommentExchange::FillSend(WireObject& params, const Value& args) {
    params.putText("id", args[0].asText());
    params.putText("cm", args[1].asText());
    return Value();
}

// The reply itself has the shape of one entry of a comment page, so the same FillWith serves both.
Value KTZNewsAddCommentExchange::ProcessReply(const WireObject& reply, const Value&) {
    auto comment = New<KTZNewsCommentValueObject>();
    comment->FillWith(reply);
    return Value(comment);
}

// The arguments ("n1", 20, 10) give "s" = 20 and "t" = 10: skip twenty comments and ask for the
// next ten.
Value KTZNewsGetCommentsExchange::FillSend(WireObject& params, const Value& args) {
    params.putText("id", args[0].asText());
    params.putInt("s", args[1].asInt());
    params.putInt("t", args[2].asInt());
    return Value();
}

Value KTZNewsGetCommentsExchange::ProcessReply(const WireObject& reply, const Value&) {
    auto page = New<ExchangePageRequestResult>();
    for (const WireValue& entry : reply.getArray("c")) {
        auto comment = New<KTZNewsCommentValueObject>();
        comment->FillWith(entry.asObject());
        page->pList.emplace_back(comment);
    }
    page->pHasNextPage = reply.getBool("h");
    return Value(page);
}

// "id" is an integer here, whereas the requests that add or get news comments send a text under
// the same key.
void KTZNewsRemoveCommentsExchange::FillParams(WireObject& params, const Value& args) {
    params.putInt("id", args[0].asInt());
}

void KTZNewsModeratorRemoveCommentExchange::FillParams(WireObject& params, const Value& args) {
    params.putInt("id", args[0].asInt());
}

// Callers may pass the id as text or as a number, but the wire carries text in both cases: 42 is
// sent as "42".
void KTZNewsGetCommentsCount::FillParams(WireObject& params, const Value& args) {
    params.putText("id", args[0].isText() ? args[0].asText() : std::to_string(args[0].asInt()));
}

// "c" is a plain number in this reply, not the list of comments that it holds in a page.
Value KTZNewsGetCommentsCount::ProcessResponse(const WireObject& reply) {
    return Value(reply.getInt("c"));
}

void AddContentCommentExchange::FillParams(WireObject& params, const Value& args) {
    params.putInt("ci", args[0].asInt());
    params.putInt("cg", args[1].asInt());
    params.putText("cm", args[2].asText());
}

Value AddContentCommentExchange::ProcessResponse(const WireObject& reply) {
    auto comment = New<UserContentCommentValueObject>();
    comment->FillWith(reply);
    return Value(comment);
}

void RemoveContentCommentExchange::FillParams(WireObject& params, const Value& args) {
    params.putInt("cid", args[0].asInt());
}

void RemoveContentCommentViolationExchange::FillParams(WireObject& params, const Value& args) {
    params.putInt("cid", args[0].asInt());
}

}  // namespace tl
