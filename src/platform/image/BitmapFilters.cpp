/*
 * Applies colour, blur, glow, shadow and threshold effects to a bitmap's pixels. Blur, glow and
 * drop shadow share one path: channels are lifted into float planes, run through repeated
 * sliding-window box blurs and written back as premultiplied words. Glow and shadow blur just the
 * alpha shape and hand it to a common compositing step steered by a few flags. The colour matrix
 * and the convolution instead unpremultiply the pixels, compute on channels from 0 to 255 and
 * premultiply the result. The threshold compares masked colours as whole numbers and takes its
 * source and target separately.
 */
#include "platform/image/BitmapFilters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tl {

namespace {

/// One channel of an image as numbers from 0 to 1, for blurring.
struct FilterPlane {
    int32_t width = 0;
    int32_t height = 0;
    // Stored row after row without gaps, so one index serves both a plane and the words of the
    // bitmap it came from.
    std::vector<float> values;

    float at(int32_t x, int32_t y) const { return values[static_cast<size_t>(y) * width + x]; }
};

uint8_t FilterClampChannel(double value) {
    // Adding 0.5 before the floor rounds to the nearest value: 127.5 gives 128. Results beyond the
    // range end at 0 or 255.
    return static_cast<uint8_t>(std::clamp(std::floor(value + 0.5), 0.0, 255.0));
}

uint32_t FilterChannel(uint32_t word, int shift) {
    return (word >> shift) & 0xFF;
}

/// Sliding-window box blur of one line; `outside` is the value read past both ends.
void FilterBoxLine(const float* in, float* out, int32_t count, int32_t stride, int32_t radius, float outside) {
    const float window = static_cast<float>(2 * radius + 1);
    double sum = outside * radius;
    for (int32_t i = 0; i <= radius; ++i) {
        sum += i < count ? in[static_cast<size_t>(i) * stride] : outside;
    }
    for (int32_t i = 0; i < count; ++i) {
        out[static_cast<size_t>(i) * stride] = static_cast<float>(sum / window);
        const int32_t entering = i + radius + 1;
        const int32_t leaving = i - radius;
        // Moving the window costs one addition and one subtraction whatever the radius. The
        // leaving pixel is read after its own output was written, so `in` and `out` must be
        // different buffers.
        sum += entering < count ? in[static_cast<size_t>(entering) * stride] : outside;
        sum -= leaving >= 0 ? in[static_cast<size_t>(leaving) * stride] : outside;
    }
}

int32_t FilterBlurRadius(double blur) {
    // The negated comparison makes NaN count as no blur too.
    if (!(blur > 1)) {
        return 0;
    }
    // Half the blur, rounded down: 4 gives radius 2 and a window of 5 pixels, 1.5 gives 0, and 255
    // or more gives 127.
    return static_cast<int32_t>(std::min(blur, 255.0) / 2);
}

void FilterBlurPlane(FilterPlane& plane, double blurX, double blurY, int32_t quality, float outside) {
    const int32_t radiusX = FilterBlurRadius(blurX);
    const int32_t radiusY = FilterBlurRadius(blurY);
    std::vector<float> scratch(plane.values.size());
    for (int32_t pass = 0; pass < std::clamp(quality, 1, 15); ++pass) {
        if (radiusX > 0) {
            for (int32_t y = 0; y < plane.height; ++y) {
                const size_t row = static_cast<size_t>(y) * plane.width;
                FilterBoxLine(plane.values.data() + row, scratch.data() + row, plane.width, 1, radiusX, outside);
            }
            // The swap makes this direction's output the input of the next step, so the newest
            // values are in `plane` whichever directions are switched on.
            plane.values.swap(scratch);
        }
        if (radiusY > 0) {
            for (int32_t x = 0; x < plane.width; ++x) {
                // A column is treated as a line whose neighbours lie `width` entries apart.
                FilterBoxLine(plane.values.data() + x, scratch.data() + x, plane.height, plane.width, radiusY, outside);
            }
            plane.values.swap(scratch);
        }
    }
}

FilterPlane FilterChannelPlane(const Bitmap& bitmap, int shift) {
    FilterPlane plane{bitmap.width(), bitmap.height(), {}};
    plane.values.reserve(bitmap.words().size());
    for (uint32_t word : bitmap.words()) {
        plane.values.push_back(static_cast<float>(FilterChannel(word, shift)) / 255.0f);
    }
    return plane;
}

/// The coverage of the image moved by (dx, dy) whole pixels; `invert` takes the uncovered part instead, with
/// everything outside the image uncovered.
FilterPlane FilterShapePlane(const Bitmap& bitmap, int32_t dx, int32_t dy, bool invert) {
    FilterPlane plane{bitmap.width(), bitmap.height(), std::vector<float>(bitmap.words().size())};
    const auto words = bitmap.words();
    for (int32_t y = 0; y < plane.height; ++y) {
        for (int32_t x = 0; x < plane.width; ++x) {
            // Looking back by the offset moves the shape forward: with dx 3, pixel 5 takes the
            // coverage of pixel 2. Pixels that look beyond the image find no coverage.
            const int32_t fromX = x - dx;
            const int32_t fromY = y - dy;
            float covered = 0;
            if (fromX >= 0 && fromY >= 0 && fromX < plane.width && fromY < plane.height) {
                covered = FilterChannel(words[static_cast<size_t>(fromY) * plane.width + fromX], 24) / 255.0f;
            }
            // Inverted, the area beyond the image counts as 1, which matches the `outside` value
            // of 1 that the inner effects pass to the blur.
            plane.values[static_cast<size_t>(y) * plane.width + x] = invert ? 1 - covered : covered;
        }
    }
    return plane;
}

/// Composites a glow or shadow of one colour, whose coverage is `shape`, with the image.
struct FilterLayer {
    Argb color = 0;
    double alpha = 1;
    double strength = 1;
    bool inner = false;
    bool knockout = false;
    bool hideObject = false;
};

void FilterCompose(Bitmap& bitmap, const FilterPlane& shape, const FilterLayer& layer) {
    const double red = FilterChannel(layer.color, 16);
    const double green = FilterChannel(layer.color, 8);
    const double blue = FilterChannel(layer.color, 0);
    const double layerAlpha = std::clamp(layer.alpha, 0.0, 1.0);
    auto words = bitmap.words();
    for (size_t i = 0; i < words.size(); ++i) {
        const uint32_t word = words[i];
        const double sourceAlpha = FilterChannel(word, 24) / 255.0;
        // Strength acts before the clamp, so it hardens a soft edge: at strength 2, a coverage of
        // 0.3 becomes 0.6 and 0.7 is cut to 1. The layer's alpha comes after the clamp and so caps
        // the result.
        const double coverage = std::clamp(shape.values[i] * layer.strength, 0.0, 1.0) * layerAlpha;
        // Coverage of the layer where it shows, and how much of the image stays on top of it or below it.
        double layerCoverage = 0;
        double keep = 1;
        if (layer.inner) {
            // An inner layer replaces part of the image, and without knockout or a hidden object
            // the total alpha stays the same. With source alpha 0.5 and coverage 0.8, the layer
            // gives 0.4 and the image keeps 0.2 * 0.5 = 0.1, together 0.5.
            layerCoverage = coverage * sourceAlpha;
            keep = layer.knockout || layer.hideObject ? 0 : 1 - coverage;
        } else if (layer.hideObject) {
            layerCoverage = coverage;
            keep = 0;
        } else {
            // An outer layer lies beneath the image and shows just where the image lets it
            // through: source alpha 0.5 and coverage 0.8 add 0.4, for a total of 0.9.
            layerCoverage = coverage * (1 - sourceAlpha);
            keep = layer.knockout ? 0 : 1;
        }
        const double outAlpha = keep * sourceAlpha + layerCoverage;
        uint32_t result = static_cast<uint32_t>(FilterClampChannel(outAlpha * 255)) << 24;
        const double channels[3] = {red, green, blue};
        for (int c = 0; c < 3; ++c) {
            const int shift = 16 - 8 * c;
            // The word's channels already contain its alpha and need no factor but `keep`; the
            // layer's colour is plain, so multiplying by its coverage premultiplies it.
            const double value = keep * FilterChannel(word, shift) + layerCoverage * channels[c];
            // A premultiplied channel must not exceed its alpha, which separate rounding could
            // cause. The alpha can still be read from `result` after colours have been added,
            // because they fill just the lower 24 bits.
            result |= static_cast<uint32_t>(std::min<uint8_t>(FilterClampChannel(value), result >> 24)) << shift;
        }
        words[i] = result;
    }
}

bool FilterPasses(BitmapThreshold::Test test, uint32_t value, uint32_t threshold) {
    switch (test) {
    case BitmapThreshold::Test::Less:
        return value < threshold;
    case BitmapThreshold::Test::LessOrEqual:
        return value <= threshold;
    case BitmapThreshold::Test::Greater:
        return value > threshold;
    case BitmapThreshold::Test::GreaterOrEqual:
        return value >= threshold;
    case BitmapThreshold::Test::Equal:
        // Both sides arrive already masked and compare as unsigned numbers, so with a full mask
        // the alpha byte weighs most: 0xFF000000 is greater than 0x80FFFFFF.
        return value == threshold;
    case BitmapThreshold::Test::NotEqual:
        return value != threshold;
    }
    return false;
}

}  // namespace

