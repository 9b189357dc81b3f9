/*
 * Takes one rewarded advert view through its stages. Enter mutes the game and resets the screen,
 * OnEntered checks the record and asks for the video, and the OnVideo methods receive what the
 * player reports. While the video plays, OnUpdate feeds the progress bar and the quartile
 * tracking. A completed view either runs the caller's callback and closes, or asks the lobby
 * server for the reward and closes after a countdown. The flags mPlaying, mStarted and mInError
 * decide which reports count.
 */
#include "client/managers/ads/video/popups/GameVideoAdsBasePopup.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"
#include "client/commonui/popups/PopupCallbackHolder.h"
#include "client/commonui/ui/Spinner.h"
#include "client/commonui/ui/progressbar/BaseProgressBar.h"
#include "client/managers/ads/video/GameVideoAds.h"
#include "client/managers/ads/video/GameVideoAdsTracker.h"
#include "client/managers/ads/video/VastRequest.h"
#include "client/managers/ads/video/popups/GameVideoAdsConfirmationPopup.h"
#include "client/managers/particles/Particle2DManager.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/GameVideoAdItemCollection.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/VideoAdsModel.h"
#include "client/utils/BindWeak.h"
#include "client/utils/errors/ServerError.h"
#include "client/valueobjects/catalog/liveops/SmallLiveOpsCatalogItemValueObjects.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr int32_t SOUND_GROUP_EFFECTS = 0;
constexpr int32_t SOUND_GROUP_MUSIC = 1;
// The fly-up of a rewarded view: one experience star and one coin, whatever the amounts.
constexpr int32_t FLY_UP_XP = 1;
constexpr int32_t FLY_UP_SOFT = 1;
constexpr int32_t FLY_UP_HARD = 0;

// Ties a reward's container and text in the layout to its amount in the record through a pointer
// to member, so another reward needs only another row in the table.
struct RewardEntry {
    const char* container;
    const char* text;
    int32_t GameVideoAdValueObject::*amount;
};

constexpr RewardEntry REWARD_ENTRIES[] = {
    {"xp_currency_container", "xp_currency_text", &GameVideoAdValueObject::Xp},
    {"soft_currency_container", "soft_currency_text", &GameVideoAdValueObject::SoftCurrency},
    {"hard_currency_container", "hard_currency_text", &GameVideoAdValueObject::HardCurrency},
    {"wheel_spin_container", "wheel_spin_text", &GameVideoAdValueObject::WheelSpin},
};

bool PlacementStillAvailable(const Ref<GameVideoAdValueObject>& record) {
    const Ref<GameVideoAdItemCollection>& adverts = CatalogsModel::pVideoAdsCatalog;
    // A missing catalogue counts as not available, which ends the chain of offers.
    return record && record->Placement && adverts && adverts->IsAdAvailable(*record->Placement);
}

}  // namespace

Value GameVideoAdsBasePopup::ParamsOf(const Ref<GameVideoAdValueObject>& record, const Callback<void()>& onDone) {
    Value params = Value::MakeMap();
    params.set(PARAM_PLACEMENT, record ? Value(record) : Value());
    params.set(PARAM_CALLBACK, PopupCallbackHolder<void()>::Wrap(onDone));
    return params;
}

void GameVideoAdsBasePopup::OnConstructed() {
    BasePopup::OnConstructed();
    // Made this early so that the later methods can use the tracker without a null check; it stays
    // silent until it is given a document.
    mTracker = New<GameVideoAdsTracker>();
}

void GameVideoAdsBasePopup::MarkAsLoaded() {
    // Read before the base marks the popup as loaded, so that the record and the callback are in
    // place for what follows.
    mRecord = pParams.get(PARAM_PLACEMENT).asObjectOf<GameVideoAdValueObject>();
    mDoneCallback = PopupCallbackHolder<void()>::Unwrap(pParams.get(PARAM_CALLBACK));
    BasePopup::MarkAsLoaded();
}

