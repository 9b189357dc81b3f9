/*
 * Places the visible children in a row, in a column or on a circle, and reports a size of 0 when
 * none is visible. PlaceItems refreshes the visibility flag that width and height read, so a child
 * shown or hidden later counts only after the next call. mPadding is a distance in a line but an
 * angle in degrees on a circle.
 */
#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace tl {

namespace {

constexpr double DISPLAY_OBJECT_LIST_RADIANS_PER_DEGREE = std::numbers::pi / 180;

}  // namespace

void DisplayObjectList::setOffset(double degrees) {
    mOffset = degrees * DISPLAY_OBJECT_LIST_RADIANS_PER_DEGREE;
}

void DisplayObjectList::PlaceItems() {
    if (mCircular) {
        placeOnCircle();
    } else {
        placeInLine();
    }
}

void DisplayObjectList::placeInLine() {
    mHasVisibleItems = false;
    mTotalItems = 0;
    DisplayObject* previous = nullptr;
    const double forcedLength = mHorizontal ? forceWidth() : forceHeight();
    // A forced length of -1 means there is no far end to measure from, so mReverse then has no
    // effect in a line.
    const bool fromFarEnd = mReverse && forcedLength != -1;
    for (int32_t index = 0; index < pNumChildren; ++index) {
        const Ref<DisplayObject>& child = getChildAt(index);
        child->setAvoidBounds(true);
        if (!child->visible()) {
            continue;
        }
        mHasVisibleItems = true;
        child->setAvoidBounds(false);
        double x = 0;
        double y = 0;
        if (fromFarEnd) {
            // Measured from the previous child's size, so equal children pack from the far end with the gap.
            if (mHorizontal) {
                // With a forced length of 300, children 50 wide and a gap of 10, the first stands
                // at 250 and the next at 190.
                x = previous ? previous->x() - previous->width() - mPadding : forcedLength - child->width();
            } else {
                y = previous ? previous->y() - previous->height() - mPadding : forcedLength - child->height();
            }
        } else if (mHorizontal) {
            x = previous ? previous->x() + previous->width() + mPadding : 0;
        } else {
            y = previous ? previous->y() + previous->height() + mPadding : 0;
        }
        // The next child is placed from this position, so an offset also shifts those that follow.
        child->setX(x + child->offsetX);
        child->setY(y + child->offsetY);
        previous = child.get();
        ++mTotalItems;
    }
}

void DisplayObjectList::placeOnCircle() {
    mHasVisibleItems = false;
    mTotalItems = 0;
    const double step = mPadding * DISPLAY_OBJECT_LIST_RADIANS_PER_DEGREE;
    for (int32_t visit = 0; visit < pNumChildren; ++visit) {
        const int32_t index = mReverse ? pNumChildren - 1 - visit : visit;
        const Ref<DisplayObject>& child = getChildAt(index);
        if (!child->visible()) {
            continue;
        }
        mHasVisibleItems = true;
        // Counts placed children, not indices, so hidden ones leave no gap.
        const double angle = mOffset + step * mTotalItems;
        child->setX(std::cos(angle) * mRadius);
        child->setY(std::sin(angle) * mRadius);
        ++mTotalItems;
    }
}

double DisplayObjectList::width() {
    return mHasVisibleItems ? Sprite::width() : 0;
}

double DisplayObjectList::height() {
    return mHasVisibleItems ? Sprite::height() : 0;
}

void DisplayObjectList::Dispose() {
    if (mDisposed) {
        return;
    }
    mDisposed = true;
    Ref<DisplayObjectList> keepAlive(this);
    for (int32_t index = pNumChildren - 1; index >= 0; --index) {
        // Disposing one child may remove others, so the index can lie past the end by now.
        if (index >= pNumChildren) {
            continue;
        }
        Ref<DisplayObject> child = getChildAt(index);
        if (Ref<IDisposable> disposable = As<IDisposable>(child)) {
            disposable->Dispose();
        }
        // The child may have left this list during its own Dispose.
        if (child->parent() == this) {
            removeChild(child, true);
        }
    }
    removeFromParent();
    dispose();
}

}  // namespace tl
