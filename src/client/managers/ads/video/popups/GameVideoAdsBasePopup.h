#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseProgressBar;
class DisplayObjectList;
class GameVideoAdValueObject;
class GameVideoAdsTracker;
class ServerError;
class Spinner;
class TextField;
class VastRequest;

/// A rewarded video advert over the whole game: it plays the advert of one placement, shows what the placement
/// pays, fills its bar as the advert plays and, once the advert has been watched to its end, asks the server for
/// the reward and offers the next advert. Music and sounds are muted while it is up. The subclasses play the
/// advert; this base holds the showing's state.
class GameVideoAdsBasePopup : public BasePopup {
public:
    static constexpr const char* PARAM_PLACEMENT = "Placement";
    static constexpr const char* PARAM_CALLBACK = "Callback";
    static constexpr const char* RESOURCE_ID = "jsonsprite.videorewards.game_video_rewards_base_popup_json_sprite";
    static constexpr const char* LOADING_BAR = "big_asset.ads_loading_bar";
    static constexpr int32_t NO_CLOSE = -1;
    /// After a rewarded view: the next advert's document is in, so the offer follows almost at once.
    static constexpr int32_t NEXT_OFFER_DELAY_MS = 100;
    /// After the last rewarded view, or a refused reward: time for the coins to fly.
    static constexpr int32_t LAST_VIEW_CLOSE_DELAY_MS = 2000;
    static constexpr double QUARTER = 0.25;
    static constexpr double MIDPOINT = 0.5;
    static constexpr double THIRD_QUARTER = 0.75;

    /// The parameters of a showing: the placement record, and the optional callback that replaces the reward.
    static Value ParamsOf(const Ref<GameVideoAdValueObject>& record, const Callback<void()>& onDone);

    std::optional<std::string> resourceId() const override { return std::string(RESOURCE_ID); }
    std::vector<std::string> dynamicDependencies() const override { return {LOADING_BAR}; }
    std::string popupName() const override { return "GameVideoAdsBasePopup"; }
    void OnConstructed() override;
    /// A tap on the blocker closes the popup exactly when the popup takes taps: not while the advert loads, nor
    /// once it has been watched.
    bool closeAfterBlockerClick() const override { return mTakesTaps; }
    void Enter() override;

    bool playing() const { return mPlaying; }
    bool inErrorState() const { return mInError; }
    int32_t closeDelay() const { return mCloseDelay; }
    const Ref<GameVideoAdValueObject>& record() const { return mRecord; }
    const Ref<GameVideoAdsTracker>& tracker() const { return mTracker; }
    const Ref<BaseProgressBar>& progressBar() const { return mProgressBar; }

    virtual void OnVideoStarted();
    virtual void OnVideoPaused();
    virtual void OnVideoResumed();
    virtual void OnVideoCompleted();
    /// Both arguments are only for the log.
    virtual void OnVideoError(int32_t code, const std::string& message);

protected:
    void MarkAsLoaded() override;
    void OnComponentsCreated() override;
    void OnEntered() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnCloseFromBlocker() override;
    void OnInnerDispose() override;

    /// Gets the popup's player ready before the advert is asked for.
    virtual void OnPrepare() {}
    /// Asks for the advert of the placement's address.
    virtual void GetVideoRequest(const std::string& /*address*/) {}
    virtual void OnVideoDataLoaded() {}
    /// Plays a video from its address.
    virtual void StartVideoRequest(const std::string& /*address*/, const std::string& /*type*/) {}
    /// Length and time left, in one unit; 0 when unknown.
    virtual double GetVideoDuration() { return 1; }
    virtual double GetVideoRemainingTime() { return 1; }
    virtual void OnDeactivate() {}
    virtual void OnActivate() {}
    virtual void OnVideoAdClicked(const std::string& /*address*/) {}

    /// The advert cannot be shown: the message shows, and a tap on the blocker closes the popup.
    void ShowErrorState();
    /// Whether the popup takes taps; the popup manager makes every popup on top touchable, so this holds too.
    void setTakesTaps(bool on);

    Ref<GameVideoAdValueObject> mRecord;
    Callback<void()> mDoneCallback;
    Ref<GameVideoAdsTracker> mTracker;
    Ref<DisplayObject> mBackground;
    bool mTracking = false;

private:
    void showRewards();
    void updateProgress();
    void trackQuartile(double ratio);
    void countDownClose(double deltaTime);
    void requestReward();
    void onRewarded(const Value& reply);
    void onRewardRefused(const Ref<ServerError>& error);
    void onNextDocument();
    void muteSounds(bool on);

    Ref<Spinner> mSpinner;
    Ref<TextField> mErrorMessage;
    Ref<BaseProgressBar> mProgressBar;
    Ref<DisplayObjectList> mRewardsList;
    Ref<VastRequest> mNextRequest;
    int32_t mCloseDelay = NO_CLOSE;
    bool mPlaying = false;
    bool mStarted = false;
    bool mInError = false;
    bool mMuted = false;
    bool mGone = false;
    bool mTakesTaps = false;
};

}  // namespace tl
