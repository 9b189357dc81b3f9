/*
 * Runs the activity bar: the player's picture, name and VIP badge, the request and message
 * counters, the row of friends and the notice bubbles. Signals from the social service and the
 * models either refresh a part of the bar or become friend actions in a queue. OnUpdate() hands
 * the row one action at a time and locks the queue until that action's callback unlocks it,
 * directly or through a bubble that closes. Signals can arrive before the components exist, so the
 * handlers test for them, and OnComponentsCreated() catches up when the user is already
 * initialized.
 */
#include "client/commonui/hud/ActivityBarRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/hud/activitybar/ActivityBarBackground.h"
#include "client/commonui/hud/activitybar/ActivityBarFriendListDisplayer.h"
#include "client/commonui/hud/activitybar/ActivityBarItemRenderer.h"
#include "client/commonui/hud/activitybar/ActivityBarNotificationRenderer.h"
#include "client/commonui/hud/activitybar/FriendAction.h"
#include "client/commonui/hud/activitybar/NotificationPriorities.h"
#include "client/commonui/hud/activitybar/NotificationVMR.h"
#include "client/commonui/popups/FriendRequestPopup.h"
#include "client/commonui/popups/UserProfilePopup.h"
#include "client/commonui/popups/messages/MessagesMainPopup.h"
#include "client/commonui/ui/VipBadgeDisplayer.h"
#include "client/commonui/ui/browser/configuration/specific/BrowserFriendsConfiguration.h"
#include "client/commonui/ui/snapshot/GameUserSnapshotDisplayer.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/KTZNewsCatalogItemCollection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/IFriend.h"
#include "client/social/MingleronHandler.h"
#include "client/social/msgservice/MessagesHandler.h"
#include "client/social/notification/HalvaneNotification.h"
#include "client/utils/BindWeak.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "fingrelcustom/gestures/TapGesture.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

/// The notices that the row plays even without a bubble of their own.
constexpr std::string_view ROW_NOTICES[] = {
    "relationshipCreatedEvent", "relationshipRequestRejectedEvent", "relationshipDeletedEvent", "profileBlockedEvent",
    "profileUnblockedEvent",
};
/// The friends browser's tabs: the friends, and the search for new ones.
constexpr int32_t FRIENDS_TAB = 0;
constexpr int32_t FIND_FRIENDS_TAB = 1;

// Compares whole names, so a type that merely begins with one of them does not match.
bool IsRowNotice(std::string_view type) {
    for (std::string_view notice : ROW_NOTICES) {
        if (notice == type) {
            return true;
        }
    }
    return false;
}

// Null while there is no social service; callers must test the result.
Ref<MingleronHandler> Platform() {
    return ServiceManager::pSocialService ? ServiceManager::pSocialService->handler() : nullptr;
}

}  // namespace

// The height is rounded up to a whole pixel, so a scaled height of 61.2 becomes 62. It is worked
// out once, and the background, the bubbles' anchor and barOffsetY() all use this same value.
ActivityBarRenderer::ActivityBarRenderer()
    : mBarHeight(std::ceil(BAR_HEIGHT * ApplicationStateHandler::ScreenMinScale())),
      mPriorities(New<NotificationPriorities>()) {}

// The flag makes a second call harmless; without it each signal would be subscribed twice and each
// event queued twice. The two callbacks are made before subscribing, because the actions queued by
// the handlers carry them.
void ActivityBarRenderer::Init() {
    if (mInitialized) {
        return;
    }
    mInitialized = true;
    mUnlock = BindWeak(this, &ActivityBarRenderer::unlock);
    mShowBubble = BindWeak(this, &ActivityBarRenderer::showBubble);
    subscribe();
    InitManually();
}

