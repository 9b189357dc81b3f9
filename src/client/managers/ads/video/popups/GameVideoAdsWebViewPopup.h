#pragma once

#include "client/managers/ads/video/popups/GameVideoAdsDevicePopup.h"
#include "client/utils/video/EmbeddedVideoPage.h"

namespace tl {

class EmbeddedVideoView;

/// The advert popup of the mobile editions with an embedded web view: the advert's media file plays in the game's
/// video page inside the view, over the popup's screen, and the page's reports drive the showing. The VAST document,
/// its tracking and the click-through are the device popup's.
class GameVideoAdsWebViewPopup final : public GameVideoAdsDevicePopup {
public:
    std::string popupName() const override { return "GameVideoAdsWebViewPopup"; }

protected:
    void StartVideoRequest(const std::string& address, const std::string& type) override;
    double GetVideoDuration() override { return mLength; }
    double GetVideoRemainingTime() override { return mLeft; }
    void OnDeactivate() override;
    void OnActivate() override;
    void OnInnerDispose() override;

private:
    void onPageMessage(const EmbeddedVideoPage::Message& message);
    void onPageFailed();

    Ref<EmbeddedVideoView> mView;
    // The page's latest time update, in seconds.
    double mLength = 0;
    double mLeft = 0;
};

}  // namespace tl
