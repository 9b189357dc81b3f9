/*
 * Plays the advert's media file in a video image of the popup's own sprite and turns the image's
 * signals into the base popup's video events. StartVideoRequest subscribes and loads; a finished
 * load centres the picture and reports the start, a failed one reports an error, and the end of
 * the video reports completion. Application switches pause and resume the image.
 */
#include "client/managers/ads/video/popups/GameVideoAdsFallbackPopup.h"

#include "client/commonui/jsonsprite/plovette/images/DynamicVideoImage.h"

namespace tl {

void GameVideoAdsFallbackPopup::OnComponentsCreated() {
    GameVideoAdsDevicePopup::OnComponentsCreated();
    mVideo = GetComponentByName<DynamicVideoImage>(VIDEO_IMAGE);
    if (mVideo) {
        // Taps go through the video to the background, whose tap opens the advertiser's page.
        mVideo->touchable = false;
    }
}

void GameVideoAdsFallbackPopup::StartVideoRequest(const std::string& address, const std::string& /*type*/) {
    // A sprite without the video component cannot play anything, so the popup goes to its error
    // state.
    if (!mVideo) {
        ShowErrorState();
        return;
    }
    enableTap(true);
    // The handlers are added before LoadByUrl, so a result that arrives during that call is not
    // missed.
    mVideo->pVideoCompleted->add(Bind(this, &GameVideoAdsFallbackPopup::onVideoEnded));
    mVideo->loaded()->add(Bind(this, &GameVideoAdsFallbackPopup::onVideoLoaded));
    mVideo->loadError()->add(Bind(this, &GameVideoAdsFallbackPopup::onVideoLoadError));
    mVideo->LoadByUrl(address);
}

void GameVideoAdsFallbackPopup::onVideoLoaded(const Ref<DynamicImage>& /*image*/) {
    const Ref<DynamicVideoImage> video = mVideo;
    if (!video) {
        return;
    }
    // The handler removes itself, so a further load signal cannot report the start twice.
    video->loaded()->remove(Bind(this, &GameVideoAdsFallbackPopup::onVideoLoaded));
    // Centres the picture in its frame: a frame 640 wide with a view 480 wide gives 320 - 240 =
    // 80. A view 800 wide gives -80 and overhangs equally on both sides.
    video->setX(video->forceWidth() / 2 - video->viewWidth() / 2);
    video->setY(video->forceHeight() / 2 - video->viewHeight() / 2);
    OnVideoStarted();
}

void GameVideoAdsFallbackPopup::onVideoLoadError() {
    // All three handlers go first, so a failed video cannot report its end afterwards.
    unsubscribe();
    OnVideoError(0, "the advert's video did not load");
}

void GameVideoAdsFallbackPopup::onVideoEnded() {
    OnVideoCompleted();
}

// The end handler is removed here, not in onVideoEnded, so that it also goes when completion is
// reported by a direct call.
void GameVideoAdsFallbackPopup::OnVideoCompleted() {
    if (mVideo) {
        mVideo->pVideoCompleted->remove(Bind(this, &GameVideoAdsFallbackPopup::onVideoEnded));
    }
    GameVideoAdsDevicePopup::OnVideoCompleted();
}

double GameVideoAdsFallbackPopup::GetVideoDuration() {
    return mVideo ? mVideo->duration() : 0;
}

double GameVideoAdsFallbackPopup::GetVideoRemainingTime() {
    return mVideo ? mVideo->remaining() : 0;
}

void GameVideoAdsFallbackPopup::OnDeactivate() {
    if (mVideo) {
        mVideo->Pause();
    }
    OnVideoPaused();
}

void GameVideoAdsFallbackPopup::OnActivate() {
    if (mVideo) {
        mVideo->Resume();
    }
    OnVideoResumed();
}

void GameVideoAdsFallbackPopup::unsubscribe() {
    if (!mVideo) {
        return;
    }
    mVideo->pVideoCompleted->remove(Bind(this, &GameVideoAdsFallbackPopup::onVideoEnded));
    mVideo->loaded()->remove(Bind(this, &GameVideoAdsFallbackPopup::onVideoLoaded));
    mVideo->loadError()->remove(Bind(this, &GameVideoAdsFallbackPopup::onVideoLoadError));
}

void GameVideoAdsFallbackPopup::OnInnerDispose() {
    // Unsubscribing needs mVideo, so it comes before the member is cleared.
    unsubscribe();
    mVideo = nullptr;
    GameVideoAdsDevicePopup::OnInnerDispose();
}

}  // namespace tl
