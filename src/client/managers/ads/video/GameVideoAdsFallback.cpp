#include "client/managers/ads/video/GameVideoAdsFallback.h"

#include "base/NotBuiltYet.h"

namespace tl {

void GameVideoAdsFallback::Show(const Ref<GameVideoAdValueObject>& videoAd, const Callback<void()>& onVideoDone) {
    NotBuiltYet("rewarded video adverts");
}

std::optional<std::vector<std::string>> GameVideoAdsFallback::GetSupportedVideoFormats() const {
    return std::vector<std::string>{VIDEOC_TYPE};
}

}  // namespace tl
