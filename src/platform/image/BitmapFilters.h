#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/image/Bitmap.h"

namespace tl {

// The bitmap filters: each works on a whole bitmap in place and keeps its size. Colour work is done on colours
// that are not premultiplied; blurs work on premultiplied pixels, so that transparent pixels add no colour.

/// A 4 x 5 colour matrix: each row gives red, green, blue and alpha (0 to 255) as a weighted sum of the input's
/// red, green, blue and alpha plus an offset, clamped to 0..255.
struct BitmapColorMatrix {
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    void applyTo(Bitmap& bitmap) const;
};

/// A convolution: the weighted sum of a pixel's neighbourhood, divided, plus a bias, clamped to 0..255. Pixels
/// outside the image repeat the nearest edge pixel.
struct BitmapConvolution {
    int32_t matrixX = 3;
    int32_t matrixY = 3;
    std::vector<double> matrix{0, 0, 0, 0, 1, 0, 0, 0, 0};  // row after row, matrixX x matrixY
    double divisor = 1;                                     // 0 counts as 1
    double bias = 0;
    bool preserveAlpha = true;

    void applyTo(Bitmap& bitmap) const;
};

/// A box blur, repeated `quality` times (three passes come close to a Gaussian). Outside the image is
/// transparent. A blur of 1 pixel or less changes nothing.
struct BitmapBlur {
    double blurX = 4;
    double blurY = 4;
    int32_t quality = 1;

    void applyTo(Bitmap& bitmap) const;
};

/// A glow of one colour around the opaque parts of an image (outer), or in from their edges (inner).
/// `strength` multiplies the blurred coverage; `knockout` leaves only the glow.
struct BitmapGlow {
    Argb color = 0xFF0000;  // the colour; its alpha is `alpha`
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int32_t quality = 1;
    bool inner = false;
    bool knockout = false;

    void applyTo(Bitmap& bitmap) const;
};

/// A shadow of the image's shape, moved by `distance` pixels at `angle` degrees (0 is right, 90 is down).
/// `hideObject` leaves the shadow alone; `inner` and `knockout` are as for the glow.
struct BitmapDropShadow {
    double distance = 4;
    double angle = 45;
    Argb color = 0x000000;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int32_t quality = 1;
    bool inner = false;
    bool knockout = false;
    bool hideObject = false;

    void applyTo(Bitmap& bitmap) const;
};

/// A threshold test: every pixel of the source area whose (colour & mask) passes the comparison with
/// (threshold & mask) becomes `color` in the target; the others are copied from the source when `copySource`
/// is set, else left as they are. Colours are 0xAARRGGBB, not premultiplied.
struct BitmapThreshold {
    enum class Test { Less, LessOrEqual, Greater, GreaterOrEqual, Equal, NotEqual };

    Test test = Test::Equal;
    Argb threshold = 0;
    Argb color = 0;
    uint32_t mask = 0xFFFFFFFFu;
    bool copySource = false;

    /// Returns how many pixels passed.
    int32_t applyTo(Bitmap& target, const Bitmap& source, const PixelRect& sourceRect, int32_t destX,
                    int32_t destY) const;
};

}  // namespace tl
