#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "gmso": the bounds of the offending part of a world ("ci" content id). The callback receives the
/// cube from the lower corner that covers the box, as {"x", "y", "z", "size", "floor"}, or nothing without bounds.
class ModerationGetOffenderSubObjectExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MODERATION_GET_OFFENDER_SUB_OBJECT; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "ModerationGetOffenderSubObjectExchange"; }
};

/// The request "mdcc" (no reply): "ci" content id, "cg" content group, "ai" the owner's actor id.
class ModerationDeleteContentExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MODERATION_DELETE_CONTENT; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ModerationDeleteContentExchange"; }
};

/// The request "mdcs" (no reply): a moderator removes a creation's picture, "ci" content id, "cg" content group.
class ModerationDeleteContentSnapshotExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MODERATION_DELETE_CONTENT_SNAPSHOT; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ModerationDeleteContentSnapshotExchange"; }
};

/// The request "mdus" (no reply): a moderator removes a player's face and body pictures, "a" actor id.
class ModerationDeleteUserSnapshotExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MODERATION_DELETE_USER_SNAPSHOT; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ModerationDeleteUserSnapshotExchange"; }
};

/// The request "mrcn" (no reply): a moderator gives a creation its default name, "ci", "cg" and "dn" the name.
class ModerationResetContentNameExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MODERATION_RESET_CONTENT_NAME; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ModerationResetContentNameExchange"; }
};

/// The request "mdu" (no reply): a moderator removes a player, "a" actor id.
class ModerationDeleteUserExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MODERATION_DELETE_USER; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ModerationDeleteUserExchange"; }
};

/// The request "mgsu": the address of the external review; the callback receives it, or nothing without "url".
class ModerationGetSiftURLExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MODERATION_GET_SIFT_URL; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "ModerationGetSiftURLExchange"; }
};

/// The request "mgui": another player's holdings ("ai" actor id), added as permanent entries to the moderator's
/// own inventory model, which is not emptied first; the callback is called without argument.
class ModerationGetUserInventoryExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MODERATION_GET_USER_INVENTORY; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "ModerationGetUserInventoryExchange"; }
};

/// The request "mgi" (no reply): a moderator gives a player a catalogue item, "ai" actor id, "ls" the item's id
/// and "cs" its catalogue space.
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

/// The request "ft": the lobby's judgement of a text ("t"); the callback receives {"r" safe, "t" the text as
/// moderation left it}.
class ModerationValidateTextExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MODERATION_VALIDATE_TEXT; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "ModerationValidateTextExchange"; }
};

/// The request "smcc" (no reply): a moderator sets a creation's moderation category, "ci", "cg" and "cc".
class ModerationSetContentCategoryExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::SET_MODERATION_CONTENT_CATEGORY; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ModerationSetContentCategoryExchange"; }
};

/// The request "gmei": the moderation texts of a creation ("ci", "cg"); the callback receives the list of texts,
/// empty without "r". It leaves the reply routing after each reply.
class ModerationGetModerationExtraInformationExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_MODERATION_EXTRA_INFORMATION; }
    bool exchange() const override { return true; }
    bool autoRemove() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "ModerationGetModerationExtraInformationExchange"; }
};

/// The request "sr" (no reply): a player's report to the game server, sent with (report arguments, content type).
class SendReportExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::SEND_REPORT; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "SendReportExchange"; }
};

/// The request "121": the lobby's judgement of a chat text, sent with (filter input, conversation id). It takes
/// only the reply that echoes its own text; the callback receives the verdict as the platform's filter gives it.
class ModerationValidateChatTextExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::MODERATION_VALIDATE_CHAT_TEXT; }
    bool exchange() const override { return true; }
    bool autoRemove() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    bool ValidateCommand(const std::string& command, const WireObject& params) override;
    Value ProcessResponse(const WireObject& reply) override;

private:
    std::string mText;
    std::string ToString() const override { return "ModerationValidateChatTextExchange"; }
};

}  // namespace tl