// The handlers are bound weakly, so the signals don't keep the bar alive. A service or model that
// is null here is skipped, and as Init() subscribes once, they must exist before it runs for their
// signals to be heard.
void ActivityBarRenderer::subscribe() {
    if (const Ref<SocialService>& service = ServiceManager::pSocialService) {
        service->pLoginInProcessSignal->add(BindWeak(this, &ActivityBarRenderer::onLoginStarted));
        service->pLoginSignal->add(BindWeak(this, &ActivityBarRenderer::onLogin));
        service->pLogoutSignal->add(BindWeak(this, &ActivityBarRenderer::onLogout));
    }
    if (const Ref<SocialModel>& social = GameModels::pSocialModel) {
        social->pActivityNotificationSignal->add(BindWeak(this, &ActivityBarRenderer::onNotification));
        social->pFriendsChangedSignal->add(BindWeak(this, &ActivityBarRenderer::onFriendsChanged));
        social->pFriendsActionSignal->add(BindWeak(this, &ActivityBarRenderer::onFriendAction));
        social->pPendingMessagesChangedSignal->add(BindWeak(this, &ActivityBarRenderer::onPendingMessages));
    }
    if (const Ref<UserModel>& user = GameModels::pUser) {
        user->InitializedSignal->add(BindWeak(this, &ActivityBarRenderer::onUserInitialized));
        if (user->Vip) {
            user->Vip->Changed->add(BindWeak(this, &ActivityBarRenderer::refreshNameAndVip));
        }
    }
    // The lobby connection refreshes the same things as a VIP change: the name, its colour, the
    // moderator mark, the badge and the background.
    ConnectionController::GetInstance()->pLobbyConnectionChanged->add(
        BindWeak(this, &ActivityBarRenderer::refreshNameAndVip));
}

// Looks the parts up by their names in the layout, so a renamed component comes back null and its
// feature stays quiet. The names here and in the layout must change together.
void ActivityBarRenderer::OnComponentsCreated() {
    mConnectedState = GetComponentByName<Sprite>("connected_to_dlv_state");
    mNotificationContainer = GetComponentByName<Sprite>("notification_container");
    mFriendListContainer = GetComponentByName<Sprite>("friend_list_container");
    mAvatarContainer = GetComponentByName<Sprite>("user_avatar_container");
    mAvatarImage = GetComponentByName<GameUserSnapshotDisplayer>("user_avatar_image");
    mVipBadge = GetComponentByName<VipBadgeDisplayer>("user_vip_icon");
    mName = GetComponentByName<TextField>("user_avatar_name");
    mModeratorText = GetComponentByName<TextField>("user_moderator_text");
    mRequestCounter = GetComponentByName<Sprite>("friends_request_icon_container");
    mRequestText = GetComponentByName<TextField>("friends_requests_text");
    mMessagesCounter = GetComponentByName<Sprite>("new_messages_icon_container");
    mMessagesText = GetComponentByName<TextField>("new_messages_requests_text");
    if (mVipBadge) {
        // The badge only shows the tier here; the bar's own picture is the tap area.
        mVipBadge->clickeable = false;
    }
    if (const Ref<BaseButton> friends = GetComponentByName<BaseButton>("friends_button")) {
        friends->triggeredSignal()->add(Bind(this, &ActivityBarRenderer::onFriendsButton));
    }
    if (const Ref<BaseButton> messages = GetComponentByName<BaseButton>("messages_button")) {
        messages->triggeredSignal()->add(Bind(this, &ActivityBarRenderer::onMessagesButton));
    }
    if (mAvatarContainer) {
        mAvatarTap = New<TapGesture>(Ref<Object>(mAvatarContainer));
        mAvatarTap->gestureRecognizedSignal()->add(Bind(this, &ActivityBarRenderer::onOwnPictureTap));
    }
    const double stageWidth = ApplicationStateHandler::screen ? ApplicationStateHandler::screen->stageWidth : 0;
    if (mNotificationContainer) {
        mNotifications = New<ActivityBarNotificationRenderer>(mNotificationContainer);
    }
    if (mFriendListContainer) {
        // The row gets the width from its container's left edge to the right of the stage: on a
        // stage 1024 wide with the container at 200, that is 824. The tap handler is bound weakly,
        // as the bar owns the row.
        mFriendRow = New<ActivityBarFriendListDisplayer>(mFriendListContainer, stageWidth - mFriendListContainer->x(),
                                                         BindWeak(this, &ActivityBarRenderer::onCellTap));
    }
    mBackground = New<ActivityBarBackground>(stageWidth, mBarHeight);
    // Index 0 keeps the background behind the components that the layout has already added.
    addChildAt(mBackground, 0);
    // When the user was initialized before the components were created, ShowConnectedState() had
    // returned early, so the bar is filled here instead.
    if (userInitialized()) {
        ShowConnectedState();
        SetupDefaultFriendList();
    }
}

