#pragma once

#include <string>
#include <string_view>

namespace tl {

/// The text of a localisation key in the current locale, or the key itself when the locale has none for it (also
/// before any locale is loaded), so that a finished text passes through unchanged.
std::string localize(std::string_view key);

}  // namespace tl
