#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/CustomSignal.h"
#include "base/Value.h"
#include "client/social/model/FriendList.h"

namespace tl {

class ChatHandler;
class ConversationCache;
class EmailValidationService;
class ErrorResponse;
class FriendListController;
class FriendService;
class FriendFactory;
class HalvaneModerationService;
class HalvaneMsgServiceConversation;
class IFriend;
class IModerationService;
class INotification;
class MessagesHandler;
class ModerationService;
class MsgService;
class NotificationBroadcaster;
class NotificationChannel;
class RestError;
class SessionService;
class SocialSession;
class Stage;

/// What the login action and the logout command share: the stamp of the latest login and whether the current
/// logout was asked for by the game.
class CommandsParamsHolder final : public virtual Object {
public:
    double pLoginTimeMark = 0;
    bool pManualLogout = false;
};

/// The one entry of the game into the social platform client: it builds the client's parts, turns each
/// operation into an action, relays the platform's notifications, new friends and presence changes as signals,
/// and exposes the friend list, the profile cache, the conversations and the session.
class MingleronHandler final : public INotificationListener, public INewFriendListener {
public:
    using FriendList = std::vector<Ref<IFriend>>;
    using ProfileCallback = Callback<void(const Ref<IFriend>&)>;
    using RestFailure = Callback<void(const Ref<RestError>&)>;

    MingleronHandler();

    /// The game's facade: the one of the social service; null before the services exist.
    static Ref<MingleronHandler> Current();

    /// The platform's application key and game id; before `Initialize`.
    void InitializeHalvane(const std::string& appKey, const std::string& gameId);
    /// Builds the client once; a second call is refused with an error and changes nothing.
    void Initialize(const Ref<Stage>& stage, const Ref<ModerationService>& moderation);
    bool isInitialized() const { return mInitialized; }
    const std::string& GetGameId() const { return mGameId; }
    /// Points the session at a country's platform addresses.
    void SetHalvaneURLS(const std::string& halvaneBaseUrl, const std::string& halvaneCdnUrl,
                        const std::string& platform);
    Ref<SocialSession> GetSession() const;
    /// Completes a successful login: the own profile id, the listeners of the broadcaster and the friend list.
    void preProcessLogin();

    void Login(const std::string& userName, const std::string& password, const std::string& site,
               const std::string& profileId, const std::string& refreshToken, const std::string& accessToken,
               int32_t accessTokenExpiration, const Callback<void(const Ref<SocialSession>&)>& success,
               const Callback<void(const Ref<ErrorResponse>&)>& error);
    /// Signs in with a login handed over by another of the maker's apps: its profile, country and redirect token.
    void RemoteLogin(const std::string& profileId, const std::string& site, const std::string& token,
                     const Callback<void(const Ref<SocialSession>&)>& success,
                     const Callback<void(const Ref<ErrorResponse>&)>& error);
    void RefreshHalvaneToken(const Callback<void()>& success, const Callback<void()>& error);
    /// A redirect token for opening another of the maker's apps signed in; the empty text when none was given.
    void GetRedirectToken(const Callback<void(const std::string&)>& callback);
    /// Every logout through the facade counts as asked for by the game.
    void Logout(const Callback<void()>& callback, bool manualDisconnection = true);
    void setLoginData(const std::string& userName, const std::string& password, const std::string& site);

