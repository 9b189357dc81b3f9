#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/CustomSignal.h"
#include "client/social/INotification.h"

namespace tl {

class IFriend;
class IFriendFactory;
class FriendService;
class Value;

/// Hears the platform's notifications and friends' presence statuses.
class INotificationListener : public virtual Object {
public:
    virtual void onNotification(const Ref<INotification>& notification) = 0;
    virtual void onFriendProfileOnlineStatus(const std::string& profileId, const std::string& status) = 0;
};

/// Hears each profile that became a friend, once its data is loaded.
class INewFriendListener : public virtual Object {
public:
    virtual void onNewFriendLoaded(const Ref<IFriend>& newFriend) = 0;
};

/// Delivers the notifications and statuses that reach the platform client to its listeners, in the order in
/// which they registered.
class NotificationBroadcaster final : public virtual Object {
public:
    void listenForNotifications(const Ref<INotificationListener>& listener);
    void stopListening(const Ref<INotificationListener>& listener);
    /// An event object of the platform; events that the game does not hear are dropped.
    void broadcastEvent(const Value& event);
    void broadcastOnlineStatus(const std::string& profileId, const std::string& status);

private:
    std::vector<Ref<INotificationListener>> mListeners;
};

/// The player's friend list on the platform: friends, requests both ways, blocked and blocking profiles.
class FriendList final : public virtual Object {
public:
    using Profiles = std::vector<Ref<IFriend>>;

    explicit FriendList(Ref<IFriendFactory> friends);

    void setRelationships(const Profiles& friends) { friendList = friends; }
    void listenForNewFriends(const Ref<INewFriendListener>& listener);
    void stopListeningForNewFriends(const Ref<INewFriendListener>& listener);
    void removeFriend(const std::string& profileId);
    /// Adds a profile that became a friend and tells the listeners; false when it was there already.
    bool addFriendToList(const Ref<IFriend>& newFriend);
    void setOnlineStatus(const std::string& profileId, const std::string& status);
    void setBlockedUsers(const Profiles& list) { blockedUsers = list; }
    void setBlockedByUsers(const Profiles& list) { blockedByUsers = list; }
    void setMyRequests(const Profiles& list) { myRequests = list; }
    void setOthersRequests(const Profiles& list) { othersRequests = list; }
    /// Whether a block stands between the player and the profile, either way.
    bool isBlocked(const std::string& profileId) const;
    /// Whether the player, of the profile id given, may ask the profile for friendship: it is somebody else,
    /// neither a friend nor asked already, and no block stands between them.
    bool canAddFriend(const Ref<IFriend>& profile, const std::string& myProfileId) const;
    /// Whether the profile is a friend of the player, of the profile id given, whom the player may leave.
    bool canDeleteFriend(const Ref<IFriend>& profile, const std::string& myProfileId) const;
    /// Whether the profile asked the player, of the profile id given, for friendship and waits for the answer.
    bool isPendingMyResponse(const Ref<IFriend>& profile, const std::string& myProfileId) const;
    void blockUser(const Ref<IFriend>& profile);
    void unblockUser(const Ref<IFriend>& profile);
    void destroy();

    Profiles friendList;
    Profiles blockedUsers;
    Profiles blockedByUsers;
    Profiles myRequests;
    Profiles othersRequests;

private:
    Ref<IFriendFactory> mFriends;
    std::vector<Ref<INewFriendListener>> mNewFriendListeners;
};

/// Applies the platform's relationship notifications to the profiles and the friend list.
class FriendListController final : public INotificationListener {
public:
    FriendListController(Ref<IFriendFactory> friends, Ref<FriendList> friendList, Ref<FriendService> friendService);

    void onNotification(const Ref<INotification>& notification) override;
    void onFriendProfileOnlineStatus(const std::string& profileId, const std::string& status) override;
    /// Applies one notification, once the sender's profile is loaded.
    void onNotificationReceived(const Ref<INotification>& notification);

    /// A friend request reached the player: the requesting profile.
    const Ref<CustomSignal<const Ref<IFriend>&>> FRIEND_REQUEST_INCOMING;

private:
    void announceRequest(const Ref<IFriend>& profile);

    Ref<IFriendFactory> mFriends;
    Ref<FriendList> mFriendList;
    Ref<FriendService> mFriendService;
};

}  // namespace tl
