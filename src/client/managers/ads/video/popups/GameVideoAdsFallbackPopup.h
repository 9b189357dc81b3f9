#pragma once

#include "client/managers/ads/video/popups/GameVideoAdsDevicePopup.h"

namespace tl {

class DynamicImage;
class DynamicVideoImage;

/// The advert popup of the installed editions without an embedded web view: the game plays the advert's media
/// file itself, in a video image inside the popup.
class GameVideoAdsFallbackPopup final : public GameVideoAdsDevicePopup {
public:
    static constexpr const char* FALLBACK_RESOURCE_ID =
        "jsonsprite.videorewards.game_video_rewards_fallback_popup_json_sprite";
    static constexpr const char* VIDEO_IMAGE = "video_image";

    std::optional<std::string> resourceId() const override { return std::string(FALLBACK_RESOURCE_ID); }
    std::vector<std::string> dynamicDependencies() const override { return {RESOURCE_ID, LOADING_BAR}; }
    std::string popupName() const override { return "GameVideoAdsFallbackPopup"; }

    const Ref<DynamicVideoImage>& videoImage() const { return mVideo; }
    void OnVideoCompleted() override;

protected:
    void OnComponentsCreated() override;
    void StartVideoRequest(const std::string& address, const std::string& type) override;
    double GetVideoDuration() override;
    double GetVideoRemainingTime() override;
    void OnDeactivate() override;
    void OnActivate() override;
    void OnInnerDispose() override;

private:
    void onVideoLoaded(const Ref<DynamicImage>& image);
    void onVideoLoadError();
    void onVideoEnded();
    void unsubscribe();

    Ref<DynamicVideoImage> mVideo;
};

}  // namespace tl