    Ref<IFriend> GetUserFromCache(const std::string& profileId);
    Ref<FriendFactory> GetFriendsFactory() const { return mFriendFactory; }
    /// Asks the platform for the player's own VIP membership now: the tier (none without membership) and the
    /// seconds left. A failed question reaches `onFailure` alone and leaves the session's membership as it was.
    void GetVipStatus(const Callback<void(const std::optional<std::string>&, double)>& onStatus,
                      const Callback<void()>& onFailure);
    /// Loads a profile's VIP membership and answers with the profile, also when the loading fails; one already
    /// loaded answers at once.
    void LoadVipForUser(const Ref<IFriend>& profile, const ProfileCallback& callback);
    /// Loads a profile's pictures in one of the maker's games and answers with the profile, also on a failure.
    void LoadSnapshotForUser(const Ref<IFriend>& profile, const std::string& expectedGameId,
                             const ProfileCallback& callback);
    /// One page of the friend requests that the player sent (`own`) or received; a failure hears null.
    void GetRelationshipRequestS(const Callback<void(const std::optional<FriendList>&)>& callback, bool own,
                                 int32_t page, int32_t pageSize);
    void GetUsersByProfileIds(const std::vector<std::string>& ids, const Callback<void()>& callback);
    void GetUsersByProfileIdsFailable(const std::vector<std::string>& ids, const Callback<void()>& callback,
                                      const RestFailure& error);
    void CreateFriendRequest(const Ref<IFriend>& profile, const ProfileCallback& callback,
                             const ProfileCallback& errorCallback);
    void AcceptFriend(const Ref<IFriend>& profile, const ProfileCallback& onSuccess, const ProfileCallback& onError);
    void RejectFriend(const Ref<IFriend>& profile, const ProfileCallback& onSuccess, const ProfileCallback& onError);
    void DeleteFriend(const Ref<IFriend>& profile, const ProfileCallback& callback,
                      const ProfileCallback& errorCallback);
    /// Withdraws a request that the player sent, at once; the platform is told without waiting.
    void DeleteMyFriendRequest(const Ref<IFriend>& profile, const ProfileCallback& callback,
                               const ProfileCallback& errorCallback);
    void BlockFriend(const Ref<IFriend>& blockedUser, const ProfileCallback& callback,
                     const ProfileCallback& errorCallback);
    void UnblockFriend(const Ref<IFriend>& blockedUser, const ProfileCallback& callback,
                       const ProfileCallback& errorCallback);
    /// Profiles whose names begin with the text; the callback hears null when the search fails.
    void SearchFriends(const std::string& text, const Callback<void(const std::optional<FriendList>&)>& callback);

    void GetConversation(const std::string& profileId,
                         const Callback<void(const Ref<HalvaneMsgServiceConversation>&)>& callback);
    void GetOrCreateConversation(const std::string& profileId,
                                 const Callback<void(const Ref<HalvaneMsgServiceConversation>&)>& callback);
    void UpdateConversationCache(const std::string& profileId, const Ref<HalvaneMsgServiceConversation>& conversation);
    Ref<ChatHandler> InitChat(const std::string& friendProfileId,
                              const Ref<HalvaneMsgServiceConversation>& conversation);

    void HalvaneGetUsernameSuggestions(const std::string& culture, const std::string& gameId,
                                       const Callback<void(const Value&)>& success, const RestFailure& error);
    /// The platform's verdict on a new user name: {"valid" bool, "reason"}.
    void HalvaneValidateUserame(const std::string& culture, const std::string& gameId, const std::string& name,
                                const Callback<void(const Value&)>& success, const RestFailure& error);
    void HalvaneCreateAccount(const std::string& userName, const std::string& password, const std::string& region,
                              const std::string& checksum, const std::string& recaptchaToken,
                              const Callback<void(const Value&)>& success, const RestFailure& error,
                              const std::string& wafToken);
    void GetHalvaneReCaptchaToken(const std::string& userName,
                                  const Callback<void(const std::optional<std::string>&)>& success,
                                  const RestFailure& error);
    void SetUserMail(const std::string& mail, bool firstMail, const Callback<void()>& success,
                     const Callback<void()>& error);
    void GetPersonalDetails(const Callback<void(const Value&)>& success, const Callback<void()>& error);
    /// Asks the platform to mail a way to choose a new password to the login of that name and address.
    void ResetPassword(const std::string& userName, const std::string& mail, const std::string& country,
                       const Callback<void()>& success, const Callback<void()>& error);
    /// Where the platform places the player by address; null when it cannot tell. Works before `Initialize`,
    /// once the platform's address is known.
    void GetGeoLocation(const Callback<void(const Value&)>& callback);

