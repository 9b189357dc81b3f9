#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "base/Ref.h"

namespace tl {

class Bitmap;

/// The picture filters of the camera mode's photos, by the photo filter catalogue's ids. Every filter returns a new
/// picture of the source's size and never changes the source.
class SnapshotFilters final {
public:
    static constexpr int32_t FILTER_DEFAULT = 1;
    static constexpr int32_t FILTER_CIRCLE_GRADIENT = 2;
    static constexpr int32_t FILTER_GRAYSCALE = 3;
    static constexpr int32_t FILTER_SEPIA = 4;
    static constexpr int32_t FILTER_DOTS = 5;
    static constexpr int32_t FILTER_INVERTED = 6;
    static constexpr int32_t FILTER_CONTRAST = 7;
    static constexpr int32_t FILTER_BLACK_AND_WHITE = 8;
    static constexpr int32_t FILTER_SHARPEN = 9;
    static constexpr int32_t FILTER_DWELLER_VISION = 10;

    static constexpr int32_t DOT_DIAMETER = 16;
    static constexpr double SHARPEN_AMOUNT = 5;

    using Filter = Ref<Bitmap> (*)(const Bitmap& source);

    /// Each filter id with its operation.
    static const std::vector<std::pair<int32_t, Filter>>& FILTERS_DICTIONARY();

    /// The filtered picture; an id without a filter gives a plain copy with the source's own transparency.
    static Ref<Bitmap> ApplyFilterById(int32_t filterId, const Bitmap& source);

    static Ref<Bitmap> Default(const Bitmap& source);
    static Ref<Bitmap> CircleGradient(const Bitmap& source);
    static Ref<Bitmap> Grayscale(const Bitmap& source);
    static Ref<Bitmap> Sepia(const Bitmap& source);
    static Ref<Bitmap> Dots(const Bitmap& source);
    static Ref<Bitmap> Inverted(const Bitmap& source);
    static Ref<Bitmap> Contrast(const Bitmap& source);
    static Ref<Bitmap> BlackAndWhite(const Bitmap& source);
    static Ref<Bitmap> Sharpen(const Bitmap& source);
    static Ref<Bitmap> DwellerVision(const Bitmap& source);

    /// The source under a black vignette whose alpha runs from `centerAlpha` to `edgeAlpha` on the inscribed ellipse.
    static Ref<Bitmap> Vignette(const Bitmap& source, double centerAlpha = 0, double edgeAlpha = 1);
    /// The 3 x 3 kernel of a sharpening of that amount: edges -a, corners -a/2, centre 6a + 1.
    static std::vector<double> SharpenFilter(double amount);
};

}  // namespace tl
