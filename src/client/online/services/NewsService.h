#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "base/Value.h"

namespace tl {

class ServerError;

/// The request facade of comments on news items, named by the id text of their news message.
class NewsService final : public virtual Object {
public:
    using SuccessCallback = Callback<void(const Value&)>;
    using ErrorCallback = Callback<void(const Ref<ServerError>&)>;

    /// How many comments a news item has ("gncc"); the callback receives the count.
    void GetCommentsCount(const std::string& newsId, const SuccessCallback& callback, const ErrorCallback& error);
    /// A page of a news item's comments ("gnc"), newest first; `error` hears a refused page.
    void GetComments(const std::string& newsId, int32_t skip, int32_t take, const SuccessCallback& callback,
                     const ErrorCallback& error = nullptr);
    /// Adds the player's comment ("anc"); the callback receives the new comment.
    void AddComment(const std::string& newsId, const std::string& text, const SuccessCallback& callback,
                    const ErrorCallback& error);
    /// The author removes a comment ("rnc", no reply).
    void RemoveComment(int32_t commentId);
    /// A moderator removes a comment ("mdnc", no reply).
    void ModerationDelete(int32_t commentId);
};

}  // namespace tl
