/*
 * Feeds small bitmaps of known colours through ApplyFilterById and compares single pixels of the
 * result with values worked out beforehand. Where the source is flat and the filter ignores
 * position, one pixel speaks for the whole picture; the dots and the vignettes are read at chosen
 * places instead.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "client/utils/bitmapdata/SnapshotFilters.h"
#include "platform/image/Bitmap.h"

namespace tl::test {
namespace {

Ref<Bitmap> Filled(int32_t width, int32_t height, Argb color, bool transparent = false) {
    return New<Bitmap>(width, height, transparent, color);
}

uint32_t Rgb(const Bitmap& bitmap, int32_t x, int32_t y) {
    return bitmap.getPixel32(x, y) & 0xFFFFFF;
}

TEST(SnapshotFiltersTest, ColourMatricesClampEachChannel) {
    struct Case {
        int32_t filter;
        Argb source;
        uint32_t expected;
    };
    // A plain factor of 1.1 would turn 200 into 220, so contrast must have a steeper slope with a
    // negative offset, and the results for 0 and 200 are held at the ends of the range. Inverting
    // takes each channel from 255: 16 gives 239, or 0xEF.
    const std::vector<Case> cases{
        {SnapshotFilters::FILTER_CONTRAST, 0xFF0064C8, 0x006EFF},   // 0 -> 0, 100 -> 110, 200 -> 255
        {SnapshotFilters::FILTER_GRAYSCALE, 0xFFFFFFFF, 0xFCFCFC},  // 3 x 0.33 x 255 = 252.45
        {SnapshotFilters::FILTER_INVERTED, 0xFF102030, 0xEFDFCF},
    };
    for (const Case& each : cases) {
        Ref<Bitmap> source = Filled(4, 4, each.source);
        Ref<Bitmap> result = SnapshotFilters::ApplyFilterById(each.filter, *source);
        EXPECT_EQ(each.expected, Rgb(*result, 1, 1)) << each.filter;
        EXPECT_EQ(each.source, source->getPixel32(1, 1)) << "the source is never changed";
    }
}

TEST(SnapshotFiltersTest, InvertedKeepsAlpha) {
    Ref<Bitmap> source = Filled(2, 2, 0x80FF0000, true);
    Ref<Bitmap> result = SnapshotFilters::ApplyFilterById(SnapshotFilters::FILTER_INVERTED, *source);
    EXPECT_NEAR(0x80, result->getPixel32(0, 0) >> 24, 1);
}

TEST(SnapshotFiltersTest, BlackAndWhiteLooksAtRedAlone) {
    Ref<Bitmap> source = Filled(4, 1, 0xFF000000);
    source->setPixel32(0, 0, 0xFF00FF00);
    source->setPixel32(1, 0, 0xFF0000FF);
    // 0x80 and 0x7F lie on either side of the threshold, so red turns white from 128 up. Pure
    // green and pure blue have no red and go dark, and dark here is 0x111111, not black.
    source->setPixel32(2, 0, 0xFF800000);
    source->setPixel32(3, 0, 0xFF7F0000);
    Ref<Bitmap> result = SnapshotFilters::ApplyFilterById(SnapshotFilters::FILTER_BLACK_AND_WHITE, *source);
    EXPECT_EQ(0x111111u, Rgb(*result, 0, 0));
    EXPECT_EQ(0x111111u, Rgb(*result, 1, 0));
    EXPECT_EQ(0xFFFFFFu, Rgb(*result, 2, 0));
    EXPECT_EQ(0x111111u, Rgb(*result, 3, 0));
}

TEST(SnapshotFiltersTest, DotsCoverWholeCellsAndLeaveTheRestBlack) {
    // Cells are 16 pixels square. A picture of 12 by 12 holds no whole cell and gets no dot, while
    // 40 by 16 holds two, centred at x 8 and 24, and leaves x 32 to 39 over.
    Ref<Bitmap> tiny = Filled(12, 12, 0xFFFF0000);
    Ref<Bitmap> dotless = SnapshotFilters::ApplyFilterById(SnapshotFilters::FILTER_DOTS, *tiny);
    EXPECT_EQ(0u, Rgb(*dotless, 6, 6));

    Ref<Bitmap> wide = Filled(40, 16, 0xFF00FF00);
    Ref<Bitmap> dots = SnapshotFilters::ApplyFilterById(SnapshotFilters::FILTER_DOTS, *wide);
    EXPECT_FALSE(dots->transparent());
    EXPECT_EQ(0x00FF00u, Rgb(*dots, 8, 8));   // the first dot's centre
    EXPECT_EQ(0x00FF00u, Rgb(*dots, 24, 8));  // the second's
    EXPECT_EQ(0u, Rgb(*dots, 0, 0));          // a cell's corner, outside its circle
    EXPECT_EQ(0u, Rgb(*dots, 36, 8));         // the 8-pixel strip on the right
}

TEST(SnapshotFiltersTest, VignetteDarkensTheCornersOnly) {
    Ref<Bitmap> source = Filled(64, 64, 0xFFFFFFFF);
    Ref<Bitmap> result = SnapshotFilters::ApplyFilterById(SnapshotFilters::FILTER_CIRCLE_GRADIENT, *source);
    EXPECT_GT(Rgb(*result, 32, 32) & 0xFF, 240u);
    EXPECT_LT(Rgb(*result, 0, 0) & 0xFF, 10u);
    Ref<Bitmap> dweller = SnapshotFilters::ApplyFilterById(SnapshotFilters::FILTER_DWELLER_VISION, *source);
    EXPECT_GT(Rgb(*dweller, 0, 0) & 0xFF, 20u) << "its vignette stops at three quarters";
}

TEST(SnapshotFiltersTest, SharpenKernelSumsToOne) {
    // The corners add up to -10 and the sides to -20, so 31 - 30 = 1. At pixel (0, 0), neighbours
    // outside the picture taken as black would leave 31 - 5 - 5 - 2.5 = 18.5 times the colour;
    // repeating the edge keeps the sum at 1.
    const std::vector<double> kernel = SnapshotFilters::SharpenFilter(5);
    EXPECT_EQ((std::vector<double>{-2.5, -5, -2.5, -5, 31, -5, -2.5, -5, -2.5}), kernel);
    Ref<Bitmap> flat = Filled(5, 5, 0xFF406080);
    Ref<Bitmap> result = SnapshotFilters::ApplyFilterById(SnapshotFilters::FILTER_SHARPEN, *flat);
    EXPECT_EQ(0x406080u, Rgb(*result, 0, 0)) << "a flat picture, edges repeated, stays as it was";
}

TEST(SnapshotFiltersTest, DefaultAndUnknownFiltersCopy) {
    Ref<Bitmap> opaque = Filled(3, 3, 0xFF123456);
    Ref<Bitmap> copy = SnapshotFilters::ApplyFilterById(SnapshotFilters::FILTER_DEFAULT, *opaque);
    EXPECT_TRUE(copy->transparent());
    EXPECT_EQ(0xFF123456u, copy->getPixel32(1, 1));
    // Neither id has a filter. Both still give a new bitmap, opaque like the source, whereas the
    // default filter's copy is transparent.
    for (int32_t unknown : {0, 11}) {
        Ref<Bitmap> plain = SnapshotFilters::ApplyFilterById(unknown, *opaque);
        EXPECT_FALSE(plain->transparent());
        EXPECT_NE(opaque.get(), plain.get());
        EXPECT_EQ(0xFF123456u, plain->getPixel32(2, 2));
    }
}

}  // namespace
}  // namespace tl::test
