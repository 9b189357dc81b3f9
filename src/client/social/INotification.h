#pragma once

#include <string>

#include "base/Object.h"

namespace tl {

/// A notification of the social platform: a relationship change, a message, a presence change.
class INotification : public virtual Object {
public:
    /// The notification's kind, such as "ChatMessageV2" or "relationshipDeletedEvent".
    std::string type;
    /// The sender's profile id.
    std::string profileId;
};

/// The notification that a direct message was sent; the platform's filter may have blanked parts of it.
class ChatMessageHalvaneNotification final : public INotification {
public:
    /// The filtered text; empty when the filter gave none.
    std::string blacklistMessage;
    /// The text as it was sent.
    std::string originalMessage;
};

}  // namespace tl
