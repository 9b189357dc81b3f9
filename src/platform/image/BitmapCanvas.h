#pragma once

#include <memory>
#include <vector>

#include "platform/image/Bitmap.h"

namespace tl {

/// One colour stop of a gradient: a position from 0 to 1 and a colour with its alpha.
struct GradientStop {
    double offset = 0;
    Argb color = 0;
};

/// Vector drawing into a bitmap, blending over what is there: rectangles, rounded panels, circles, gradients and
/// other bitmaps. It draws straight into the bitmap's pixels, which must outlive it; drawing is finished when
/// the canvas goes.
class BitmapCanvas final {
public:
    explicit BitmapCanvas(Bitmap& target);
    ~BitmapCanvas();
    BitmapCanvas(const BitmapCanvas&) = delete;
    BitmapCanvas& operator=(const BitmapCanvas&) = delete;

    Bitmap& target() { return mTarget; }

    /// Makes every pixel transparent (black for an opaque bitmap).
    void clear();

    void fillRect(double x, double y, double width, double height, Argb color);
    void fillRoundedRect(double x, double y, double width, double height, double radius, Argb color);
    void strokeRoundedRect(double x, double y, double width, double height, double radius, double lineWidth,
                           Argb color);
    void fillCircle(double centerX, double centerY, double radius, Argb color);
    void strokeCircle(double centerX, double centerY, double radius, double lineWidth, Argb color);
    /// Fills the rectangle with a radial gradient on the ellipse inscribed in it; past the ellipse the last
    /// stop holds.
    void fillEllipticGradient(double x, double y, double width, double height, const std::vector<GradientStop>& stops);
    /// Fills the rectangle with a vertical gradient from its top to its bottom.
    void fillVerticalGradient(double x, double y, double width, double height, const std::vector<GradientStop>& stops,
                              double radius = 0);
    void drawBitmap(const Bitmap& source, const BitmapTransform& transform, bool smoothing = true, double alpha = 1);

    /// Moves and scales everything drawn until the matching `popTransform`: a point (x, y) lands at
    /// (dx + x * scale, dy + y * scale) of the frame before. Transforms and clips nest.
    void pushTransform(double dx, double dy, double scale = 1);
    void popTransform();

    /// Limits drawing to a rectangle until the matching `popClip`.
    void pushClip(double x, double y, double width, double height);
    void popClip();

private:
    struct State;

    Bitmap& mTarget;
    std::unique_ptr<State> mState;
};

}  // namespace tl
