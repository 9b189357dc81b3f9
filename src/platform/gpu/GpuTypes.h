#pragma once

#include <cstdint>
#include <vector>

namespace tl {

/// Factors of the blend equation: result = source × sourceFactor + destination × destinationFactor.
enum class BlendFactor {
    Zero,
    One,
    SourceColor,
    OneMinusSourceColor,
    SourceAlpha,
    OneMinusSourceAlpha,
    DestinationColor,
    OneMinusDestinationColor,
    DestinationAlpha,
    OneMinusDestinationAlpha,
};

/// Comparisons of the depth and stencil tests.
enum class CompareMode { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };

/// Which triangle faces a setting is for. Front faces are clockwise as the game sees them.
enum class TriangleFace { None, Front, Back, FrontAndBack };

/// What the stencil test does to the stored value.
enum class StencilAction {
    Keep,
    Zero,
    Set,
    IncrementSaturate,
    DecrementSaturate,
    Invert,
    IncrementWrap,
    DecrementWrap
};

/// The layout of one vertex attribute in a vertex buffer of 32-bit values.
enum class VertexFormat { Float1, Float2, Float3, Float4, Bytes4 };

/// Byte order of uploaded pixels: RGBA in memory, or BGRA (the order of native-endian ARGB words on this machine).
enum class PixelLayout { Rgba, Bgra };

/// The channels that a texture keeps: all four, or red and green alone, in half the memory, for a target whose
/// readers read those two. Drawing into the second keeps red and green; it reads back with blue 0 and alpha 1.
enum class TextureChannels { Rgba, RedGreen };

/// Sampling of a texture bound to a sampler.
struct TextureSampling {
    enum class Filter { Nearest, Linear };
    enum class Mip { None, Nearest, Linear };
    enum class Wrap { Clamp, Repeat };
    Filter filter = Filter::Linear;
    Mip mip = Mip::None;
    Wrap wrap = Wrap::Clamp;

    bool operator==(const TextureSampling&) const = default;
};

/// Which buffers `clear` clears.
enum GpuClearMask : uint32_t {
    CLEAR_COLOR = 1,
    CLEAR_DEPTH = 2,
    CLEAR_STENCIL = 4,
    CLEAR_ALL = CLEAR_COLOR | CLEAR_DEPTH | CLEAR_STENCIL,
};

/// A rectangle in pixels of the current render target, y down from its top edge.
struct GpuRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

/// Pixels read back from a render target: rows from the top, four bytes a pixel in R, G, B, A order, with the alpha
/// that was drawn (so premultiplied wherever the drawing was).
struct GpuPixels {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> rgba;

    /// The pixel at (x, y) as 0xRRGGBBAA.
    uint32_t at(int32_t x, int32_t y) const {
        const uint8_t* pixel = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return (uint32_t(pixel[0]) << 24) | (uint32_t(pixel[1]) << 16) | (uint32_t(pixel[2]) << 8) | pixel[3];
    }
};

}  // namespace tl
