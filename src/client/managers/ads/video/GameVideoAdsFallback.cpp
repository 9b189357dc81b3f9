/*
 * Queues the fallback popup on the advert layer, with the advert's record and done callback as its
 * parameters. The presenter keeps nothing of the view.
 */
#include "client/managers/ads/video/GameVideoAdsFallback.h"

#include "client/managers/ads/video/popups/GameVideoAdsFallbackPopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/NonePopupTransition.h"

namespace tl {

void GameVideoAdsFallback::Show(const Ref<GameVideoAdValueObject>& videoAd, const Callback<void()>& onVideoDone) {
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<GameVideoAdsFallbackPopup>(),
                                              ClassOf<BasePopupTransition>::Of<NonePopupTransition>(),
                                              GameVideoAdsBasePopup::ParamsOf(videoAd, onVideoDone), ADVERT_LAYER);
}

std::optional<std::vector<std::string>> GameVideoAdsFallback::GetSupportedVideoFormats() const {
    // VastRequest passes this list to VastDocument::Parse, so a document with other types only
    // yields no media file.
    return std::vector<std::string>{VIDEOC_TYPE};
}

}  // namespace tl
