#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "client/managers/tooltips/BaseTooltip.h"

namespace tl {

class IFriend;
class RobotAvatar;
class Sprite;
class UserActivityDisplayer;
class UserTextBubbleTooltip;

/// The speech over a robot: its chat lines as a stack of bubbles, the newest at the bottom pointing at the
/// speaker, older ones slid up, each given back to its pool once it has faded; and, while no bubble is up, the
/// indicator of what its player does (typing, sleeping, looking at one of the game's screens).
class UserActivityTooltip final : public BaseTooltip {
public:
    static constexpr const char* LAYOUT = "chat_room_text_bubble_json_sprite";
    static constexpr int32_t PRECREATED_BUBBLES = 5;
    static constexpr int32_t ACTIVITY_TYPING = 1;
    static constexpr int32_t NO_ACTIVITY = -1;
    static constexpr double BUBBLES_DISTANCE = 320;
    /// How far the indicators stand above the anchor of the own robot and of everyone else's, before scaling.
    static constexpr double OWN_CONTENT_Y = 32;
    static constexpr double OTHERS_CONTENT_Y = -62;

    /// `ownerId` is the robot's owner; -1 and below are the game's own characters.
    UserActivityTooltip(const Ref<Pivot3D>& pivot, int32_t ownerId);
    void OnConstructed() override;
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    /// Shows a line (an empty one as a blank) below the lines still on display.
    void ShowMessage(const std::string& message, bool isSystemMessage = false);
    /// Shows the indicator of an activity code, at once or when the last bubble has gone.
    void ShowActivity(int32_t activityId);
    void SetActivityVisible(bool value);
    /// Removes every line at once.
    void Clean();

    int32_t messageCount() const { return static_cast<int32_t>(mBubbles.size()); }
    /// The bubbles on display, oldest first.
    const std::vector<Ref<UserTextBubbleTooltip>>& bubbles() const { return mBubbles; }
    /// The activity code shown now; -1 for none.
    int32_t activity() const { return mActivity; }
    /// The activity waiting for the bubbles to go; -1 for none.
    int32_t queuedActivity() const { return mQueuedActivity; }
    /// The indicator shown now, or null.
    const Ref<UserActivityDisplayer>& currentDisplayer() const { return mCurrent; }
    bool typingShown() const;
    bool vip() const { return mVip; }
    /// The bubbles on display, on the stage; none without any.
    std::optional<Rectangle> readingBox() override;
    /// Raises the bubbles and the indicator above what the shown tooltips on the same anchor (the robot's name tag)
    /// reach above it: a battle's tag stands on the anchor, while the lobby's hangs below it and changes nothing.
    void StandAboveTags(const std::vector<Ref<BaseTooltip>>& tooltips);

protected:
    void OnComponentsCreated() override;
    void OnInnerUpdate(double time, double delta) override;
    void OnDispose() override;

private:
    void restack();
    /// How far, in this tooltip's own units, the other shown tooltips on its anchor reach above it.
    double tagsReach(const std::vector<Ref<BaseTooltip>>& tooltips) const;
    /// The indicator's place: its own, or above the tags when they reach higher.
    double indicatorY() const;
    void setActivity(int32_t code);
    void releaseBubble(const Ref<UserTextBubbleTooltip>& bubble);
    void createDisplayers();
    void followMembership(const Ref<RobotAvatar>& robot);
    void onOwnMembershipChanged();
    void onMembershipLoaded(const Ref<IFriend>& profile);

    /// Oldest first.
    std::vector<Ref<UserTextBubbleTooltip>> mBubbles;
    Ref<Sprite> mMessages;
    Ref<DisplayObject> mContent;
    /// Where the indicator stands with no tag above the anchor, and what the tags reached at the last look.
    double mContentY = 0;
    double mTagsReach = 0;
    int32_t mOwnerId;
    int32_t mActivity = NO_ACTIVITY;
    int32_t mQueuedActivity = NO_ACTIVITY;
    /// By main activity.
    std::map<int32_t, Ref<UserActivityDisplayer>> mDisplayers;
    Ref<UserActivityDisplayer> mCurrent;
    bool mVip = false;
    bool mNonPlayer = false;
    std::string mProfileId;
    Callback<void()> mOnOwnMembershipChanged;
    bool mDisposed = false;
};

}  // namespace tl