void BitmapColorMatrix::applyTo(Bitmap& bitmap) const {
    const bool opaque = !bitmap.transparent();
    for (uint32_t& word : bitmap.words()) {
        const Argb color = UnpremultiplyArgb(word);
        // The inputs are copied first, so each row sees the original channels and not results of
        // the rows before it.
        const double in[4] = {
            static_cast<double>(FilterChannel(color, 16)), static_cast<double>(FilterChannel(color, 8)),
            static_cast<double>(FilterChannel(color, 0)), static_cast<double>(FilterChannel(color, 24))};
        uint8_t out[4];
        for (int row = 0; row < 4; ++row) {
            // Each row takes five entries. The fifth is added as it stands, so it is an offset on
            // the 0 to 255 scale.
            const double* m = &matrix[static_cast<size_t>(row) * 5];
            out[row] = FilterClampChannel(m[0] * in[0] + m[1] * in[1] + m[2] * in[2] + m[3] * in[3] + m[4]);
        }
        const uint32_t alpha = opaque ? 255 : out[3];
        word = PremultiplyArgb(alpha << 24 | uint32_t{out[0]} << 16 | uint32_t{out[1]} << 8 | out[2]);
    }
}

void BitmapConvolution::applyTo(Bitmap& bitmap) const {
    // A matrix with too few weights leaves the image unchanged; surplus weights are never read.
    if (bitmap.disposed() || matrixX <= 0 || matrixY <= 0 ||
        matrix.size() < static_cast<size_t>(matrixX) * static_cast<size_t>(matrixY)) {
        return;
    }
    const int32_t width = bitmap.width();
    const int32_t height = bitmap.height();
    // The sums need the original neighbours, and those above and to the left would already be
    // overwritten in the bitmap, hence the copy.
    std::vector<Argb> source(bitmap.words().size());
    std::transform(bitmap.words().begin(), bitmap.words().end(), source.begin(), UnpremultiplyArgb);
    const double scale = divisor == 0 ? 1 : 1 / divisor;
    // The cell at half the size sits on the pixel itself: a width of 3 reaches from -1 to 1, a
    // width of 2 covers -1 and 0.
    const int32_t halfX = matrixX / 2;
    const int32_t halfY = matrixY / 2;
    auto words = bitmap.words();
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            double sums[4] = {0, 0, 0, 0};
            for (int32_t ky = 0; ky < matrixY; ++ky) {
                const int32_t sy = std::clamp(y + ky - halfY, 0, height - 1);
                for (int32_t kx = 0; kx < matrixX; ++kx) {
                    const double weight = matrix[static_cast<size_t>(ky) * matrixX + kx];
                    const int32_t sx = std::clamp(x + kx - halfX, 0, width - 1);
                    const Argb color = source[static_cast<size_t>(sy) * width + sx];
                    for (int c = 0; c < 4; ++c) {
                        // Index 0 is alpha, followed by red, green and blue, at shifts 24, 16, 8
                        // and 0. The loops that write the result use the same order.
                        sums[c] += weight * FilterChannel(color, 24 - 8 * c);
                    }
                }
            }
            const Argb own = source[static_cast<size_t>(y) * width + x];
            // With preserved alpha, the alpha sum is ignored and bias and divisor touch just the
            // colours.
            uint32_t alpha = preserveAlpha ? FilterChannel(own, 24) : FilterClampChannel(sums[0] * scale + bias);
            if (!bitmap.transparent()) {
                alpha = 255;
            }
            uint32_t color = alpha << 24;
            for (int c = 1; c < 4; ++c) {
                color |= static_cast<uint32_t>(FilterClampChannel(sums[c] * scale + bias)) << (24 - 8 * c);
            }
            words[static_cast<size_t>(y) * width + x] = PremultiplyArgb(color);
        }
    }
}