bool ActivityBarRenderer::userInitialized() const {
    return GameModels::pUser && GameModels::pUser->IsInitialized;
}

// A hidden bar takes no room, so whatever is placed below it can move up.
double ActivityBarRenderer::barOffsetY() {
    return visible() ? mBarHeight : 0;
}

// Platform connection.

void ActivityBarRenderer::onLoginStarted() {
    ShowConnectingState();
}

// Locks the queue and starts the countdown after which the default friends fill the row. Events
// that arrive meanwhile wait in the queue and are dropped when SetupDefaultFriendList() runs, so
// the row starts from the fresh list.
void ActivityBarRenderer::onLogin() {
    if (!userInitialized()) {
        return;
    }
    mLocked = true;
    mDefaultFriendsCountdown = DEFAULT_FRIENDS_DELAY_MS;
    ShowConnectedState();
}

// Logging out of the social service leaves the game's own user in place, so the bar stays in the
// connected state and merely refreshes.
void ActivityBarRenderer::onLogout() {
    if (userInitialized()) {
        ShowConnectedState();
    }
}

void ActivityBarRenderer::onUserInitialized() {
    if (!userInitialized()) {
        return;
    }
    // Drops the previous picture first, since the initialized user may not be the one shown
    // before.
    if (mAvatarImage) {
        mAvatarImage->Clean();
    }
    ShowConnectedState();
}

// Refreshes everything about the player but leaves the friend row and the queue alone; those
// belong to SetupDefaultFriendList(). Before the components are created it does nothing.
void ActivityBarRenderer::ShowConnectedState() {
    if (!hasBeenCreated()) {
        return;
    }
    if (mConnectedState) {
        mConnectedState->setVisible(true);
    }
    LoadUserSnapshot();
    refreshNameAndVip();
    refreshRequestCounter();
    UpdateNewMessagesIcon();
}

// Hides the connected part and resets the row: the queue is emptied, the lock released, and the
// countdown set to -1 so that a refill still pending from an earlier login does not fire.
void ActivityBarRenderer::ShowConnectingState() {
    if (mConnectedState) {
        mConnectedState->setVisible(false);
    }
    dropQueue();
    mLocked = false;
    mDefaultFriendsCountdown = -1;
    if (mFriendRow) {
        mFriendRow->Clean();
    }
}

// Releases the lock set by onLogin() and drops the waiting actions before the row is refilled, so
// they don't play on top of the new list.
void ActivityBarRenderer::SetupDefaultFriendList() {
    mLocked = false;
    dropQueue();
    if (mFriendRow) {
        mFriendRow->AddDefaultOnlineFriends();
    }
}

void ActivityBarRenderer::dropQueue() {
    mQueue.clear();
}

// The player.

void ActivityBarRenderer::LoadUserSnapshot(bool force) {
    if (!userInitialized() || !mAvatarImage) {
        return;
    }
    // Cleaning first makes the displayer start from nothing; without force it is merely asked to
    // show the main user again.
    if (force) {
        mAvatarImage->Clean();
    }
    mAvatarImage->ShowMainUser();
}

void ActivityBarRenderer::refreshNameAndVip() {
    const Ref<UserModel>& user = GameModels::pUser;
    if (!user || !hasBeenCreated()) {
        return;
    }
    // False too when the user has no VIP model, which makes it safe to read the tier below
    // whenever this is true.
    const bool vip = user->Vip && user->Vip->IsVip();
    if (mName) {
        mName->setText(user->UserName);
        mName->setColor(vip ? VIP_NAME_COLOUR : NAME_COLOUR);
    }
    if (mModeratorText) {
        mModeratorText->setVisible(user->IsModerator);
    }
    if (mVipBadge) {
        // Cleaned in both cases, so a tier that has changed or a VIP status that has ended leaves
        // no old badge behind.
        mVipBadge->Clean();
        if (vip) {
            mVipBadge->ShowTier(user->Vip->Tier);
        }
    }
    if (mBackground) {
        mBackground->SetVip(vip);
    }
}

// Counters.

