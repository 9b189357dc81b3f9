#include "plovettecustom/utils/RectangleUtil.h"

#include <algorithm>

#include "plovettecustom/errors/PlovetteErrors.h"

namespace tl {

RectangleUtil::RectangleUtil() {
    throw AbstractClassError();
}

Rectangle RectangleUtil::intersect(const Rectangle& rect1, const Rectangle& rect2) {
    const double left = std::max(rect1.left(), rect2.left());
    const double right = std::min(rect1.right(), rect2.right());
    const double top = std::max(rect1.top(), rect2.top());
    const double bottom = std::min(rect1.bottom(), rect2.bottom());
    if (left > right || top > bottom) {
        return {};
    }
    return {left, top, right - left, bottom - top};
}

Rectangle RectangleUtil::getBounds(const Rectangle& rectangle, const Matrix& matrix) {
    const Point corners[] = {matrix.transformPoint(0, 0), matrix.transformPoint(rectangle.width, 0),
                             matrix.transformPoint(0, rectangle.height),
                             matrix.transformPoint(rectangle.width, rectangle.height)};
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

}  // namespace tl
