#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "gmso" (waits for its reply).
class ModerationGetOffenderSubObjectExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MODERATION_GET_OFFENDER_SUB_OBJECT; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ModerationGetOffenderSubObjectExchange"; }
};

/// The request "mdcc" (no reply): "ci" content id, "cg" content group, "ai" the owner's actor id.
class ModerationDeleteContentExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MODERATION_DELETE_CONTENT; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ModerationDeleteContentExchange"; }
};

/// The request "mdcs" (no reply).
class ModerationDeleteContentSnapshotExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MODERATION_DELETE_CONTENT_SNAPSHOT; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ModerationDeleteContentSnapshotExchange"; }
};

/// The request "mdus" (no reply).
class ModerationDeleteUserSnapshotExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MODERATION_DELETE_USER_SNAPSHOT; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ModerationDeleteUserSnapshotExchange"; }
};

/// The request "mrcn" (no reply).
class ModerationResetContentNameExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MODERATION_RESET_CONTENT_NAME; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ModerationResetContentNameExchange"; }
};

/// The request "mdu" (no reply).
class ModerationDeleteUserExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MODERATION_DELETE_USER; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ModerationDeleteUserExchange"; }
};

/// The request "mgsu" (waits for its reply).
class ModerationGetSiftURLExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MODERATION_GET_SIFT_URL; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ModerationGetSiftURLExchange"; }
};

/// The request "mgui" (waits for its reply).
class ModerationGetUserInventoryExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MODERATION_GET_USER_INVENTORY; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ModerationGetUserInventoryExchange"; }
};

/// The request "mgi" (no reply).
class ModerationGiveContentToUserSend final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MODERATION_GIVE_ITEM; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ModerationGiveContentToUserSend"; }
};

/// The request "mvu": whether the signed-in player may act as a moderator. The success callback receives true,
/// or `ServerError::Unknown` for a refusal.
class ModerationValidateUserExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MODERATION_VALIDATE_USER; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "ModerationValidateUserExchange"; }
};

/// The request "ft" (no reply).
class ModerationValidateTextExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MODERATION_VALIDATE_TEXT; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ModerationValidateTextExchange"; }
};

/// The request "smcc" (no reply).
class ModerationSetContentCategoryExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::SET_MODERATION_CONTENT_CATEGORY; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ModerationSetContentCategoryExchange"; }
};

/// The request "gmei" (waits for its reply).
class ModerationGetModerationExtraInformationExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_MODERATION_EXTRA_INFORMATION; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ModerationGetModerationExtraInformationExchange"; }
};

/// The request "sr" (no reply).
class SendReportExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::SEND_REPORT; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "SendReportExchange"; }
};

/// The request "121" (waits for its reply).
class ModerationValidateChatTextExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MODERATION_VALIDATE_CHAT_TEXT; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ModerationValidateChatTextExchange"; }
};

}  // namespace tl
