/*
 * Shows what a round earned and plays the experience bar from the state before the round to the
 * present one. Show works backwards from the player's current experience, fills in the texts and
 * hands the ratios to buildAnimation, which strings sounds, bar fills and callbacks into one
 * sequential timeline. The callbacks swap the level labels and the overlapping bars between the
 * fills. Beside the timeline, Update counts the earned amount up frame by frame, so the owner must
 * keep calling it. Showing again, hiding and disposing each stop the timeline first or on their
 * way.
 */
#include "client/game/scenes/game/popups/GamePostRoundRewardsDisplayer.h"

#include <algorithm>

#include "base/Log.h"

#include "base/Numbers.h"
#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"
#include "client/commonui/ui/progressbar/BaseProgressBar.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/UserLevelsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenSteps.h"
#include "client/utils/tween/TweenTimeline.h"
#include "client/valueobjects/catalog/liveops/UserLevelCatalogItemValueObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* NO_LEVEL_TEXT = "-";
constexpr const char* NO_XP_TEXT = "-/-";

/// Moves a progress bar's ratio.
class RatioTween final : public TweenBase {
public:
    // Linear, so that the bar grows at the even pace at which the counter beside it counts.
    static Ref<TweenBase> Of(const Ref<BaseProgressBar>& bar, double from, double to, double duration) {
        return New<RatioTween>()->Tween(bar, from, to, duration, &EasingFunctionLinear::Lerp);
    }

protected:
    void Transform(Object& target, double value) override {
        // The pointer form of the cast gives null for a target that is no progress bar, and such a
        // target is left alone.
        if (auto* bar = dynamic_cast<BaseProgressBar*>(&target)) {
            bar->setRatio(value);
        }
    }
};

Ref<ITweenable> Sound(const Ref<SoundConfig>& sound) {
    return TweenPlaySound::Create()->Play(sound);
}

// The fraction is dropped: 12.7 becomes "+12". The running counter passes through here too and so
// shows whole numbers.
std::string Plus(double amount) {
    return "+" + std::to_string(ToInt32(amount));
}

void SetVisible(const Ref<DisplayObject>& object, bool visible) {
    if (object) {
        object->setVisible(visible);
    }
}

void SetText(const Ref<TextField>& field, const std::string& text) {
    if (field) {
        field->setText(text);
    }
}

}  // namespace

// Only looks the parts up by name. A part that the layout lacks leaves its member null, which
// SetText and SetVisible accept.
GamePostRoundRewardsDisplayer::GamePostRoundRewardsDisplayer(const Ref<DynamicSprite>& layout) {
    const auto find = [&layout](std::string_view name) {
        return layout->GetComponentByName<DisplayObject>(name);
    };
    const auto text = [&layout](std::string_view name) {
        return layout->GetComponentByName<TextField>(name);
    };
    const auto bar = [&layout](std::string_view name) {
        return layout->GetComponentByName<BaseProgressBar>(name);
    };
    mInformation = find("game_rewards_information_container");
    mRows = layout->GetComponentByName<DisplayObjectList>("game_rewards_data_container");
    mRegularRow = find("game_rewards_regular_data");
    mVipRow = find("game_rewards_vip_data");
    mRegularCoinIcon = find("game_rewards_regular_data_soft_reward_icon");
    mRegularCoinText = text("game_rewards_regular_data_soft_reward_text");
    mRegularXpText = text("game_rewards_regular_data_xp_reward_text");
    mVipCoinIcon = find("game_rewards_vip_data_soft_reward_icon");
    mVipCoinText = text("game_rewards_vip_data_soft_reward_text");
    mVipXpText = text("game_rewards_vip_data_xp_reward_text");
    mStartingBar = bar("level_xp_bar_current");
    mEarningBar = bar("level_xp_bar_earning");
    mEarningBackBar = bar("level_xp_bar_earning_back");
    mVipBar = bar("level_xp_bar_vip");
    mPreviousLevelText = text("previous_level_text");
    mNextLevelText = text("next_level_text");
    mCurrentXpText = text("level_current_xp_text");
}

