#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/managers/tooltips/BaseTooltip.h"

namespace tl {

class Quad;
class Sprite;
class UserTextBubbleTooltip;

/// The speech over a robot: its chat lines as a stack of bubbles, the newest at the bottom pointing at the
/// speaker, older ones slid up, each given back to its pool once it has faded.
class UserActivityTooltip final : public BaseTooltip {
public:
    static constexpr int32_t PRECREATED_BUBBLES = 5;

    /// `ownerId` is the robot's owner; -1 and below are the game's own characters.
    UserActivityTooltip(const Ref<Pivot3D>& pivot, int32_t ownerId);
    void OnConstructed() override;

    /// Shows a line (an empty one as a blank) below the lines still on display.
    void ShowMessage(const std::string& message, bool isSystemMessage = false);
    void ShowActivity(int32_t activityId);
    void SetActivityVisible(bool value);
    /// Removes every line at once.
    void Clean();

    int32_t messageCount() const { return static_cast<int32_t>(mBubbles.size()); }
    /// The activity shown now; -1 for none.
    int32_t activity() const { return mActivity; }
    /// The activity waiting for the bubbles to go; -1 for none.
    int32_t queuedActivity() const { return mQueuedActivity; }
    bool typingShown() const;

    static constexpr int32_t ACTIVITY_TYPING = 1;
    static constexpr int32_t NO_ACTIVITY = -1;
    static constexpr double TYPING_DISTANCE = 320;
    static constexpr double BUBBLES_DISTANCE = 320;
    static constexpr double TYPING_DOT_RISE = 10;
    static constexpr double TYPING_DOT_STEP_MS = 200;
    static constexpr double TYPING_DOT_STAGGER_MS = 100;

protected:
    void OnInnerUpdate(double time, double delta) override;
    void OnDispose() override;

private:
    void restack();
    void setActivity(int32_t code);
    void buildTypingDots();
    void updateTypingDots(double delta);
    void releaseBubble(const Ref<UserTextBubbleTooltip>& bubble);

    /// Oldest first.
    std::vector<Ref<UserTextBubbleTooltip>> mBubbles;
    Ref<Sprite> mMessages;
    int32_t mOwnerId;
    int32_t mActivity = NO_ACTIVITY;
    int32_t mQueuedActivity = NO_ACTIVITY;
    /// The typing indicator: three dots that bounce in turn, one cycle after another.
    Ref<Sprite> mTyping;
    std::vector<Ref<Quad>> mDots;
    double mTypingCycle = 0;
};

}  // namespace tl
