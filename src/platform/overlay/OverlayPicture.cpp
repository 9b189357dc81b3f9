/*
 * Draws a shared bitmap at the item's position, scaled to the item's size. The setters only store
 * a value and report the change; size, snapping and smoothing are worked out anew at each draw.
 */
#include "platform/overlay/OverlayPicture.h"

#include <cmath>

#include "platform/image/BitmapCanvas.h"

namespace tl {

OverlayPicture::OverlayPicture(Ref<Bitmap> bitmap) : mBitmap(std::move(bitmap)) {}

void OverlayPicture::setBitmap(Ref<Bitmap> bitmap) {
    mBitmap = std::move(bitmap);
    changed();
}

void OverlayPicture::setAlpha(double alpha) {
    mAlpha = alpha;
    changed();
}

void OverlayPicture::setSmoothing(bool smoothing) {
    mSmoothing = smoothing;
    changed();
}

void OverlayPicture::setPixelSnapping(bool snapping) {
    mPixelSnapping = snapping;
    changed();
}

Ref<OverlayItem> OverlayPicture::duplicate() const {
    // The copy refers to the same bitmap, so a later change to its pixels shows in both pictures.
    auto copy = New<OverlayPicture>(mBitmap);
    copyItemInto(*copy);
    copy->mAlpha = mAlpha;
    copy->mSmoothing = mSmoothing;
    copy->mPixelSnapping = mPixelSnapping;
    return copy;
}

void OverlayPicture::draw(BitmapCanvas& canvas) {
    if (!mBitmap || mBitmap->disposed()) {
        return;
    }
    const double shownWidth = width() > 0 ? width() : mBitmap->width();
    const double shownHeight = height() > 0 ? height() : mBitmap->height();
    // Scaling comes first so that the position is not scaled with it: a 100-pixel-wide bitmap in a
    // 200-wide item at x 10 covers 10 to 210. Snapping rounds only the position, not the size.
    const BitmapTransform place =
        BitmapTransform::Scale(shownWidth / mBitmap->width(), shownHeight / mBitmap->height())
            .then(mPixelSnapping ? BitmapTransform::Translation(std::round(x()), std::round(y()))
                                 : BitmapTransform::Translation(x(), y()));
    canvas.drawBitmap(*mBitmap, place, mSmoothing, mAlpha);
}

}  // namespace tl