// The share of the way from the level that the experience falls in to the next one. With levels
// starting at 100 and 300, an experience of 150 gives 50 / 200 = 0.25. At the last level there is
// no next row, and the bar counts as full.
double GamePostRoundRewardsDisplayer::RatioWithinLevel(double experience) {
    const Ref<UserLevelsCatalogItemCollection>& levels = CatalogsModel::pUserLevelsCatalog;
    const int32_t level = levels->GetLevelByXp(experience);
    const Ref<UserLevelCatalogItemValueObject> row = levels->GetValueObject(level);
    const Ref<UserLevelCatalogItemValueObject> next = levels->GetValueObject(level + 1);
    if (!row || !next) {
        return 1;
    }
    const int32_t into = ToInt32(experience - row->Xp);
    const int32_t span = ToInt32(next->Xp - row->Xp);
    // Two levels with the same threshold would otherwise divide by zero.
    if (span <= 0) {
        return 1;
    }
    return std::min(1.0, static_cast<double>(into) / span);
}

void GamePostRoundRewardsDisplayer::placeRows(bool vipFirst) {
    // If the list or either row is absent, the layout's own order stays.
    if (!mRows || !mRegularRow || !mVipRow) {
        return;
    }
    // The list places its children in their order: the row that concerns the player comes first.
    const Ref<DisplayObject> first = vipFirst ? mVipRow : mRegularRow;
    const Ref<DisplayObject> second = vipFirst ? mRegularRow : mVipRow;
    mRows->addChildAt(first, 0);
    mRows->addChildAt(second, 1);
    mRows->PlaceItems();
}

void GamePostRoundRewardsDisplayer::showLevels() {
    // The labels follow the level that the animation has reached, not the player's present level;
    // a missing row shows as a dash.
    SetText(mPreviousLevelText, mCurrentLevel ? std::to_string(mCurrentLevel->Level) : NO_LEVEL_TEXT);
    SetText(mNextLevelText, mNextLevel ? std::to_string(mNextLevel->Level) : NO_LEVEL_TEXT);
}

void GamePostRoundRewardsDisplayer::Show() {
    // An older animation would go on changing the same bars and labels while they are set up anew.
    stopAnimation();
    const Ref<GameRoundData>& round = UserSessionHelper::pGame->pGameRoundData;
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<UserLevelsCatalogItemCollection>& levels = CatalogsModel::pUserLevelsCatalog;
    const double coins = round->pEarnedCoins;
    const double xp = round->pEarnedXp;
    const double vipCoins = round->pVipEarnedCoins;
    const double vipXp = round->pVipEarnedXp;
    const bool vip = user && user->Vip && user->Vip->IsVip();
    mExperienceNow = user && user->Progression ? user->Progression->Xp : 0;
    const int32_t levelNow = user && user->Progression ? user->Progression->Level : 0;

    LogInfo("round: the rewards page shows {} coins and {} experience", round->pEarnedCoins, round->pEarnedXp);
    if (mInformation) {
        // Hide leaves the container at alpha 0, so this must be put back for the page to be seen
        // again.
        mInformation->setAlpha(1);
        mInformation->setVisible(true);
    }
    placeRows(vip);
    // A VIP player's bar moves by the VIP amount, anyone else's by the regular one.
    const double gain = vip ? vipXp : xp;
    // The player's experience is taken to hold the gain already. With levels at 100, 300 and 600,
    // an experience of 350 and a gain of 200, the bar starts from 150: one level lower, at a ratio
    // of 0.25. It ends one level up at 50 / 300, about 0.17.
    const double before = mExperienceNow - gain;
    const int32_t levelBefore = levels->GetLevelByXp(before);
    mCurrentLevel = levels->GetValueObject(levelBefore);
    mNextLevel = levels->GetValueObject(levelBefore + 1);
    showLevels();

    SetText(mVipCoinText, Plus(vipCoins));
    SetText(mVipXpText, Plus(vipXp));
    SetText(mRegularCoinText, Plus(coins));
    SetText(mRegularXpText, Plus(xp));
    // A coin amount of zero is hidden together with its icon, while the experience is shown even
    // when it is zero.
    SetVisible(mRegularCoinIcon, coins > 0);
    SetVisible(mRegularCoinText, coins > 0);
    SetVisible(mVipCoinIcon, vipCoins > 0);
    SetVisible(mVipCoinText, vipCoins > 0);

    // Counter and target are made equal, which keeps Update idle unless buildAnimation sets a
    // target. Until then the texts show the full amounts.
    mCounter = 0;
    mCounterTarget = 0;
    mCounterStep = 0;
    // With no level to climb to there is nothing to fill, and the ratios further down are not
    // needed.
    if (!mNextLevel) {
        showLastLevel();
        return;
    }
    const double startRatio = RatioWithinLevel(before);
    // Both bars start at the same ratio, so that the earning bar grows out of the end of the
    // starting one.
    for (const Ref<BaseProgressBar>& bar : {mStartingBar, mEarningBar}) {
        if (bar) {
            bar->setRatio(startRatio);
        }
    }
    SetVisible(mEarningBar, false);
    SetVisible(mEarningBackBar, false);
    SetVisible(mVipBar, false);
    SetVisible(mCurrentXpText, false);
    // The regular gain decides whether anything moves, also for a VIP player.
    if (xp > 0) {
        // The present experience already holds the regular gain, so only the difference is added:
        // 350 with gains of 100 and 150 gives 400. The result is measured against the present
        // level and stops at a full bar if it would pass into the next. Only the animation of a
        // player without VIP uses it.
        const double vipRatio =
            std::min(1.0, levels->GetXpRatioBetweenLevels(mExperienceNow + (vipXp - xp), levelNow, levelNow + 1));
        buildAnimation(gain, startRatio, levelNow - levelBefore, RatioWithinLevel(mExperienceNow), vip, vipRatio);
    }
}

