/*
 * Maps a platform event object to a notification by its "eventName", and can turn a chat
 * notification into a conversation record. `generateMyNotification` picks the branch: a message, a
 * game event or a row of the relationship table, each of which fills its own fields. The event
 * name and version are then set in one place for all of them. An event that matches no branch
 * yields null, so callers must test the result before using it.
 */
#include "client/social/notification/HalvaneNotification.h"

#include <array>
#include <utility>

#include "client/social/msgservice/HalvaneMsgServiceConversation.h"
#include "client/social/msgservice/HalvaneMsgServiceMessage.h"
#include "platform/Clock.h"

namespace tl {
namespace {

constexpr std::string_view MESSAGE_SENT_EVENT = "messageSentEvent";
constexpr std::string_view GAME_EVENT = "vmrNotification";
constexpr std::string_view NOTIFIED_CHAT_MESSAGE = "ChatMessage";
constexpr std::string_view NOTIFIED_CHAT_MESSAGE_V2 = "ChatMessageV2";
constexpr std::string_view GROUP_CONVERSATION = "Group";

// The plain relationship events and the field that names their profile.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> PROFILE_FIELDS = {{
    {"relationshipRequestCreatedEvent", "requesterProfileId"},
    {"relationshipRequestRejectedEvent", "profileId"},
    {"relationshipCreatedEvent", "profileId"},
    {"relationshipDeletedEvent", "profileId"},
    {"profileBlockedEvent", "profileIdOfBlocker"},
    {"profileUnblockedEvent", "profileIdOfUnblocker"},
}};

// Builds the notification for a sent message, or null for a group conversation; an event without
// "conversationType" is accepted. The name and version are left for the caller to fill.
Ref<ChatMessageHalvaneNotification> MessageNotification(const Value& event) {
    if (event.has("conversationType") && event.get("conversationType").asText() == GROUP_CONVERSATION) {
        return nullptr;
    }
    auto message = New<ChatMessageHalvaneNotification>();
    message->profileId = event.get("author").asText();
    message->messageType = event.get("messageType").asText();
    // For messages `type` holds the message type, such as "ChatMessage", whereas the other
    // branches put the event name there.
    message->type = message->messageType;
    message->messageVersion = event.get("messageVersion").asInt();
    message->conversationId = event.get("conversationId").asInt64();
    const Value& body = event.get("messageBody");
    // The body's shape depends on the type: "ChatMessage" carries an object with three texts and
    // the XP, "ChatMessageV2" carries the text itself. Another type still gives a notification,
    // but with empty texts and an XP of 0.
    if (message->messageType == NOTIFIED_CHAT_MESSAGE) {
        message->blacklistMessage = body.get("BLMsg").asText();
        message->whitelistMessage = body.get("WLMsg").asText();
        message->originalMessage = body.get("RMsg").asText();
        message->xp = body.get("Xp").asInt();
    } else if (message->messageType == NOTIFIED_CHAT_MESSAGE_V2) {
        message->originalMessage = body.asText();
    }
    return message;
}

}  // namespace

// The argument is ignored. The version is fixed at 0 here, while the override below writes the
// real one in the same layout.
std::string INotification::toString(const std::string&) const {
    return eventName + ":0:::::" + profileId;
}

// Version 2 of "profileBlockedEvent" for profile "p1" gives "profileBlockedEvent:2:::::p1". The
// five colons match the base form.
std::string HalvaneNotification::toString(const std::string&) const {
    return eventName + ":" + std::to_string(eventVersion) + ":::::" + profileId;
}

Ref<HalvaneNotification> HalvaneNotification::generateMyNotification(const Value& event) {
    const std::string& name = event.get("eventName").asText();
    Ref<HalvaneNotification> made;
    if (name == MESSAGE_SENT_EVENT) {
        made = MessageNotification(event);
    } else if (name == GAME_EVENT) {
        auto game = New<HalvaneNotificationVMR>();
        game->profileId = event.get("profileId").asText();
        // The whole event is kept because its remaining fields are not read here.
        game->innerNote = event;
        game->type = name;
        made = game;
    } else {
        // The names in the table differ, so at most one row matches. A new plain event needs only
        // a new row, provided that a single field names its profile.
        for (const auto& [eventName, field] : PROFILE_FIELDS) {
            if (name == eventName) {
                made = New<HalvaneNotification>();
                made->profileId = event.get(field).asText();
                made->type = name;
            }
        }
    }
    // Null stays null here: a refused group message or an unknown name must not be written to.
    if (made) {
        made->eventName = name;
        made->eventVersion = event.get("eventVersion").asInt();
    }
    return made;
}

// Both times come from the local clock at the moment of the call, not from the event, so calling
// this late dates the message late. The sender is the only member listed, and the XP is not
// carried over.
Ref<HalvaneMsgServiceConversation> ChatMessageHalvaneNotification::toConversation() const {
    auto conversation = New<HalvaneMsgServiceConversation>();
    conversation->members = {profileId};
    conversation->halvaneConversationId = conversationId;
    conversation->latestActivity = Clock::WallMs();
    // The message type chooses the record's class, so `parseMessage` is given all three texts
    // whatever the type; for a "ChatMessageV2" the first two are empty.
    const Ref<HalvaneMsgServiceMessage> message = MsgServiceHelpers::getHalvaneClassByType(messageType);
    message->setSenderProfileId(profileId);
    message->setTimestamp(Clock::WallMs());
    message->setMessageType(messageType);
    message->setMessageVersion(messageVersion);
    message->parseMessage(blacklistMessage, whitelistMessage, originalMessage);
    conversation->latestMessage = message;
    return conversation;
}

}  // namespace tl
