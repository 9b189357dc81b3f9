#pragma once

#include <string>

#include "base/Object.h"

namespace tl {

/// A notification of the social platform: a relationship change, a block, a message, a game event.
class INotification : public virtual Object {
public:
    /// The notification's kind: the event name, or for a message its message type ("ChatMessageV2").
    std::string type;
    /// The platform's event name.
    std::string eventName;
    /// The profile the event is about.
    std::string profileId;

    /// The event name, ":", the event version, ":::::" and the profile id; the argument is not used.
    virtual std::string toString(const std::string& guid) const;
};

}  // namespace tl
