/*
 * Gives the game one entry point to the social platform: login, friends, messages, account calls
 * and notifications. Initialize builds the session and the services around it, and nearly every
 * request then becomes an action object that run starts with this handler. A login first clears
 * what the previous account left, and preProcessLogin later takes the profile id from the session
 * and starts listening. Notifications come back through onNotification, update the friend list and
 * the copies of it kept here, and then reach the game through signals. InitializeHalvane has to
 * come before Initialize, and SetHalvaneURLS reaches the session only after it.
 */
#include "client/social/MingleronHandler.h"

#include <algorithm>

#include "base/Log.h"
#include "client/online/services/ModerationService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/Friend.h"
#include "client/social/INotification.h"
#include "client/social/RestError.h"
#include "client/social/actions/HalvaneAccountActions.h"
#include "client/social/actions/MingleronFriendActions.h"
#include "client/social/actions/MingleronProfileActions.h"
#include "client/social/actions/MingleronSessionActions.h"
#include "client/social/msgservice/HalvaneMsgServiceConversation.h"
#include "client/social/msgservice/MessagesHandler.h"
#include "client/social/msgservice/MsgService.h"
#include "client/social/notification/HalvaneNotification.h"
#include "client/social/notification/NotificationChannel.h"
#include "client/social/platform/EmailValidationService.h"
#include "client/social/platform/FriendService.h"
#include "client/social/platform/SessionService.h"
#include "client/social/presence/PresenceHandler.h"
#include "client/social/presence/PresenceInboxHandler.h"
#include "client/social/session/FriendFactory.h"
#include "client/social/session/Session.h"
#include "client/social/userbehavior/HalvaneModerationService.h"
#include "platform/Clock.h"

