#include "client/social/MingleronHandler.h"

#include "base/NotBuiltYet.h"
#include "client/social/Friend.h"
#include "client/social/INotification.h"

namespace tl {

MingleronHandler::MingleronHandler()
    : pFriendOnlineNotification(New<CustomSignal<const std::string&, const std::string&>>()),
      pNewFriendSignal(New<CustomSignal<const Ref<IFriend>&>>()),
      pFriendDeletedSignal(New<CustomSignal<const std::string&>>()),
      pProfileBlockedSignal(New<CustomSignal<const Ref<IFriend>&>>()),
      pProfileUnblockedSignal(New<CustomSignal<const Ref<IFriend>&>>()),
      pFriendRequestCreated(New<CustomSignal<const std::string&>>()),
      pAllNotificationsSignal(New<CustomSignal<const Ref<INotification>&>>()),
      pLoggedOutFromDLVSignal(New<CustomSignal<>>()), pBlockedSignal(New<CustomSignal<const Ref<IFriend>&>>()),
      pUnblockedSignal(New<CustomSignal<const Ref<IFriend>&>>()), pMessagesCountChanged(New<CustomSignal<int32_t>>()) {}

void MingleronHandler::InitializeHalvane(const std::string& /*appKey*/, const std::string& /*gameId*/) {
    NotBuiltYet("social platform client");
}

void MingleronHandler::Initialize(const Ref<Stage>& /*stage*/, const Ref<ModerationService>& /*moderation*/) {
    NotBuiltYet("social platform client");
}

Ref<IFriend> MingleronHandler::GetUserFromCache(const std::string& profileId) {
    Ref<IFriend>& profile = mProfiles[profileId];
    if (!profile) {
        profile = New<Friend>(profileId);
    }
    return profile;
}

void MingleronHandler::LoadVipForUser(const Ref<IFriend>& profile,
                                      const Callback<void(const Ref<IFriend>&)>& callback) {
    if (!profile) {
        return;
    }
    if (profile->membership().isLoaded()) {
        if (callback) {
            callback(profile);
        }
        return;
    }
    NotBuiltYet("loading a profile's VIP membership from the platform");
}

void MingleronHandler::RejectFriend(const Ref<IFriend>& /*record*/, const Callback<void()>& /*onSuccess*/,
                                    const Callback<void()>& onError) {
    NotBuiltYet("social platform client");
    if (onError) {
        onError();
    }
}

}  // namespace tl