void ActivityBarRenderer::refreshRequestCounter() {
    if (!mRequestCounter) {
        return;
    }
    // Hidden first and shown again just when there are received requests, so a missing social
    // model and an empty list both end with no counter.
    mRequestCounter->setVisible(false);
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    if (social && !social->pOthersRequests.empty()) {
        mRequestCounter->setVisible(true);
        if (mRequestText) {
            mRequestText->setText(std::to_string(social->pOthersRequests.size()));
        }
    }
}

void ActivityBarRenderer::onFriendsChanged() {
    refreshRequestCounter();
}

// Hides the counter, then asks the message service for its count. The result is not used here:
// onPendingMessages() shows the number when the pending messages signal brings it.
void ActivityBarRenderer::UpdateNewMessagesIcon() {
    if (mMessagesCounter) {
        mMessagesCounter->setVisible(false);
    }
    const Ref<MingleronHandler> platform = Platform();
    if (!platform || !userInitialized()) {
        return;
    }
    if (platform->messagesHandler()) {
        platform->messagesHandler()->GetNewMessageServiceNewMessagesCount();
    } else {
        // Without a messages handler there are no messages to count, but unread news still has to
        // appear, so the zero goes through the same sum.
        onPendingMessages(0);
    }
}

void ActivityBarRenderer::onPendingMessages(int32_t count) {
    if (!mMessagesCounter) {
        return;
    }
    const Ref<KTZNewsCatalogItemCollection>& news = CatalogsModel::pKtzNewsCatalogs;
    // The badge covers messages and news together: 2 new messages and 3 unread news items show 5.
    // A total of zero hides it.
    const int32_t total = count + (news ? news->GetUnreadCount() : 0);
    mMessagesCounter->setVisible(total > 0);
    if (total > 0 && mMessagesText) {
        mMessagesText->setText(std::to_string(total));
    }
}

// Reads the number back from the text on screen, and gives no value while the counter is hidden.
// The text must be a number, because std::stoi throws on anything else; refreshRequestCounter()
// writes it with std::to_string.
std::optional<int32_t> ActivityBarRenderer::shownRequestCount() const {
    if (!mRequestCounter || !mRequestCounter->visible() || !mRequestText) {
        return std::nullopt;
    }
    return std::stoi(mRequestText->text());
}

std::optional<int32_t> ActivityBarRenderer::shownMessagesCount() const {
    if (!mMessagesCounter || !mMessagesCounter->visible() || !mMessagesText) {
        return std::nullopt;
    }
    return std::stoi(mMessagesText->text());
}

// Friend events.

void ActivityBarRenderer::onFriendAction(int32_t action, const Ref<IFriend>& profile) {
    if (!profile) {
        return;
    }
    // Events can be out of date by the time they arrive. An accepted request or an arrival counts
    // just while the friend is online, and a departure just while the friend is offline; a "came
    // online" for someone who has left again is ignored.
    const bool arrival =
        action == FriendAction::I_ACCEPTED_FRIEND_REQUEST || action == FriendAction::FRIEND_CAME_ONLINE;
    if ((arrival && !profile->online()) || (action == FriendAction::FRIEND_WENT_OFFLINE && profile->online())) {
        return;
    }
    // The action carries the unlock callback, which must be called once the row has played it, or
    // the queue stays locked.
    enqueue(New<FriendAction>(action, profile, mUnlock));
}

// Keeps the queue within its limit by giving up presence changes first. When it is full, the
// oldest coming or going is removed and the new action joins the end; when it holds no such
// action, the new one is dropped. So waiting notices are not pushed out by later events.
void ActivityBarRenderer::enqueue(const Ref<FriendAction>& action) {
    if (mQueue.size() >= MAX_QUEUED_ACTIONS) {
        const auto presence =
            std::ranges::find_if(mQueue, [](const Ref<FriendAction>& queued) { return queued->IsPresence(); });
        if (presence == mQueue.end()) {
            return;
        }
        mQueue.erase(presence);
    }
    mQueue.push_back(action);
}

