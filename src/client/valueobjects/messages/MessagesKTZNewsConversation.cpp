#include "client/valueobjects/messages/MessagesKTZNewsConversation.h"

#include "client/valueobjects/messages/MessagesKTZNewsSystemMessage.h"

namespace tl {

MessagesKTZNewsConversation::MessagesKTZNewsConversation(const Ref<MessagesKTZNewsSystemMessage>& message)
    : pNewsMessages{message} {
    halvaneConversationId = NEWS_CONVERSATION_ID;
    conversationStatus = STATUS_ACTIVE;
    members = {NEWS_MEMBER};
    latestMessage = message;
    latestActivity = message->timestamp().value_or(0);
    hasUnread = false;
}

std::optional<std::string> MessagesKTZNewsConversation::getFriendProfileId(const std::string& /*myProfileId*/) const {
    return std::nullopt;
}

}  // namespace tl