void BitmapBlur::applyTo(Bitmap& bitmap) const {
    // With both radii at 0 no pass would change anything, so the trip through float planes is
    // skipped.
    if (bitmap.disposed() || (FilterBlurRadius(blurX) == 0 && FilterBlurRadius(blurY) == 0)) {
        return;
    }
    // Opaque images blur their edges into the edge colour rather than into transparency.
    FilterPlane planes[4];
    for (int c = 0; c < 4; ++c) {
        planes[c] = FilterChannelPlane(bitmap, 24 - 8 * c);
        FilterBlurPlane(planes[c], blurX, blurY, quality, 0);
    }
    auto words = bitmap.words();
    for (size_t i = 0; i < words.size(); ++i) {
        const uint32_t alpha = bitmap.transparent() ? FilterClampChannel(planes[0].values[i] * 255) : 255;
        uint32_t word = alpha << 24;
        for (int c = 1; c < 4; ++c) {
            // Zeros read past the edge darken colour and alpha alike, so dividing by the blurred
            // alpha undoes it. With a horizontal radius of 1, the first pixel of a row of 0.6
            // blurs to 0.4 and its alpha to 2/3, which gives 0.6 again. The lower limit prevents a
            // division by zero.
            const double value = bitmap.transparent()
                                     ? planes[c].values[i] * 255
                                     : planes[c].values[i] * 255 / std::max(planes[0].values[i], 1e-6f);
            word |= static_cast<uint32_t>(std::min<uint32_t>(FilterClampChannel(value), alpha)) << (24 - 8 * c);
        }
        words[i] = word;
    }
}

