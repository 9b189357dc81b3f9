#pragma once

#include "client/managers/ads/video/GameVideoAds.h"

namespace tl {

/// The advert presenter of the other installed editions.
class GameVideoAdsFallback final : public GameVideoAds {
public:
    void Show(const Ref<GameVideoAdValueObject>& videoAd, const Callback<void()>& onVideoDone) override;
    std::optional<std::vector<std::string>> GetSupportedVideoFormats() const override;
};

}  // namespace tl
