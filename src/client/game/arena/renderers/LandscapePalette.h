#pragma once

#include <cstdint>
#include <string_view>

namespace tl {

/// The colours of a landscape theme around a world: its ground and the haze of its distant hills, from the
/// landscape catalogue, with a meadow for a theme that the catalogue does not know.
struct LandscapePalette {
    uint32_t ground = 0x6BBE4B;
    uint32_t haze = 0x89DFFF;

    static LandscapePalette ForTheme(std::string_view theme);
    /// Mixes two colours channel by channel; `amount` 0 gives `from`, 1 gives `to`.
    static uint32_t Mix(uint32_t from, uint32_t to, double amount);
};

}  // namespace tl