void GamePostRoundRewardsDisplayer::showLastLevel() {
    if (mStartingBar) {
        mStartingBar->setRatio(1);
        mStartingBar->setVisible(true);
    }
    SetVisible(mEarningBar, false);
    SetVisible(mEarningBackBar, false);
    SetVisible(mVipBar, false);
    if (mCurrentXpText) {
        mCurrentXpText->setVisible(true);
        // Set at once to the size at which the animated text ends.
        mCurrentXpText->setScale(XP_TEXT_SCALE);
        mCurrentXpText->setText(NO_XP_TEXT);
    }
}

void GamePostRoundRewardsDisplayer::buildAnimation(double gain, double startRatio, int32_t levelsGained,
                                                   double endRatio, bool vip, double vipRatio) {
    SetVisible(mEarningBar, true);
    mCounter = 0;
    mCounterTarget = gain;
    // The counter runs in the row whose amount moves the bar.
    mCounterText = vip ? mVipXpText : mRegularXpText;
    const auto call = [this](void (GamePostRoundRewardsDisplayer::*method)()) -> Ref<ITweenable> {
        return TweenCallback::Create()->Call(Bind(this, method));
    };
    Ref<TweenTimeline> steps = TweenTimeline::Create()->SetType(TweenTimeline::TYPE_SEQUENTIAL)->SetPrepare(false);
    double filling = 0;
    if (levelsGained > 0) {
        for (int32_t level = 1; level <= levelsGained; ++level) {
            // The first fill goes on from where the bar stood; a later one begins a new level and
            // so starts empty. In the example with one level gained, the loop fills from 0.25 to
            // 1.
            const double from = level == 1 ? startRatio : 0;
            const double to = level == levelsGained && levelsGained > 1 ? endRatio : 1;
            steps->Append(Sound(SoundConfig::XP_BAR_INCREASE()));
            steps->Append(RatioTween::Of(mEarningBar, from, to, FILL_TIME));
            steps->Append(call(&GamePostRoundRewardsDisplayer::OnTweenLevelDone));
            // The starting bar shows progress in the old level and must go once that level is
            // full, which happens just once.
            if (level == 1) {
                steps->Append(call(&GamePostRoundRewardsDisplayer::OnFirstLevelTween));
            }
            filling += FILL_TIME;
        }
    } else {
        steps->Append(Sound(SoundConfig::XP_BAR_INCREASE()));
    }
    // Ends at the player's present ratio. After a level gained it starts from empty, in the
    // example from 0 to about 0.17; without one it goes on from the start ratio.
    steps->Append(RatioTween::Of(mEarningBar, levelsGained > 0 ? 0 : startRatio, endRatio, FILL_TIME));
    steps->Append(call(&GamePostRoundRewardsDisplayer::OnProgressDone));
    filling += FILL_TIME;
    // Spreads the gain over the time of the fills alone. If they last 40 counter frames, a gain of
    // 200 grows by 5 in each Update.
    mCounterStep = gain / (filling / COUNTER_FRAME);
    steps->Append(Sound(SoundConfig::XP_BAR_EARNED()));
    // The back bar, set to the same ratio by OnProgressDone, stays in view while the earning bar
    // fades over it.
    steps->Append(TweenAlpha::Create()->Tween(mEarningBar, 1, 0, FADE_TIME, &EasingFunctionLinear::Lerp));
    steps->Append(call(&GamePostRoundRewardsDisplayer::OnProgressFadeOut));
    if (!vip) {
        // What the round would have given a VIP player.
        steps->Append(call(&GamePostRoundRewardsDisplayer::OnVipTweenPrepare));
        steps->Append(Sound(SoundConfig::XP_BAR_VIP()));
        // Starts where the real gain ended, so that the bar shows just the extra part.
        steps->Append(RatioTween::Of(mVipBar, endRatio, vipRatio, VIP_FILL_TIME));
        steps->Append(
            TweenAlpha::Create()->Tween(mVipBar, 1, VIP_FADE_ALPHA, VIP_FADE_TIME, &EasingFunctionLinear::Lerp));
    }
    steps->Append(call(&GamePostRoundRewardsDisplayer::OnPrepareXpInfo));
    steps->Append(
        Tween2DScale::Create()->Tween(mCurrentXpText, 1, XP_TEXT_SCALE, XP_TEXT_TIME, &EasingFunctionBack::In));
    // Kept in the member before it starts, so that stopAnimation can reach it from the first step
    // on.
    mAnimation = steps;
    mAnimation->Start();
}

