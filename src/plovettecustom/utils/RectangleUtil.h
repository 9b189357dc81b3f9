#pragma once

#include <string_view>

#include "plovettecustom/geom/Geometry.h"

namespace tl {

/// Rectangle helpers of the 2D layer.
class RectangleUtil final {
public:
    RectangleUtil();

    /// The overlap of two rectangles; all zero when they do not overlap, zero-sized on a shared edge.
    static Rectangle intersect(const Rectangle& rect1, const Rectangle& rect2);
    /// The bounding box of (0, 0, width, height) through the matrix; the rectangle's own x and y are not used.
    static Rectangle getBounds(const Rectangle& rectangle, const Matrix& matrix);
    /// The bounding box of the rectangle, at its own place, through the matrix.
    static Rectangle getPlacedBounds(const Rectangle& rectangle, const Matrix& matrix);
    /// The rectangle's size scaled by the scale mode and centred in `into`; its own position plays no part.
    /// Pixel-perfect factors are whole numbers or 1/n.
    static Rectangle fit(const Rectangle& rectangle, const Rectangle& into, std::string_view scaleMode = "showAll",
                         bool pixelPerfect = false);
    /// A negative width or height made positive, the corner moved by it; the area stays the same.
    static void normalize(Rectangle& rect);
};

}  // namespace tl
