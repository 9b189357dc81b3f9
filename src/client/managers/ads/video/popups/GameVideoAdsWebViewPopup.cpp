/*
 * Plays an advert's media file in an embedded web view placed over the popup's background, and
 * turns what the page reports into the popup's video events. StartVideoRequest creates the view;
 * its callbacks lead to onPageMessage and onPageFailed, while OnDeactivate and OnActivate post
 * pause and resume the other way. Time updates are kept in two fields that the duration getters
 * return, so both read zero until the first update arrives.
 */
#include "client/managers/ads/video/popups/GameVideoAdsWebViewPopup.h"

#include <utility>

#include "client/utils/video/EmbeddedVideoView.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/display/PlovetteStage.h"

namespace tl {
namespace {

constexpr size_t TIME_LEFT = 0;
constexpr size_t LENGTH = 1;

}  // namespace

void GameVideoAdsWebViewPopup::StartVideoRequest(const std::string& address, const std::string& type) {
    if (!mBackground || !mBackground->stage()) {
        ShowErrorState();
        return;
    }
    enableTap(true);
    // The popup owns the view and the view holds these callbacks, so a strong reference here would
    // form a cycle. A report that comes after the popup is gone is dropped.
    const Weak<GameVideoAdsWebViewPopup> weak{Ref<GameVideoAdsWebViewPopup>(this)};
    mView = New<EmbeddedVideoView>(
        Callback<void(const EmbeddedVideoPage::Message&)>([weak](const EmbeddedVideoPage::Message& message) {
            if (const Ref<GameVideoAdsWebViewPopup> popup = weak.lock()) {
                popup->onPageMessage(message);
            }
        }),
        Callback<void()>([weak] {
            if (const Ref<GameVideoAdsWebViewPopup> popup = weak.lock()) {
                popup->onPageFailed();
            }
        }));
    const Rectangle bounds = mBackground->getBounds(mBackground->stage());
    // The local reference keeps the view alive through Play even if mView is cleared meanwhile.
    Ref<EmbeddedVideoView> view = mView;
    view->Play(address, type, bounds.x, bounds.y, bounds.width, bounds.height);
}

void GameVideoAdsWebViewPopup::onPageMessage(const EmbeddedVideoPage::Message& message) {
    if (message.name == EmbeddedVideoPage::STARTED) {
        OnVideoStarted();
    } else if (message.name == EmbeddedVideoPage::ENDED) {
        OnVideoCompleted();
    } else if (message.name == EmbeddedVideoPage::TIME_UPDATE && message.values.size() > LENGTH) {
        // An update with fewer than two values never gets here, so the previous times stay.
        mLeft = EmbeddedVideoPage::Seconds(message.values[TIME_LEFT]);
        mLength = EmbeddedVideoPage::Seconds(message.values[LENGTH]);
    } else if (message.name == EmbeddedVideoPage::CLICKED) {
        OnAdClicked();
    }
}

void GameVideoAdsWebViewPopup::onPageFailed() {
    OnVideoError(0, "the embedded web view cannot play the advert");
}

void GameVideoAdsWebViewPopup::OnDeactivate() {
    if (mView) {
        mView->Post(EmbeddedVideoPage::PAUSE);
    }
    OnVideoPaused();
}

void GameVideoAdsWebViewPopup::OnActivate() {
    if (mView) {
        mView->Post(EmbeddedVideoPage::RESUME);
    }
    OnVideoResumed();
}

void GameVideoAdsWebViewPopup::OnInnerDispose() {
    // Clearing mView first makes a repeated disposal, or a pause during it, find no view.
    if (Ref<EmbeddedVideoView> view = std::exchange(mView, nullptr)) {
        view->Dispose();
    }
    GameVideoAdsDevicePopup::OnInnerDispose();
}

}  // namespace tl