void GameVideoAdsBasePopup::OnComponentsCreated() {
    // The methods below test each of these components for null before use; new uses need the same
    // test.
    mBackground = GetComponentByName<DisplayObject>("background");
    mSpinner = GetComponentByName<Spinner>("spinner");
    mErrorMessage = GetComponentByName<TextField>("error_message");
    mProgressBar = GetComponentByName<BaseProgressBar>("progress_bar");
    mRewardsList = GetComponentByName<DisplayObjectList>("rewards_list");
}

void GameVideoAdsBasePopup::Enter() {
    muteSounds(true);
    showRewards();
    if (mProgressBar) {
        mProgressBar->Clean();
    }
    if (mErrorMessage) {
        mErrorMessage->setVisible(false);
    }
    if (mSpinner) {
        mSpinner->setVisible(true);
    }
    // Taps stay off while the advert loads; a started video or the error state turns them on
    // again.
    setTakesTaps(false);
}

void GameVideoAdsBasePopup::showRewards() {
    for (const RewardEntry& entry : REWARD_ENTRIES) {
        const int32_t amount = mRecord ? (*mRecord).*entry.amount : 0;
        if (const Ref<DisplayObject> container = GetComponentByName<DisplayObject>(entry.container)) {
            container->setVisible(amount > 0);
        }
        if (const Ref<TextField> text = GetComponentByName<TextField>(entry.text)) {
            text->setText(std::to_string(amount));
        }
    }
    if (mRewardsList) {
        // Has to follow the loop, which settles the containers that show, and precede the
        // centring, which reads the row's width.
        mRewardsList->PlaceItems();
        // The row stands in the middle under the screen, however many entries show.
        if (const Ref<DisplayObject> panel = GetComponentByName<DisplayObject>("content_background")) {
            // A panel 600 wide and a row 200 wide give 300 - 100 = 200 for x.
            mRewardsList->setX(panel->width() / 2 - mRewardsList->width() / 2);
        }
    }
}

void GameVideoAdsBasePopup::OnEntered() {
    if (!mRecord) {
        ShowErrorState();
        return;
    }
    // Comes before IsValid, so a record with this address plays without that check, and its type
    // is taken to be mp4.
    if (mRecord->FakeAdUrl) {
        OnPrepare();
        StartVideoRequest(*mRecord->FakeAdUrl, GameVideoAds::MP4_TYPE);
        return;
    }
    if (!mRecord->IsValid()) {
        ShowErrorState();
        return;
    }
    const std::string address = mRecord->GetUrl();
    OnPrepare();
    GetVideoRequest(address);
}

void GameVideoAdsBasePopup::ShowErrorState() {
    // From here on, start and resume reports are ignored, so a late one cannot bring back the
    // playing state behind the error message.
    mInError = true;
    mPlaying = false;
    setTakesTaps(true);
    if (mBackground) {
        mBackground->setAlpha(1);
        mBackground->touchable = false;
    }
    if (mSpinner) {
        mSpinner->setVisible(false);
    }
    if (mErrorMessage) {
        mErrorMessage->setVisible(true);
    }
}

void GameVideoAdsBasePopup::OnVideoStarted() {
    if (mInError) {
        return;
    }
    setTakesTaps(true);
    mPlaying = true;
    // Unlike mPlaying, this stays set through pauses and the end; it tells a resume or an end
    // after a real start from one without.
    mStarted = true;
    if (mBackground) {
        mBackground->setAlpha(0);
    }
    if (mSpinner) {
        mSpinner->setVisible(false);
    }
    if (mTracking) {
        mTracker->TrackStart();
    }
}

void GameVideoAdsBasePopup::OnVideoPaused() {
    mPlaying = false;
    if (mTracking) {
        mTracker->TrackVideoPaused();
    }
}

