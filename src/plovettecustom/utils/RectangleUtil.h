#pragma once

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
};

}  // namespace tl