namespace tl {

// The signals, the parameter holder and the friend factory exist from construction, so listeners
// can subscribe and profiles can be looked up before Initialize. What depends on the session is
// made there instead.
MingleronHandler::MingleronHandler()
    : pLoggedOutFromDLVSignal(New<CustomSignal<>>()), pProfileBlockedSignal(New<CustomSignal<const Ref<IFriend>&>>()),
      pProfileUnblockedSignal(New<CustomSignal<const Ref<IFriend>&>>()),
      pBlockedSignal(New<CustomSignal<const Ref<IFriend>&>>()),
      pUnblockedSignal(New<CustomSignal<const Ref<IFriend>&>>()),
      pFriendDeletedSignal(New<CustomSignal<const std::string&>>()),
      pNewFriendSignal(New<CustomSignal<const Ref<IFriend>&>>()),
      pFriendOnlineNotification(New<CustomSignal<const std::string&, const std::string&>>()),
      pFriendRequestCreated(New<CustomSignal<const std::string&>>()),
      pAllNotificationsSignal(New<CustomSignal<const Ref<INotification>&>>()),
      pMessagesCountChanged(New<CustomSignal<int32_t>>()), pLoginSuccessful(New<CustomSignal<>>()),
      mCommandsParamsHolder(New<CommandsParamsHolder>()), mFriendFactory(New<FriendFactory>()) {}

// Gives null while there is no social service, so callers have to test the result.
Ref<MingleronHandler> MingleronHandler::Current() {
    return ServiceManager::pSocialService ? ServiceManager::pSocialService->handler() : nullptr;
}

// Only stores the two values. The session receives them when Initialize creates it, so a later
// call does not pass them on to a session that exists.
void MingleronHandler::InitializeHalvane(const std::string& appKey, const std::string& gameId) {
    mAppKey = appKey;
    mGameId = gameId;
}

void MingleronHandler::Initialize(const Ref<Stage>& /*stage*/, const Ref<ModerationService>& moderation) {
    // A second run would replace the session and the services while listeners and earlier holders
    // still use the old ones.
    if (mInitialized) {
        LogError("MingleronInstance.Initialize() - Must be initialized only once");
        return;
    }
    mInitialized = true;
    mModerationService = moderation;
    mReports = New<HalvaneModerationService>();
    // The session comes before the services because each of them is given it, and the conversation
    // cache in turn needs the message service. Moving a line up would hand over an empty
    // reference.
    mSession = New<SocialSession>(mFriendFactory, mGameId, mAppKey);
    mSessionService = New<SessionService>(mSession);
    mFriendService = New<FriendService>(mSession, mFriendFactory);
    mEmailValidationService = New<EmailValidationService>(mSession);
    pFriendList = New<tl::FriendList>(mFriendFactory);
    mFriendListController = New<FriendListController>(mFriendFactory, pFriendList, mFriendService);
    mNotificationBroadcaster = New<NotificationBroadcaster>();
    mNotificationChannel = New<NotificationChannel>();
    mMsgService = New<MsgService>(mFriendFactory, mSession);
    mConversationCache = New<ConversationCache>(mMsgService);
    // The friend list takes a status before the facade relays it: listeners compare online with was-online.
    mNotificationBroadcaster->listenForNotifications(mFriendListController);
    // The presence handler is reached through a shared instance, so the inbox handler gets a weak
    // reference and does not keep the broadcaster alive.
    PresenceHandler::getInstance()->setInboxHandler(
        New<PresenceInboxHandler>(Weak<NotificationBroadcaster>(mNotificationBroadcaster)));
}

void MingleronHandler::SetHalvaneURLS(const std::string& halvaneBaseUrl, const std::string& halvaneCdnUrl,
                                      const std::string& platform) {
    // Kept even without a session, because GetGeoLocation works from this address before
    // Initialize.
    mBaseUrl = halvaneBaseUrl;
    if (!mSession) {
        return;
    }
    mSession->setHalvaneURLS(halvaneBaseUrl, halvaneCdnUrl);
    mSession->setPlatform(platform);
}

Ref<SocialSession> MingleronHandler::GetSession() const {
    return mSession;
}

// Clears the messages, cached profiles, conversations and friend lists of the previous account and
// cuts the notification channel, so that nothing of it shows up under the next one. It uses
// objects made by Initialize, so callers test mInitialized first.
void MingleronHandler::prepareLogin() {
    // Created at the first login and reused by later ones. It refers back to this handler weakly,
    // so the two do not keep each other alive.
    if (!pMessagesHandler) {
        pMessagesHandler = New<MessagesHandler>(Weak<MingleronHandler>(Ref<MingleronHandler>(this)), mMsgService);
    }
    pMessagesHandler->Clean();
    mFriendFactory->resetCache();
    mConversationCache->clear();
    pFriendList->destroy();
    mNotificationChannel->disconnect(true);
    // Marks the start of this login and takes back the manual logout flag that an earlier Logout
    // set. Both sit in the shared holder, where an action given that holder can read them.
    mCommandsParamsHolder->pLoginTimeMark = Clock::ProcessMs();
    mCommandsParamsHolder->pManualLogout = false;
}

void MingleronHandler::preProcessLogin() {
    // Read from the session, so the session must already hold the profile that logged in.
    // onNotification filters by this id, and the chat and relationship requests send it as the
    // player's own.
    mProfileId = mSession->getHalvaneProfileId();
    mReports->session = mSession;
    // Two logins without a logout between them must not register this handler twice, or each
    // notification would be handled twice. Logout clears the flag again.
    if (!mListening) {
        mNotificationBroadcaster->listenForNotifications(Ref<INotificationListener>(this));
        pFriendList->listenForNewFriends(Ref<INewFriendListener>(this));
        mListening = true;
    }
    copyLists();
    followFriends();
}

// Brings the followed profiles in line with the friend list. With A and B followed and B and C as
// friends, A is disconnected and then B and C are passed on for connecting.
void MingleronHandler::followFriends() {
    std::vector<std::string> friends;
    for (const Ref<IFriend>& profile : pFriendList->friendList) {
        friends.push_back(profile->profileId());
    }
    // Walks over a copy, because disconnecting a profile may change the set that is being read.
    for (const std::string& followed : std::vector<std::string>(mNotificationChannel->followedProfiles().begin(),
                                                                mNotificationChannel->followedProfiles().end())) {
        if (std::ranges::find(friends, followed) == friends.end()) {
            mNotificationChannel->disconnectFromProfileFriend(followed);
        }
    }
    mNotificationChannel->connectToProfiles(friends);
}

// The lists here are copies that do not follow pFriendList by themselves, so this has to run after
// each change to it. The profiles in them are shared, not copied, so a change to a friend's state
// shows without a new copy.
void MingleronHandler::copyLists() {
    rawFriendList = pFriendList->friendList;
    othersRequests = pFriendList->othersRequests;
    myRequests = pFriendList->myRequests;
    blockedUsers = pFriendList->blockedUsers;
    blockedByUsers = pFriendList->blockedByUsers;
}

// Creates the action from the arguments in the order of its constructor and starts it at once.
// Before Initialize it does nothing, and neither callback is called. No reference to the action is
// kept here, so one that waits for an answer must be kept alive by whatever it hands itself to.
template <class Action, class... Args>
void MingleronHandler::run(Args&&... args) {
    if (!mInitialized) {
        return;
    }
    New<Action>(std::forward<Args>(args)...)->Execute(Ref<MingleronHandler>(this));
}

void MingleronHandler::Login(const std::string& userName, const std::string& password, const std::string& site,
                             const std::string& profileId, const std::string& refreshToken,
                             const std::string& accessToken, int32_t accessTokenExpiration,
                             const Callback<void(const Ref<SocialSession>&)>& success,
                             const Callback<void(const Ref<ErrorResponse>&)>& error) {
    // Tested here although run tests it as well, because prepareLogin would already use the
    // missing objects.
    if (!mInitialized) {
        return;
    }
    // Clearing comes before the action starts, so that data the new login brings in is not wiped.
    prepareLogin();
    setLoginData(userName, password, site);
    run<MingleronLoginAction>(userName, password, site, profileId, refreshToken, accessToken, accessTokenExpiration,
                              success, error);
}

void MingleronHandler::RemoteLogin(const std::string& profileId, const std::string& site, const std::string& token,
                                   const Callback<void(const Ref<SocialSession>&)>& success,
                                   const Callback<void(const Ref<ErrorResponse>&)>& error) {
    if (!mInitialized) {
        return;
    }
    prepareLogin();
    // A remote login works with a token, so the user name and password of an earlier login are
    // overwritten with empty strings.
    setLoginData("", "", site);
    // This action is also given the shared holder, with the time mark and logout flag that
    // prepareLogin has just set.
    run<MingleronRemoteLoginAction>(profileId, site, token, mCommandsParamsHolder, success, error);
}

void MingleronHandler::GetRedirectToken(const Callback<void(const std::string&)>& callback) {
    // The same callback fills both callback places, so the caller is not told which of them was
    // used.
    run<MingleronGetRedirectTokenAction>(callback, callback);
}

void MingleronHandler::RefreshHalvaneToken(const Callback<void()>& success, const Callback<void()>& error) {
    if (mSession) {
        run<MingleronRefreshAction>(success, error);
    }
}

void MingleronHandler::Logout(const Callback<void()>& /*callback*/, bool /*manualDisconnection*/) {
    if (!mInitialized) {
        return;
    }
    // The messages handler first exists after a login, so a logout without one has nothing to
    // clean.
    if (pMessagesHandler) {
        pMessagesHandler->Clean();
    }
    // Listening ends before the channel is cut and the action starts, so notifications that still
    // arrive no longer change the lists here. Clearing the flag lets the next preProcessLogin
    // register again.
    if (mListening) {
        mNotificationBroadcaster->stopListening(Ref<INotificationListener>(this));
        pFriendList->stopListeningForNewFriends(Ref<INewFriendListener>(this));
        mListening = false;
    }
    mNotificationChannel->disconnect(true);
    // Set before the action starts, so that code reading the holder during the logout already sees
    // it as manual.
    mCommandsParamsHolder->pManualLogout = true;
    run<MingleronLogoutAction>();
}

void MingleronHandler::setLoginData(const std::string& userName, const std::string& password, const std::string& site) {
    mUserName = userName;
    mUserPassword = password;
    mSite = site;
}

Ref<IFriend> MingleronHandler::GetUserFromCache(const std::string& profileId) {
    // A profile that is not cached is created, so an id seen for the first time gives a new record
    // without a name rather than nothing.
    return mFriendFactory->getOrCreateFriend(profileId);
}

void MingleronHandler::GetVipStatus(const Callback<void(const std::optional<std::string>&, double)>& onStatus,
                                    const Callback<void()>& onFailure) {
    run<MingleronGetVipDataAction>(onStatus, onFailure);
}

void MingleronHandler::LoadVipForUser(const Ref<IFriend>& profile, const ProfileCallback& callback) {
    // Without a profile the callback is not called either, so a caller must not wait for it.
    if (!profile) {
        return;
    }
    // A loaded membership is answered at once, before this method returns; otherwise the answer is
    // left to the action. Callers have to cope with both. A presence change cleans the membership,
    // and the next call then loads it again.
    if (profile->membership().isLoaded()) {
        if (callback) {
            callback(profile);
        }
        return;
    }
    run<MingleronLoadMembershipForUserAction>(profile, callback, callback);
}

void MingleronHandler::LoadSnapshotForUser(const Ref<IFriend>& profile, const std::string& expectedGameId,
                                           const ProfileCallback& callback) {
    // There is no test for loaded pictures as there is for the membership, so each call with a
    // profile starts the action once the client is set up.
    if (profile) {
        run<MingleronLoadSnapshotForUserAction>(profile, expectedGameId, callback, callback);
    }
}

void MingleronHandler::GetRelationshipRequestS(const Callback<void(const std::optional<FriendList>&)>& callback,
                                               bool own, int32_t page, int32_t pageSize) {
    // The player's id comes from preProcessLogin, so this belongs after a login.
    run<MingleronGetRelationshipRequestAction>(own, mProfileId, page, pageSize, callback, callback);
}

void MingleronHandler::GetUsersByProfileIds(const std::vector<std::string>& ids, const Callback<void()>& callback) {
    // Turns a failure into the ordinary callback and drops the error, for callers that go on
    // either way. The callback is captured by value because the request can outlast this call.
    GetUsersByProfileIdsFailable(ids, callback, RestFailure([callback](const Ref<RestError>&) {
                                     if (callback) {
                                         callback();
                                     }
                                 }));
}

void MingleronHandler::GetUsersByProfileIdsFailable(const std::vector<std::string>& ids,
                                                    const Callback<void()>& callback, const RestFailure& error) {
    // For callers that must tell a failure from success: the error is passed on instead of being
    // folded into the callback.
    run<MingleronGetUsersProfileDataAction>(ids, callback, error);
}

void MingleronHandler::CreateFriendRequest(const Ref<IFriend>& profile, const ProfileCallback& callback,
                                           const ProfileCallback& errorCallback) {
    // Neither the profile's relationship nor a list is changed in this method; that is left to the
    // action and to the notifications that follow. The same holds for accepting, rejecting,
    // deleting, blocking and unblocking.
    run<MingleronCreateFriendRequestAction>(profile, callback, errorCallback);
}

void MingleronHandler::AcceptFriend(const Ref<IFriend>& profile, const ProfileCallback& onSuccess,
                                    const ProfileCallback& onError) {
    run<MingleronAcceptFriendRequestAction>(profile, onSuccess, onError);
}

void MingleronHandler::RejectFriend(const Ref<IFriend>& profile, const ProfileCallback& onSuccess,
                                    const ProfileCallback& onError) {
    run<MingleronRejectFriendRequestAction>(profile, onSuccess, onError);
}

void MingleronHandler::DeleteFriend(const Ref<IFriend>& profile, const ProfileCallback& callback,
                                    const ProfileCallback& errorCallback) {
    run<MingleronDeleteFriendRequestAction>(profile, callback, errorCallback);
}

void MingleronHandler::DeleteMyFriendRequest(const Ref<IFriend>& profile, const ProfileCallback& callback,
                                             const ProfileCallback& /*errorCallback*/) {
    run<MingleronDeleteMyFriendRequestAction>(profile, callback);
}

void MingleronHandler::BlockFriend(const Ref<IFriend>& blockedUser, const ProfileCallback& callback,
                                   const ProfileCallback& errorCallback) {
    run<MingleronBlockFriendRequestAction>(blockedUser, callback, errorCallback);
}

void MingleronHandler::UnblockFriend(const Ref<IFriend>& blockedUser, const ProfileCallback& callback,
                                     const ProfileCallback& errorCallback) {
    run<MingleronUnblockFriendRequestAction>(blockedUser, callback, errorCallback);
}

void MingleronHandler::SearchFriends(const std::string& text,
                                     const Callback<void(const std::optional<FriendList>&)>& callback) {
    run<MingleronSearchFriendsAction>(text, callback, callback);
}

void MingleronHandler::GetConversation(const std::string& profileId,
                                       const Callback<void(const Ref<HalvaneMsgServiceConversation>&)>& callback) {
    // Goes to the cache directly rather than through run, so it needs its own test: the cache is
    // made by Initialize. Before that the callback is not called.
    if (mInitialized) {
        mConversationCache->getConversationIdForFriend(profileId, callback);
    }
}

void MingleronHandler::GetOrCreateConversation(
    const std::string& profileId, const Callback<void(const Ref<HalvaneMsgServiceConversation>&)>& callback) {
    // The same test as in GetConversation, but the cache is asked to create a conversation when
    // there is none.
    if (mInitialized) {
        mConversationCache->getOrCreateConversationIdForFriend(profileId, callback);
    }
}

void MingleronHandler::UpdateConversationCache(const std::string& profileId,
                                               const Ref<HalvaneMsgServiceConversation>& conversation) {
    // A null conversation is ignored, so it cannot replace an entry that the cache already holds.
    if (mConversationCache && conversation) {
        mConversationCache->updateConversation(profileId, conversation);
    }
}

Ref<ChatHandler> MingleronHandler::InitChat(const std::string& friendProfileId,
                                            const Ref<HalvaneMsgServiceConversation>& conversation) {
    // Each call makes a new chat handler, and this class keeps no reference to it, so it lives as
    // long as the caller holds it. It needs the message service from Initialize and the profile id
    // from preProcessLogin, so it is for use after a login.
    auto chat = New<ChatHandler>(mMsgService);
    chat->Init(mProfileId, friendProfileId, conversation);
    return chat;
}

void MingleronHandler::HalvaneGetUsernameSuggestions(const std::string& culture, const std::string& gameId,
                                                     const Callback<void(const Value&)>& success,
                                                     const RestFailure& error) {
    // The account calls from here on go through run and do not use mProfileId, so they depend on
    // Initialize but not on a finished login.
    run<HalvaneGetUsernameSuggestionsAction>(culture, gameId, success, error);
}

void MingleronHandler::HalvaneValidateUserame(const std::string& culture, const std::string& gameId,
                                              const std::string& name, const Callback<void(const Value&)>& success,
                                              const RestFailure& error) {
    run<HalvaneUsernameValidateAction>(culture, gameId, name, success, error);
}

void MingleronHandler::HalvaneCreateAccount(const std::string& userName, const std::string& password,
                                            const std::string& region, const std::string& checksum,
                                            const std::string& recaptchaToken,
                                            const Callback<void(const Value&)>& success, const RestFailure& error,
                                            const std::string& wafToken) {
    // The last token goes behind the two callbacks, unlike the other strings; the order has to
    // match the action's constructor.
    run<HalvaneCreateAccountAction>(userName, password, region, checksum, recaptchaToken, success, error, wafToken);
}

void MingleronHandler::GetHalvaneReCaptchaToken(const std::string& userName,
                                                const Callback<void(const std::optional<std::string>&)>& success,
                                                const RestFailure& error) {
    run<HalvaneReCaptchaGetAction>(userName, success, error);
}

void MingleronHandler::SetUserMail(const std::string& mail, bool firstMail, const Callback<void()>& success,
                                   const Callback<void()>& error) {
    run<MingleronSetUserMailAction>(mail, firstMail, success, error);
}

void MingleronHandler::GetPersonalDetails(const Callback<void(const Value&)>& success, const Callback<void()>& error) {
    run<MingleronGetPersonalDetails>(success, error);
}

void MingleronHandler::onNotification(const Ref<INotification>& notification) {
    // A missing notification is treated like one without a profile id. Both are dropped, and so is
    // one about the player's own profile, which must not enter the friend handling.
    const std::string id = notification ? notification->profileId : std::string();
    if (id.empty() || id == mProfileId) {
        return;
    }
    // The action gets the profile's shared record and relayNotification as its callback, so the
    // lists and signals are not touched here but when the action calls back.
    run<MingleronGetUserDataFromNotificationAction>(mFriendFactory->getOrCreateFriend(id), notification,
                                                    Bind(this, &MingleronHandler::relayNotification), nullptr);
}

void MingleronHandler::relayNotification(const Ref<INotification>& notification) {
    // The controller changes the friend list first, then the copies and the followed profiles are
    // renewed, and the signal comes last. A listener that reads the lists from its callback
    // therefore finds the new state; an earlier dispatch would show it the old one.
    mFriendListController->onNotificationReceived(notification);
    // Only a chat message asks for a new count of unread messages, and only once a login has
    // created the messages handler.
    if (As<ChatMessageHalvaneNotification>(notification) && pMessagesHandler) {
        pMessagesHandler->GetNewMessageServiceNewMessagesCount();
    }
    copyLists();
    followFriends();
    if (!pAllNotificationsSignal->isEmpty()) {
        pAllNotificationsSignal->dispatch(notification);
    }
}

void MingleronHandler::onFriendProfileOnlineStatus(const std::string& profileId, const std::string& status) {
    // Passes the status text on as it came; the profile record is not changed here.
    if (!pFriendOnlineNotification->isEmpty()) {
        pFriendOnlineNotification->dispatch(profileId, status);
    }
}

void MingleronHandler::onNewFriendLoaded(const Ref<IFriend>& newFriend) {
    // The copies are renewed even when no profile is given; only the signal needs one. They come
    // before it, so a listener already finds the new friend in the lists if pFriendList holds it.
    copyLists();
    followFriends();
    if (newFriend && !pNewFriendSignal->isEmpty()) {
        pNewFriendSignal->dispatch(newFriend);
    }
}

void MingleronHandler::ResetPassword(const std::string& userName, const std::string& mail, const std::string& country,
                                     const Callback<void()>& success, const Callback<void()>& error) {
    run<MingleronResetPasswordAction>(userName, mail, country, success, error);
}

void MingleronHandler::GetGeoLocation(const Callback<void(const Value&)>& callback) {
    // Not through `run`: the location may be asked for before the client is set up.
    New<MingleronGetIPLocation>(mBaseUrl, callback, callback)->Execute(Ref<MingleronHandler>(this));
}

}  // namespace tl
