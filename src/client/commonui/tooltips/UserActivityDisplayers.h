#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"

namespace tl {

class DisplayObject;
class DynamicImage;
class DynamicScale9Image;
class PlovetteJSONSprite;

/// The indicator over a robot of what its player does while no bubble is up: a speech-bubble-coloured mark,
/// yellow for a VIP player, shown from `Initialize` until `Reset`.
class UserActivityDisplayer : public virtual Object {
public:
    static constexpr double DEFAULT_VISIBLE_DISTANCE = 144;
    static constexpr const char* VIP_BACKGROUND = "speech_bubble_yellow";
    static constexpr const char* VIP_ARROW = "speech_bubble_yellow_arrow";
    static constexpr const char* BACKGROUND = "speech_bubble_blue";
    static constexpr const char* ARROW = "speech_bubble_blue_arrow";

    /// `tooltip`: the activity tooltip whose layout holds the indicator.
    explicit UserActivityDisplayer(const Ref<PlovetteJSONSprite>& tooltip);

    /// Colours the indicator for the player and starts it with the activity code.
    void Initialize(int32_t index, bool vip);
    virtual void Update(double /*time*/, double /*deltaTime*/) {}
    virtual void Reset() {}
    virtual void Dispose();
    /// Shows or hides the whole tooltip, touchable while shown.
    void SetVisible(bool value);

    /// The depth up to which the tooltip shows the indicator.
    double pMinVisibleDistance = DEFAULT_VISIBLE_DISTANCE;

protected:
    virtual void OnInitialize(int32_t /*index*/) {}
    Ref<PlovetteJSONSprite> tooltip() const { return mTooltip.lock(); }

    Ref<DynamicScale9Image> mBackground;
    Ref<DynamicImage> mArrow;

private:
    Weak<PlovetteJSONSprite> mTooltip;
};

/// Three dots that bounce in turn while the player types in the chat.
class UserTypingActivityDisplayer final : public UserActivityDisplayer {
public:
    static constexpr double TYPING_VISIBLE_DISTANCE = 320;
    static constexpr double DOT_RISE = 10;
    static constexpr double DOT_STEP_MS = 200;
    static constexpr double DOT_STAGGER_MS = 100;

    explicit UserTypingActivityDisplayer(const Ref<PlovetteJSONSprite>& tooltip);

    void Update(double time, double deltaTime) override;
    void Reset() override;
    void Dispose() override;
    bool shown() const;

protected:
    void OnInitialize(int32_t index) override;

private:
    /// Where a dot stands at a time of the cycle: out to the base + 10 by turns, then back by turns.
    double dotY(int32_t dot, double cycleTime) const;

    Ref<DisplayObject> mContainer;
    std::vector<Ref<DisplayObject>> mDots;
    double mBaseY = 0;
    /// The time into the running cycle; a finished cycle starts again at the next update.
    double mCycleTime = 0;
};

/// A sleepy "z" over the robot of a player who stepped away.
class UserSleepingActivityDisplayer final : public UserActivityDisplayer {
public:
    explicit UserSleepingActivityDisplayer(const Ref<PlovetteJSONSprite>& tooltip);
    void Reset() override;

protected:
    void OnInitialize(int32_t index) override;

private:
    Ref<DisplayObject> mContainer;
};

/// The picture of the screen that a player looks at: the browser, the messages, the vote or the wheel.
class UserActivityBrowsingDisplayer final : public UserActivityDisplayer {
public:
    explicit UserActivityBrowsingDisplayer(const Ref<PlovetteJSONSprite>& tooltip);
    void Reset() override;
    /// The picture of a code's screen.
    static const char* IconOf(int32_t index);

protected:
    void OnInitialize(int32_t index) override;

private:
    Ref<DisplayObject> mContainer;
    Ref<DynamicImage> mIcon;
};

}  // namespace tl
