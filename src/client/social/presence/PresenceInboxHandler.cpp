/*
 * Sorts inbound presence messages by type and passes them to a broadcaster that it does not own:
 * notifications as parsed JSON, online statuses as two text fields, while other types are dropped.
 */
#include "client/social/presence/PresenceInboxHandler.h"

#include "base/Json.h"
#include "base/Log.h"
#include "client/social/model/FriendList.h"
#include "client/social/presence/CommunicationCentral.h"

namespace tl {

PresenceInboxHandler::PresenceInboxHandler(Weak<NotificationBroadcaster> broadcaster)
    : mBroadcaster(std::move(broadcaster)) {}

void PresenceInboxHandler::onInbound(const ProtoMessageEnvelop& message) {
    // The lock keeps the broadcaster alive for the whole call; once it has gone, messages are
    // ignored.
    const Ref<NotificationBroadcaster> broadcaster = mBroadcaster.lock();
    if (!broadcaster) {
        return;
    }
    if (message.type == MESSAGE_NOTIFICATION) {
        Result<Value> event = ParseJson(message.content.getText("e"));
        if (!event) {
            LogWarn("presence: a notification that is not JSON: {}", event.error());
            return;
        }
        broadcaster->broadcastEvent(event.value());
    } else if (message.type == MESSAGE_ONLINE_STATUS) {
        broadcaster->broadcastOnlineStatus(message.content.getText("pid"), message.content.getText("s"));
    }
}

}  // namespace tl
