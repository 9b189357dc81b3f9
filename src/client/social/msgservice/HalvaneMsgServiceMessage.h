#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Ref.h"

namespace tl {

class Value;

/// One message of a conversation of the platform's game messaging.
class HalvaneMsgServiceMessage : public virtual Object {
public:
    const std::string& messageId() const { return _messageId; }
    int32_t messageVersion() const { return _version; }
    void setMessageVersion(int32_t version) { _version = version; }
    int64_t conversationId() const { return _conversationId; }
    virtual std::optional<std::string> getSenderProfileId() const { return _senderProfileId; }
    void setSenderProfileId(std::optional<std::string> id) { _senderProfileId = std::move(id); }
    const std::string& messageType() const { return _messageType; }
    void setMessageType(std::string type) { _messageType = std::move(type); }
    /// The text to show; none when the message kind has none.
    const std::optional<std::string>& parsedMessage() const { return _parsedMessage; }
    /// Milliseconds since 1970; none when the message carried no time.
    const std::optional<int64_t>& timestamp() const { return _timeStamp; }
    void setTimestamp(std::optional<int64_t> time) { _timeStamp = time; }
    virtual bool isSystemMessage() const { return false; }

    /// The text to show from the three variants: the moderated one where the message has it, else the raw text.
    void parseMessage(const std::string& unrestrictedMessage, const std::string& restrictedMessage,
                      const std::string& rawMessage);
    /// Reads a message object of the service; each key in lower camel case first, then in upper camel case.
    virtual void parse(const Value& object);

protected:
    /// The body, from "messageBody" or else "MessageBody".
    static const Value& Body(const Value& object);

    std::string _messageId;
    int32_t _version = 0;
    int64_t _conversationId = 0;
    std::optional<std::string> _senderProfileId;
    std::string _messageType;
    std::optional<std::string> _parsedMessage;
    std::optional<int64_t> _timeStamp;
};

/// A greeting that carries experience: "PwHug", "VmrCheer" (the game's own XP gift), "DlvAutograph".
class HalvaneMsgServiceXpMessage final : public HalvaneMsgServiceMessage {
public:
    void parse(const Value& object) override;
    int32_t Xp = 0;
};

/// A message of the platform itself: it has no sender.
class HalvaneMsgServiceSystemMessage : public HalvaneMsgServiceMessage {
public:
    std::optional<std::string> getSenderProfileId() const override { return std::nullopt; }
    bool isSystemMessage() const override { return true; }
};

/// The platform's notice that a report was handled.
class HalvaneMsgServiceReportHandledMessage final : public HalvaneMsgServiceSystemMessage {
public:
    void parse(const Value& object) override;
    std::string ReportedName;
};

/// The platform's notice of a competition.
class HalvaneMsgServiceCompetitionMessage final : public HalvaneMsgServiceSystemMessage {
public:
    void parse(const Value& object) override;
    int32_t CompetitionType = 0;
};

/// Picks the record class of a message type.
class MsgServiceHelpers final {
public:
    static Ref<HalvaneMsgServiceMessage> getHalvaneClassByType(const std::string& type);
    /// The record of a message object, of the kind its "MessageType" (or "messageType") names.
    static Ref<HalvaneMsgServiceMessage> parseIntoSpecificHalvaneMessage(const Value& object);
};

}  // namespace tl
