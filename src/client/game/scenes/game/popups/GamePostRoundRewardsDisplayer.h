#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"

namespace tl {

class BaseProgressBar;
class DisplayObject;
class DisplayObjectList;
class DynamicSprite;
class GameRoundData;
class TextField;
class TweenTimeline;
class UserLevelCatalogItemValueObject;

/// The rewards page of a post-round popup: the coins and experience the round earned, for a regular and for a VIP
/// player, and the experience bar filling from before the round to now, level by level, with a counter of the
/// experience gained.
class GamePostRoundRewardsDisplayer final : public virtual Object {
public:
    static constexpr double FILL_TIME = 1500;
    static constexpr double FADE_TIME = 500;
    static constexpr double VIP_FILL_TIME = 250;
    static constexpr double VIP_FADE_TIME = 1000;
    static constexpr double VIP_FADE_ALPHA = 0.5;
    static constexpr double XP_TEXT_TIME = 250;
    static constexpr double XP_TEXT_SCALE = 0.8;
    /// The counter steps once a frame of about this many ms.
    static constexpr double COUNTER_FRAME = 17;

    /// Builds on the popup's layout; its components are looked up now.
    explicit GamePostRoundRewardsDisplayer(const Ref<DynamicSprite>& layout);

    /// Fills the page from the round data and the player's experience and level now, and starts the animation.
    void Show();
    void Hide();
    void Update(double time, double deltaTime);
    void Dispose();

    /// The ratio of an experience total within its level: the part above the level's threshold over the span to
    /// the next, both cut to whole numbers, at most 1, and 1 at the last level.
    static double RatioWithinLevel(double experience);

    double counter() const { return mCounter; }
    double counterTarget() const { return mCounterTarget; }
    double counterStep() const { return mCounterStep; }
    const Ref<TweenTimeline>& animation() const { return mAnimation; }

private:
    void placeRows(bool vipFirst);
    void showLevels();
    void showLastLevel();
    void buildAnimation(double gain, double startRatio, int32_t levelsGained, double endRatio, bool vip,
                        double vipRatio);
    void OnTweenLevelDone();
    void OnFirstLevelTween();
    void OnProgressDone();
    void OnProgressFadeOut();
    void OnVipTweenPrepare();
    void OnPrepareXpInfo();
    void stopAnimation();

    Ref<DisplayObject> mInformation;
    Ref<DisplayObjectList> mRows;
    Ref<DisplayObject> mRegularRow;
    Ref<DisplayObject> mVipRow;
    Ref<DisplayObject> mRegularCoinIcon;
    Ref<TextField> mRegularCoinText;
    Ref<TextField> mRegularXpText;
    Ref<DisplayObject> mVipCoinIcon;
    Ref<TextField> mVipCoinText;
    Ref<TextField> mVipXpText;
    Ref<BaseProgressBar> mStartingBar;
    Ref<BaseProgressBar> mEarningBar;
    Ref<BaseProgressBar> mEarningBackBar;
    Ref<BaseProgressBar> mVipBar;
    Ref<TextField> mPreviousLevelText;
    Ref<TextField> mNextLevelText;
    Ref<TextField> mCurrentXpText;

    Ref<UserLevelCatalogItemValueObject> mCurrentLevel;
    Ref<UserLevelCatalogItemValueObject> mNextLevel;
    Ref<TweenTimeline> mAnimation;
    double mCounter = 0;
    double mCounterTarget = 0;
    double mCounterStep = 0;
    Ref<TextField> mCounterText;
    double mExperienceNow = 0;
};

}  // namespace tl
