#pragma once

#include "backend/core/BackendSettings.h"
#include "backend/core/HttpExchange.h"

namespace tl::backend::http {

/// The local stand-in for the advert network: a VAST document of one linear advert for a placement of the
/// "videoAds" catalogue, the pack's advert video as its media file, a small click-through page, and the tracking
/// addresses, each of whose calls is kept as a row of its view.
struct AdHandlers {
    static constexpr const char* NO_ADS_DOMAIN = "none";
    /// The pack's advert, a ".videoC" file of the compiled content.
    static constexpr const char* ADVERT_VIDEO = "assets/videos/advert_coins.videoC";
    static constexpr const char* MEDIA_TYPE = "video/x-videoc";
    static constexpr size_t MAX_ID_BYTES = 64;

    /// "/ads/vast?placement=&domain=": a VAST 3.0 document; without an advert when the domain is "none" or the
    /// placement is no catalogue's.
    static HttpReply Vast(BackendContext& context, const HttpRequest& request);
    /// "/ads/track/<view>/<event>": 204 for a known view and event, which is kept; 404 otherwise.
    static HttpReply Track(BackendContext& context, const HttpRequest& request);
    /// "/ads/click/<view>": the advertiser's small page.
    static HttpReply Click(BackendContext& context, const HttpRequest& request);
};

}  // namespace tl::backend::http
