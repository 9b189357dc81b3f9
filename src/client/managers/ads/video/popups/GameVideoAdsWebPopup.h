#pragma once

#include <string_view>

#include "client/managers/ads/video/popups/GameVideoAdsBasePopup.h"
#include "platform/HostingPage.h"

namespace tl {

/// The advert popup of the browser edition: the hosting page plays the advert over the popup's screen, through its
/// advert manager for a network advert or its simple player for a direct video, and reports back through the
/// callbacks that the popup exposes to it. The page does its own tracking.
class GameVideoAdsWebPopup final : public GameVideoAdsBasePopup {
public:
    std::string popupName() const override { return "GameVideoAdsWebPopup"; }

protected:
    void OnPrepare() override;
    void GetVideoRequest(const std::string& address) override;
    void OnVideoDataLoaded() override;
    void StartVideoRequest(const std::string& address, const std::string& type) override;
    double GetVideoDuration() override;
    double GetVideoRemainingTime() override;
    void OnDeactivate() override;
    void OnActivate() override;
    void OnVideoAdClicked(const std::string& address) override;
    void OnCloseFromBlocker() override;
    void OnInnerDispose() override;

private:
    bool direct() const;
    Value callPage(std::string_view name, const std::vector<Value>& arguments = {});
    void expose(std::string_view name, void (GameVideoAdsWebPopup::*reaction)());
    void placePlayers();
    void onPageStarted();
    void onPageCompleted();
    void onPageError();
    void onPageClicked();
    void onApplicationDeactivated();
    void onApplicationActivated();

    bool mRegistered = false;
};

}  // namespace tl
