#include "client/managers/ads/video/GameVideoAdsWeb.h"

#include "base/NotBuiltYet.h"

namespace tl {

void GameVideoAdsWeb::Show(const Ref<GameVideoAdValueObject>& videoAd, const Callback<void()>& onVideoDone) {
    NotBuiltYet("rewarded video adverts");
}

std::optional<std::vector<std::string>> GameVideoAdsWeb::GetSupportedVideoFormats() const {
    return std::vector<std::string>{MP4_TYPE, "video/x-flv", "application/javascript"};
}

}  // namespace tl
