/*
 * Computes overlaps, bounding boxes and fitted sizes of rectangles, with no state kept between
 * calls. The fitting picks one factor for both axes, so proportions are kept, and may then snap it
 * to a whole number or 1/n through the two helpers at the top. The bounding boxes come from
 * transformed corners, and getBounds is getPlacedBounds with the position set to zero.
 */
#include "plovettecustom/utils/RectangleUtil.h"

#include <algorithm>

#include <cmath>
#include <string>

#include "plovettecustom/errors/PlovetteErrors.h"
#include "plovettecustom/utils/Align.h"

namespace tl {

namespace {

/// The largest suitable factor (1, 2, 3 ... or 1/2, 1/3 ...) not above the factor.
double PixelPerfectFactorDown(double factor) {
    if (factor >= 1) {
        return std::floor(factor);
    }
    double divisor = 2;
    // The factor must be above 0, or no divisor would end the loop. For 0.4, 1/2 is too large and
    // 1/3 fits.
    while (1 / divisor > factor) {
        divisor += 1;
    }
    return 1 / divisor;
}

/// The smallest suitable factor strictly above the factor, or its whole part plus one from 0.5 on.
double PixelPerfectFactorUp(double factor) {
    // A factor that is already whole still moves up: 2 gives 3, and 0.5 gives 1.
    if (factor >= 0.5) {
        return std::floor(factor) + 1;
    }
    double divisor = 2;
    // Looks one divisor ahead and stops while the current one is still above the factor: 0.3 gives
    // 1/3, and so does 0.25, since 1/4 is not strictly above it.
    while (1 / (divisor + 1) > factor) {
        divisor += 1;
    }
    return 1 / divisor;
}

}  // namespace

RectangleUtil::RectangleUtil() {
    throw AbstractClassError();
}

Rectangle RectangleUtil::intersect(const Rectangle& rect1, const Rectangle& rect2) {
    const double left = std::max(rect1.left(), rect2.left());
    const double right = std::min(rect1.right(), rect2.right());
    const double top = std::max(rect1.top(), rect2.top());
    const double bottom = std::min(rect1.bottom(), rect2.bottom());
    // The strict comparison lets touching rectangles through: (0, 0, 10, 10) and (10, 0, 5, 10)
    // give (10, 0, 0, 10).
    if (left > right || top > bottom) {
        return {};
    }
    return {left, top, right - left, bottom - top};
}

Rectangle RectangleUtil::getBounds(const Rectangle& rectangle, const Matrix& matrix) {
    return getPlacedBounds({0, 0, rectangle.width, rectangle.height}, matrix);
}

Rectangle RectangleUtil::getPlacedBounds(const Rectangle& rectangle, const Matrix& matrix) {
    // All four corners are needed, as a rotation or a negative scale can make any of them the
    // outermost.
    const Point corners[] = {matrix.transformPoint(rectangle.left(), rectangle.top()),
                             matrix.transformPoint(rectangle.right(), rectangle.top()),
                             matrix.transformPoint(rectangle.left(), rectangle.bottom()),
                             matrix.transformPoint(rectangle.right(), rectangle.bottom())};
    // Starting from a corner and not from 0 keeps the origin out of a box that does not reach it.
    double minX = corners[0].x;
    double maxX = corners[0].x;
    double minY = corners[0].y;
    double maxY = corners[0].y;
    for (const Point& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Rectangle RectangleUtil::fit(const Rectangle& rectangle, const Rectangle& into, std::string_view scaleMode,
                             bool pixelPerfect) {
    if (!ScaleMode::isValid(scaleMode)) {
        throw ArgumentError("Invalid scaleMode: " + std::string(scaleMode));
    }
    // For 100 x 50 into 200 x 200 the factors are 2 and 4. SHOW_ALL takes 2 and gives 200 x 100,
    // all inside; NO_BORDER takes 4 and gives 400 x 200, covering the target. NONE keeps 1.
    const double factorX = into.width / rectangle.width;
    const double factorY = into.height / rectangle.height;
    double factor = 1;
    if (scaleMode == ScaleMode::SHOW_ALL) {
        factor = std::min(factorX, factorY);
        // No suitable factor exists for a target without area: the plain factor stands.
        if (pixelPerfect && factor > 0) {
            // Rounding down keeps the result inside the target: 2.5 becomes 2.
            factor = PixelPerfectFactorDown(factor);
        }
    } else if (scaleMode == ScaleMode::NO_BORDER) {
        factor = std::max(factorX, factorY);
        if (pixelPerfect && factor > 0) {
            // Rounding up keeps the target covered.
            factor = PixelPerfectFactorUp(factor);
        }
    }
    const double width = rectangle.width * factor;
    const double height = rectangle.height * factor;
    // Half the difference goes on each side; it is negative when the result is larger, so 400 in
    // 200 starts 100 to the left.
    return {into.x + (into.width - width) / 2, into.y + (into.height - height) / 2, width, height};
}

void RectangleUtil::normalize(Rectangle& rect) {
    if (rect.width < 0) {
        // The sign is flipped before the corner moves, so the subtraction goes left: x 10 and
        // width -4 become x 6 and width 4.
        rect.width = -rect.width;
        rect.x -= rect.width;
    }
    if (rect.height < 0) {
        rect.height = -rect.height;
        rect.y -= rect.height;
    }
}

}  // namespace tl
