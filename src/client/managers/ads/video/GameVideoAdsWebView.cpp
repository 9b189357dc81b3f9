/*
 * Queues the web view popup on the advert layer, with the advert's record and done callback as its
 * parameters. The presenter keeps nothing of the view.
 */
#include "client/managers/ads/video/GameVideoAdsWebView.h"

#include "client/managers/ads/video/popups/GameVideoAdsWebViewPopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/NonePopupTransition.h"

namespace tl {

void GameVideoAdsWebView::Show(const Ref<GameVideoAdValueObject>& videoAd, const Callback<void()>& onVideoDone) {
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<GameVideoAdsWebViewPopup>(),
                                              ClassOf<BasePopupTransition>::Of<NonePopupTransition>(),
                                              GameVideoAdsBasePopup::ParamsOf(videoAd, onVideoDone), ADVERT_LAYER);
}

std::optional<std::vector<std::string>> GameVideoAdsWebView::GetSupportedVideoFormats() const {
    // With this single entry, a document listing an mp4 file first and this type second yields the
    // second.
    return std::vector<std::string>{VIDEOC_TYPE};
}

}  // namespace tl
