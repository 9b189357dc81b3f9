/*
 * Packs colour channels into 32-bit words and takes them apart again, eight bits each with blue
 * lowest.
 */
#pragma once

#include <cstdint>

namespace tl {

/// Colours as 0xAARRGGBB or 0xRRGGBB words.
class Color final {
public:
    // The named colours leave the alpha byte at 0, so getAlpha(WHITE) is 0, not 255. LIME is the
    // full green channel, GREEN about half of it.
    static constexpr uint32_t WHITE = 0xFFFFFF;
    static constexpr uint32_t SILVER = 0xC0C0C0;
    static constexpr uint32_t GRAY = 0x808080;
    static constexpr uint32_t BLACK = 0x000000;
    static constexpr uint32_t RED = 0xFF0000;
    static constexpr uint32_t MAROON = 0x800000;
    static constexpr uint32_t YELLOW = 0xFFFF00;
    static constexpr uint32_t OLIVE = 0x808000;
    static constexpr uint32_t LIME = 0x00FF00;
    static constexpr uint32_t GREEN = 0x008000;
    static constexpr uint32_t AQUA = 0x00FFFF;
    static constexpr uint32_t TEAL = 0x008080;
    static constexpr uint32_t BLUE = 0x0000FF;
    static constexpr uint32_t NAVY = 0x000080;
    static constexpr uint32_t FUCHSIA = 0xFF00FF;
    static constexpr uint32_t PURPLE = 0x800080;

    Color();

    // For 0x80FF0000 the shift leaves 0x80, so the alpha is 128.
    static int32_t getAlpha(uint32_t color) { return static_cast<int32_t>((color >> 24) & 0xFF); }
    static int32_t getRed(uint32_t color) { return static_cast<int32_t>((color >> 16) & 0xFF); }
    static int32_t getGreen(uint32_t color) { return static_cast<int32_t>((color >> 8) & 0xFF); }
    static int32_t getBlue(uint32_t color) { return static_cast<int32_t>(color & 0xFF); }
    /// Not masked: a value above 255 spills into the next channel.
    static uint32_t rgb(uint32_t red, uint32_t green, uint32_t blue) { return (red << 16) | (green << 8) | blue; }
    // argb(255, 0, 128, 255) gives 0xFF0080FF. Channels are not masked here either: a red of 256
    // sets the lowest alpha bit.
    static uint32_t argb(uint32_t alpha, uint32_t red, uint32_t green, uint32_t blue) {
        return (alpha << 24) | (red << 16) | (green << 8) | blue;
    }
};

}  // namespace tl
