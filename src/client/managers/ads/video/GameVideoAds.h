#pragma once

#include "base/Callback.h"
#include <optional>
#include <string>
#include <vector>

namespace tl {

class GameVideoAdValueObject;

/// The base of the advert presenters: shows a rewarded video advert and names the video types it plays.
class GameVideoAds : public virtual Object {
public:
    /// The base shows nothing.
    virtual void Show(const Ref<GameVideoAdValueObject>& videoAd, const Callback<void()>& onVideoDone);
    virtual std::optional<std::vector<std::string>> GetSupportedVideoFormats() const;
};

}  // namespace tl
