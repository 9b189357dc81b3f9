/*
 * Looks up a photo filter by id in a table of functions and runs it on a picture. The plain colour
 * filters differ only in the matrix they hand to one helper, while the others use a gradient, a
 * threshold, a convolution or a grid of drawn dots. Each works on a clone or a fresh bitmap, which
 * is what lets DwellerVision feed one filter's result into the next.
 */
#include "client/utils/bitmapdata/SnapshotFilters.h"

#include <array>

#include "client/utils/bitmapdata/CircleBitmapData.h"
#include "platform/image/Bitmap.h"
#include "platform/image/BitmapCanvas.h"
#include "platform/image/BitmapFilters.h"

namespace tl {

namespace {

using ColorMatrix = std::array<double, 20>;

// clang-format off
constexpr ColorMatrix GREYSCALE_MATRIX{0.33, 0.33, 0.33, 0, 0,
                                       0.33, 0.33, 0.33, 0, 0,
                                       0.33, 0.33, 0.33, 0, 0,
                                       0, 0, 0, 1, 0};
// The rows add up to 1.2, 1.1 and 0.86, which gives the warm tint: a grey of 100 becomes red 120,
// green 110 and blue 86.
constexpr ColorMatrix SEPIA_MATRIX{0.5, 0.59, 0.11, 0, 0,
                                   0.4, 0.59, 0.11, 0, 0,
                                   0.16, 0.59, 0.11, 0, 0,
                                   0, 0, 0, 1, 0};
constexpr ColorMatrix INVERTED_MATRIX{-1, 0, 0, 0, 255,
                                      0, -1, 0, 0, 255,
                                      0, 0, -1, 0, 255,
                                      0, 0, 0, 1, 0};
// Each channel c becomes 1.5c - 40, which leaves 80 unchanged and pushes other values away from
// it: 100 becomes 110 and 60 becomes 50.
constexpr ColorMatrix CONTRAST_MATRIX{1.5, 0, 0, 0, -40,
                                      0, 1.5, 0, 0, -40,
                                      0, 0, 1.5, 0, -40,
                                      0, 0, 0, 1, 0};
// clang-format on

constexpr uint32_t VIGNETTE_BLACK = 0x000000;
constexpr double DWELLER_EDGE_ALPHA = 0.75;
constexpr uint32_t TWO_TONE_DARK = 0xFF111111;
constexpr uint32_t TWO_TONE_LIGHT = 0xFFFFFFFF;
constexpr uint32_t TWO_TONE_RED_MASK = 0x00FF0000;
// Only the red channel decides the tone: a red of 0x80 or more passes the Greater test and 0x7F
// does not, whatever green and blue hold.
constexpr uint32_t TWO_TONE_RED_LIMIT = 0x007F0000;
constexpr uint32_t DOTS_BACKGROUND = 0xFF000000;

Ref<Bitmap> WithColorMatrix(const Bitmap& source, const ColorMatrix& matrix) {
    Ref<Bitmap> result = source.clone();
    BitmapColorMatrix filter;
    filter.matrix = matrix;
    filter.applyTo(*result);
    return result;
}

// Rounds an alpha to a byte and moves it to the top of an ARGB colour: 0.75 gives 191, so
// 0xBF000000. The alpha must lie between 0 and 1, as nothing here clamps it.
uint32_t AlphaByte(double alpha) {
    return static_cast<uint32_t>(alpha * 255 + 0.5) << 24;
}

}  // namespace

const std::vector<std::pair<int32_t, SnapshotFilters::Filter>>& SnapshotFilters::FILTERS_DICTIONARY() {
    static const std::vector<std::pair<int32_t, Filter>> table{
        {FILTER_DEFAULT, &Default},     {FILTER_CIRCLE_GRADIENT, &CircleGradient},
        {FILTER_GRAYSCALE, &Grayscale}, {FILTER_SEPIA, &Sepia},
        {FILTER_DOTS, &Dots},           {FILTER_INVERTED, &Inverted},
        {FILTER_CONTRAST, &Contrast},   {FILTER_BLACK_AND_WHITE, &BlackAndWhite},
        {FILTER_SHARPEN, &Sharpen},     {FILTER_DWELLER_VISION, &DwellerVision},
    };
    return table;
}

Ref<Bitmap> SnapshotFilters::ApplyFilterById(int32_t filterId, const Bitmap& source) {
    for (const auto& [id, filter] : FILTERS_DICTIONARY()) {
        if (id == filterId) {
            return filter(source);
        }
    }
    return source.clone();
}

// Differs from the fallback for an unknown id: the copy is made with a fixed flag instead of the
// source's own transparency.
Ref<Bitmap> SnapshotFilters::Default(const Bitmap& source) {
    return source.cloneAs(true);
}

Ref<Bitmap> SnapshotFilters::CircleGradient(const Bitmap& source) {
    return Vignette(source);
}

Ref<Bitmap> SnapshotFilters::Grayscale(const Bitmap& source) {
    return WithColorMatrix(source, GREYSCALE_MATRIX);
}

Ref<Bitmap> SnapshotFilters::Sepia(const Bitmap& source) {
    return WithColorMatrix(source, SEPIA_MATRIX);
}

Ref<Bitmap> SnapshotFilters::Inverted(const Bitmap& source) {
    return WithColorMatrix(source, INVERTED_MATRIX);
}

Ref<Bitmap> SnapshotFilters::Contrast(const Bitmap& source) {
    return WithColorMatrix(source, CONTRAST_MATRIX);
}

Ref<Bitmap> SnapshotFilters::Dots(const Bitmap& source) {
    auto result = New<Bitmap>(source.width(), source.height(), false, DOTS_BACKGROUND);
    auto dot = New<CircleBitmapData>(DOT_DIAMETER);
    // Whole cells only: a width of 100 gives 6 columns, and the last 4 pixels keep the black
    // background.
    const int32_t columns = source.width() / DOT_DIAMETER;
    const int32_t rows = source.height() / DOT_DIAMETER;
    for (int32_t column = 0; column < columns; ++column) {
        for (int32_t row = 0; row < rows; ++row) {
            const int32_t x = column * DOT_DIAMETER;
            const int32_t y = row * DOT_DIAMETER;
            // A cell takes its colour from its top left pixel, not from an average. The one dot is
            // redrawn for each cell, so it has to be copied out before the next turn.
            dot->DrawWithColor(source.getPixel32(x, y) & 0xFFFFFF);
            result->copyPixels(*dot->bitmap(), dot->bitmap()->rect(), x, y, true);
        }
    }
    return result;
}

Ref<Bitmap> SnapshotFilters::BlackAndWhite(const Bitmap& source) {
    // The dark tone is filled in beforehand, so the threshold has only the light pixels to write.
    auto result = New<Bitmap>(source.width(), source.height(), false, TWO_TONE_DARK);
    BitmapThreshold threshold;
    threshold.test = BitmapThreshold::Test::Greater;
    threshold.threshold = TWO_TONE_RED_LIMIT;
    threshold.mask = TWO_TONE_RED_MASK;
    threshold.color = TWO_TONE_LIGHT;
    threshold.applyTo(*result, source, source.rect(), 0, 0);
    return result;
}

Ref<Bitmap> SnapshotFilters::Sharpen(const Bitmap& source) {
    Ref<Bitmap> result = source.clone();
    BitmapConvolution convolution;
    convolution.matrix = SharpenFilter(SHARPEN_AMOUNT);
    convolution.divisor = 1;
    convolution.bias = 0;
    convolution.preserveAlpha = true;
    convolution.applyTo(*result);
    return result;
}

// The order matters, because the second contrast pass also works on the vignette's shading: a
// channel of 255 that the vignette takes down to about 64 at the edge ends near 56.
Ref<Bitmap> SnapshotFilters::DwellerVision(const Bitmap& source) {
    Ref<Bitmap> grey = Grayscale(source);
    Ref<Bitmap> contrasted = Contrast(*grey);
    Ref<Bitmap> vignetted = Vignette(*contrasted, 0, DWELLER_EDGE_ALPHA);
    return Contrast(*vignetted);
}

Ref<Bitmap> SnapshotFilters::Vignette(const Bitmap& source, double centerAlpha, double edgeAlpha) {
    Ref<Bitmap> result = source.clone();
    BitmapCanvas canvas(*result);
    canvas.fillEllipticGradient(
        0, 0, result->width(), result->height(),
        {{0, AlphaByte(centerAlpha) | VIGNETTE_BLACK}, {1, AlphaByte(edgeAlpha) | VIGNETTE_BLACK}});
    return result;
}

// The nine weights add up to 1 for any amount, so with a divisor of 1 evenly coloured areas keep
// their brightness. An amount of 5 gives corners of -2.5, edges of -5 and a centre of 31; an
// amount of 0 leaves the picture unchanged.
std::vector<double> SnapshotFilters::SharpenFilter(double amount) {
    const double edge = -amount;
    const double corner = -amount / 2;
    return {corner, edge, corner, edge, 6 * amount + 1, edge, corner, edge, corner};
}

}  // namespace tl
