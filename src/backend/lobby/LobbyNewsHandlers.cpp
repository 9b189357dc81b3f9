/*
 * Handlers for reading, posting and removing the comments on news items. The id text in a request
 * is looked up in the news catalogue, and the unique id found there, together with
 * NEWS_COMMENT_GROUP, is what comments are stored under. Reading is lenient: an unknown news item
 * gives a count of 0 or an empty page. Posting to one fails with an error, while a refused removal
 * is only logged and sends neither reply nor error.
 */
#include <algorithm>

#include "backend/lobby/LobbyHandlers.h"
#include "backend/store/CatalogPrices.h"
#include "base/Log.h"

namespace tl::backend {
namespace {

// Null when the catalogue has no such id, so callers must test the result before reading the row.
const CatalogPrice* NewsItem(const LobbyRequest& request, const std::string& newsId) {
    const std::map<std::string, CatalogPrice>& news = request.prices.Catalogue(LobbyNewsHandlers::NEWS_CATALOGUE);
    const auto found = news.find(newsId);
    return found == news.end() ? nullptr : &found->second;
}

// The unique id of a news item of the catalogue, by its id text; none for a text that names no news item.
std::optional<int32_t> NewsItemOf(const LobbyRequest& request, const std::string& newsId) {
    const CatalogPrice* item = NewsItem(request, newsId);
    return item ? std::optional<int32_t>(item->uniqueId) : std::nullopt;
}

// A news item takes comments unless its catalogue row says "CommentsAllowed" false.
bool TakesComments(const CatalogPrice& item) {
    // A row without the number counts as open, so only an explicit 0 closes an item.
    const auto allowed = item.numbers.find("CommentsAllowed");
    return allowed == item.numbers.end() || allowed->second != 0;
}

std::optional<CommentRow> NewsComment(LobbyRequest& request, int32_t commentId) {
    std::optional<CommentRow> comment = request.store.FindComment(commentId);
    // Comments are looked up by id alone. Without the group test, the two remove handlers would
    // also delete comments that belong to other content.
    if (!comment || comment->group != LobbyNewsHandlers::NEWS_COMMENT_GROUP) {
        return std::nullopt;
    }
    return comment;
}

}  // namespace

void LobbyNewsHandlers::GetCommentsCount(LobbyRequest& request) {
    std::optional<int32_t> item = NewsItemOf(request, request.params.getText("id"));
    WireObject reply;
    // The count is the size of a fetched list, so it stops at MAX_COUNTED however many comments
    // there are.
    reply.putInt(
        "c", item ? static_cast<int32_t>(request.store.Comments(*item, NEWS_COMMENT_GROUP, 0, MAX_COUNTED).size()) : 0);
    request.Reply(std::move(reply));
}

void LobbyNewsHandlers::GetComments(LobbyRequest& request) {
    const WireObject& params = request.params;
    std::optional<int32_t> item = NewsItemOf(request, params.getText("id"));
    const int32_t take = std::clamp(params.getInt("t"), 0, MAX_PAGE);
    // Asks for one row beyond the page, so a full page can be told from the last one: with t = 10,
    // up to 11 rows come back and ReplyCommentPage gets 10 as the page size. A negative start is
    // read as 0.
    std::vector<CommentRow> rows =
        item ? request.store.Comments(*item, NEWS_COMMENT_GROUP, std::max(params.getInt("s"), 0), take + 1)
             : std::vector<CommentRow>();
    LobbyBrowseHandlers::ReplyCommentPage(request, rows, take);
}

void LobbyNewsHandlers::AddComment(LobbyRequest& request) {
    const std::string& text = request.params.getText("cm");
    const CatalogPrice* item = NewsItem(request, request.params.getText("id"));
    // The null test must stay first, since TakesComments reads the row.
    if (!item || !TakesComments(*item) || !LobbyBrowseHandlers::IsCommentText(text)) {
        request.Fail(LobbyService::ERROR_INVALID_PARAMETERS);
        return;
    }
    LobbyBrowseHandlers::PostComment(request, item->uniqueId, NEWS_COMMENT_GROUP, text);
}

void LobbyNewsHandlers::RemoveComment(LobbyRequest& request) {
    std::optional<CommentRow> comment = NewsComment(request, request.params.getInt("id"));
    // Only the author may remove a comment this way; moderators go through ModeratorRemoveComment.
    if (!comment || comment->actorId != request.account.actorId) {
        LogInfo("lobby: actor {} may not remove news comment {}", request.account.actorId, request.params.getInt("id"));
        return;
    }
    request.store.DeleteComment(comment->id);
}

void LobbyNewsHandlers::ModeratorRemoveComment(LobbyRequest& request) {
    std::optional<CommentRow> comment = NewsComment(request, request.params.getInt("id"));
    // The right comes from the caller's claims, and authorship plays no part.
    if (!request.claims.moderator || !comment) {
        LogInfo("lobby: actor {} may not remove news comment {} as a moderator", request.account.actorId,
                request.params.getInt("id"));
        return;
    }
    request.store.DeleteComment(comment->id);
}

}  // namespace tl::backend
