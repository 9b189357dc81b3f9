#pragma once

#include <string>
#include <string_view>

namespace tl {

/// The service platform's country, culture and user-name helpers.
class HalvaneLoginUtils final {
public:
    /// The platform culture of a country, such as "de-DE"; "en-US" for a country it does not know.
    static std::string getCulture(std::string_view country);
};

}  // namespace tl