void ActivityBarRenderer::onNotification(const Ref<INotification>& notification) {
    if (!notification) {
        return;
    }
    // A request that arrives joins the received ones before its notice comes.
    refreshRequestCounter();
    Ref<INotification> shown = notification;
    std::string type = notification->type;
    // A chat message is ignored while the player is already reading that chat or the open
    // messages. Otherwise its message type replaces the general one for choosing a bubble and its
    // priority, while the notification itself stays the same object.
    if (const auto chat = As<ChatMessageHalvaneNotification>(Ref<Object>(notification))) {
        if (MessagesMainPopup::IsChatOpenWith(chat->profileId) || MessagesMainPopup::IsLookingAtOpenMessages()) {
            return;
        }
        UpdateNewMessagesIcon();
        type = chat->messageType;
    }
    if (const auto platform = As<HalvaneNotificationVMR>(Ref<Object>(notification))) {
        // The game's own notices come as one platform event; their game form says what they are.
        const Ref<NotificationVMR> game = NotificationVMR::Create(platform);
        // A platform event that has no game form says nothing the bar can show.
        if (!game) {
            return;
        }
        shown = game;
        type = game->type;
    }
    // Passes a notice that has a bubble for its type or belongs to the row's own list. The second
    // test uses the notification's own type, which for a chat message differs from the message
    // type in the first.
    if (!mNotifications || (!mNotifications->HasRenderer(type) && !IsRowNotice(shown->type))) {
        return;
    }
    if (!mNotifications->IsCompatibleWithCurrentContext(shown) || !mPriorities->IsAllowed(type)) {
        return;
    }
    // Logged after the checks, so a notice turned away by them does not count as received.
    mPriorities->LogReceived(type);
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    const Ref<IFriend> sender = social ? social->GetUserFromCache(shown->profileId) : nullptr;
    if (sender) {
        // Carries the bubble callback instead of the unlock one: the row plays the action, then
        // showBubble() receives the notification packed in the value, and the queue stays locked
        // until the bubble is done.
        enqueue(
            New<FriendAction>(FriendAction::FRIEND_SENT_NOTIFICATION, sender, mShowBubble, Value(Ref<Object>(shown))));
    }
}

void ActivityBarRenderer::showBubble(const Value& params) {
    const Ref<INotification> notification = params.asObjectOf<INotification>();
    const Ref<ActivityBarItemRenderer> cell =
        notification && mFriendRow ? mFriendRow->GetItem(notification->profileId) : nullptr;
    if (!cell || !mNotifications) {
        // The friend's cell may have left the row by now. With no cell there is no bubble to
        // unlock the queue later, so it must be unlocked here or no further action would play.
        unlock(Value());
        return;
    }
    // The anchor is the middle of the cell at the bar's lower edge, in global coordinates: a cell
    // 80 wide in a bar 62 high gives the local point (40, 62). Both results are rounded down to
    // whole pixels.
    Point anchor = cell->localToGlobal(Point{cell->forceWidth() / 2, mBarHeight});
    anchor.x = std::floor(anchor.x);
    anchor.y = std::floor(anchor.y);
    // Holds the bar weakly, so an open bubble does not keep it alive, and a bubble closed after
    // the bar is gone does nothing.
    const Callback<void()> unlockAfter([weak = Weak<ActivityBarRenderer>(Ref<ActivityBarRenderer>(this))] {
        if (const Ref<ActivityBarRenderer> bar = weak.lock()) {
            bar->unlock(Value());
        }
    });
    mNotifications->OpenNotification(notification, cell->pFriend(), anchor, unlockAfter);
}

// The unused parameter is there to fit the callback type that friend actions take.
void ActivityBarRenderer::unlock(const Value& /*params*/) {
    mLocked = false;
}

Ref<ActivityBarItemRenderer> ActivityBarRenderer::GetFriendItemRenderer(const Ref<IFriend>& profile) const {
    return profile && mFriendRow ? mFriendRow->GetItem(profile->profileId()) : nullptr;
}

void ActivityBarRenderer::OnUpdate(double time, double deltaTime) {
    // Keeps the bar alive until the method ends, since the callbacks run from here could release
    // the last other reference to it.
    Ref<ActivityBarRenderer> self(this);
    mPriorities->Update(deltaTime);
    if (!mLocked && !mQueue.empty() && mFriendRow) {
        // Locked and taken off the queue before the row gets the action. If the row calls back at
        // once, the unlock then stands; locking afterwards would undo it and stall the queue.
        mLocked = true;
        const Ref<FriendAction> next = mQueue.front();
        mQueue.pop_front();
        mFriendRow->OnFriendAction(next);
    }
    // A negative value means no countdown is running. With 20 ms left and a frame of 33 ms the
    // value falls to -13, so it is set back to -1 and the default friends are loaded once.
    if (mDefaultFriendsCountdown >= 0) {
        mDefaultFriendsCountdown -= deltaTime;
        if (mDefaultFriendsCountdown <= 0) {
            mDefaultFriendsCountdown = -1;
            SetupDefaultFriendList();
        }
    }
    // Updated after the queue and the countdown, so an action or a refill from this frame is
    // already in the row.
    if (mFriendRow) {
        mFriendRow->Update(time, deltaTime);
    }
    if (mNotifications) {
        mNotifications->Update(time, deltaTime);
    }
}

