#pragma once

#include <vector>

#include "client/social/msgservice/HalvaneMsgServiceConversation.h"

namespace tl {

class MessagesKTZNewsSystemMessage;

/// One news message of the game wrapped as a conversation of its own, so that the message centre lists news beside
/// the player's chats. It has no partner and no platform id.
class MessagesKTZNewsConversation final : public HalvaneMsgServiceConversation {
public:
    static constexpr int64_t NEWS_CONVERSATION_ID = -1;
    static constexpr const char* NEWS_MEMBER = "1";

    explicit MessagesKTZNewsConversation(const Ref<MessagesKTZNewsSystemMessage>& message);

    /// The signed-in player's news, each a conversation with its unread flag, newest first; empty when there is none.
    static std::vector<Ref<MessagesKTZNewsConversation>> Generate();

    /// A news conversation never has a partner.
    std::optional<std::string> getFriendProfileId(const std::string& myProfileId) const override;

    /// Always the one message.
    std::vector<Ref<MessagesKTZNewsSystemMessage>> pNewsMessages;
};

}  // namespace tl
