/*
 * Queues the web popup on the advert layer, with the advert's record and done callback as its
 * parameters. The presenter keeps nothing of the view.
 */
#include "client/managers/ads/video/GameVideoAdsWeb.h"

#include "client/managers/ads/video/popups/GameVideoAdsWebPopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/NonePopupTransition.h"

namespace tl {

void GameVideoAdsWeb::Show(const Ref<GameVideoAdValueObject>& videoAd, const Callback<void()>& onVideoDone) {
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<GameVideoAdsWebPopup>(),
                                              ClassOf<BasePopupTransition>::Of<NonePopupTransition>(),
                                              GameVideoAdsBasePopup::ParamsOf(videoAd, onVideoDone), ADVERT_LAYER);
}

std::optional<std::vector<std::string>> GameVideoAdsWeb::GetSupportedVideoFormats() const {
    // Types have to match exactly. Their order here gives no preference, since the order of the
    // document's files decides.
    return std::vector<std::string>{MP4_TYPE, "video/x-flv", "application/javascript"};
}

}  // namespace tl
