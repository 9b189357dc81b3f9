#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

class ActivityBarBackground;
class ActivityBarFriendListDisplayer;
class ActivityBarItemRenderer;
class ActivityBarNotificationRenderer;
class BaseButton;
class FriendAction;
class Gesture;
class GameUserSnapshotDisplayer;
class IFriend;
class INotification;
class ItemRenderer;
class NotificationPriorities;
class Sprite;
class TapGesture;
class TextField;
class VipBadgeDisplayer;

/// The strip across the top of the social scenes: the player's face, name and VIP badge, the friends online with
/// their requests and unread chat, the counters of friend requests and of unread messages and news, the bubbles of
/// what friends send, and the buttons to the friends browser and the messages. Friend events play one at a time.
class ActivityBarRenderer final : public DynamicSprite {
public:
    static constexpr const char* LAYOUT = "activity_bar_json_sprite";
    /// The bar's height in reference pixels.
    static constexpr double BAR_HEIGHT = 84;
    /// After a platform login the row waits this long, then shows who is online then.
    static constexpr double DEFAULT_FRIENDS_DELAY_MS = 2000;
    /// The longest queue of friend events; beyond it comings and goings are dropped first.
    static constexpr size_t MAX_QUEUED_ACTIONS = 64;
    static constexpr uint32_t NAME_COLOUR = 0xFFFFFF;
    static constexpr uint32_t VIP_NAME_COLOUR = 0xEDEA05;

    ActivityBarRenderer();

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    void Init();
    /// The vertical space the bar takes: its height while it is shown, else 0.
    double barOffsetY();
    /// The bar's height on this screen.
    double pBarHeight() const { return mBarHeight; }
    /// Shows the signed-in player's own picture once the player model is initialised; `force` clears the old
    /// picture first.
    void LoadUserSnapshot(bool force = false);
    /// While the platform reconnects: hides the connected part, drops queued friend actions and empties the row.
    void ShowConnectingState();
    /// Shows the connected part again with the player's picture, VIP look and counters.
    void ShowConnectedState();
    /// Unlocks friend actions and fills the row with the friends online now.
    void SetupDefaultFriendList();
    /// Asks for the number of unread messages; the counter shows it with the unread news once it comes.
    void UpdateNewMessagesIcon();
    Ref<ActivityBarItemRenderer> GetFriendItemRenderer(const Ref<IFriend>& profile) const;

    const Ref<ActivityBarNotificationRenderer>& pNotificationDisplayer() const { return mNotifications; }
    const Ref<ActivityBarFriendListDisplayer>& friendRow() const { return mFriendRow; }
    size_t queuedActions() const { return mQueue.size(); }
    bool actionsLocked() const { return mLocked; }
    /// The counts shown, or none while a counter is hidden.
    std::optional<int32_t> shownRequestCount() const;
    std::optional<int32_t> shownMessagesCount() const;

protected:
    bool autoInit() const override { return false; }
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void subscribe();
    void onLoginStarted();
    void onLogin();
    void onLogout();
    void onUserInitialized();
    void onFriendsChanged();
    void onFriendAction(int32_t action, const Ref<IFriend>& profile);
    void onNotification(const Ref<INotification>& notification);
    void onPendingMessages(int32_t count);
    void onOwnPictureTap(const Ref<Gesture>& gesture);
    void onCellTap(const Ref<ItemRenderer>& cell);
    void onFriendsButton(const Ref<BaseButton>& button);
    void onMessagesButton(const Ref<BaseButton>& button);
    /// Appends an action; a full queue first gives up its oldest coming or going, else the new action.
    void enqueue(const Ref<FriendAction>& action);
    void unlock(const Value& /*params*/);
    void showBubble(const Value& params);
    void refreshNameAndVip();
    void refreshRequestCounter();
    void dropQueue();
    bool userInitialized() const;

    double mBarHeight = 0;
    bool mInitialized = false;
    Ref<Sprite> mConnectedState;
    Ref<Sprite> mNotificationContainer;
    Ref<Sprite> mFriendListContainer;
    Ref<Sprite> mAvatarContainer;
    Ref<GameUserSnapshotDisplayer> mAvatarImage;
    Ref<VipBadgeDisplayer> mVipBadge;
    Ref<TextField> mName;
    Ref<TextField> mModeratorText;
    Ref<Sprite> mRequestCounter;
    Ref<TextField> mRequestText;
    Ref<Sprite> mMessagesCounter;
    Ref<TextField> mMessagesText;
    Ref<TapGesture> mAvatarTap;
    Ref<ActivityBarBackground> mBackground;
    Ref<ActivityBarFriendListDisplayer> mFriendRow;
    Ref<ActivityBarNotificationRenderer> mNotifications;
    Ref<NotificationPriorities> mPriorities;
    std::deque<Ref<FriendAction>> mQueue;
    bool mLocked = false;
    double mDefaultFriendsCountdown = -1;
    Callback<void(const Value&)> mUnlock;
    Callback<void(const Value&)> mShowBubble;
};

}  // namespace tl
