#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/CustomSignal.h"
#include "base/Value.h"

namespace tl {

class BlockingModel;
class FriendSizedStack;
class GameModeUserData;
class IFriend;
class INotification;
class MingleronHandler;

/// The game's view of the player's social graph on the service platform: friends, sent and received requests,
/// blocking, unread chat counts and the players recently met. It follows the platform client's signals and turns
/// each change into a numbered friend action for the activity bar.
class SocialModel final : public virtual Object {
public:
    static constexpr int32_t I_ACCEPTED_FRIEND_REQUEST = 1;
    static constexpr int32_t I_REJECTED_FRIEND = 2;
    static constexpr int32_t REMOVED_FRIEND = 4;
    static constexpr int32_t I_BLOCKED_FRIEND = 5;
    static constexpr int32_t FRIEND_CAME_ONLINE = 7;
    static constexpr int32_t FRIEND_WENT_OFFLINE = 8;
    static constexpr int32_t FRIEND_CHAT_RECEIVED = 9;
    static constexpr int32_t LAST_PLAYED_WITH_CAPACITY = 30;
    /// `GetFriendProfileIdsToArray` looks at this many friends at most.
    static constexpr size_t MAX_FRIEND_IDS = 950;

    using FriendList = std::vector<Ref<IFriend>>;

    SocialModel();

    FriendList pFriends;
    FriendList pOwnRequests;
    FriendList pOthersRequests;
    Ref<BlockingModel> pBlocking;
    Ref<CustomSignal<>> pFriendsChangedSignal;
    Ref<CustomSignal<int32_t, const Ref<IFriend>&>> pFriendsActionSignal;
    Ref<CustomSignal<const Ref<INotification>&>> pActivityNotificationSignal;
    Ref<CustomSignal<int32_t>> pPendingMessagesChangedSignal;

    /// The platform's one record of a profile id; null for an empty id.
    Ref<IFriend> GetUserFromCache(const std::string& profileId) const;
    bool HasSentARequest(const std::string& profileId) const;
    bool HasReceivedARequest(const std::string& profileId) const;
    bool IsFriend(const std::string& profileId, const std::optional<std::string>& country) const;
    bool IsFriendOnline(const std::string& profileId) const;
    bool IsFriendPlayingSameGame(const std::string& profileId) const;
    int32_t GetChatNotificationsAmount(const std::string& profileId) const;
    int32_t GetTotalFriendsCount(bool onlyVip) const;
    /// The friends' profile ids among the first 950 entries; the one number 0 when there are none.
    Value GetFriendProfileIdsToArray() const;
    FriendList& GetOnlineFriends(FriendList& out) const;
    FriendList GetOfflineFriends() const;
    FriendList GetOthersPendingRequests() const;
    FriendList GetMyPendingRequests() const;
    FriendList& GetFriendsByName(const std::optional<std::string>& text, FriendList& out) const;
    FriendList& GetFriendsSortedByName(FriendList& out) const;
    FriendList& GetConnectedFriends(FriendList& out) const;
    FriendList& GetUsersInTheSameGame(FriendList& out);
    const FriendList& GetUsersLastPlayedWith() const;
    /// False while the player is muted, after opening the mute countdown when asked to.
    bool CanReceiveOrSendMessages(bool showFeedback = true) const;

    /// Takes the lists of the platform client after its login and follows its signals.
    void Initialize(const Callback<void()>& callback);
    void ClearFriendRequest(const std::string& profileId, bool accepted);
    void ClearMyFriendRequest(const std::string& profileId);
    /// Puts back a received request that the platform refused to answer: it waits for the player again.
    void RestoreReceivedRequest(const std::string& profileId);
    void ClearChatNotifications(const std::string& profileId) { mChatNotifications.erase(profileId); }
    /// Marks every friend offline, before the platform token is renewed.
    void ClearOnlineStatus();
    /// Remembers a participant of a game room of the player's own country.
    void AddPlayer(const Ref<GameModeUserData>& player);
    void Disconnect() {}
    /// The logout: lists, stack, blocking and counts emptied, the platform client no longer followed.
    void Dispose();

private:
    static Ref<MingleronHandler> PlatformClient();
    static void RemoveId(FriendList& list, const std::string& profileId);
    static void AddOnce(FriendList& list, const Ref<IFriend>& record, bool atFront = false);
    static void SortByName(FriendList& list);
    void dispatchAction(int32_t action, const Ref<IFriend>& record);
    void dispatchFriendsChanged();
    void forward(const Ref<INotification>& notification);
    void dropRejectedRequests(FriendList& list, bool rejectOnPlatform);
    void onPresence(const std::string& profileId, const std::string& status);
    void onNewFriend(const Ref<IFriend>& record);
    void onFriendDeleted(const std::string& profileId);
    void onProfileBlocked(const Ref<IFriend>& record);
    void onFriendRequestCreated(const std::string& profileId);
    void onNotification(const Ref<INotification>& notification);
    void onMessagesCountChanged(int32_t count);
    void onLoggedOutFromPlatform();

    std::map<std::string, int32_t, std::less<>> mChatNotifications;
    Ref<FriendSizedStack> mLastPlayedWith;
    Callback<void()> mInitializeCallback;
    Ref<MingleronHandler> mListenedClient;
    FriendList mScratchFriends;
    FriendList mScratchOthers;
    Callback<void(const std::string&, const std::string&)> mOnPresence;
    Callback<void(const Ref<IFriend>&)> mOnNewFriend;
    Callback<void(const std::string&)> mOnFriendDeleted;
    Callback<void(const Ref<IFriend>&)> mOnProfileBlocked;
    Callback<void(const std::string&)> mOnFriendRequestCreated;
    Callback<void(const Ref<INotification>&)> mOnNotification;
    Callback<void(int32_t)> mOnMessagesCountChanged;
    Callback<void()> mOnLoggedOut;
};

}  // namespace tl
