#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"

namespace tl {

class GameVideoAdValueObject;

/// The base of the advert presenters: shows a rewarded video advert and names the video types it plays.
class GameVideoAds : public virtual Object {
public:
    static constexpr const char* MP4_TYPE = "video/mp4";
    /// The media type of the game's own video format, the only one that the installed editions play.
    static constexpr const char* VIDEOC_TYPE = "video/x-videoc";
    /// The popup layer of the advert popups.
    static constexpr int32_t ADVERT_LAYER = 1;

    /// The base shows nothing.
    virtual void Show(const Ref<GameVideoAdValueObject>& videoAd, const Callback<void()>& onVideoDone);
    virtual std::optional<std::vector<std::string>> GetSupportedVideoFormats() const;
};

}  // namespace tl
