#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tl {

/// The addresses of the maker's products: store pages, the URL schemes of installed apps and web addresses by
/// country. A product without an address gives none, and callers treat it as one that cannot be opened.
class ApplicationUrls final {
public:
    static std::optional<std::string> getStoreUrl(std::string_view productCode, bool android);
    static std::optional<std::string> getMobileUrlScheme(std::string_view productCode);
    static std::optional<std::string> getWebUrl(std::string_view productCode, std::string_view country);
};

}  // namespace tl
