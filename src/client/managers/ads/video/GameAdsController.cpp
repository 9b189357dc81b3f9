/*
 * Settles on one advert presenter for the running edition and forwards advert calls to it. The
 * presenter and the pending callback live in one process-wide state that starts empty. Initialize
 * comes first; the choice itself waits for onDeviceReady, and until then opening an advert does
 * nothing.
 */
#include "client/managers/ads/video/GameAdsController.h"

#include <utility>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/JavascriptHandler.h"
#include "client/config/OSConfig.h"
#include "client/managers/ads/video/GameVideoAds.h"
#include "client/managers/ads/video/GameVideoAdsFallback.h"
#include "client/managers/ads/video/GameVideoAdsWeb.h"
#include "client/managers/ads/video/GameVideoAdsWebView.h"
#include "platform/system/EmbeddedWebView.h"

namespace tl {
namespace {

struct AdsState {
    Ref<GameVideoAds> presenter;
    Callback<void()> callback;
};

AdsState& Ads() {
    // Allocated once and not freed, so static destruction at exit does not release the references
    // in it.
    static auto* state = new AdsState();
    return *state;
}

bool PageCanPlayAdverts() {
    const Ref<JavascriptHandler>& page = ApplicationStateHandler::javascript;
    return page && page->call("isAdsReadyToUse").asBool();
}

bool PlatformOffersWebView() {
    return IEmbeddedWebView::Available();
}

}  // namespace

void GameAdsController::Initialize(const Callback<void()>& callback) {
    Ads().callback = callback;
    pDeviceInfo = New<NativeDeviceInfo>(&GameAdsController::onDeviceReady);
}

void GameAdsController::onDeviceReady() {
    AdsState& state = Ads();
    state.presenter = nullptr;
    if (OSConfig::IsWeb() && PageCanPlayAdverts()) {
        state.presenter = New<GameVideoAdsWeb>();
    } else if (OSConfig::IsRealMobile() && PlatformOffersWebView()) {
        state.presenter = New<GameVideoAdsWebView>();
    } else if (OSConfig::IsRunningAmbrel()) {
        state.presenter = New<GameVideoAdsFallback>();
    }
    // Taken out before it runs: a second ready report finds no callback, and one that calls
    // Initialize again keeps its new one.
    if (Callback<void()> callback = std::exchange(state.callback, nullptr)) {
        callback();
    }
}

void GameAdsController::OpenVideoAd(const Ref<GameVideoAdValueObject>& videoAd, const Callback<void()>& onVideoDone) {
    // The local reference keeps the presenter alive during Show. Without a presenter, onVideoDone
    // is not called.
    if (Ref<GameVideoAds> presenter = Ads().presenter) {
        presenter->Show(videoAd, onVideoDone);
    }
}

std::optional<std::vector<std::string>> GameAdsController::GetSupportedVideoFormats() {
    const Ref<GameVideoAds>& presenter = Ads().presenter;
    return presenter ? presenter->GetSupportedVideoFormats() : std::nullopt;
}

bool GameAdsController::IsVideoAdSupported() {
    return static_cast<bool>(Ads().presenter);
}

bool GameAdsController::IsAdBlockerDetected() {
    // Ask only after the callback of Initialize, because before the choice the presenter is null
    // as well.
    return OSConfig::IsWeb() && !Ads().presenter;
}

const Ref<GameVideoAds>& GameAdsController::presenter() {
    return Ads().presenter;
}

}  // namespace tl
