#pragma once

#include <string>

#include "base/Value.h"
#include "client/social/INotification.h"

namespace tl {

class GameInstanceAggregate;
class HalvaneNotificationVMR;

/// The game's own form of a platform notification "vmrNotification": its own kind (a room invitation), who sent it,
/// and what it carries.
class NotificationVMR final : public INotification {
public:
    static constexpr const char* TYPE_ROOM_INVITE = "roomInvite";

    /// The game form of a platform notification of type "vmrNotification"; null for one of a kind the game does
    /// not know or without a sender.
    static Ref<NotificationVMR> Create(const Ref<HalvaneNotificationVMR>& notification);

    /// The room that an invitation names; null for other kinds or an invitation without a room.
    Ref<GameInstanceAggregate> room() const;

    /// The event object as the platform sent it.
    Value content;
};

}  // namespace tl
