#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "client/online/catalogs/BaseLoadeableCatalogItemCollection.h"
#include "client/valueobjects/messages/MessagesKTZNewsSystemMessage.h"

namespace tl {

class Value;

/// The game's news: the messages each player sees, which of them are unread, and the announced messages from which
/// the device's notifications are scheduled. The read marks live in the local store, per player and country.
class KTZNewsCatalogItemCollection : public BaseLoadeableCatalogItemCollection {
public:
    using MessageList = std::vector<Ref<MessagesKTZNewsSystemMessage>>;

    std::string_view catalogFileName() const override { return "ktzNews"; }

    /// The message of an id, or null.
    Ref<MessagesKTZNewsSystemMessage> GetValueObject(std::string_view id) const;
    /// The messages the signed-in player sees, oldest first; forgets the marks of messages no longer published. The
    /// list is shared with `GetFutureNotificationsForActiveUser`: the next call of either refills it.
    const MessageList& GetMessagesForActiveUser();
    /// The announced messages that the player may see and has not read, in the shared list.
    const MessageList& GetFutureNotificationsForActiveUser();
    /// The player's messages without a read mark or with a mark later than the server's clock.
    int32_t GetUnreadCount();
    bool IsUnread(const MessagesKTZNewsSystemMessage& message) const;
    /// Marks the first message of a news conversation read.
    void MarkAsRead(const MessageList& conversationMessages);
    void MarkAsReadMessage(const MessagesKTZNewsSystemMessage& message);
    /// Called when the login scene starts; the lookups keep nothing per login.
    void CleanLoginCache() {}

    const MessageList& newsList() const { return mNews; }
    const MessageList& notificationList() const { return mNotifications; }

protected:
    void OnLoadFromObject(const Value& object) override;
    /// -1, 1 or 0 by ascending release time; a message without one counts as 0.
    virtual int SortByTimestamp(const MessagesKTZNewsSystemMessage& a, const MessagesKTZNewsSystemMessage& b) const;

private:
    void ForgetSeasonSenders();
    void SortList(MessageList& list) const;

    std::map<std::string, Ref<MessagesKTZNewsSystemMessage>, std::less<>> mMessages;
    MessageList mNews;
    MessageList mNotifications;
    MessageList mForActiveUser;
};

}  // namespace tl
