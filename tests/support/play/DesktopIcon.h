#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tl::test {

/// The icon that a window offers the desktop for its task bar and window switcher, as the desktop reads it.
struct DesktopIcon {
    int width = 0;
    int height = 0;
    /// Rows from the top, each pixel 0xAARRGGBB, not premultiplied.
    std::vector<uint32_t> pixels;

    uint32_t pixel(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

/// The first icon of the window `window` (its id, in decimal) on the X display `display`; none when it offers none.
std::optional<DesktopIcon> ReadDesktopIcon(const std::string& display, const std::string& window);

}  // namespace tl::test
