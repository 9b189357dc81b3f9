#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"
#include "client/online/connections/sfs/requests/QueuedRequestExchange.h"

namespace tl {

/// The request "gcm": a page of the comments on a creation, newest first; the callback receives the page.
class GetContentCommentsExchange final : public QueuedRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_COMMENTS; }
    bool exchange() const override { return true; }
    std::string ToString() const override { return "GetContentCommentsExchange"; }

protected:
    Value FillSend(WireObject& params, const Value& args) override;
    Value ProcessReply(const WireObject& reply, const Value& state) override;
};

/// The request "anc": adds a comment to a news item, sent with (news item id, text); the callback receives the
/// new `KTZNewsCommentValueObject`.
class KTZNewsAddCommentExchange final : public QueuedRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::KTZ_NEWS_ADD_COMMENT; }
    bool exchange() const override { return true; }
    std::string ToString() const override { return "KTZNewsAddCommentExchange"; }

protected:
    Value FillSend(WireObject& params, const Value& args) override;
    Value ProcessReply(const WireObject& reply, const Value& state) override;
};

/// The request "gnc": a page of the comments on a news item, newest first, sent with (news item id, skip, take).
class KTZNewsGetCommentsExchange final : public QueuedRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::KTZ_NEWS_GET_COMMENTS; }
    bool exchange() const override { return true; }
    std::string ToString() const override { return "KTZNewsGetCommentsExchange"; }

protected:
    Value FillSend(WireObject& params, const Value& args) override;
    Value ProcessReply(const WireObject& reply, const Value& state) override;
};

/// The request "rnc" (no reply).
class KTZNewsRemoveCommentsExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::KTZ_NEWS_REMOVE_COMMENT; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "KTZNewsRemoveCommentsExchange"; }
};

/// The request "mdnc" (no reply).
class KTZNewsModeratorRemoveCommentExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::KTZ_NEWS_MODERATION_DELETE_COMMENT; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "KTZNewsModeratorRemoveCommentExchange"; }
};

/// The request "gncc": the number of comments on a news item; the callback receives it.
class KTZNewsGetCommentsCount final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::KTZ_NEWS_GET_COMMENT_COUNT; }
    bool exchange() const override { return true; }
    bool autoRemove() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "KTZNewsGetCommentsCount"; }
};

/// The request "acm": adds a comment to a creation; the callback receives the new comment.
class AddContentCommentExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::ADD_COMMENT; }
    bool exchange() const override { return true; }
    bool autoRemove() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "AddContentCommentExchange"; }
};

/// The request "rcm" (no reply): the author removes a comment, "cid".
class RemoveContentCommentExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::REMOVE_COMMENT; }
    bool autoRemove() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "RemoveContentCommentExchange"; }
};

/// The request "rcv" (no reply): a moderator removes a comment as a rule violation, "cid".
class RemoveContentCommentViolationExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::REMOVE_COMMENT_VIOLATION; }
    bool autoRemove() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "RemoveContentCommentViolationExchange"; }
};

}  // namespace tl
