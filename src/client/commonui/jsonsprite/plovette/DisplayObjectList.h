#pragma once

#include <cstdint>

#include "base/GenericPool.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

/// A layout container that arranges its visible children in a line or on a circle, on demand (`PlaceItems`):
/// menus and action bars close the gaps of hidden buttons with it.
class DisplayObjectList final : public Sprite, public IDisposable {
public:
    /// In a line, the gap between neighbours in pixels; on a circle, the angle between them in degrees.
    double padding() const { return mPadding; }
    void setPadding(double value) { mPadding = value; }
    bool horizontal() const { return mHorizontal; }
    void setHorizontal(bool value) { mHorizontal = value; }
    void setCircular(bool value) { mCircular = value; }
    void setRadius(double value) { mRadius = value; }
    /// The angle of the first place on the circle, in degrees.
    void setOffset(double degrees);
    /// Fills a line from its far end (when the list has a forced size along it), a circle in reverse child order.
    void setReverse(bool value) { mReverse = value; }
    /// The children placed by the latest placement.
    int32_t totalItems() const { return mTotalItems; }

    void PlaceItems();

    /// 0 until a placement found a visible child.
    double width() override;
    double height() override;

    void Dispose() override;

private:
    void placeInLine();
    void placeOnCircle();

    double mPadding = 0;
    bool mHorizontal = true;
    bool mCircular = false;
    double mRadius = 0;
    double mOffset = 0;
    bool mReverse = false;
    int32_t mTotalItems = 0;
    bool mHasVisibleItems = false;
    bool mDisposed = false;
};

}  // namespace tl
