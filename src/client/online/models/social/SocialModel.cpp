/*
 * Mirrors the platform client's friend and request lists, counts unread chat lines and remembers
 * players met in games. `Initialize` copies the lists, drops requests that involve blocked
 * profiles and hooks the handlers; from then on signals and notifications edit the lists, and
 * `Dispose` empties them. The lists hold references to the client's cached records, so a
 * relationship changed on a record shows in every list that holds it, and the getters therefore
 * check the relationship again. Edits reach listeners in two ways: a general friends-changed
 * signal, and an action number together with the record.
 */
#include "client/online/models/social/SocialModel.h"

#include <algorithm>
#include <string_view>

#include "base/Text.h"
#include "client/app/GlobalData.h"
#include "client/app/state/AppState.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/hud/ActivityBarRenderer.h"
#include "client/commonui/hud/activitybar/ActivityBarNotificationRenderer.h"
#include "client/commonui/popups/UserModerationMutedPopup.h"
#include "client/commonui/popups/UserProfilePopup.h"
#include "client/commonui/popups/messages/MessagesMainPopup.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/progress/CollectsModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/models/social/BlockingModel.h"
#include "client/online/models/social/TovrinCategorisationModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/online/services/host/settings/HalvaneSettings.h"
#include "client/social/ApplicationId.h"
#include "client/social/Friend.h"
#include "client/social/INotification.h"
#include "client/social/MingleronHandler.h"
#include "client/utils/BindWeak.h"
#include "client/utils/FriendSizedStack.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"