    /// The friend list's lists; none before the platform client is signed in.
    std::optional<FriendList> rawFriendList;
    std::optional<FriendList> othersRequests;
    std::optional<FriendList> myRequests;
    std::optional<FriendList> blockedUsers;
    std::optional<FriendList> blockedByUsers;

    void onNotification(const Ref<INotification>& notification) override;
    void onFriendProfileOnlineStatus(const std::string& profileId, const std::string& status) override;
    void onNewFriendLoaded(const Ref<IFriend>& newFriend) override;

    /// The platform ended the session from its side.
    Ref<CustomSignal<>> pLoggedOutFromDLVSignal;
    Ref<CustomSignal<const Ref<IFriend>&>> pProfileBlockedSignal;
    Ref<CustomSignal<const Ref<IFriend>&>> pProfileUnblockedSignal;
    /// A profile blocked or unblocked the player; raised by the social model.
    Ref<CustomSignal<const Ref<IFriend>&>> pBlockedSignal;
    Ref<CustomSignal<const Ref<IFriend>&>> pUnblockedSignal;
    Ref<CustomSignal<const std::string&>> pFriendDeletedSignal;
    Ref<CustomSignal<const Ref<IFriend>&>> pNewFriendSignal;
    /// A profile's presence changed: profile id and status text.
    Ref<CustomSignal<const std::string&, const std::string&>> pFriendOnlineNotification;
    Ref<CustomSignal<const std::string&>> pFriendRequestCreated;
    Ref<CustomSignal<const Ref<INotification>&>> pAllNotificationsSignal;
    /// The count of unread messages changed.
    Ref<CustomSignal<int32_t>> pMessagesCountChanged;
    /// The platform login sequence has finished: "SessionEvent.LOGIN_SUCCESSFUL".
    Ref<CustomSignal<>> pLoginSuccessful;

    /// The parts of the client, for its actions.
    const Ref<CommandsParamsHolder>& commandsParams() const { return mCommandsParamsHolder; }
    const Ref<SessionService>& sessionService() const { return mSessionService; }
    const Ref<FriendService>& friendService() const { return mFriendService; }
    const Ref<tl::FriendList>& friendList() const { return pFriendList; }
    const Ref<FriendListController>& friendListController() const { return mFriendListController; }
    const Ref<NotificationChannel>& notificationChannel() const { return mNotificationChannel; }
    /// Follows the presence of exactly the friends of the friend list.
    void followFriends();
    const Ref<MsgService>& msgService() const { return mMsgService; }
    const Ref<MessagesHandler>& messagesHandler() const { return pMessagesHandler; }
    const Ref<EmailValidationService>& emailValidationService() const { return mEmailValidationService; }
    const Ref<IModerationService>& moderationService() const { return mModerationService; }
    const Ref<HalvaneModerationService>& pHalvaneModerationService() const { return mReports; }

private:
    void prepareLogin();
    void relayNotification(const Ref<INotification>& notification);
    void copyLists();
    template <class Action, class... Args>
    void run(Args&&... args);

    bool mInitialized = false;
    std::string mAppKey;
    std::string mGameId;
    std::string mProfileId;
    std::string mUserName;
    std::string mUserPassword;
    std::string mSite;
    std::string mBaseUrl;
    bool mListening = false;
    Ref<CommandsParamsHolder> mCommandsParamsHolder;
    Ref<FriendFactory> mFriendFactory;
    Ref<SocialSession> mSession;
    Ref<SessionService> mSessionService;
    Ref<FriendService> mFriendService;
    Ref<EmailValidationService> mEmailValidationService;
    Ref<tl::FriendList> pFriendList;
    Ref<FriendListController> mFriendListController;
    Ref<NotificationBroadcaster> mNotificationBroadcaster;
    Ref<NotificationChannel> mNotificationChannel;
    Ref<MsgService> mMsgService;
    Ref<MessagesHandler> pMessagesHandler;
    Ref<ConversationCache> mConversationCache;
    Ref<IModerationService> mModerationService;
    Ref<HalvaneModerationService> mReports;
};

}  // namespace tl
