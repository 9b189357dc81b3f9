/*
 * Reduces a VAST text to one media file, one click page and the tracking addresses by event name.
 * Parse takes them all from a single linear creative, and each address goes through VastAddressOf,
 * which trims it and drops what is not http or https. Null means an unusable text; a document
 * without a media file means that there is nothing to play.
 */
#include "client/managers/ads/video/VastDocument.h"

#include <algorithm>
#include <cctype>

#include "base/Xml.h"

namespace tl {
namespace {

constexpr std::string_view VAST_CLICK_EVENT = "click";
constexpr std::string_view VAST_BLANKS = " \t\r\n";

std::string VastTrimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(VAST_BLANKS);
    if (first == std::string_view::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(VAST_BLANKS);
    // Both ends are inclusive, hence the + 1: " ab " gives first 1, last 2 and a length of 2.
    return std::string(text.substr(first, last - first + 1));
}

/// The element's address when it is a web one, else empty.
std::string VastAddressOf(const XmlElement& element) {
    std::string address = VastTrimmed(element.text());
    return VastDocument::IsWebAddress(address) ? address : std::string();
}

/// The first linear creative of the first advert that is described in full ("InLine"), or null.
const XmlElement* VastFirstLinear(const XmlElement& root) {
    for (const XmlElement* ad : root.childrenNamed("Ad")) {
        const XmlElement* inLine = ad->child("InLine");
        const XmlElement* creatives = inLine ? inLine->child("Creatives") : nullptr;
        // An advert without these elements is passed over, so a later one can still serve.
        if (!creatives) {
            continue;
        }
        for (const XmlElement* creative : creatives->childrenNamed("Creative")) {
            if (const XmlElement* linear = creative->child("Linear")) {
                return linear;
            }
        }
    }
    return nullptr;
}

}  // namespace

bool VastDocument::IsWebAddress(std::string_view address) {
    const auto startsWith = [address](std::string_view scheme) {
        return address.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), address.begin(), [](char a, char b) {
                   return a == static_cast<char>(std::tolower(static_cast<unsigned char>(b)));
               });
    };
    return startsWith("http://") || startsWith("https://");
}

Ref<VastDocument> VastDocument::Parse(std::string_view text, const std::vector<std::string>& supportedTypes) {
    // Checked before parsing, so an oversized text costs no parse; exactly MAX_BYTES still passes.
    if (text.size() > MAX_BYTES) {
        return nullptr;
    }
    Result<XmlElement> parsed = ParseXml(text);
    if (!parsed.ok() || parsed.value().name() != "VAST") {
        return nullptr;
    }
    auto document = New<VastDocument>();
    const XmlElement* linear = VastFirstLinear(parsed.value());
    if (!linear) {
        return document;
    }
    if (const XmlElement* files = linear->child("MediaFiles")) {
        for (const XmlElement* file : files->childrenNamed("MediaFile")) {
            const std::string type = file->attribute("type");
            const std::string address = VastAddressOf(*file);
            const bool supported =
                std::find(supportedTypes.begin(), supportedTypes.end(), type) != supportedTypes.end();
            // The first file that meets both conditions wins. A supported type with an unusable
            // address does not end the search.
            if (supported && !address.empty()) {
                document->mMediaFile = MediaFile{address, type};
                break;
            }
        }
    }
    if (const XmlElement* events = linear->child("TrackingEvents")) {
        for (const XmlElement* tracking : events->childrenNamed("Tracking")) {
            if (std::string address = VastAddressOf(*tracking); !address.empty()) {
                document->mTracking[tracking->attribute("event")].push_back(std::move(address));
            }
        }
    }
    if (const XmlElement* clicks = linear->child("VideoClicks")) {
        if (const XmlElement* through = clicks->child("ClickThrough")) {
            document->mClickThrough = VastAddressOf(*through);
        }
        for (const XmlElement* tracking : clicks->childrenNamed("ClickTracking")) {
            if (std::string address = VastAddressOf(*tracking); !address.empty()) {
                // Click addresses share the event map under "click", which is the name that
                // GameVideoAdsTracker asks for.
                document->mTracking[std::string(VAST_CLICK_EVENT)].push_back(std::move(address));
            }
        }
    }
    return document;
}

const std::vector<std::string>& VastDocument::trackingUrls(std::string_view event) const {
    // Static, so that the reference returned for an unknown event stays valid after the call.
    static const std::vector<std::string> none;
    const auto found = mTracking.find(event);
    return found == mTracking.end() ? none : found->second;
}

}  // namespace tl
