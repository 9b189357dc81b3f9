#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class BrowserBaseUserContentDisplayer;
class BrowserUserContentCommentsDisplayer;
class DisplayObject;
class DisplayObjectList;
class DynamicImage;
class GamePostRoundRewardsDisplayer;
class Gesture;
class ITweenable;
class TapGesture;
class TextField;
class TweenTimeline;

/// The base of every mode's post-round screen, in two pages: first the world that was played, its like and its
/// comments under an animated title, then what the round earned with its experience bar. It asks the game server
/// for the round's rewards before it shows; its buttons lead back to the lobby or into another room of the mode.
/// Each mode names the popup and its layout and adds its own parts.
class GamePostRoundPopup : public BasePopup {
public:
    static constexpr const char* TITLE_PICTURE_PREFIX = "big_asset.titles.post_battle_text_effect_finish_";
    static constexpr double ICON_BOB_AMPLITUDE = 20;
    static constexpr double ICON_BOB_SPEED = 0.005;
    static constexpr double PANEL_GAP = 10;
    static constexpr double SLIDE_TIME = 250;
    static constexpr const char* COMMENTS_STAT = "Comments";

    /// The localised title picture for the player's country (the default locale's when it has none).
    static std::string TitlePictureId();

    bool isFullScreen() const override { return true; }
    bool closeAfterBlockerClick() const override { return false; }
    void Enter() override;

    /// The continue button: the rewards page.
    virtual void OnContinueButton(const Ref<BaseButton>& button);
    /// The next-level button: quick play into another room of the mode.
    virtual void OnNextLevel(const Ref<BaseButton>& button);
    void OnBackToLobby(const Ref<BaseButton>& button);
    void OnLike(const Ref<BaseButton>& button);
    void OnComments(const Ref<BaseButton>& button);

    bool exiting() const { return mExiting; }
    const Ref<GamePostRoundRewardsDisplayer>& rewards() const { return mRewards; }

protected:
    void OnComponentsCreated() override;
    void MarkAsLoaded() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnInnerDispose() override;

    /// The slide tweens of the comments panel: the title list, the world and the game information moving aside.
    virtual std::vector<Ref<ITweenable>> GetPanelTweens();
    virtual Ref<ITweenable> CreateTween(const Ref<DisplayObject>& container, double x);
    virtual void ToggleLikeButton(bool visible);
    virtual void ToggleCommentButton(bool visible);

    bool mExiting = false;
    /// The played world's view: its card with the like and comments buttons.
    Ref<DisplayObject> mLevelDisplayerContainer;

private:
    void onRewardsArrived();
    /// Places the title row's items and centres the row on the stage.
    void placeTitleRow();
    void onTitlePictureLoaded();
    void onTapBackQuad(const Ref<Gesture>& gesture);
    void stopSlide();
    void disposeParts();
    void fillWorld();

    Ref<GamePostRoundRewardsDisplayer> mRewards;
    Ref<BrowserBaseUserContentDisplayer> mWorldCard;
    Ref<BrowserUserContentCommentsDisplayer> mComments;
    Ref<TapGesture> mBackQuadTap;
    Ref<TweenTimeline> mSlide;

    Ref<BaseButton> mBackToLobbyButton;
    Ref<BaseButton> mContinueButton;
    Ref<BaseButton> mNextLevelButton;
    Ref<BaseButton> mLikeButton;
    Ref<BaseButton> mCommentsButton;
    Ref<DisplayObject> mGameInformation;
    Ref<DisplayObject> mGameActions;
    Ref<DisplayObjectList> mTitleList;
    Ref<DynamicImage> mTitlePicture;
    Ref<DisplayObject> mLeftIcon;
    Ref<DisplayObject> mRightIcon;
    Ref<TextField> mCommentsCount;
    Ref<DisplayObject> mCommentsBackQuad;
    Ref<DisplayObjectList> mLevelActions;

    double mTitleListX = 0;
    double mWorldX = 0;
    double mGameInformationX = 0;
    double mLeftIconY = 0;
    double mRightIconY = 0;
    double mBobAmplitude = ICON_BOB_AMPLITUDE;
    double mPanelOffset = 0;
};

}  // namespace tl
