/*
 * Turns message objects of the service into typed records. parseIntoSpecificHalvaneMessage() reads
 * the type name first, creates the class that belongs to it and calls its virtual parse(), which
 * has the base class read the common fields before it takes its own value from the body. A type
 * name without a class of its own still yields a plain record, not null.
 */
#include "client/social/msgservice/HalvaneMsgServiceMessage.h"

#include <regex>

#include "base/Value.h"

namespace tl {
namespace {

constexpr int64_t MS_PER_SECOND = 1000;
constexpr const char* CHAT_MESSAGE = "ChatMessage";
constexpr const char* CHAT_MESSAGE_V2 = "ChatMessageV2";

// The value under the lower camel case key, or under the upper camel case one when that is absent, empty or 0.
const Value& EitherCase(const Value& object, std::string_view lower, std::string_view upper) {
    const Value& first = object.get(lower);
    // A 0 counts as missing too: with "version" 0 and "Version" 2 the result is 2.
    const bool missing =
        first.isNull() || (first.isText() && first.asText().empty()) || (first.isNumber() && first.asNumber() == 0);
    return missing ? object.get(upper) : first;
}

// Searches for the date and time anywhere in the text, and gives none when the pattern is not
// there. A fraction or a zone suffix behind the seconds is not read.
std::optional<int64_t> ReadTimestamp(const std::string& text) {
    static const std::regex PATTERN(R"((\d+)-(\d+)-(\d+)T(\d+):(\d+):(\d+))");
    std::smatch parts;
    if (!std::regex_search(text, parts, PATTERN)) {
        return std::nullopt;
    }
    auto field = [&parts](size_t index) {
        return std::stoll(parts[index].str());
    };
    int64_t year = field(1);
    const int64_t month = field(2);
    const int64_t day = field(3);
    // Years are counted from March here, which puts the leap day last and lets one formula cover
    // the month lengths. 1970-01-01 falls in year 1969 of this count: era 4, year of era 369, day
    // of year 306, so days is 584388 + 134685 + 92 - 3 + 306 - 719468 = 0.
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t days = era * 146097 + yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear - 719468;
    return ((days * 24 + field(4)) * 60 + field(5)) * 60 * MS_PER_SECOND + field(6) * MS_PER_SECOND;
}

}  // namespace

void HalvaneMsgServiceMessage::parseMessage(const std::string& unrestrictedMessage,
                                            const std::string& /*restrictedMessage*/, const std::string& rawMessage) {
    _parsedMessage = unrestrictedMessage.empty() ? rawMessage : unrestrictedMessage;
}

const Value& HalvaneMsgServiceMessage::Body(const Value& object) {
    return object.has("messageBody") ? object.get("messageBody") : object.get("MessageBody");
}

void HalvaneMsgServiceMessage::parse(const Value& object) {
    _messageId = object.get("messageId").asText();
    _version = EitherCase(object, "version", "Version").asInt();
    _conversationId = EitherCase(object, "conversationId", "ConversationId").asInt64();
    const Value& sender = EitherCase(object, "senderProfileId", "SenderProfileId");
    if (sender.isText()) {
        _senderProfileId = sender.asText();
    }
    _messageType = EitherCase(object, "messageType", "MessageType").asText();
    const Value& time = EitherCase(object, "timestamp", "Timestamp");
    if (time.isText()) {
        _timeStamp = ReadTimestamp(time.asText());
    }
    const Value& body = EitherCase(object, "messageBody", "MessageBody");
    // The type has to be read by now, as it decides the body's shape: plain text for V2, an object
    // with three text variants for the other chat type. Other types leave the text unset.
    if (_messageType == CHAT_MESSAGE_V2 && body.isText()) {
        _parsedMessage = body.asText();
    } else if (_messageType == CHAT_MESSAGE) {
        parseMessage(body.get("BLMsg").asText(), body.get("WLMsg").asText(), body.get("RMsg").asText());
    }
}

void HalvaneMsgServiceXpMessage::parse(const Value& object) {
    HalvaneMsgServiceMessage::parse(object);
    Xp = Body(object).get("Xp").asInt();
}

void HalvaneMsgServiceReportHandledMessage::parse(const Value& object) {
    HalvaneMsgServiceMessage::parse(object);
    ReportedName = Body(object).get("ReportedName").asText();
}

void HalvaneMsgServiceCompetitionMessage::parse(const Value& object) {
    HalvaneMsgServiceMessage::parse(object);
    // The lower camel case body is used only if it holds "Type" itself; its mere presence is not
    // enough, unlike in Body().
    const Value& type = object.get("messageBody").has("Type") ? object.get("messageBody").get("Type")
                                                              : object.get("MessageBody").get("Type");
    CompetitionType = type.asInt();
}

Ref<HalvaneMsgServiceMessage> MsgServiceHelpers::getHalvaneClassByType(const std::string& type) {
    if (type == "PwHug" || type == "VmrCheer" || type == "DlvAutograph") {
        return New<HalvaneMsgServiceXpMessage>();
    }
    if (type == "ReportHandled") {
        return New<HalvaneMsgServiceReportHandledMessage>();
    }
    if (type == "DlvCompetition") {
        return New<HalvaneMsgServiceCompetitionMessage>();
    }
    return New<HalvaneMsgServiceMessage>();
}

Ref<HalvaneMsgServiceMessage> MsgServiceHelpers::parseIntoSpecificHalvaneMessage(const Value& object) {
    // The upper camel case key wins here, while parse() prefers the lower one.
    const std::string& upper = object.get("MessageType").asText();
    const Ref<HalvaneMsgServiceMessage> message =
        getHalvaneClassByType(upper.empty() ? object.get("messageType").asText() : upper);
    message->parse(object);
    return message;
}

}  // namespace tl
