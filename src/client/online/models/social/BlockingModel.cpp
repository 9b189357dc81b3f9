/*
 * Keeps two sets of profile ids, one for each direction of blocking, and answers lookups from them
 * without asking the platform. `Initialize` fills the sets from the platform client's lists and
 * hooks four handlers to its signals; `Clean` undoes both. A handler changes its set first and
 * then calls `announce`, so a listener that queries the model from inside the signal already gets
 * the new answer.
 */
#include "client/online/models/social/BlockingModel.h"

#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/IFriend.h"
#include "client/social/MingleronHandler.h"
#include "client/utils/BindWeak.h"

namespace tl {

BlockingModel::BlockingModel()
    : pBlockOtherChanged(New<ProfileSignal>()), pBlockMeChanged(New<ProfileSignal>()),
      pBlockChanged(New<ProfileSignal>()), mOnProfileBlocked(BindWeak(this, &BlockingModel::onProfileBlocked)),
      mOnProfileUnblocked(BindWeak(this, &BlockingModel::onProfileUnblocked)),
      mOnBlockedByProfile(BindWeak(this, &BlockingModel::onBlockedByProfile)),
      mOnUnblockedByProfile(BindWeak(this, &BlockingModel::onUnblockedByProfile)) {}

Ref<MingleronHandler> BlockingModel::PlatformClient() {
    return ServiceManager::pSocialService ? ServiceManager::pSocialService->handler() : nullptr;
}

bool BlockingModel::IsBlockingUser(const std::string& profileId) const {
    return !profileId.empty() && mBlockedUsers.contains(profileId);
}

bool BlockingModel::IsUserBlockingMe(const std::string& profileId) const {
    return !profileId.empty() && mUsersBlocking.contains(profileId);
}

bool BlockingModel::IsOrHasBlocked(const std::string& profileId) const {
    return IsBlockingUser(profileId) || IsUserBlockingMe(profileId);
}

// The sets are emptied before the client is looked up, so without a client the model reports
// nobody as blocked instead of keeping the ids of an earlier session.
void BlockingModel::Initialize() {
    mBlockedUsers.clear();
    mUsersBlocking.clear();
    mListenedClient = PlatformClient();
    if (!mListenedClient) {
        return;
    }
    mListenedClient->pProfileBlockedSignal->add(mOnProfileBlocked);
    mListenedClient->pProfileUnblockedSignal->add(mOnProfileUnblocked);
    mListenedClient->pBlockedSignal->add(mOnBlockedByProfile);
    mListenedClient->pUnblockedSignal->add(mOnUnblockedByProfile);
    // `value_or` yields a copy, so the loop doesn't walk the client's own list, and a list that is
    // absent counts as empty. A profile that a signal has already added does no harm here, since a
    // set keeps an id once.
    for (const Ref<IFriend>& profile : mListenedClient->blockedUsers.value_or(MingleronHandler::FriendList())) {
        mBlockedUsers.insert(profile->profileId());
    }
    for (const Ref<IFriend>& profile : mListenedClient->blockedByUsers.value_or(MingleronHandler::FriendList())) {
        mUsersBlocking.insert(profile->profileId());
    }
}

void BlockingModel::Clean() {
    mBlockedUsers.clear();
    mUsersBlocking.clear();
    // The handlers are taken off the client they were added to, not off whatever `PlatformClient`
    // returns now. Dropping the reference makes a second `Clean` harmless.
    if (mListenedClient) {
        mListenedClient->pProfileBlockedSignal->remove(mOnProfileBlocked);
        mListenedClient->pProfileUnblockedSignal->remove(mOnProfileUnblocked);
        mListenedClient->pBlockedSignal->remove(mOnBlockedByProfile);
        mListenedClient->pUnblockedSignal->remove(mOnUnblockedByProfile);
        mListenedClient = nullptr;
    }
}

// `direction` is the signal for one side of the blocking; `pBlockChanged` follows it for listeners
// that don't care which side changed.
void BlockingModel::announce(ProfileSignal& direction, const Ref<IFriend>& profile) {
    if (!direction.isEmpty()) {
        direction.dispatch(profile);
    }
    if (!pBlockChanged->isEmpty()) {
        pBlockChanged->dispatch(profile);
    }
}

void BlockingModel::onProfileBlocked(const Ref<IFriend>& profile) {
    mBlockedUsers.insert(profile->profileId());
    announce(*pBlockOtherChanged, profile);
}

void BlockingModel::onProfileUnblocked(const Ref<IFriend>& profile) {
    mBlockedUsers.erase(profile->profileId());
    announce(*pBlockOtherChanged, profile);
}

void BlockingModel::onBlockedByProfile(const Ref<IFriend>& profile) {
    mUsersBlocking.insert(profile->profileId());
    announce(*pBlockMeChanged, profile);
}

void BlockingModel::onUnblockedByProfile(const Ref<IFriend>& profile) {
    mUsersBlocking.erase(profile->profileId());
    announce(*pBlockMeChanged, profile);
}

}  // namespace tl