void GameVideoAdsBasePopup::OnVideoResumed() {
    // A resume without a start would set mPlaying, and the end that follows would then count as a
    // watched view.
    if (!mStarted || mInError) {
        return;
    }
    mPlaying = true;
    if (mTracking) {
        mTracker->TrackVideoResumed();
    }
}

void GameVideoAdsBasePopup::setTakesTaps(bool on) {
    mTakesTaps = on;
    touchable = on;
}

void GameVideoAdsBasePopup::OnUpdate(double /*time*/, double deltaTime) {
    // Applied again on each update, so a change made to touchable elsewhere does not outlast the
    // next one.
    touchable = mTakesTaps;
    if (mPlaying) {
        updateProgress();
    }
    if (mCloseDelay != NO_CLOSE) {
        countDownClose(deltaTime);
    }
}

void GameVideoAdsBasePopup::updateProgress() {
    const double duration = GetVideoDuration();
    const double remaining = GetVideoRemainingTime();
    // A zero duration would divide by zero. A zero remaining time leaves the bar as it is;
    // OnVideoCompleted fills it.
    if (duration == 0 || remaining == 0) {
        return;
    }
    // With 12 of 30 seconds left the ratio is 1 - 0.4 = 0.6. The clamp catches a remaining time
    // above the duration: 33 of 30 would give -0.1 and becomes 0.
    const double ratio = std::clamp(1 - remaining / duration, 0.0, 1.0);
    if (mProgressBar) {
        mProgressBar->setRatio(ratio);
    }
    if (mTracking) {
        trackQuartile(ratio);
    }
}

// Reported on every frame in the range; the tracker sends each event once. A long frame can step over a whole
// quarter: the quarters that it passed are reported too, in their order.
void GameVideoAdsBasePopup::trackQuartile(double ratio) {
    if (ratio >= QUARTER) {
        mTracker->TrackQuarter();
    }
    if (ratio >= MIDPOINT) {
        mTracker->TrackMidPoint();
    }
    if (ratio >= THIRD_QUARTER) {
        mTracker->TrackThirdQuarter();
    }
}

void GameVideoAdsBasePopup::countDownClose(double deltaTime) {
    mCloseDelay = ToInt32(mCloseDelay - deltaTime);
    if (mCloseDelay > 0) {
        return;
    }
    // Reset before CloseMe, so that a further update does not close the popup a second time.
    mCloseDelay = NO_CLOSE;
    // Closing may release the last outside reference, and mRecord is still read below.
    Ref<GameVideoAdsBasePopup> self(this);
    CloseMe();
    const Ref<UserModel>& user = GameModels::pUser;
    // The document is checked as well, because the request calls back after a failed load too.
    if (PlacementStillAvailable(mRecord) && user && user->VideoAds->HasVastAt(*mRecord->Placement)) {
        GameVideoAdsConfirmationPopup::OpenWith(mRecord, false);
    }
}

void GameVideoAdsBasePopup::OnVideoCompleted() {
    // Only an end during play counts. The first one clears mPlaying, so a repeated report cannot
    // ask for the reward twice.
    if (!mPlaying) {
        // An end reported before the start is no view: nothing was watched.
        if (!mStarted && !mInError) {
            LogWarn("ads: the advert reported its end before its start");
            ShowErrorState();
        }
        return;
    }
    mPlaying = false;
    if (mProgressBar) {
        mProgressBar->setRatio(1);
    }
    if (mTracking) {
        // The frame that ends the video reports no progress of its own: the quarters come before the end.
        trackQuartile(1);
        mTracker->TrackVideoCompleted();
    }
    setTakesTaps(false);
    // A caller's callback takes the place of the reward request. It is moved out first, so it
    // cannot run again, and the popup is held because the callback may let go of it.
    if (Callback<void()> done = std::exchange(mDoneCallback, nullptr)) {
        Ref<GameVideoAdsBasePopup> self(this);
        done();
        CloseMe();
        return;
    }
    requestReward();
}