void BitmapGlow::applyTo(Bitmap& bitmap) const {
    if (bitmap.disposed()) {
        return;
    }
    // An inner glow blurs the uncovered part, with everything beyond the image counted as
    // uncovered, so it also creeps in from the bitmap's borders where the image touches them.
    FilterPlane shape = FilterShapePlane(bitmap, 0, 0, inner);
    FilterBlurPlane(shape, blurX, blurY, quality, inner ? 1.0f : 0.0f);
    FilterCompose(bitmap, shape, {color, alpha, strength, inner, knockout, false});
}

void BitmapDropShadow::applyTo(Bitmap& bitmap) const {
    if (bitmap.disposed()) {
        return;
    }
    const double radians = angle * std::numbers::pi / 180;
    // The shift is rounded to whole pixels: distance 4 at 45 degrees is 2.83 each way and moves
    // the shape by 3 and 3.
    const auto dx = static_cast<int32_t>(std::lround(distance * std::cos(radians)));
    const auto dy = static_cast<int32_t>(std::lround(distance * std::sin(radians)));
    FilterPlane shape = FilterShapePlane(bitmap, dx, dy, inner);
    FilterBlurPlane(shape, blurX, blurY, quality, inner ? 1.0f : 0.0f);
    FilterCompose(bitmap, shape, {color, alpha, strength, inner, knockout, hideObject});
}

int32_t BitmapThreshold::applyTo(Bitmap& target, const Bitmap& source, const PixelRect& sourceRect, int32_t destX,
                                 int32_t destY) const {
    const PixelRect area = sourceRect.intersection(source.rect());
    if (area.isEmpty() || target.disposed()) {
        return 0;
    }
    const uint32_t masked = threshold & mask;
    int32_t passed = 0;
    for (int32_t y = area.y; y < area.y + area.height; ++y) {
        for (int32_t x = area.x; x < area.x + area.width; ++x) {
            const Argb pixel = source.getPixel32(x, y);
            // Offsets count from the requested rectangle, not the cropped one, so cropping does
            // not move the picture: if `sourceRect` starts at x = -2, source column 0 lands at
            // destX + 2.
            const int32_t toX = destX + (x - sourceRect.x);
            const int32_t toY = destY + (y - sourceRect.y);
            if (FilterPasses(test, pixel & mask, masked)) {
                target.setPixel32(toX, toY, color);
                ++passed;
            } else if (copySource) {
                target.setPixel32(toX, toY, pixel);
            }
        }
    }
    return passed;
}

}  // namespace tl