// Taps.

void ActivityBarRenderer::onOwnPictureTap(const Ref<Gesture>& /*gesture*/) {
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    if (!user || !user->Halvane || !social) {
        return;
    }
    // The player's own profile is looked up in the social cache, just like a friend's, so the same
    // popup serves both.
    UserProfilePopup::OpenWithFriend(social->GetUserFromCache(user->Halvane->ProfileId));
    Soma::GetInstance()->PlaySound(SoundConfig::DEFAULT_BUTTON_CLICK());
}

// Opens what is most pressing for that friend: a received request first, then unread chat
// messages, and the profile when there is neither. A friend with both a request and messages gets
// the request popup, and the messages stay unread.
void ActivityBarRenderer::onCellTap(const Ref<ItemRenderer>& tapped) {
    const Ref<ActivityBarItemRenderer> cell = As<ActivityBarItemRenderer>(Ref<Object>(tapped));
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    if (!cell || !cell->pFriend() || !social) {
        return;
    }
    const Ref<IFriend> profile = cell->pFriend();
    const std::string profileId = profile->profileId();
    if (mNotifications) {
        // The friend's bubble closes first, whichever popup follows.
        mNotifications->CloseNotification(profileId);
    }
    if (social->HasReceivedARequest(profileId)) {
        FriendRequestPopup::OpenWith(profile);
    } else if (social->GetChatNotificationsAmount(profileId) > 0) {
        // Cleared before the counter is refreshed and the chat opens, so the messages about to be
        // read no longer count as waiting for this friend.
        social->ClearChatNotifications(profileId);
        UpdateNewMessagesIcon();
        MessagesMainPopup::OpenChatWith(profile);
    } else {
        UserProfilePopup::OpenWithFriend(profile);
    }
    // Comes last, after the request or the messages have been dealt with, so the cell is set up
    // from the state the tap left behind.
    cell->SetupLastActivity();
}

void ActivityBarRenderer::onFriendsButton(const Ref<BaseButton>& /*button*/) {
    const Ref<PopupManager>& popups = PopupManager::GetInstance();
    // Iterates over a copy, because RemovePopup() changes the list of active popups during the
    // loop.
    for (const Ref<BasePopup>& popup : std::vector<Ref<BasePopup>>(popups->activePopups())) {
        const Ref<BrowserBasePopup> browser = As<BrowserBasePopup>(Ref<Object>(popup));
        // Closes friends browsers that are already open, and leaves browsers with another
        // configuration alone, so that the new one does not stack on an old one.
        if (browser && As<BrowserFriendsConfiguration>(Ref<Object>(browser->configuration()))) {
            popups->RemovePopup(browser, true);
        }
    }
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    const bool anyone = social && (!social->pFriends.empty() || !social->pOthersRequests.empty());
    // Received requests count as well as friends: a player with one request and no friends still
    // lands on the friends tab. With neither, the search opens.
    BrowserBasePopup::OpenWith(New<BrowserFriendsConfiguration>(nullptr), anyone ? FRIENDS_TAB : FIND_FRIENDS_TAB);
}

void ActivityBarRenderer::onMessagesButton(const Ref<BaseButton>& /*button*/) {
    MessagesMainPopup::Show();
}

// The row, the bubbles and the gesture are helpers the bar created, so it disposes of them itself
// before the base class takes down the sprite. Parts are missing if the components were never
// created, hence the tests.
void ActivityBarRenderer::OnDispose() {
    if (mFriendRow) {
        mFriendRow->Dispose();
    }
    if (mNotifications) {
        mNotifications->Dispose();
    }
    if (mAvatarTap) {
        mAvatarTap->dispose();
    }
    mQueue.clear();
    DynamicSprite::OnDispose();
}

}  // namespace tl
