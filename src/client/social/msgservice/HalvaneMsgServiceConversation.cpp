/*
 * Fills a conversation record from one object of the messaging service. parse() takes the fields
 * one after another and stops at a date or an embedded message it cannot read, so what it stored
 * before that point stays. getFriendProfileId() works on the member list that parse() left.
 */
#include "client/social/msgservice/HalvaneMsgServiceConversation.h"

#include "base/Json.h"
#include "base/Value.h"
#include "client/social/msgservice/HalvaneMsgServiceMessage.h"
#include "client/social/msgservice/W3CDateTime.h"

namespace tl {

Result<bool> HalvaneMsgServiceConversation::parse(const Value& object) {
    if (object.has("conversationId")) {
        halvaneConversationId = object.get("conversationId").asInt64();
    } else if (object.has("id")) {
        halvaneConversationId = object.get("id").asInt64();
    }
    if (object.has("conversationStatus")) {
        conversationStatus = object.get("conversationStatus").asText() == "Active" ? STATUS_ACTIVE : 0;
    }
    const Value& unread = object.get("numberOfUnreadMessages");
    // Only a numeric 0 clears the flag; a count of 3, or one that is missing or no number, sets
    // it.
    hasUnread = !(unread.isNumber() && unread.asNumber() == 0);
    if (const Value& activity = object.get("latestActivity"); activity.isText() && !activity.asText().empty()) {
        Result<int64_t> time = W3CDateTime::Parse(activity.asText());
        if (!time) {
            return Result<bool>::Fail(time.error());
        }
        latestActivity = time.value();
    }
    if (object.has("conversationType")) {
        halvaneConversationType = object.get("conversationType").asText();
    }
    if (const Value& latest = object.get("latestMessage"); latest.isText() && !latest.asText().empty()) {
        // The latest message arrives as JSON text inside a string, so it needs a parse of its own.
        Result<Value> message = ParseJson(latest.asText());
        if (!message) {
            return Result<bool>::Fail(message.error());
        }
        latestMessage = MsgServiceHelpers::parseIntoSpecificHalvaneMessage(message.value());
    }
    if (const Value& participants = object.get("participants"); participants.isList()) {
        // Without this, parsing into the same record again would append the members to the earlier
        // ones.
        members.clear();
        for (const Value& member : participants.asList()) {
            members.push_back(member.asText());
        }
    }
    return true;
}

std::optional<std::string> HalvaneMsgServiceConversation::getFriendProfileId(const std::string& myProfileId) const {
    for (const std::string& member : members) {
        if (member != myProfileId) {
            return member;
        }
    }
    return std::nullopt;
}

}  // namespace tl
