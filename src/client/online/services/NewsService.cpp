/*
 * Turns each call about news comments into one command on the persistent connection, with the
 * arguments packed into a positional list. The reads and the adding of a comment go out as
 * exchanges that carry the caller's two callbacks, while both removals are sent without any, so
 * their caller learns no outcome. The class holds no state between calls.
 */
#include "client/online/services/NewsService.h"

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"

namespace tl {

void NewsService::GetCommentsCount(const std::string& newsId, const SuccessCallback& callback,
                                   const ErrorCallback& error) {
    persistentConnection()->SendExchange(SFSCommand::KTZ_NEWS_GET_COMMENT_COUNT, callback, error,
                                         Value::MakeList({Value(newsId)}));
}

// The list order is id, skip, take: the third page of 20 comments goes out as [newsId, 40, 20].
void NewsService::GetComments(const std::string& newsId, int32_t skip, int32_t take, const SuccessCallback& callback,
                              const ErrorCallback& error) {
    persistentConnection()->SendExchange(SFSCommand::KTZ_NEWS_GET_COMMENTS, callback, error,
                                         Value::MakeList({Value(newsId), Value(skip), Value(take)}));
}

void NewsService::AddComment(const std::string& newsId, const std::string& text, const SuccessCallback& callback,
                             const ErrorCallback& error) {
    persistentConnection()->SendExchange(SFSCommand::KTZ_NEWS_ADD_COMMENT, callback, error,
                                         Value::MakeList({Value(newsId), Value(text)}));
}

void NewsService::RemoveComment(int32_t commentId) {
    persistentConnection()->SendOnly(SFSCommand::KTZ_NEWS_REMOVE_COMMENT, Value::MakeList({Value(commentId)}));
}

// Sends the same single id as RemoveComment; the command alone tells the two kinds of removal
// apart.
void NewsService::ModerationDelete(int32_t commentId) {
    persistentConnection()->SendOnly(SFSCommand::KTZ_NEWS_MODERATION_DELETE_COMMENT,
                                     Value::MakeList({Value(commentId)}));
}

}  // namespace tl
