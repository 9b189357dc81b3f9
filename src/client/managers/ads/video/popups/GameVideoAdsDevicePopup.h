#pragma once

#include "client/managers/ads/video/popups/GameVideoAdsBasePopup.h"

namespace tl {

class TapGesture;
class VastDocument;

/// The advert popup of the installed editions: it plays the media file of the placement's VAST document, reports
/// the playing to the document's tracking addresses and opens the advertiser's page on a tap on the video. Its
/// subclasses bring the player.
class GameVideoAdsDevicePopup : public GameVideoAdsBasePopup {
public:
    std::string popupName() const override { return "GameVideoAdsDevicePopup"; }
    void OnConstructed() override;

    const Ref<VastDocument>& document() const { return mDocument; }
    /// A tap on the video: the click is tracked and the advertiser's page opens.
    void OnAdClicked();

protected:
    void OnComponentsCreated() override;
    void OnPrepare() override;
    void GetVideoRequest(const std::string& address) override;
    void OnInnerDispose() override;

    /// Taps on the video count only once it plays.
    void enableTap(bool on);

private:
    void onDocumentLoaded();
    void onApplicationDeactivated();
    void onApplicationActivated();
    void stopListening();

    Ref<VastDocument> mDocument;
    Ref<VastRequest> mRequest;
    Ref<TapGesture> mTap;
    bool mListening = false;
};

}  // namespace tl
