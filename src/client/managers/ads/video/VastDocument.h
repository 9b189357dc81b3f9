#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"

namespace tl {

/// An advert network's description of one video advert (VAST), as far as the game plays it: the first media file
/// of a type that the player supports, the click-through page, and the tracking addresses by event. The text
/// comes from outside: it is bounded, and only http and https addresses are taken from it.
class VastDocument final : public virtual Object {
public:
    static constexpr size_t MAX_BYTES = 64 * 1024;

    struct MediaFile {
        std::string url;
        std::string type;
    };

    /// The document of a VAST text; null for a text over `MAX_BYTES`, malformed, or not a VAST document. A
    /// document without an advert has no media file.
    static Ref<VastDocument> Parse(std::string_view text, const std::vector<std::string>& supportedTypes);
    /// Whether the address is an http or https one: the only kind taken from a document.
    static bool IsWebAddress(std::string_view address);

    const std::optional<MediaFile>& mediaFile() const { return mMediaFile; }
    const std::string& clickthroughURL() const { return mClickThrough; }
    /// The addresses of a tracking event ("start", "firstQuartile", ...), or of the clicks ("click").
    const std::vector<std::string>& trackingUrls(std::string_view event) const;

private:
    std::optional<MediaFile> mMediaFile;
    std::string mClickThrough;
    std::map<std::string, std::vector<std::string>, std::less<>> mTracking;
};

}  // namespace tl
