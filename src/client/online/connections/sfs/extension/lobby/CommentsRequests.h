#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "gcm" (no reply).
class GetContentCommentsExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_COMMENTS; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetContentCommentsExchange"; }
};

/// The request "anc" (no reply).
class KTZNewsAddCommentExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::KTZ_NEWS_ADD_COMMENT; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "KTZNewsAddCommentExchange"; }
};

/// The request "gnc" (no reply).
class KTZNewsGetCommentsExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::KTZ_NEWS_GET_COMMENTS; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "KTZNewsGetCommentsExchange"; }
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

/// The request "gncc" (waits for its reply).
class KTZNewsGetCommentsCount final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::KTZ_NEWS_GET_COMMENT_COUNT; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "KTZNewsGetCommentsCount"; }
};

/// The request "acm" (no reply).
class AddContentCommentExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::ADD_COMMENT; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "AddContentCommentExchange"; }
};

/// The request "rcm" (no reply).
class RemoveContentCommentExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::REMOVE_COMMENT; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "RemoveContentCommentExchange"; }
};

/// The request "rcv" (no reply).
class RemoveContentCommentViolationExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::REMOVE_COMMENT_VIOLATION; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "RemoveContentCommentViolationExchange"; }
};

}  // namespace tl