void GameVideoAdsBasePopup::requestReward() {
    const Ref<SFSLobbyConnection> lobby = persistentConnection();
    // Without a connection or a placement no reward can be asked for, so the popup goes straight
    // to its closing countdown.
    if (!lobby || !mRecord || !mRecord->Placement) {
        mCloseDelay = LAST_VIEW_CLOSE_DELAY_MS;
        return;
    }
    // A refused reward closes the popup as the last view does, so that it never stays up untouchable and mute.
    lobby->SendExchange(SFSCommand::ACQUIRE_VIDEO_AD_REWARDS, BindWeak(this, &GameVideoAdsBasePopup::onRewarded),
                        BindWeak(this, &GameVideoAdsBasePopup::onRewardRefused),
                        Value::MakeList({Value(*mRecord->Placement)}));
}

void GameVideoAdsBasePopup::onRewarded(const Value& /*reply*/) {
    // The reply can arrive after disposal while something still holds the popup; the components
    // are gone by then.
    if (mGone) {
        return;
    }
    if (mRewardsList) {
        Particle2DManager::GetInstance()->SpawnCurrency(mRewardsList, FLY_UP_XP, FLY_UP_SOFT, FLY_UP_HARD);
    }
    Soma::GetInstance()->PlaySound(SoundConfig::XP_EARNED());
    if (!PlacementStillAvailable(mRecord)) {
        mCloseDelay = LAST_VIEW_CLOSE_DELAY_MS;
        return;
    }
    mNextRequest = New<VastRequest>(Bind(this, &GameVideoAdsBasePopup::onNextDocument));
    // FromVideo may finish at once, and onNextDocument then clears mNextRequest while the request
    // is still running; this reference keeps it alive. The member is set beforehand so that
    // disposal can cancel a pending load.
    Ref<VastRequest> request = mNextRequest;
    request->FromVideo(mRecord);
}

void GameVideoAdsBasePopup::onRewardRefused(const Ref<ServerError>& error) {
    LogWarn("ads: the reward of placement {} was refused ({})",
            mRecord && mRecord->Placement ? *mRecord->Placement : "", error ? error->value : 0);
    if (!mGone) {
        mCloseDelay = LAST_VIEW_CLOSE_DELAY_MS;
    }
}

void GameVideoAdsBasePopup::onNextDocument() {
    mNextRequest = nullptr;
    // Runs after a failed load too; countDownClose then finds out whether there is a document to
    // offer.
    mCloseDelay = NEXT_OFFER_DELAY_MS;
}

void GameVideoAdsBasePopup::OnVideoError(int32_t code, const std::string& message) {
    LogInfo("ads: the advert failed ({}: {})", code, message);
    ShowErrorState();
}

void GameVideoAdsBasePopup::OnCloseFromBlocker() {
    mTracker->TrackClose();
}

void GameVideoAdsBasePopup::muteSounds(bool on) {
    // Acts on a change only, so disposing a popup that is not muting leaves the sound groups as
    // others set them.
    if (mMuted == on) {
        return;
    }
    mMuted = on;
    const Ref<Soma>& sound = Soma::GetInstance();
    sound->SetMuteGroup(SOUND_GROUP_MUSIC, on);
    sound->SetMuteGroup(SOUND_GROUP_EFFECTS, on);
}

void GameVideoAdsBasePopup::OnInnerDispose() {
    // Set first, so that reward replies arriving during or after the teardown leave the popup
    // alone.
    mGone = true;
    if (Ref<VastRequest> request = std::exchange(mNextRequest, nullptr)) {
        request->Dispose();
    }
    // The tracker drops its document here, so a close has to be reported before this point.
    mTracker->Dispose();
    muteSounds(false);
    mDoneCallback = nullptr;
    mBackground = nullptr;
    mSpinner = nullptr;
    mErrorMessage = nullptr;
    mProgressBar = nullptr;
    mRewardsList = nullptr;
}

}  // namespace tl
