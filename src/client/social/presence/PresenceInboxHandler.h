#pragma once

#include "base/Ref.h"

namespace tl {

class NotificationBroadcaster;
struct ProtoMessageEnvelop;

/// Hears the presence messages that no other handler takes and hands them to the platform client: the
/// platform's notifications (20, "e" the event object as JSON) and friends' online statuses (21, "pid", "s").
class PresenceInboxHandler final : public virtual Object {
public:
    static constexpr int32_t MESSAGE_NOTIFICATION = 20;
    static constexpr int32_t MESSAGE_ONLINE_STATUS = 21;

    explicit PresenceInboxHandler(Weak<NotificationBroadcaster> broadcaster);
    void onInbound(const ProtoMessageEnvelop& message);

private:
    Weak<NotificationBroadcaster> mBroadcaster;
};

}  // namespace tl
