#include "client/online/connections/sfs/extension/lobby/CommentsRequests.h"

#include "base/NotBuiltYet.h"

namespace tl {

void GetContentCommentsExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: comments");
}

void KTZNewsAddCommentExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: comments");
}

void KTZNewsGetCommentsExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: comments");
}

void KTZNewsRemoveCommentsExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: comments");
}

void KTZNewsModeratorRemoveCommentExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: comments");
}

void KTZNewsGetCommentsCount::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: comments");
}

void AddContentCommentExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: comments");
}

void RemoveContentCommentExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: comments");
}

void RemoveContentCommentViolationExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: comments");
}

}  // namespace tl
