#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"
#include "plovettecustom/geom/Geometry.h"

namespace tl {

class BaseButton;
class GameInstanceAggregate;
class IFriend;
class INotification;
class Sprite;

/// One bubble under a friend's face in the activity bar: what the friend did, in a line or two, and closing by
/// itself after a while or at a tap. A room invitation's bubble has a join button.
class ActivityBarNotificationBubble final : public DynamicSprite {
public:
    static constexpr const char* LAYOUT = "activity_bar_notification_json_sprite";
    /// A room invitation's bubble: taller, with the join button.
    static constexpr const char* INVITE_LAYOUT = "activity_bar_invite_notification_json_sprite";

    /// `onJoin`, when given, shows the join button and runs at its press.
    ActivityBarNotificationBubble(const Ref<IFriend>& profile, const std::string& text,
                                  Callback<void()> onJoin = nullptr);

    std::optional<std::string> resourceId() const override { return std::string(mOnJoin ? INVITE_LAYOUT : LAYOUT); }
    const Ref<IFriend>& profile() const { return mProfile; }
    const std::string& text() const { return mText; }
    /// The join button once the layout is made; null before, and for bubbles without a room.
    const Ref<BaseButton>& joinButton() const { return mJoinButton; }

protected:
    void OnComponentsCreated() override;

private:
    void onJoinPressed(const Ref<BaseButton>& button);

    Ref<IFriend> mProfile;
    std::string mText;
    Callback<void()> mOnJoin;
    Ref<BaseButton> mJoinButton;
};

/// The bubbles of the activity bar: which notifications have one (a chat message, a friend request, a room
/// invitation), whether one fits what the player is doing, and the one bubble shown at a time.
class ActivityBarNotificationRenderer final : public virtual Object {
public:
    /// How long a bubble stays up unless tapped.
    static constexpr double SHOWN_MS = 5000;
    /// An invitation waits longer: the player may be busy when it comes.
    static constexpr double INVITE_SHOWN_MS = 10000;

    explicit ActivityBarNotificationRenderer(const Ref<Sprite>& container);

    bool HasRenderer(const std::string& type) const;
    bool IsCompatibleWithCurrentContext(const Ref<INotification>& notification) const;
    /// Shows the bubble of the notification pointing at a stage point; `onClosed` runs when it closes, for any
    /// reason. A bubble already up closes first.
    void OpenNotification(const Ref<INotification>& notification, const Ref<IFriend>& profile, const Point& point,
                          const Callback<void()>& onClosed);
    /// Closes the bubble of that profile, when one is up.
    void CloseNotification(const std::string& profileId);
    const Ref<ActivityBarNotificationBubble>& shown() const { return mShown; }
    void Update(double time, double deltaTime);
    void Dispose();

private:
    static std::string TextFor(const Ref<INotification>& notification, const Ref<IFriend>& profile);
    /// Closes the bubble and joins the room of the invitation it showed.
    void joinRoom(const Ref<GameInstanceAggregate>& room);
    void closeShown();

    Ref<Sprite> mContainer;
    Ref<ActivityBarNotificationBubble> mShown;
    Callback<void()> mOnClosed;
    double mShownMs = 0;
    double mShownLimitMs = SHOWN_MS;
};

}  // namespace tl
