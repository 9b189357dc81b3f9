#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

/// The text of a localisation key in the current locale, or the key itself when the locale has none for it (also
/// before any locale is loaded), so that a finished text passes through unchanged.
std::string localize(std::string_view key);
/// `localize`, with every "{username}" and "{Username}" replaced by the name and every "{USERNAME}" by the name
/// in capitals.
std::string localizeWithUsername(std::string_view value, std::string_view userName);
/// `localize`, with each "{0}", "{1}" and so on replaced by the parameter of that place.
std::string localizeWithParams(std::string_view key, const std::vector<std::string>& parameters);
/// The number with the current locale's digit groups.
std::string localizeNumber(int32_t value);
/// The same for a whole number beyond the 32-bit range.
std::string localizeDouble(double value);
bool hasLocaleKey(std::string_view text);
/// The key whose text this is, or none.
std::optional<std::string> getLocaleKey(std::string_view text);

}  // namespace tl
