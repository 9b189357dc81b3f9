#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"

namespace tl {

class GameVideoAds;
class GameVideoAdValueObject;
class NativeDeviceInfo;

/// Chooses the presenter of rewarded video adverts for the edition and answers whether adverts can be shown.
class GameAdsController final {
public:
    static inline Ref<NativeDeviceInfo> pDeviceInfo;

    /// Builds the device information and, once it is ready, chooses the presenter; then calls `callback` once.
    static void Initialize(const Callback<void()>& callback);
    static void OpenVideoAd(const Ref<GameVideoAdValueObject>& videoAd, const Callback<void()>& onVideoDone = nullptr);
    static std::optional<std::vector<std::string>> GetSupportedVideoFormats();
    static bool IsVideoAdSupported();
    /// In the browser edition, no presenter means that the page blocks adverts.
    static bool IsAdBlockerDetected();
    static const Ref<GameVideoAds>& presenter();

private:
    static void onDeviceReady();
};

}  // namespace tl
