#include "client/social/ApplicationUrls.h"

namespace tl {

// This edition ships without the other products: none of them has a store page, an app or a web address that it
// could open.

std::optional<std::string> ApplicationUrls::getStoreUrl(std::string_view /*productCode*/, bool /*android*/) {
    return std::nullopt;
}

std::optional<std::string> ApplicationUrls::getMobileUrlScheme(std::string_view /*productCode*/) {
    return std::nullopt;
}

std::optional<std::string> ApplicationUrls::getWebUrl(std::string_view /*productCode*/, std::string_view /*country*/) {
    return std::nullopt;
}

}  // namespace tl
