#include "client/managers/ads/video/GameVideoAdsWebView.h"

#include "base/NotBuiltYet.h"

namespace tl {

void GameVideoAdsWebView::Show(const Ref<GameVideoAdValueObject>& videoAd, const Callback<void()>& onVideoDone) {
    NotBuiltYet("rewarded video adverts");
}

std::optional<std::vector<std::string>> GameVideoAdsWebView::GetSupportedVideoFormats() const {
    return std::vector<std::string>{VIDEOC_TYPE};
}

}  // namespace tl
