/*
 * Gives presenters their defaults: showing neither plays nor calls back, and no formats are named.
 */
#include "client/managers/ads/video/GameVideoAds.h"

namespace tl {

void GameVideoAds::Show(const Ref<GameVideoAdValueObject>& videoAd, const Callback<void()>& onVideoDone) {}

std::optional<std::vector<std::string>> GameVideoAds::GetSupportedVideoFormats() const {
    return std::nullopt;
}

}  // namespace tl
