/*
 * Keeps the player's friends, blocks and open friend requests in step with the events that the
 * platform sends. A broadcaster turns a raw event into a notification and passes it to its
 * listeners, while a controller translates notifications into changes of the lists and of each
 * profile's relationship. The lists are matched by profile id, and a profile that becomes a friend
 * or is blocked leaves both request lists. Listeners are told after the lists have changed, so
 * they can read the new state.
 */
#include "client/social/model/FriendList.h"

#include <algorithm>

#include "base/Value.h"
#include "client/social/Friend.h"
#include "client/social/notification/HalvaneNotification.h"
#include "client/social/platform/FriendService.h"
#include "client/social/session/FriendFactory.h"

namespace tl {
namespace {

// Compares ids, not objects, so two objects for the same profile count as one. The entries are
// dereferenced unchecked, so a null must not get into a list.
bool Holds(const FriendList::Profiles& list, const std::string& profileId) {
    return std::ranges::any_of(list,
                               [&profileId](const Ref<IFriend>& entry) { return entry->profileId() == profileId; });
}

// Removes every entry with the id and does nothing when there is none. The id is taken by
// reference and read throughout the removal, so it must not live in an object that this list alone
// keeps alive.
void RemoveProfile(FriendList::Profiles& list, const std::string& profileId) {
    std::erase_if(list, [&profileId](const Ref<IFriend>& entry) { return entry->profileId() == profileId; });
}

}  // namespace

// A second registration of the same listener is ignored, so it hears each event once and a single
// stopListening() is enough to remove it.
void NotificationBroadcaster::listenForNotifications(const Ref<INotificationListener>& listener) {
    if (std::ranges::find(mListeners, listener) == mListeners.end()) {
        mListeners.push_back(listener);
    }
}

void NotificationBroadcaster::stopListening(const Ref<INotificationListener>& listener) {
    std::erase(mListeners, listener);
}

void NotificationBroadcaster::broadcastEvent(const Value& event) {
    const Ref<HalvaneNotification> notification = HalvaneNotification::generateMyNotification(event);
    if (!notification) {
        return;
    }
    // Iterates over a copy, because a listener may register or remove listeners while it is being
    // told. If A removes B during its call, B still hears this event but not the next one.
    const std::vector<Ref<INotificationListener>> listeners = mListeners;
    for (const Ref<INotificationListener>& listener : listeners) {
        listener->onNotification(notification);
    }
}

void NotificationBroadcaster::broadcastOnlineStatus(const std::string& profileId, const std::string& status) {
    const std::vector<Ref<INotificationListener>> listeners = mListeners;
    for (const Ref<INotificationListener>& listener : listeners) {
        listener->onFriendProfileOnlineStatus(profileId, status);
    }
}

FriendList::FriendList(Ref<IFriendFactory> friends) : mFriends(std::move(friends)) {}

void FriendList::listenForNewFriends(const Ref<INewFriendListener>& listener) {
    if (std::ranges::find(mNewFriendListeners, listener) == mNewFriendListeners.end()) {
        mNewFriendListeners.push_back(listener);
    }
}

void FriendList::stopListeningForNewFriends(const Ref<INewFriendListener>& listener) {
    std::erase(mNewFriendListeners, listener);
}

void FriendList::removeFriend(const std::string& profileId) {
    RemoveProfile(friendList, profileId);
}

// Returns true when the profile was added. A null or an id already in the list gives false, and
// then the request lists stay as they are and no listener is called. On success the requests in
// both directions are settled: an id waiting in othersRequests is found in friendList alone when
// the listeners run.
bool FriendList::addFriendToList(const Ref<IFriend>& newFriend) {
    if (!newFriend || Holds(friendList, newFriend->profileId())) {
        return false;
    }
    friendList.push_back(newFriend);
    RemoveProfile(myRequests, newFriend->profileId());
    RemoveProfile(othersRequests, newFriend->profileId());
    const std::vector<Ref<INewFriendListener>> listeners = mNewFriendListeners;
    for (const Ref<INewFriendListener>& listener : listeners) {
        listener->onNewFriendLoaded(newFriend);
    }
    return true;
}

// The status is set on the factory's profile object rather than looked up in a list, so it is also
// recorded for someone who is not a friend.
void FriendList::setOnlineStatus(const std::string& profileId, const std::string& status) {
    mFriends->getOrCreateFriend(profileId)->setConnectionStatus(status);
}

// True for a block in either direction, whether the player set it or the other side did.
bool FriendList::isBlocked(const std::string& profileId) const {
    return Holds(blockedUsers, profileId) || Holds(blockedByUsers, profileId);
}

bool FriendList::canAddFriend(const Ref<IFriend>& profile, const std::string& myProfileId) const {
    if (!profile || profile->profileId().empty() || profile->profileId() == myProfileId) {
        return false;
    }
    // Both the profile's own relationship and the lists must allow it, since either may know
    // something the other does not. A request already sent refuses a second one, but a request
    // that waits for the player's own answer does not refuse here.
    const FriendRelationshipInfo& relationship = profile->relationship();
    if (relationship.isFriend() || relationship.isPendingFriendResponse() || relationship.isBlocked()) {
        return false;
    }
    return !isBlocked(profile->profileId()) && !Holds(friendList, profile->profileId());
}

// Unlike canAddFriend(), one sign of friendship is enough here: the profile's relationship or an
// entry in the list.
bool FriendList::canDeleteFriend(const Ref<IFriend>& profile, const std::string& myProfileId) const {
    return profile && profile->profileId() != myProfileId &&
           (profile->relationship().isFriend() || Holds(friendList, profile->profileId()));
}

// The relationship stored on the profile decides, not its presence in othersRequests. A block in
// either direction hides the request.
bool FriendList::isPendingMyResponse(const Ref<IFriend>& profile, const std::string& myProfileId) const {
    return profile && profile->profileId() != myProfileId && profile->relationship().isPendingMyResponse() &&
           !isBlocked(profile->profileId());
}

void FriendList::blockUser(const Ref<IFriend>& profile) {
    if (profile && !Holds(blockedUsers, profile->profileId())) {
        blockedUsers.push_back(profile);
    }
    // Runs even if the profile was blocked already, so a friendship or request that has appeared
    // since is cleared as well.
    if (profile) {
        removeFriend(profile->profileId());
        RemoveProfile(myRequests, profile->profileId());
        RemoveProfile(othersRequests, profile->profileId());
    }
}

// Lifts the player's own block alone: a profile that is also in blockedByUsers still counts as
// blocked. The friendship or requests that blockUser() removed do not come back.
void FriendList::unblockUser(const Ref<IFriend>& profile) {
    if (profile) {
        RemoveProfile(blockedUsers, profile->profileId());
    }
}

// Drops the new-friend listeners along with the lists, so they have to register again before they
// hear of later friends.
void FriendList::destroy() {
    friendList.clear();
    blockedUsers.clear();
    blockedByUsers.clear();
    myRequests.clear();
    othersRequests.clear();
    mNewFriendListeners.clear();
}

FriendListController::FriendListController(Ref<IFriendFactory> friends, Ref<FriendList> friendList,
                                           Ref<FriendService> friendService)
    : FRIEND_REQUEST_INCOMING(New<CustomSignal<const Ref<IFriend>&>>()), mFriends(std::move(friends)),
      mFriendList(std::move(friendList)), mFriendService(std::move(friendService)) {}

void FriendListController::onNotification(const Ref<INotification>&) {}

void FriendListController::onFriendProfileOnlineStatus(const std::string& profileId, const std::string& status) {
    mFriendList->setOnlineStatus(profileId, status);
}

// Whatever the type, a notification from a blocked profile is dropped before its profile is
// fetched. Types other than the four below change nothing.
void FriendListController::onNotificationReceived(const Ref<INotification>& notification) {
    if (!notification || mFriendList->isBlocked(notification->profileId)) {
        return;
    }
    const Ref<IFriend> profile = mFriends->getOrCreateFriend(notification->profileId);
    const std::string& type = notification->type;
    if (type == "relationshipCreatedEvent") {
        // Set before the profile is added, so that the new-friend listeners already see it as a
        // friend.
        profile->relationship().setAsFriend();
        mFriendList->addFriendToList(profile);
    } else if (type == "relationshipRequestCreatedEvent") {
        // A profile without a name has not been loaded yet, so its details are fetched first and
        // the request is announced from the answer. There is no failure callback: if the load
        // fails, the request is neither listed nor announced.
        if (profile->name()) {
            announceRequest(profile);
        } else {
            Ref<FriendListController> self(this);
            mFriendService->getProfileDetails(profile->profileId(),
                                              Callback<void(const Ref<IFriend>&)>([self](const Ref<IFriend>& loaded) {
                                                  self->announceRequest(loaded);
                                              }),
                                              nullptr);
        }
    } else if (type == "relationshipRequestRejectedEvent") {
        profile->relationship().setAsNonFriends();
        mFriendList->removeFriend(profile->profileId());
    } else if (type == "relationshipDeletedEvent") {
        mFriendList->removeFriend(profile->profileId());
    }
}

void FriendListController::announceRequest(const Ref<IFriend>& profile) {
    // Checked again although onNotificationReceived() did so, because the player may have blocked
    // the sender while the details were loading.
    if (mFriendList->isBlocked(profile->profileId())) {
        profile->relationship().setAsBlocked();
        return;
    }
    profile->relationship().setAsPendingMyResponse();
    // Compares object identity here, not ids. A repeated request is not listed twice, but the
    // signal below is dispatched each time.
    if (std::ranges::none_of(mFriendList->othersRequests,
                             [&profile](const Ref<IFriend>& entry) { return entry == profile; })) {
        mFriendList->othersRequests.push_back(profile);
    }
    FRIEND_REQUEST_INCOMING->dispatch(profile);
}

}  // namespace tl
