/*
 * Runs the bitmap filters over tiny pictures and compares chosen pixels with values that can be
 * worked out by hand. The filters change the bitmap given to applyTo in place, save the threshold,
 * which reads a source and writes into a separate result. The glow and shadow tests share one
 * shape, a white square that covers pixels 12 to 27 of 40 both ways, so their coordinates are to
 * be read against those edges.
 */
#include <gtest/gtest.h>

#include "platform/image/BitmapCanvas.h"
#include "platform/image/BitmapFilters.h"
#include "support/SaveScreen.h"

namespace tl {
namespace {

// The shift picks the channel of an ARGB word: 0 is blue, 8 green, 16 red and 24 alpha.
int Channel(Argb color, int shift) {
    return static_cast<int>((color >> shift) & 0xFF);
}

/// A transparent square picture with an opaque square in its middle.
Ref<Bitmap> SquareInTheMiddle(int32_t size, int32_t inset, Argb color) {
    Ref<Bitmap> bitmap = New<Bitmap>(size, size, true);
    // The inset is taken off both sides: size 40 with inset 12 leaves 40 - 24 = 16 pixels, from 12
    // to 27.
    bitmap->fillRect({inset, inset, size - 2 * inset, size - 2 * inset}, color);
    return bitmap;
}

TEST(BitmapColorMatrix, PhotoMatricesMapChannelsAsSpecified) {
    // Each row of five holds the weights of red, green, blue and alpha and then an offset on the 0
    // to 255 scale. For 0xFF0064C8, red gives 0 - 40, clamped to 0; green 100 * 1.5 - 40 = 110,
    // which is 0x6E; blue 200 * 1.5 - 40 = 260, clamped to 255.
    const BitmapColorMatrix contrast{{1.5, 0, 0, 0, -40, 0, 1.5, 0, 0, -40, 0, 0, 1.5, 0, -40, 0, 0, 0, 1, 0}};
    // The weights add up to 0.99, so white does not stay white: 255 * 0.99 = 252.45, stored as 252
    // or 0xFC.
    const BitmapColorMatrix greyscale{
        {0.33, 0.33, 0.33, 0, 0, 0.33, 0.33, 0.33, 0, 0, 0.33, 0.33, 0.33, 0, 0, 0, 0, 0, 1, 0}};
    const BitmapColorMatrix inverted{{-1, 0, 0, 0, 255, 0, -1, 0, 0, 255, 0, 0, -1, 0, 255, 0, 0, 0, 1, 0}};
    struct Case {
        const char* name;
        const BitmapColorMatrix& matrix;
        Argb in;
        Argb out;
    };
    const Case cases[] = {
        {"contrast clamps low, scales, clamps high", contrast, 0xFF0064C8u, 0xFF006EFFu},
        {"greyscale of white", greyscale, 0xFFFFFFFFu, 0xFFFCFCFCu},
        {"inverted keeps alpha", inverted, 0x80FF0000u, 0x8000FFFFu},
    };
    for (const Case& c : cases) {
        Ref<Bitmap> bitmap = New<Bitmap>(1, 1, true, c.in);
        c.matrix.applyTo(*bitmap);
        EXPECT_EQ(bitmap->getPixel32(0, 0), c.out) << c.name;
    }
    // An opaque bitmap stays opaque whatever the alpha row says.
    Ref<Bitmap> opaque = New<Bitmap>(1, 1, false, 0xFF102030u);
    BitmapColorMatrix{{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}}.applyTo(*opaque);
    EXPECT_EQ(opaque->getPixel32(0, 0), 0xFF102030u);
}

TEST(BitmapConvolution, SharpenKeepsFlatAreasAndAlphaAndClampsEdges) {
    const double a = 5;
    // The weights add up to -4 * 2.5 - 4 * 5 + 31 = 1, which is why flat areas keep their value.
    const BitmapConvolution sharpen{3, 3, {-a / 2, -a, -a / 2, -a, 6 * a + 1, -a, -a / 2, -a, -a / 2}, 1, 0, true};

    Ref<Bitmap> flat = New<Bitmap>(5, 5, true, 0x80406080u);
    sharpen.applyTo(*flat);
    for (int32_t y = 0; y < 5; ++y) {
        for (int32_t x = 0; x < 5; ++x) {
            // Weights sum to one and the edges repeat, so nothing changes, the border included.
            EXPECT_EQ(flat->getPixel32(x, y), 0x80406080u) << x << "," << y;
        }
    }

    Ref<Bitmap> edge = New<Bitmap>(4, 1, false, 0xFF404040u);
    edge->fillRect({2, 0, 2, 1}, 0xFF808080u);
    // With one row repeated above and below, the columns weigh -10, 21 and -10. Pixel 1 gives 64 *
    // 21 - 64 * 10 - 128 * 10 = -576, clamped to 0; pixel 2 gives 128 * 21 - 64 * 10 - 128 * 10 =
    // 768, clamped to 255. The outer pixels see equal neighbours and keep their values.
    sharpen.applyTo(*edge);
    EXPECT_EQ(Channel(edge->getPixel32(0, 0), 0), 0x40);
    EXPECT_EQ(Channel(edge->getPixel32(1, 0), 0), 0);    // dark side pushed down, clamped
    EXPECT_EQ(Channel(edge->getPixel32(2, 0), 0), 255);  // bright side pushed up, clamped
    EXPECT_EQ(Channel(edge->getPixel32(3, 0), 0), 0x80);
}

TEST(BitmapBlur, SpreadsCoverageWithoutLosingIt) {
    Ref<Bitmap> dot = New<Bitmap>(21, 21, true);
    dot->fillRect({9, 9, 3, 3}, 0xFFFFFFFFu);
    auto coverage = [](const Bitmap& bitmap) {
        int64_t sum = 0;
        for (uint32_t word : bitmap.words()) {
            // The top byte of a stored word is its alpha, so the sum measures how much is painted:
            // nine opaque pixels give 9 * 255 = 2295 before the blur.
            sum += word >> 24;
        }
        return sum;
    };
    const int64_t before = coverage(*dot);
    BitmapBlur{1, 1, 3}.applyTo(*dot);
    EXPECT_EQ(coverage(*dot), before);  // a blur of one pixel is no blur

    BitmapBlur{5, 5, 2}.applyTo(*dot);
    EXPECT_NEAR(static_cast<double>(coverage(*dot)), static_cast<double>(before), before * 0.03);
    EXPECT_LT(dot->getPixel32(10, 10) >> 24, 255u);
    EXPECT_GT(dot->getPixel32(10, 6) >> 24, 0u);
    EXPECT_EQ(dot->getPixel32(0, 0) >> 24, 0u);
    // Premultiplied blurring keeps the colour white where anything is left.
    EXPECT_EQ(dot->getPixel32(10, 7) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(BitmapGlow, OuterGlowSurroundsTheShapeAndKnockoutLeavesOnlyIt) {
    Ref<Bitmap> glowing = SquareInTheMiddle(40, 12, 0xFFFFFFFFu);
    BitmapGlow{0x000000, 1, 8, 8, 16, 1, false, false}.applyTo(*glowing);
    EXPECT_EQ(glowing->getPixel32(20, 20), 0xFFFFFFFFu);  // the shape is untouched
    EXPECT_EQ(glowing->getPixel32(10, 20), 0xFF000000u);  // a black outline right beside it
    EXPECT_EQ(glowing->getPixel32(2, 2) >> 24, 0u);       // nothing far away
    test::SaveScreen("platform_image_outer_glow", *glowing);

    Ref<Bitmap> knocked = SquareInTheMiddle(40, 12, 0xFFFFFFFFu);
    BitmapGlow{0xFF0000, 1, 8, 8, 2, 1, false, true}.applyTo(*knocked);
    EXPECT_EQ(knocked->getPixel32(20, 20) >> 24, 0u);
    EXPECT_EQ(knocked->getPixel32(11, 20) & 0xFFFFFF, 0xFF0000u);

    Ref<Bitmap> inner = SquareInTheMiddle(40, 12, 0xFFFFFFFFu);
    BitmapGlow{0x0000FF, 1, 6, 6, 2, 1, true, false}.applyTo(*inner);
    EXPECT_EQ(inner->getPixel32(8, 20) >> 24, 0u);                                             // nothing outside
    // The picture was white, with blue equal to red, so more blue than red at the square's
    // leftmost column shows that the glow was mixed in there.
    EXPECT_GT(Channel(inner->getPixel32(12, 20), 0), Channel(inner->getPixel32(12, 20), 16));  // blue at the rim
    EXPECT_EQ(inner->getPixel32(20, 20), 0xFFFFFFFFu);  // the middle is out of reach
}

TEST(BitmapDropShadow, FallsAtItsAngleAndCanHideTheObject) {
    Ref<Bitmap> shadowed = SquareInTheMiddle(40, 12, 0xFFFFFFFFu);
    BitmapDropShadow shadow;
    shadow.distance = 6;
    shadow.angle = 90;  // straight down
    // Without blur the shadow has hard edges, so its pixels can be compared exactly. Moved down by
    // 6, it covers rows 18 to 33: row 30 shows shadow alone, and row 9 lies above both shapes.
    shadow.blurX = 0;
    shadow.blurY = 0;
    shadow.applyTo(*shadowed);
    EXPECT_EQ(shadowed->getPixel32(20, 30), 0xFF000000u);  // below the square
    EXPECT_EQ(shadowed->getPixel32(20, 9) >> 24, 0u);      // nothing above it
    EXPECT_EQ(shadowed->getPixel32(20, 20), 0xFFFFFFFFu);
    test::SaveScreen("platform_image_drop_shadow", *shadowed);

    Ref<Bitmap> alone = SquareInTheMiddle(40, 12, 0xFFFFFFFFu);
    shadow.hideObject = true;
    shadow.alpha = 0.5;
    // Distance, angle and blur carry over from the first use. Row 20 was inside the object and is
    // in the shadow, so it turns half-transparent black; row 13 was object only, and is clear once
    // the object is hidden.
    shadow.applyTo(*alone);
    EXPECT_EQ(alone->getPixel32(20, 20), 0x80000000u);  // the shadow where the object was
    EXPECT_EQ(alone->getPixel32(20, 13) >> 24, 0u);     // above the moved shape
}

TEST(BitmapThreshold, BlackAndWhiteByTheRedChannel) {
    Ref<Bitmap> source = New<Bitmap>(4, 1, false);
    const Argb pixels[] = {0xFF00FF00u, 0xFF0000FFu, 0xFF800000u, 0xFF7FFFFFu};
    for (int32_t x = 0; x < 4; ++x) {
        source->setPixel32(x, 0, pixels[x]);
    }
    Ref<Bitmap> result = New<Bitmap>(4, 1, false, 0xFF111111u);
    // Only red counts, as the mask 0x00FF0000 drops the other channels. The reds are 0, 0, 0x80
    // and 0x7F against 0x7F: the third pixel alone is greater. The last is equal under the mask,
    // though its green and blue are full. Pixels that fail keep the result's own 0xFF111111.
    const BitmapThreshold test{BitmapThreshold::Test::Greater, 0x007F0000u, 0xFFFFFFFFu, 0x00FF0000u, false};
    EXPECT_EQ(test.applyTo(*result, *source, source->rect(), 0, 0), 1);
    const Argb expected[] = {0xFF111111u, 0xFF111111u, 0xFFFFFFFFu, 0xFF111111u};
    for (int32_t x = 0; x < 4; ++x) {
        EXPECT_EQ(result->getPixel32(x, 0), expected[x]) << x;
    }
}

}  // namespace
}  // namespace tl