namespace tl {

namespace {

// These texts are matched exactly against a notification's `type` in `onNotification`; both chat
// types are handled alike.
constexpr std::string_view CHAT_MESSAGE_V2 = "ChatMessageV2";
constexpr std::string_view CHAT_MESSAGE = "ChatMessage";
constexpr std::string_view PROFILE_BLOCKED_EVENT = "profileBlockedEvent";
constexpr std::string_view PROFILE_UNBLOCKED_EVENT = "profileUnblockedEvent";
constexpr std::string_view RELATIONSHIP_DELETED_EVENT = "relationshipDeletedEvent";
constexpr std::string_view RELATIONSHIP_REQUEST_CREATED_EVENT = "relationshipRequestCreatedEvent";
constexpr std::string_view RELATIONSHIP_REQUEST_REJECTED_EVENT = "relationshipRequestRejectedEvent";
constexpr std::string_view XP_GIFT_EVENT = "VmrCheer";
constexpr int32_t LOGIN_SCENE = 3;

/// The activity bar's bubble of an answered request is of no more use.
void CloseRequestBubble(const std::string& profileId) {
    // The root, its activity bar and the bar's displayer can each be absent, in which case there
    // is no bubble to close.
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    if (root && root->pActivityBar && root->pActivityBar->pNotificationDisplayer()) {
        root->pActivityBar->pNotificationDisplayer()->CloseNotification(profileId);
    }
}

// A record without a name counts as an empty text and therefore sorts before the named ones.
std::string LowerName(const Ref<IFriend>& record) {
    return Text::ToLower(record->name().value_or(""));
}

std::string PlatformGameId() {
    const Ref<ConfigService>& config = ServiceManager::pConfigService;
    return config && config->GetHalvaneSettings() ? config->GetHalvaneSettings()->pHalvaneGameId : std::string();
}

}  // namespace

// The bound handlers are kept as members because `Dispose` must hand the signals the same
// callbacks that `Initialize` added.
SocialModel::SocialModel()
    : pBlocking(New<BlockingModel>()), pFriendsChangedSignal(New<CustomSignal<>>()),
      pFriendsActionSignal(New<CustomSignal<int32_t, const Ref<IFriend>&>>()),
      pActivityNotificationSignal(New<CustomSignal<const Ref<INotification>&>>()),
      pPendingMessagesChangedSignal(New<CustomSignal<int32_t>>()),
      mLastPlayedWith(New<FriendSizedStack>(LAST_PLAYED_WITH_CAPACITY)),
      mOnPresence(BindWeak(this, &SocialModel::onPresence)), mOnNewFriend(BindWeak(this, &SocialModel::onNewFriend)),
      mOnFriendDeleted(BindWeak(this, &SocialModel::onFriendDeleted)),
      mOnProfileBlocked(BindWeak(this, &SocialModel::onProfileBlocked)),
      mOnFriendRequestCreated(BindWeak(this, &SocialModel::onFriendRequestCreated)),
      mOnNotification(BindWeak(this, &SocialModel::onNotification)),
      mOnMessagesCountChanged(BindWeak(this, &SocialModel::onMessagesCountChanged)),
      mOnLoggedOut(BindWeak(this, &SocialModel::onLoggedOutFromPlatform)) {}

Ref<MingleronHandler> SocialModel::PlatformClient() {
    return ServiceManager::pSocialService ? ServiceManager::pSocialService->handler() : nullptr;
}

// The client is looked up anew through the service instead of through `mListenedClient`, so this
// also works before `Initialize`. Null means an empty id, no client or no cached record, and
// callers have to check for it.
Ref<IFriend> SocialModel::GetUserFromCache(const std::string& profileId) const {
    const Ref<MingleronHandler> client = PlatformClient();
    return profileId.empty() || !client ? nullptr : client->GetUserFromCache(profileId);
}

bool SocialModel::HasSentARequest(const std::string& profileId) const {
    const Ref<IFriend> record = GetUserFromCache(profileId);
    return record && record->relationship().isPendingFriendResponse();
}

bool SocialModel::HasReceivedARequest(const std::string& profileId) const {
    const Ref<IFriend> record = GetUserFromCache(profileId);
    return record && record->relationship().isPendingMyResponse();
}

// Friendship counts only within one country, compared without regard to case: "de" matches "DE".
// If either country is missing or empty the answer is false, even when the cached record says
// friend.
bool SocialModel::IsFriend(const std::string& profileId, const std::optional<std::string>& country) const {
    if (!GameModels::pUser) {
        return false;
    }
    const std::optional<std::string>& own = GameModels::pUser->Country;
    if (!country || country->empty() || !own || own->empty() || profileId.empty() ||
        Text::ToLower(*country) != Text::ToLower(*own)) {
        return false;
    }
    const Ref<IFriend> record = GetUserFromCache(profileId);
    return record && record->relationship().isFriend();
}

bool SocialModel::IsFriendOnline(const std::string& profileId) const {
    const Ref<IFriend> record = GetUserFromCache(profileId);
    return record && record->online();
}

// Being online is not enough, since a friend may be online in another application; the record's
// application type has to match too.
bool SocialModel::IsFriendPlayingSameGame(const std::string& profileId) const {
    const Ref<IFriend> record = GetUserFromCache(profileId);
    return record && record->online() && record->applicationType() == ApplicationId::VMR;
}

// Uses `find` so that asking about a profile doesn't create an entry; no entry means 0 unread
// lines.
int32_t SocialModel::GetChatNotificationsAmount(const std::string& profileId) const {
    const auto found = mChatNotifications.find(profileId);
    return found == mChatNotifications.end() ? 0 : found->second;
}

// `pFriends` may also hold records that aren't friends, so its size can't serve as the count. With
// `onlyVip` false the membership is not looked at.
int32_t SocialModel::GetTotalFriendsCount(bool onlyVip) const {
    return static_cast<int32_t>(std::ranges::count_if(pFriends, [onlyVip](const Ref<IFriend>& record) {
        return record->relationship().isFriend() && (!onlyVip || record->membership().isVip());
    }));
}

Value SocialModel::GetFriendProfileIdsToArray() const {
    Value ids = Value::MakeList();
    // The limit applies to list positions, not to ids found: if 10 of the first 950 entries aren't
    // friends, the result has 940 ids even when more friends follow.
    const size_t looked = std::min(pFriends.size(), MAX_FRIEND_IDS);
    for (size_t index = 0; index < looked; ++index) {
        if (pFriends[index]->relationship().isFriend()) {
            ids.push(Value(pFriends[index]->profileId()));
        }
    }
    if (ids.size() == 0) {
        ids.push(Value(0));
    }
    return ids;
}

// Ignores case, so "anna" comes before "Bert". The sort is stable: records with equal names keep
// the order they had in the list.
void SocialModel::SortByName(FriendList& list) {
    std::ranges::stable_sort(list,
                             [](const Ref<IFriend>& a, const Ref<IFriend>& b) { return LowerName(a) < LowerName(b); });
}

// Adds to `out` without emptying it first and then sorts the whole list, so entries the caller
// passed in are sorted along with the new ones.
SocialModel::FriendList& SocialModel::GetOnlineFriends(FriendList& out) const {
    for (const Ref<IFriend>& record : pFriends) {
        if (record->online() && record->relationship().isFriend()) {
            out.push_back(record);
        }
    }
    SortByName(out);
    return out;
}

SocialModel::FriendList SocialModel::GetOfflineFriends() const {
    FriendList found;
    for (const Ref<IFriend>& record : pFriends) {
        if (!record->online() && record->relationship().isFriend()) {
            found.push_back(record);
        }
    }
    SortByName(found);
    return found;
}

// Being in `pOthersRequests` is not enough: the relationship is read again, because the shared
// record may have changed since it was listed. `GetMyPendingRequests` does the same for the other
// direction.
SocialModel::FriendList SocialModel::GetOthersPendingRequests() const {
    FriendList found;
    std::ranges::copy_if(pOthersRequests, std::back_inserter(found),
                         [](const Ref<IFriend>& record) { return record->relationship().isPendingMyResponse(); });
    SortByName(found);
    return found;
}

SocialModel::FriendList SocialModel::GetMyPendingRequests() const {
    FriendList found;
    std::ranges::copy_if(pOwnRequests, std::back_inserter(found),
                         [](const Ref<IFriend>& record) { return record->relationship().isPendingFriendResponse(); });
    SortByName(found);
    return found;
}

// Matches any part of the name without regard to case: "AN" finds "Hannah", as "an" occurs in
// "hannah". No text gives an empty list, whereas an empty text matches every record that has a
// non-empty name.
SocialModel::FriendList& SocialModel::GetFriendsByName(const std::optional<std::string>& text, FriendList& out) const {
    out.clear();
    if (!text) {
        return out;
    }
    const std::string wanted = Text::ToLower(*text);
    for (const Ref<IFriend>& record : pFriends) {
        if (record->name() && !record->name()->empty() && LowerName(record).find(wanted) != std::string::npos) {
            out.push_back(record);
        }
    }
    SortByName(out);
    return out;
}

SocialModel::FriendList& SocialModel::GetFriendsSortedByName(FriendList& out) const {
    out.clear();
    // Only records with no name at all are left out; one with an empty name stays and sorts first.
    std::ranges::copy_if(pFriends, std::back_inserter(out),
                         [](const Ref<IFriend>& record) { return record->name().has_value(); });
    SortByName(out);
    return out;
}

// Takes every online record in `pFriends`, whatever its relationship, and appends to `out` without
// emptying it.
SocialModel::FriendList& SocialModel::GetConnectedFriends(FriendList& out) const {
    std::ranges::copy_if(pFriends, std::back_inserter(out),
                         [](const Ref<IFriend>& record) { return record->online(); });
    // Profiles waiting for the player's answer come first, then the rest by unread chat lines,
    // most first. With A waiting and 0 unread, B with 2 and C with 5, the order is A, C, B. Ties
    // keep their earlier order.
    std::ranges::stable_sort(out, [this](const Ref<IFriend>& a, const Ref<IFriend>& b) {
        const bool aWaits = a->relationship().isPendingMyResponse();
        const bool bWaits = b->relationship().isPendingMyResponse();
        if (aWaits != bWaits) {
            return aWaits;
        }
        return GetChatNotificationsAmount(a->profileId()) > GetChatNotificationsAmount(b->profileId());
    });
    return out;
}

// Appends the room's participants to `out`, friends first and then the others, each group sorted
// by name. Without a scene, a robot controller or a user, `out` is returned as it came.
SocialModel::FriendList& SocialModel::GetUsersInTheSameGame(FriendList& out) {
    const Ref<GameScene> scene = GameScene::current();
    const Ref<UserModel>& user = GameModels::pUser;
    if (!scene || !scene->pRemoteRobotController || !user) {
        return out;
    }
    mScratchFriends.clear();
    mScratchOthers.clear();
    for (const auto& [serverUserId, participant] : scene->pRemoteRobotController->pUserDataMap) {
        // Participants that the user model doesn't accept as possible friends are passed over, and
        // so are those without a cached record below.
        if (!participant || !user->CanAddAsFriend(participant->ProfileId, participant->SocialRegion)) {
            continue;
        }
        const Ref<IFriend> record = GetUserFromCache(participant->ProfileId);
        if (!record) {
            continue;
        }
        // The name and status from the game are written to the cached record itself, so other
        // holders of that record see them as well. This has to happen before the sorting, which
        // reads the name.
        record->setName(participant->Name());
        record->setConnectionStatus(PlatformGameId());
        FriendList& group =
            IsFriend(participant->ProfileId, participant->SocialRegion) ? mScratchFriends : mScratchOthers;
        group.push_back(record);
    }
    SortByName(mScratchFriends);
    SortByName(mScratchOthers);
    out.insert(out.end(), mScratchFriends.begin(), mScratchFriends.end());
    out.insert(out.end(), mScratchOthers.begin(), mScratchOthers.end());
    // The scratch lists are members so that their storage can be reused by the next call. Emptying
    // them here keeps them from holding on to records in between.
    mScratchFriends.clear();
    mScratchOthers.clear();
    return out;
}

const SocialModel::FriendList& SocialModel::GetUsersLastPlayedWith() const {
    return mLastPlayedWith->GetStack();
}

// Without a categorisation model the player counts as not muted. Pass false for `showFeedback` to
// ask without opening the popup.
bool SocialModel::CanReceiveOrSendMessages(bool showFeedback) const {
    if (GameModels::pTovrinCategorisation && GameModels::pTovrinCategorisation->IsMuted()) {
        if (showFeedback) {
            UserModerationMutedPopup::Show();
        }
        return false;
    }
    return true;
}

// Erases the first match only, which is enough as long as entries go in through `AddOnce`. An id
// that isn't in the list changes nothing.
void SocialModel::RemoveId(FriendList& list, const std::string& profileId) {
    const auto found = std::ranges::find_if(
        list, [&profileId](const Ref<IFriend>& record) { return record->profileId() == profileId; });
    if (found != list.end()) {
        list.erase(found);
    }
}

// Compares the references, not the profile ids, so it relies on callers passing the cached record
// of a profile. A null record is ignored, which lets callers hand over a failed lookup directly.
void SocialModel::AddOnce(FriendList& list, const Ref<IFriend>& record, bool atFront) {
    if (!record || std::ranges::find(list, record) != list.end()) {
        return;
    }
    list.insert(atFront ? list.begin() : list.end(), record);
}

void SocialModel::dispatchAction(int32_t action, const Ref<IFriend>& record) {
    pFriendsActionSignal->dispatch(action, record);
}

void SocialModel::dispatchFriendsChanged() {
    pFriendsChangedSignal->dispatch();
}

void SocialModel::forward(const Ref<INotification>& notification) {
    if (!pActivityNotificationSignal->isEmpty()) {
        pActivityNotificationSignal->dispatch(notification);
    }
}

// Removes requests where either side has blocked the other, so `pBlocking` must be filled before
// this runs. With `rejectOnPlatform` the client is also told to reject them, which `Initialize`
// asks for with received requests only.
void SocialModel::dropRejectedRequests(FriendList& list, bool rejectOnPlatform) {
    // Walks from the end because an erase shifts the later entries down: erasing index 1 of 3
    // moves entry 2 to index 1, and that one has been checked already. The index is signed so that
    // it can reach -1 and end the loop; an empty list starts there.
    for (auto index = static_cast<int64_t>(list.size()) - 1; index >= 0; --index) {
        const Ref<IFriend> record = list[static_cast<size_t>(index)];
        if (!pBlocking->IsOrHasBlocked(record->profileId())) {
            continue;
        }
        if (rejectOnPlatform && mListenedClient) {
            mListenedClient->RejectFriend(record, nullptr, nullptr);
        }
        list.erase(list.begin() + index);
    }
}

// The order matters: the blocking sets are loaded before the request lists are filtered by them,
// and the change is announced only after lists and listeners are in place. Without a client the
// signal and the callback still go out, so a caller waiting for the callback isn't left hanging.
void SocialModel::Initialize(const Callback<void()>& callback) {
    mInitializeCallback = callback;
    mListenedClient = PlatformClient();
    mChatNotifications.clear();
    if (mListenedClient) {
        mListenedClient->pFriendOnlineNotification->add(mOnPresence);
        pFriends = mListenedClient->rawFriendList.value_or(FriendList());
    }
    pBlocking->Initialize();
    if (mListenedClient) {
        pOthersRequests = mListenedClient->othersRequests.value_or(FriendList());
        pOwnRequests = mListenedClient->myRequests.value_or(FriendList());
    }
    dropRejectedRequests(pOthersRequests, true);
    dropRejectedRequests(pOwnRequests, false);
    if (mListenedClient) {
        mListenedClient->pLoggedOutFromDLVSignal->add(mOnLoggedOut);
        mListenedClient->pNewFriendSignal->add(mOnNewFriend);
        mListenedClient->pFriendDeletedSignal->add(mOnFriendDeleted);
        mListenedClient->pProfileBlockedSignal->add(mOnProfileBlocked);
        mListenedClient->pFriendRequestCreated->add(mOnFriendRequestCreated);
        mListenedClient->pAllNotificationsSignal->add(mOnNotification);
        mListenedClient->pMessagesCountChanged->add(mOnMessagesCountChanged);
    }
    dispatchFriendsChanged();
    if (callback) {
        callback();
    }
}

void SocialModel::onMessagesCountChanged(int32_t count) {
    pPendingMessagesChangedSignal->dispatch(count);
}

void SocialModel::onPresence(const std::string& profileId, const std::string& /*status*/) {
    const Ref<IFriend> record = GetUserFromCache(profileId);
    // Only a real switch between online and offline is reported. A new status while the friend
    // stays online leaves both values equal and sends nothing.
    if (!record || record->online() == record->wasOnline()) {
        return;
    }
    dispatchAction(record->online() ? FRIEND_CAME_ONLINE : FRIEND_WENT_OFFLINE, record);
    dispatchFriendsChanged();
}

void SocialModel::onNewFriend(const Ref<IFriend>& newFriend) {
    // Works on the cached record of the same profile instead of the one passed in, so that the
    // lists, which are compared by reference, don't get a second entry for it.
    const Ref<IFriend> record = newFriend ? GetUserFromCache(newFriend->profileId()) : nullptr;
    if (!record) {
        return;
    }
    // After an accepted request, `ClearFriendRequest` may have added the record already; `AddOnce`
    // then leaves the list alone. The profile also leaves both request lists, as nothing is
    // pending any more.
    AddOnce(pFriends, record);
    RemoveId(pOwnRequests, record->profileId());
    RemoveId(pOthersRequests, record->profileId());
    dispatchFriendsChanged();
    dispatchAction(record->online() ? FRIEND_CAME_ONLINE : FRIEND_WENT_OFFLINE, record);
    // The game action is dispatched only when the record says friend, while the two signals above
    // go out regardless.
    if (record->relationship().isFriend()) {
        GameAction::GET_NEW_FRIEND->DispatchWithParams(Value(Ref<Object>(record)));
    }
}

void SocialModel::onFriendDeleted(const std::string& profileId) {
    const Ref<IFriend> record = GetUserFromCache(profileId);
    // The lists are cleaned even when the profile has no cached record; only the relationship
    // change and the action need one.
    RemoveId(pOthersRequests, profileId);
    RemoveId(pFriends, profileId);
    RemoveId(pOwnRequests, profileId);
    dispatchFriendsChanged();
    if (record) {
        record->relationship().setAsNonFriends();
        dispatchAction(REMOVED_FRIEND, record);
    }
}

void SocialModel::onProfileBlocked(const Ref<IFriend>& blocked) {
    if (!blocked) {
        return;
    }
    // A copy of the id, so that it stays valid while popups close and listeners run.
    const std::string profileId = blocked->profileId();
    UserProfilePopup::CloseRelatedToProfileId(profileId);
    MessagesMainPopup::CloseRelatedToProfileId(profileId);
    // `ClearFriendRequest` returns early without a cached record and doesn't touch the sent
    // requests, so the removals and the relationship change are done here as well. With a cached
    // record, listeners get action 2 from that call and then action 5 from this method.
    ClearFriendRequest(profileId, false);
    RemoveId(pFriends, profileId);
    RemoveId(pOwnRequests, profileId);
    dispatchFriendsChanged();
    blocked->relationship().setAsNonFriends();
    dispatchAction(I_BLOCKED_FRIEND, blocked);
}

void SocialModel::onFriendRequestCreated(const std::string& profileId) {
    if (!HasSentARequest(profileId)) {
        AddOnce(pOwnRequests, GetUserFromCache(profileId));
    }
}

// Sorts the platform's notifications by type. Those without a cached sender are dropped; types not
// named here are passed on unchanged to the activity signal.
void SocialModel::onNotification(const Ref<INotification>& notification) {
    if (!notification) {
        return;
    }
    const Ref<IFriend> record = GetUserFromCache(notification->profileId);
    if (!record) {
        return;
    }
    const std::string& type = notification->type;
    // Blocked profiles are silenced in both directions, except for the block events themselves.
    // Without that exception an unblock from a profile that blocks the player would be dropped
    // here, and the profile would stay in the blocking set.
    const bool blockEvent = type == PROFILE_BLOCKED_EVENT || type == PROFILE_UNBLOCKED_EVENT;
    if (!blockEvent && pBlocking->IsOrHasBlocked(record->profileId())) {
        return;
    }
    if (type == CHAT_MESSAGE_V2 || type == CHAT_MESSAGE) {
        // A line that shows in an open chat is read as it comes.
        if (!MessagesMainPopup::IsChatOpenWith(record->profileId())) {
            // A missing entry starts at 0, so the first unread line makes it 1. The count is
            // raised before the action goes out, so listeners read the new number.
            ++mChatNotifications[record->profileId()];
        }
        dispatchAction(FRIEND_CHAT_RECEIVED, record);
        forward(notification);
    } else if (type == PROFILE_BLOCKED_EVENT) {
        UserProfilePopup::CloseRelatedToProfileId(record->profileId());
        MessagesMainPopup::CloseRelatedToProfileId(record->profileId());
        ClearFriendRequest(record->profileId(), false);
        RemoveId(pFriends, record->profileId());
        RemoveId(pOwnRequests, record->profileId());
        if (mListenedClient) {
            // Raised on the client's own signal because `BlockingModel` listens there: its handler
            // adds the profile to the set and announces the change. The unblock event below takes
            // the same way.
            mListenedClient->pBlockedSignal->dispatch(record);
        }
    } else if (type == PROFILE_UNBLOCKED_EVENT) {
        if (mListenedClient) {
            mListenedClient->pUnblockedSignal->dispatch(record);
        }
    } else if (type == RELATIONSHIP_DELETED_EVENT) {
        onFriendDeleted(record->profileId());
    } else if (type == RELATIONSHIP_REQUEST_CREATED_EVENT) {
        // The event itself doesn't say who asked; the record's relationship decides which list it
        // joins. New requests go to the front. With neither relationship no list changes, but the
        // notification is still forwarded.
        if (record->relationship().isPendingFriendResponse()) {
            AddOnce(pOwnRequests, record, true);
        } else if (record->relationship().isPendingMyResponse()) {
            AddOnce(pOthersRequests, record, true);
        }
        forward(notification);
    } else if (type == RELATIONSHIP_REQUEST_REJECTED_EVENT) {
        // The sent request is removed first because `ClearFriendRequest` doesn't handle that list
        // and ends with the friends-changed signal, by which time the lists should be right.
        RemoveId(pOwnRequests, record->profileId());
        RemoveId(pOthersRequests, record->profileId());
        ClearFriendRequest(record->profileId(), false);
    } else if (type == XP_GIFT_EVENT) {
        // The mark is set before forwarding, so it is already in place when a listener reacts to
        // the notification.
        if (GameModels::pUser) {
            GameModels::pUser->Collects->MarkForUpdate();
        }
        forward(notification);
    } else {
        forward(notification);
    }
}

// Settles a received request in the local state only; nothing is sent to the platform here.
// Accepting moves the record to `pFriends` with action 1, while refusing removes it from there
// too, with action 2. A profile without a cached record changes nothing and sends no signal.
void SocialModel::ClearFriendRequest(const std::string& profileId, bool accepted) {
    const Ref<IFriend> record = GetUserFromCache(profileId);
    if (!record) {
        return;
    }
    RemoveId(pOthersRequests, profileId);
    CloseRequestBubble(profileId);
    if (accepted) {
        record->relationship().setAsFriend();
        AddOnce(pFriends, record);
        dispatchAction(I_ACCEPTED_FRIEND_REQUEST, record);
    } else {
        record->relationship().setAsNonFriends();
        RemoveId(pFriends, profileId);
        dispatchAction(I_REJECTED_FRIEND, record);
    }
    dispatchFriendsChanged();
}

// The counterpart for a sent request. It reports the same action 2 as a refusal, but leaves the
// received requests and the activity bar's bubble alone.
void SocialModel::ClearMyFriendRequest(const std::string& profileId) {
    const Ref<IFriend> record = GetUserFromCache(profileId);
    if (!record) {
        return;
    }
    RemoveId(pOwnRequests, profileId);
    record->relationship().setAsNonFriends();
    RemoveId(pFriends, profileId);
    dispatchAction(I_REJECTED_FRIEND, record);
    dispatchFriendsChanged();
}

void SocialModel::RestoreReceivedRequest(const std::string& profileId) {
    const Ref<IFriend> record = GetUserFromCache(profileId);
    if (!record) {
        return;
    }
    // Undoes what `ClearFriendRequest` did in either case: an accepted profile leaves `pFriends`
    // again, and the relationship goes back to pending, without which `GetOthersPendingRequests`
    // would filter the record out. No action number is sent, only the friends-changed signal.
    RemoveId(pFriends, profileId);
    record->relationship().setAsPendingMyResponse();
    AddOnce(pOthersRequests, record, true);
    dispatchFriendsChanged();
}

// Sends no signal itself, so listeners aren't told about the cleared statuses from here.
void SocialModel::ClearOnlineStatus() {
    for (const Ref<IFriend>& record : pFriends) {
        record->setConnectionStatus(std::nullopt);
    }
}

void SocialModel::AddPlayer(const Ref<GameModeUserData>& player) {
    const Ref<UserModel>& user = GameModels::pUser;
    // Both countries must be known and equal before a player is considered.
    if (!player || !user || !user->Country || !player->SocialRegion || *player->SocialRegion != *user->Country) {
        return;
    }
    // The player's own entry and profiles blocked in either direction are never remembered.
    if (pBlocking->IsOrHasBlocked(player->ProfileId) || player->ProfileId == user->Halvane->ProfileId) {
        return;
    }
    const Ref<IFriend> record = GetUserFromCache(player->ProfileId);
    // A player already on the stack is left as is: the name and status aren't refreshed and `Add`
    // isn't called again.
    if (!record || mLastPlayedWith->ItExists(player->ProfileId)) {
        return;
    }
    record->setName(player->Name());
    record->setConnectionStatus(PlatformGameId());
    mLastPlayedWith->Add(record);
}

// The service is logged out in any case, but the return to the login scene happens only while the
// app is activated.
void SocialModel::onLoggedOutFromPlatform() {
    if (ServiceManager::pSocialService) {
        ServiceManager::pSocialService->Logout(false);
    }
    if (!ApplicationStateHandler::app || !ApplicationStateHandler::app->isActivated) {
        return;
    }
    ConnectionController::GetInstance()->DisposeAll();
    // The reason is stored before the scene changes, so that it is there by the time the login
    // scene starts.
    UserSessionHelper::pError->pValue = ServerError::ConnectedSomewhereElse;
    SceneManager::GetInstance()->ChangeScene(LOGIN_SCENE);
}

// Empties the lists without announcing it, so listeners get no friends-changed signal from a
// logout.
void SocialModel::Dispose() {
    pFriends.clear();
    pOwnRequests.clear();
    pOthersRequests.clear();
    mLastPlayedWith->Dispose();
    pBlocking->Clean();
    mChatNotifications.clear();
    mInitializeCallback = nullptr;
    // Uses the client kept since `Initialize`, because the handlers have to come off the very
    // object they were added to, even if the service has another one by now.
    if (mListenedClient) {
        // The blocked and unread-count listeners stay; adding them again at the next login changes nothing.
        mListenedClient->pLoggedOutFromDLVSignal->remove(mOnLoggedOut);
        mListenedClient->pFriendOnlineNotification->remove(mOnPresence);
        mListenedClient->pNewFriendSignal->remove(mOnNewFriend);
        mListenedClient->pFriendDeletedSignal->remove(mOnFriendDeleted);
        mListenedClient->pFriendRequestCreated->remove(mOnFriendRequestCreated);
        mListenedClient->pAllNotificationsSignal->remove(mOnNotification);
    }
}

}  // namespace tl
