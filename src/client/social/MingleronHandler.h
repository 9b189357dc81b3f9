#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/CustomSignal.h"

namespace tl {

class IFriend;
class INotification;
class ModerationService;
class Stage;

/// The client of the service platform: sessions, profiles, friends, presence and messages.
class MingleronHandler final : public virtual Object {
public:
    using FriendList = std::vector<Ref<IFriend>>;

    MingleronHandler();

    /// The platform's application key and the game id.
    void InitializeHalvane(const std::string& appKey, const std::string& gameId);
    void Initialize(const Ref<Stage>& stage, const Ref<ModerationService>& moderation);

    /// The one profile record of an id, made empty on first use; the same id gives the same record until the
    /// cache is emptied at the next platform login.
    Ref<IFriend> GetUserFromCache(const std::string& profileId);
    /// Empties the profile cache; the platform login does so before it signs in.
    void ResetProfileCache() { mProfiles.clear(); }
    /// Loads a profile's VIP membership and answers with the profile; one already loaded answers at once.
    void LoadVipForUser(const Ref<IFriend>& profile, const Callback<void(const Ref<IFriend>&)>& callback);
    /// Rejects a profile's friend request on the platform; the callbacks may be null.
    void RejectFriend(const Ref<IFriend>& record, const Callback<void()>& onSuccess, const Callback<void()>& onError);

    /// The friend list's lists; none before the platform client is signed in.
    std::optional<FriendList> rawFriendList;
    std::optional<FriendList> othersRequests;
    std::optional<FriendList> myRequests;
    std::optional<FriendList> blockedUsers;
    std::optional<FriendList> blockedByUsers;

    /// A profile's presence changed: profile id and status text.
    Ref<CustomSignal<const std::string&, const std::string&>> pFriendOnlineNotification;
    Ref<CustomSignal<const Ref<IFriend>&>> pNewFriendSignal;
    Ref<CustomSignal<const std::string&>> pFriendDeletedSignal;
    Ref<CustomSignal<const Ref<IFriend>&>> pProfileBlockedSignal;
    Ref<CustomSignal<const Ref<IFriend>&>> pProfileUnblockedSignal;
    Ref<CustomSignal<const std::string&>> pFriendRequestCreated;
    Ref<CustomSignal<const Ref<INotification>&>> pAllNotificationsSignal;
    Ref<CustomSignal<>> pLoggedOutFromDLVSignal;
    /// A profile blocked or unblocked the player; raised by the social model.
    Ref<CustomSignal<const Ref<IFriend>&>> pBlockedSignal;
    Ref<CustomSignal<const Ref<IFriend>&>> pUnblockedSignal;
    /// The count of unread messages changed.
    Ref<CustomSignal<int32_t>> pMessagesCountChanged;

private:
    std::map<std::string, Ref<IFriend>, std::less<>> mProfiles;
};

}  // namespace tl
