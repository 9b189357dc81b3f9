#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tl::backend::http {

/// Where each HTTP service lies below the backend's base address, and the regions that the endpoint file lists.
///
/// The client finds a region's servlets by swapping the first "eu" or "us" in an address, so only the region
/// folders below carry those letters; the base address itself must hold neither.
struct HttpAddresses {
    static constexpr std::string_view GEO_COUNTRY = "/geo/country";
    static constexpr std::string_view APP_SETTINGS = "/app/appsettings.json";
    static constexpr std::string_view ENDPOINT_FOLDER = "/endpoint/";
    static constexpr std::string_view SERVER_INFO = "/clusterstat/serverinfo";
    static constexpr std::string_view CATALOGUE_BUNDLE = "/app/precompiled_catalogs.bin";
    static constexpr std::string_view CDN_FOLDER = "/cdn";
    static constexpr std::string_view VERSIONING_DATA = "/cdn/Content/GetVersioningData";
    static constexpr std::string_view ASSET_VERSION = "6.0";
    static constexpr std::string_view ASSET_FOLDER = "/cdn/6.0/";
    static constexpr std::string_view USER_CONTENT_FOLDER = "/ugc/";
    static constexpr std::string_view PLATFORM_FOLDER = "/halvane/";
    static constexpr std::string_view CONNECTIVITY_FILE = "/connectivity.txt";
    static constexpr std::array<std::string_view, 2> REGIONS = {"eu", "us"};

    /// "http://host:port/eu" for the region "eu".
    static std::string RegionAddress(std::string_view baseAddress, std::string_view region);
    /// The host of a base address, without scheme and port: what the lobby connection connects to.
    static std::string Host(std::string_view baseAddress);
};

}  // namespace tl::backend::http