void GamePostRoundRewardsDisplayer::OnTweenLevelDone() {
    const Ref<UserLevelsCatalogItemCollection>& levels = CatalogsModel::pUserLevelsCatalog;
    // Moves both labels up by one row. At the last level the lookup has no further row to give,
    // and the next label becomes a dash.
    mCurrentLevel = mNextLevel;
    mNextLevel = mCurrentLevel ? levels->GetValueObject(mCurrentLevel->Level + 1) : nullptr;
    showLevels();
}

void GamePostRoundRewardsDisplayer::OnFirstLevelTween() {
    if (mEarningBar) {
        // The new level begins empty.
        mEarningBar->setRatio(0);
    }
    SetVisible(mStartingBar, false);
}

void GamePostRoundRewardsDisplayer::OnProgressDone() {
    if (mEarningBackBar && mEarningBar) {
        // Copies the ratio that the fill has reached, so that nothing seems to move when the
        // earning bar fades.
        mEarningBackBar->setRatio(mEarningBar->ratio());
        mEarningBackBar->setVisible(true);
    }
}

void GamePostRoundRewardsDisplayer::OnProgressFadeOut() {
    SetVisible(mEarningBackBar, false);
    if (mStartingBar && mEarningBackBar) {
        // The starting bar takes over the final ratio from the back bar hidden just before, and so
        // shows the progress in the present level from here on.
        mStartingBar->setRatio(mEarningBackBar->ratio());
        mStartingBar->setVisible(true);
    }
}

void GamePostRoundRewardsDisplayer::OnVipTweenPrepare() {
    if (mVipBar) {
        mVipBar->setVisible(true);
        // An earlier run may have left the bar at its faded alpha.
        mVipBar->setAlpha(1);
    }
}

void GamePostRoundRewardsDisplayer::OnPrepareXpInfo() {
    if (!mCurrentXpText) {
        return;
    }
    mCurrentXpText->setVisible(true);
    // The scale at which the growing of the text begins, needed when an earlier run left it
    // enlarged.
    mCurrentXpText->setScale(1);
    // The catalogue writes "-/-" itself at the last level.
    mCurrentXpText->setText(CatalogsModel::pUserLevelsCatalog->GetXpDifference(mExperienceNow));
}

void GamePostRoundRewardsDisplayer::Update(double /*time*/, double /*deltaTime*/) {
    // An exact comparison of doubles works here because the minimum below returns the target
    // itself at the end. The step is per call and does not depend on the frame's length.
    if (mCounter == mCounterTarget) {
        return;
    }
    mCounter = std::min(mCounterTarget, mCounter + mCounterStep);
    SetText(mCounterText, Plus(mCounter));
}

void GamePostRoundRewardsDisplayer::Hide() {
    if (mInformation) {
        // Only the alpha is changed; Show sets it back to 1.
        mInformation->setAlpha(0);
    }
    stopAnimation();
}

void GamePostRoundRewardsDisplayer::stopAnimation() {
    if (Ref<TweenTimeline> animation = std::move(mAnimation)) {
        animation->Dispose();
    }
}

void GamePostRoundRewardsDisplayer::Dispose() {
    stopAnimation();
    // With no text field to write to, a late Update changes nothing on the screen, as SetText
    // accepts null.
    mCounterText = nullptr;
    mCurrentLevel = nullptr;
    mNextLevel = nullptr;
}

}  // namespace tl
