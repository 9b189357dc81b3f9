#pragma once

#include <cstdint>
#include <string>

#include "base/Value.h"
#include "client/social/INotification.h"

namespace tl {

class HalvaneMsgServiceConversation;

/// A notification made from one of the platform's event objects.
class HalvaneNotification : public INotification {
public:
    /// The notification of an event object, or null for an event that the game does not hear (an unknown
    /// name, a message of a group conversation).
    static Ref<HalvaneNotification> generateMyNotification(const Value& event);

    std::string toString(const std::string& guid) const override;

    int32_t eventVersion = 0;
};

/// A message sent to the player ("messageSentEvent").
class ChatMessageHalvaneNotification final : public HalvaneNotification {
public:
    /// A conversation record holding this message as its latest one.
    Ref<HalvaneMsgServiceConversation> toConversation() const;

    std::string messageType;
    int32_t messageVersion = 0;
    int64_t conversationId = 0;
    /// For "ChatMessage": the unrestricted and the restricted moderated texts.
    std::string blacklistMessage;
    std::string whitelistMessage;
    /// The text as sent ("RMsg"), or the body of a "ChatMessageV2".
    std::string originalMessage;
    int32_t xp = 0;
};

/// One of the game's own notifications ("vmrNotification"), the whole event object kept.
class HalvaneNotificationVMR final : public HalvaneNotification {
public:
    Value innerNote;
};

}  // namespace tl
